/*
 * Checks how FrameReceiver cuts frames running from "[" to "]" out of successive reads, and how
 * LinkPoll pulls the bytes waiting on a port into it. The receiver keeps a partial frame between
 * reads, drops bytes outside frames and restarts on a second "[". It discards reads of 4000 bytes
 * or more, and partial frames that fill its buffer. LinkPoll reads the port's queue when it holds
 * up to 60000 bytes and purges a larger one unread. Each call reports in a PollResult whether the
 * head showed life, how many frames were handed over, and whether the read overflowed or was
 * stopped.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "headlink/frame_receiver.h"
#include "headlink/link_poll.h"
#include "headlink/memory_port.h"

namespace {

// Feeds reads one after the other and keeps every frame handed over, with the read it came in.
struct Feed {
    FrameReceiver rx;
    std::vector<std::string> frames;
    std::vector<int> frameRead;
    int reads = 0;

    PollResult read(const std::string& bytes) {
        // reads is bumped before take, so each frame handed over is tagged with the number of the
        // read that completed it, counting from 1.
        ++reads;
        return rx.take(bytes, [this](std::string_view f) {
            frames.emplace_back(f);
            frameRead.push_back(reads);
        });
    }
};

TEST(FrameReceiver, AssemblesFramesAcrossReadsAndResynchronises) {
    struct Case {
        const char* name;
        std::vector<std::string> reads;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"one frame", {"[M1\t2]"}, {"[M1\t2]"}},
        {"split over three reads", {"[M1", "\t2\t", "3]"}, {"[M1\t2\t3]"}},
        {"two frames in one read", {"[M1][V2]"}, {"[M1]", "[V2]"}},
        {"a second [ restarts the frame", {"[M1\t2[M3\t4]"}, {"[M3\t4]"}},
        {"a [ in a later read restarts it too", {"[M1\t2", "[M3]"}, {"[M3]"}},
        {"stray ] without [ decodes nothing", {"abc]", "[M5]"}, {"[M5]"}},
        {"] as the first byte", {"]", "[M6]"}, {"[M6]"}},
        {"bytes between frames are dropped", {"[M1]noise", "[M2]"}, {"[M1]", "[M2]"}},
        {"] right after [", {"[]"}, {"[]"}},
        {"a frame may hold any byte but [ and ]",
         {std::string("[E\x01\xff\t.]", 7)},
         {std::string("[E\x01\xff\t.]", 7)}},
    };
    // The cases show that a frame runs from the last "[" to the next "]". Any earlier "[" without
    // its "]" is thrown away, even across reads, and bytes outside brackets never decode.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Feed feed;
        for (const auto& r : c.reads)
            feed.read(r);
        EXPECT_EQ(feed.frames, c.frames);
    }
}

TEST(FrameReceiver, FrameIsHandedOverByTheReadThatBringsItsClosingBracket) {
    Feed feed;
    feed.read("[M1");
    feed.read("\t2");
    EXPECT_TRUE(feed.frames.empty());
    // Between reads the receiver holds the partial frame, and its position is the length held, 5
    // here.
    EXPECT_EQ(feed.rx.pending(), "[M1\t2");
    EXPECT_EQ(feed.rx.position(), 5);
    feed.read("]");
    ASSERT_EQ(feed.frameRead, std::vector<int>{3});
    EXPECT_EQ(feed.rx.position(), 0);
}

TEST(FrameReceiver, ReadOf4000BytesIsDroppedWholeAnd3999IsKept) {
    const std::string frame = "[M1\t2]";
    // Packs whole 6-byte frames while they fit, then pads with "x" to exactly size bytes: 3999
    // bytes hold 666 frames and 3 bytes of padding.
    auto readOf = [&](size_t size) {
        std::string r;
        while (r.size() + frame.size() <= size)
            r += frame;
        r.append(size - r.size(), 'x');
        return r;
    };
    {
        Feed feed;
        const PollResult r = feed.read(readOf(3999));
        EXPECT_FALSE(r.overflow);
        EXPECT_TRUE(r.refill);
        EXPECT_EQ(r.frames, 3999 / 6);
    }
    {
        Feed feed;
        feed.read("[M1\t2"); // a partial frame before the flood is lost with it
        // A read of 4000 bytes is dropped whole and takes the earlier partial frame with it, so
        // the later "\t3]" completes nothing.
        const PollResult r = feed.read(readOf(4000));
        EXPECT_TRUE(r.overflow);
        EXPECT_TRUE(r.refill) << "the head is alive even when its bytes are dropped";
        EXPECT_EQ(r.frames, 0);
        EXPECT_EQ(feed.rx.position(), 0);
        feed.read("\t3]");
        EXPECT_TRUE(feed.frames.empty());
        feed.read("[M7]");
        EXPECT_EQ(feed.frames, std::vector<std::string>{"[M7]"});
    }
}

TEST(FrameReceiver, NothingReadIsNoSignOfLife) {
    Feed feed;
    const PollResult r = feed.read("");
    EXPECT_FALSE(r.refill);
    EXPECT_FALSE(r.overflow);
}

TEST(FrameReceiver, PartialFrameThatFillsTheBufferIsDiscarded) {
    struct Case {
        const char* name;
        size_t body; // bytes between "[" and "]"
        bool handedOver;
    };
    const Case cases[] = {
        {"longest frame that fits: 4001 bytes with its brackets", 3999, true},
        {"one byte more fills the buffer before the ]", 4000, false},
        {"far longer", 9000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Feed feed;
        const std::string frame = "[" + std::string(c.body, 'x') + "]";
        // The frame arrives in 1000-byte reads, each under the per-read limit, so only the buffer
        // limit decides the outcome. A body of 3999 makes a 4001-byte frame, which is handed over;
        // one more byte and it is discarded.
        for (size_t at = 0; at < frame.size(); at += 1000)
            feed.read(frame.substr(at, 1000));
        ASSERT_EQ(feed.frames.size(), c.handedOver ? 1u : 0u);
        if (c.handedOver) {
            EXPECT_EQ(feed.frames[0].size(), c.body + 2);
        }
        feed.read("[M1]");
        EXPECT_EQ(feed.frames.back(), "[M1]") << "reception goes on normally";
    }
}

TEST(FrameReceiver, StopReadDropsTheRestOfTheReadAndResyncsAtTheNextBracket) {
    FrameReceiver rx;
    std::vector<std::string> frames;
    auto handler = [&frames](std::string_view f) {
        frames.emplace_back(f);
        // When the handler returns StopRead, the read is abandoned after the current frame. The
        // Feed handler returns nothing, so take accepts handlers of either kind.
        return f.substr(0, 4) == "[Mba" ? FrameAction::StopRead : FrameAction::Continue;
    };
    PollResult r = rx.take("[M1][Mbad][M2][M3", handler);
    EXPECT_TRUE(r.stopped);
    // frames counts the stopping frame too. "[M2]" and the partial "[M3" are lost with the rest of
    // the read.
    EXPECT_EQ(r.frames, 2);
    EXPECT_EQ(rx.position(), 0);
    r = rx.take("]\t4][M5]", handler); // the end of the lost frame is no frame
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(frames, (std::vector<std::string>{"[M1]", "[Mbad]", "[M5]"}));
}

TEST(FrameReceiver, HandlerThatThrowsLeavesTheReceiverAtTheStart) {
    FrameReceiver rx;
    // The exception passes through take unchanged and the receiver is left empty, so a later "x]"
    // is joined to nothing.
    EXPECT_THROW(rx.take("[M1]abc", [](std::string_view) { throw std::runtime_error("bad"); }),
                 std::runtime_error);
    EXPECT_EQ(rx.position(), 0);
    std::vector<std::string> frames;
    rx.take("x]", [&](std::string_view f) { frames.emplace_back(f); });
    EXPECT_TRUE(frames.empty());
}

TEST(FrameReceiver, ReadSizeFollowsTheQueue) {
    // bytesToRead asks for the whole queue when it holds up to 60000 bytes and for nothing above
    // that, so an overfull queue is never read.
    EXPECT_EQ(FrameReceiver::bytesToRead(0), 0);
    EXPECT_EQ(FrameReceiver::bytesToRead(115), 115);
    EXPECT_EQ(FrameReceiver::bytesToRead(60000), 60000);
    EXPECT_EQ(FrameReceiver::bytesToRead(60001), 0);
}

TEST(LinkPoll, ReadsWhatIsWaitingFromThePort) {
    MemoryPort port;
    ASSERT_TRUE(port.open("COM3"));
    LinkPoll poll;
    std::vector<std::string> frames;
    auto keep = [&](std::string_view f) { frames.emplace_back(f); };

    PollResult r = poll.poll(port, keep);
    // With nothing queued, the poll reads nothing and reports no sign of life.
    EXPECT_FALSE(r.refill);

    port.queueInput("[M1\t2][M3");
    r = poll.poll(port, keep);
    // queued and read both count the 9 bytes waiting. The partial "[M3" stays in the receiver
    // until the next poll brings its closing bracket.
    EXPECT_EQ(r.queued, 9);
    EXPECT_EQ(r.read, 9);
    EXPECT_TRUE(r.refill);
    EXPECT_EQ(port.bytesWaiting(), 0);
    port.queueInput("]");
    poll.poll(port, keep);
    EXPECT_EQ(frames, (std::vector<std::string>{"[M1\t2]", "[M3]"}));
}

TEST(LinkPoll, OverfullQueueIsNotReadAndIsPurged) {
    MemoryPort port;
    ASSERT_TRUE(port.open("COM1"));
    LinkPoll poll;
    int frames = 0;
    // 60005 bytes are waiting, more than the 60000 the poll will read. The queue is purged unread,
    // and the frame at its end is lost with it.
    port.queueInput(QByteArray(60001, 'x') + "[M1]");
    PollResult r = poll.poll(port, [&](std::string_view) { ++frames; });
    EXPECT_TRUE(r.overQueue);
    EXPECT_FALSE(r.refill) << "nothing was read";
    EXPECT_EQ(r.read, 0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(port.bytesWaiting(), 0);

    // 59994 bytes are within the queue limit, so they are read. As one read of 4000 bytes or more,
    // they are then dropped whole.
    port.queueInput(QByteArray(59990, 'x') + "[M1]");
    r = poll.poll(port, [&](std::string_view) { ++frames; });
    EXPECT_FALSE(r.overQueue);
    EXPECT_TRUE(r.overflow) << "60000 waiting is read, and dropped as one oversized read";
    EXPECT_EQ(frames, 0);
}

TEST(LinkPoll, ClosedPortGivesNothing) {
    MemoryPort port;
    port.queueInput("[M1]");
    LinkPoll poll;
    // The port was never opened, so the frame queued on it is not read.
    const PollResult r =
        poll.poll(port, [](std::string_view) { ADD_FAILURE() << "no frame from a closed port"; });
    EXPECT_FALSE(r.refill);
}

} // namespace
