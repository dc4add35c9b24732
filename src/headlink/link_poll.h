#pragma once
// One poll of the head link, what the window runs as bytes arrive: ask the port how much is
// waiting, read it, and feed it to the frame receiver.

#include <memory>

#include "headlink/frame_receiver.h"
#include "headlink/serial_port.h"

class LinkPoll {
public:
    LinkPoll() : readBuffer_(new char[FrameReceiver::kMaxQueued]) {}

    // One poll. Over kMaxQueued bytes waiting: nothing is read and the input is purged (it would
    // only ever grow). Otherwise everything waiting is read and fed to the receiver; see
    // FrameReceiver::take for onFrame.
    template <class OnFrame> PollResult poll(SerialPort& port, OnFrame&& onFrame) {
        const int64_t queued = port.bytesWaiting();
        if (queued > FrameReceiver::kMaxQueued) {
            port.discardInput();
            PollResult r;
            r.queued = queued;
            r.overQueue = true;
            return r;
        }
        const int64_t wanted = FrameReceiver::bytesToRead(queued);
        int64_t n = wanted > 0 ? port.read(readBuffer_.get(), wanted) : 0;
        if (n < 0) n = 0;
        PollResult r = receiver_.take(std::string_view(readBuffer_.get(), static_cast<size_t>(n)),
                                      std::forward<OnFrame>(onFrame));
        r.queued = queued;
        return r;
    }

    FrameReceiver& receiver() { return receiver_; }
    const FrameReceiver& receiver() const { return receiver_; }

private:
    FrameReceiver receiver_;
    std::unique_ptr<char[]> readBuffer_;
};
