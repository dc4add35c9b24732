#pragma once
// Tones played on their own thread, so that a beep never holds up the caller (the GUI thread
// must not sleep). One tone at a time: a tone asked for while one still sounds is dropped, not
// queued, so a burst of alarms cannot keep the buzzer going long after the cause is gone.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TonePlayer {
public:
    // Sounds one tone and returns when it is over; called on the player's thread only.
    using Sink = std::function<void(int frequencyHz, int durationMs)>;

    explicit TonePlayer(Sink sink);
    // Lets a tone in progress finish.
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Returns at once: true when the tone was handed to the player, false when it was dropped
    // (another tone still sounds, or the duration is not positive).
    bool play(int frequencyHz, int durationMs);

    // Waits until no tone sounds; for an orderly end and for tests.
    void waitIdle();

private:
    void run();

    Sink sink_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool busy_ = false; // a tone is pending or sounding
    bool stop_ = false;
    int frequencyHz_ = 0, durationMs_ = 0;
    std::thread thread_; // last: starts once the rest is ready
};
