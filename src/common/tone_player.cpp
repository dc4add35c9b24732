/*
 * Runs tones on one worker thread started by the constructor. play() stores the tone and sets
 * busy_ under mutex_; run() wakes on wake_, sounds the tone, then clears busy_ and wakes
 * waitIdle() through idle_. The destructor sets stop_ and joins, so a tone already handed over
 * still sounds first.
 */
#include "common/tone_player.h"

TonePlayer::TonePlayer(Sink sink) : sink_(std::move(sink)), thread_([this] { run(); }) {}

TonePlayer::~TonePlayer() {
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

bool TonePlayer::play(int frequencyHz, int durationMs) {
    if (durationMs <= 0) return false;
    {
        const std::lock_guard lock(mutex_);
        if (busy_ || stop_) return false;
        busy_ = true;
        frequencyHz_ = frequencyHz;
        durationMs_ = durationMs;
    }
    wake_.notify_one();
    return true;
}

void TonePlayer::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
}

void TonePlayer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || busy_; });
        if (!busy_) return; // stopped with nothing to play
        const int hz = frequencyHz_, ms = durationMs_;
        // The lock is released while the sink sounds, so a play() call meanwhile returns false at
        // once instead of waiting out the tone.
        lock.unlock();
        if (sink_) sink_(hz, ms);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
        if (stop_) return;
    }
}
