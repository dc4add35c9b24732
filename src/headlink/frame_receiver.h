#pragma once
// Frame assembly: bytes from the head in, complete "[...]" frames out. It never touches a port,
// so tests, the replay tool and the window's poll all feed it the same way.
//
// Rules: "[" restarts the frame at position 0; "]" is stored and the frame handed over only when
// position 0 holds "["; every other byte is stored and advances the position. A partial frame
// that fills the buffer without a "]" is discarded. A read of 4000 bytes or more is dropped whole.

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

// What the frame handler wants the receiver to do with the rest of the read.
enum class FrameAction {
    Continue,
    StopRead, // the frame could not be decoded: drop the rest of this read, resync at the next "["
};

struct PollResult {
    int64_t queued = 0;     // bytes the port reported waiting
    int64_t read = 0;       // bytes read in this poll
    bool refill = false;    // at least one byte arrived: the link is alive (COUNTER := 10)
    bool overflow = false;  // a read of 4000 bytes or more was dropped (caption "Error")
    bool overQueue = false; // more than 60000 bytes were waiting: nothing read, the input purged
    bool stopped = false;   // the frame handler asked to drop the rest of the read
    int frames = 0;         // complete frames handed to the handler
};

class FrameReceiver {
public:
    static constexpr int kBufferSize = 4001;      // RXBUF[0..4000]
    static constexpr int64_t kMaxQueued = 60000;  // more waiting than this: read nothing
    static constexpr int64_t kDroppedRead = 4000; // a read this long or longer is dropped whole

    // How many bytes a poll should read when `queued` are waiting: all of them, or none when the
    // queue is beyond kMaxQueued.
    static int64_t bytesToRead(int64_t queued) { return queued > kMaxQueued || queued < 0 ? 0 : queued; }

    // Feeds the bytes of one read. onFrame(std::string_view frame) is called for every complete
    // frame, "[" to "]" inclusive; the view lives until the next byte is fed. It may return
    // FrameAction (StopRead ends this read) or nothing. If it throws, the receiver is left at
    // position 0, as after StopRead.
    template <class OnFrame> PollResult take(std::string_view bytes, OnFrame&& onFrame);

    // PUNTARXBUF := 0: every port open and close, and an oversized read.
    void reset() { pos_ = 0; }
    // PUNTARXBUF: the next write position.
    uint16_t position() const { return pos_; }
    // The partial frame assembled so far (RXBUF[0..PUNTARXBUF-1]).
    std::string_view pending() const { return {buf_.data(), pos_}; }

private:
    std::array<char, kBufferSize> buf_{};
    uint16_t pos_ = 0;
};

template <class OnFrame> PollResult FrameReceiver::take(std::string_view bytes, OnFrame&& onFrame) {
    PollResult r;
    r.read = static_cast<int64_t>(bytes.size());
    if (bytes.empty()) return r;
    r.refill = true;
    if (r.read >= kDroppedRead) {
        pos_ = 0;
        r.overflow = true;
        return r;
    }
    char* const buf = buf_.data();
    // A local position: the stores into the char buffer would otherwise force the member to be
    // reloaded after every byte.
    unsigned pos = pos_;
    for (const char *p = bytes.data(), *end = p + bytes.size(); p != end; ++p) {
        const char c = *p;
        if (c == ']') {
            buf[pos] = c;
            const unsigned length = pos + 1;
            pos = 0;
            if (buf[0] != '[') continue;
            pos_ = 0; // already consistent should the handler throw
            ++r.frames;
            const std::string_view frame(buf, length);
            if constexpr (std::is_same_v<std::invoke_result_t<OnFrame&, std::string_view>, FrameAction>) {
                if (onFrame(frame) == FrameAction::StopRead) {
                    r.stopped = true;
                    break;
                }
            } else {
                onFrame(frame);
            }
        } else if (c == '[') {
            buf[0] = '[';
            pos = 1;
        } else {
            buf[pos] = c;
            if (++pos == kBufferSize) pos = 0; // no "]" in a whole buffer: not a frame of the head
        }
    }
    pos_ = static_cast<uint16_t>(pos);
    return r;
}
