#pragma once
// The frame path of the program without a window: a poll of the port into the frame receiver,
// decoding, the averaged channels, one conversion cycle per measurement frame, the history
// decisions and the test clock. The window's handlers share its pieces (cycleContext,
// testClockSecond); the replay tool runs it whole.

#include <functional>
#include <QString>

#include "bench/bench.h"
#include "common/regional.h"
#include "headlink/frame_decoder.h"
#include "headlink/link_poll.h"
#include "measure/live_cycle.h"

// What the rest of the state lends to one conversion cycle.
measure::CycleContext cycleContext(const Bench& bench);

// One second of a running test: the clock, the energy and the charge. `capacity` is the declared
// battery capacity in mAh (0 when not known).
void testClockSecond(TestState& test, const measure::LiveSet& live, double capacity);

// "Conferma" on the state: the calibration fields into the constants, then the drone calculation
// over the form, its results kept. Returns the calculation's result (a bad number in it is in
// `failure`; the steps before it have taken effect).
figures::Result confirmSettings(Bench& bench, const Regional& regional, const figures::Readers& read);

class BenchEngine {
public:
    BenchEngine(Bench& bench, const Regional& regional);

    // One poll of the port. After every accepted measurement frame's cycle, `cycled` runs.
    PollResult poll(SerialPort& port);
    // What the window's one-second timers do to the state: the frame rate, the test clock.
    void everySecond();

    std::function<void()> cycled;
    const measure::CycleResult& lastResult() const { return cycle_.result(); }
    int badFrames() const { return badFrames_; }
    const QString& lastBadFrame() const { return lastBadFrame_; }

private:
    Bench& bench_;
    Regional regional_;
    LinkPoll poll_;
    measure::LiveCycle cycle_;
    int badFrames_ = 0;
    QString lastBadFrame_;
};
