// The receive path of the head's bytes: arbitrary bytes in arbitrary chunks through FrameReceiver,
// every frame through decodeFrame, every measurement into the channels.
//
// Input: the first bytes choose the averaging length and the chunk sizes; the rest is the stream.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "headlink/frame_decoder.h"
#include "headlink/frame_receiver.h"

namespace {

struct Channels {
    ChannelArray MISURE1{}, MISURE{};
    int32_t FILTER = 1;
    bool averaged = false;
};

// What a decoded frame may leave behind: the head's readings are bounded, so the averages stay
// finite whatever arrives.
void checkFrame(std::string_view frame, Channels& ch, const Regional& regional) {
    FUZZ_CHECK(frame.size() >= 2 && frame.front() == '[' && frame.back() == ']');
    FUZZ_CHECK(frame.size() <= size_t(FrameReceiver::kBufferSize));
    const DecodedFrame decoded = decodeFrame(frame, regional);
    if (const auto* m = std::get_if<MeasurementFrame>(&decoded)) {
        FUZZ_CHECK(m->values >= 0 && m->values <= MeasurementFrame::kFields);
        FUZZ_CHECK(m->texts >= m->values && m->texts <= MeasurementFrame::kFields);
        for (int i = 0; i < m->texts; ++i)
            (void)m->text(i);
        applyMeasurement(*m, ch);
        for (int i = 0; i < m->values; ++i)
            FUZZ_CHECK(std::isfinite(m->value[size_t(i)]) &&
                       std::fabs(m->value[size_t(i)]) <= MeasurementFrame::kMaxFieldMagnitude);
        for (const double v : ch.MISURE)
            FUZZ_CHECK(std::isfinite(v));
        (void)badFrameNote(*m, 1).italian();
    } else if (const auto* list = std::get_if<ParameterList>(&decoded)) {
        for (int row = 1; row <= ParameterList::kWords; ++row)
            FUZZ_CHECK(std::isfinite(list->value(row)));
    } else if (const auto* bad = std::get_if<BadFrame>(&decoded)) {
        FUZZ_CHECK(bad->word >= 0 && bad->word <= ParameterList::kWords);
        (void)badFrameNote(*bad, 1).italian();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Channels ch;
    ch.FILTER = in.ConsumeIntegralInRange<int32_t>(-2, 20);
    const Regional regional = in.ConsumeBool() ? Regional::italian() : Regional();
    // Chunk lengths first (a poll reads what arrived), then the bytes themselves.
    std::vector<size_t> chunks;
    for (int i = in.ConsumeIntegralInRange(0, 16); i > 0; --i)
        chunks.push_back(in.ConsumeIntegralInRange<size_t>(0, 4100));
    const std::string stream = in.ConsumeRemainingBytesAsString();

    if (std::all_of(chunks.begin(), chunks.end(), [](size_t n) { return n == 0; })) chunks = {stream.size()};

    FrameReceiver receiver;
    size_t at = 0;
    for (size_t k = 0; at < stream.size(); ++k) {
        const size_t n = std::min(chunks[k % chunks.size()], stream.size() - at);
        const std::string_view piece(stream.data() + at, n);
        at += n;
        const PollResult r =
            receiver.take(piece, [&](std::string_view frame) { checkFrame(frame, ch, regional); });
        FUZZ_CHECK(r.read == int64_t(n));
        FUZZ_CHECK(receiver.position() < FrameReceiver::kBufferSize);
        FUZZ_CHECK(r.refill == (n > 0));
    }
    return 0;
}
