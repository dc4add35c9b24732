#pragma once
// A timed test: start, pause, resume and end, the test clock with its energy and charge, and the
// wall clock of the window.

#include <functional>
#include <QCoreApplication>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct OverlaysUi;
struct LeftColumnUi;
struct MiddleColumnUi;
struct MisurePageUi;
struct TimersUi;
struct WindowFrameUi;
class HeadLink;
class History;

class TestRun {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    TestRun(OverlaysUi& overlays, LeftColumnUi& left, MiddleColumnUi& middle, MisurePageUi& misure,
            TimersUi& timers, WindowFrameUi& frame, Bench& bench, Shell& shell, HeadLink& link,
            History& history, const Services& services)
        : overlays_(overlays), left_(left), middle_(middle), misure_(misure), timers_(timers), frame_(frame),
          bench_(bench), shell_(shell), link_(link), history_(history), s_(services) {}

    // The drone figures must be calculated before a test; false when a field stopped them.
    std::function<bool()> figuresNeeded;
    std::function<void()> displaysRewritten; // the live displays must be written again in full

    // Start a test after its checks: relay on, figures, clock.
    void startClick();
    // Pause the running test, or resume the paused one.
    void endtest1Click();
    // End the test: relay off, end-of-test figures.
    void endtestClick();
    // One second of the test clock, energy and charge.
    void Timer1Timer();
    // Date, time and frame rate, once a second.
    void Timer4Timer();
    // Freeze or resume the head poll.
    void TestRunClick();
    // Forget the drone weight.
    void Panel8Click();
    // Hide the panel.
    void Panel3Click();

    // End-of-test charge in mAh: energy (Wh) over the drone voltage (mV), as the running figure.
    static double endCapacity(double ENERGIA, double TENSIONEDRONE);

private:
    void paintTestRun(uint32_t colour);
    QString fx(double v, int d) const;

    OverlaysUi& overlays_;
    LeftColumnUi& left_;
    MiddleColumnUi& middle_;
    MisurePageUi& misure_;
    TimersUi& timers_;
    WindowFrameUi& frame_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    History& history_;
    Services s_;
};
