// Beeps never hold up the caller; a beep asked for while one sounds is dropped.

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

#include "common/tone_player.h"

namespace {

// A tone sink that sounds until the test lets it end.
struct HeldSink {
    // These members are shared between the test and the player's thread under m. started records
    // each tone as it begins, and release lets the current one end.
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::pair<int, int>> started;
    bool release = false;

    // Blocks the player's thread until finishTone, then clears release so the next tone waits
    // again.
    void sound(int hz, int ms) {
        std::unique_lock lock(m);
        started.emplace_back(hz, ms);
        cv.notify_all();
        cv.wait(lock, [this] { return release; });
        release = false;
    }
    void waitStarted(size_t n) {
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return started.size() >= n; });
    }
    void finishTone() {
        const std::lock_guard lock(m);
        release = true;
        cv.notify_all();
    }
};

TEST(TonePlayer, PlayReturnsAtOnceAndABeepWhileOneSoundsIsDropped) {
    HeldSink sink;
    TonePlayer player([&](int hz, int ms) { sink.sound(hz, ms); });

    EXPECT_TRUE(player.play(2000, 300)); // returns although the tone holds the sink
    sink.waitStarted(1);
    // While the sink is held, the player refuses new tones instead of queueing them. waitIdle
    // after finishTone lets the tone end before the next play is accepted.
    EXPECT_FALSE(player.play(600, 600)) << "dropped, not queued";
    EXPECT_FALSE(player.play(300, 300));
    sink.finishTone();
    player.waitIdle();

    EXPECT_TRUE(player.play(600, 600)) << "the player takes tones again once quiet";
    sink.waitStarted(2);
    sink.finishTone();
    player.waitIdle();
    EXPECT_EQ(sink.started, (std::vector<std::pair<int, int>>{{2000, 300}, {600, 600}}));
}

TEST(TonePlayer, NoDurationNoTone) {
    int tones = 0;
    TonePlayer player([&](int, int) { ++tones; });
    // Zero or negative durations are refused and never reach the sink.
    EXPECT_FALSE(player.play(2000, 0));
    EXPECT_FALSE(player.play(2000, -5));
    player.waitIdle();
    EXPECT_EQ(tones, 0);
}

TEST(TonePlayer, EndingLetsTheToneInProgressFinish) {
    HeldSink sink;
    bool finished = false;
    {
        TonePlayer player([&](int hz, int ms) {
            sink.sound(hz, ms);
            finished = true;
        });
        ASSERT_TRUE(player.play(2000, 300));
        sink.waitStarted(1);
        // The tone is released before the scope ends, so the destructor waits for it to finish
        // rather than forever. finished proves the destructor did not return early.
        sink.finishTone();
    }
    EXPECT_TRUE(finished);
}

} // namespace
