#pragma once
// The head's frames, decoded. Pure: a frame in, a plain result out; the handler applies it to the
// channels and the window.
//
// Every "." of a frame reads as "," (the head writes "."; the program's texts use ","). The frame
// text T is what follows "[", closing "]" included; its first character is the kind:
//   "M" measurement, "L"/"l" parameter list (answer to a read / to a write), "V" identification,
//   "E" message from the head; anything else is ignored.

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "common/phrase.h"
#include "common/regional.h"
#include "headlink/head_identification.h"

// MISURE1 / MISURE: 26 channels. Field k (1-based) of a measurement goes to index k - 1, except the
// 22nd, which goes to index 22; index 21 is never written by a frame.
using ChannelArray = std::array<double, 26>;

struct MeasurementFrame {
    static constexpr int kFields = 22;
    static constexpr int kRequiredFields = 21; // fewer: the frame is incomplete

    enum class Status {
        Complete,   // all fields read: store and average
        Incomplete, // fewer than 21 fields: the ones present are stored, no averaging
        BadField,   // a field is not a plausible number: the ones before it are stored, no averaging
    };

    // The head sends counts and readings of at most 10 characters ("-8388608.0", a 24-bit ADC
    // count with a decimal) and magnitudes far below 1e9. A longer field or a larger value is a
    // corrupted one: taken in, it would overflow the running averages (1e308 turns MISURE into
    // inf, then NaN, for good).
    static constexpr int kMaxFieldChars = 16;
    static constexpr double kMaxFieldMagnitude = 1e9;
    enum class BadReason {
        NotANumber,
        OutOfRange, // too long, or beyond kMaxFieldMagnitude
    };

    Status status = Status::Complete;
    // Fields whose text goes to the head data grid (StringGrid2 rows 1..texts). With a bad field
    // this includes the bad one, whose value is not stored.
    int texts = 0;
    // Fields whose value is stored in MISURE1 (field k at channelIndex(k - 1)).
    int values = 0;
    std::array<double, kFields> value{};
    // The bad field as the conversion saw it, and its 0-based index.
    QString badText;
    int badIndex = -1;
    BadReason badReason = BadReason::NotANumber;

    bool complete() const { return status == Status::Complete; }
    // Field i (0-based) as it came on the wire ("." not yet turned into ",").
    std::string_view wire(int i) const;
    // Grid text of field i: the wire text with "," for ".".
    QString text(int i) const;

    // MISURE index of field i (0-based).
    static constexpr int channelIndex(int i) { return i < 21 ? i : 22; }

private:
    friend MeasurementFrame decodeMeasurement(std::string_view, const Regional&);
    std::string_view bytes() const { return heap_.empty() ? std::string_view(inline_.data(), size_) : heap_; }
    // A copy of the frame, so the field texts outlive the receiver's buffer; the head's frames fit
    // the inline part, so decoding does not allocate.
    std::array<char, 192> inline_{};
    std::string heap_;
    uint32_t size_ = 0;
    std::array<std::pair<uint32_t, uint32_t>, kFields> span_{}; // offset and length of each field
};

struct ParameterList {
    static constexpr int kWords = 24;
    bool written = false; // kind "l": the head confirms a write; kind "L": the answer to a read
    // Group k (1..24) as received, always 4 hex digits (ParamTesta column 1), and its unsigned
    // value (column 2).
    std::array<QString, kWords> hex;
    std::array<uint16_t, kWords> word{};
    // Kind "L" with "Seriale:" in it.
    std::optional<HeadIdentification> identification;

    // The value of row 1..24 as the program uses it (signed, unsigned, or thousandths).
    double value(int row) const;
};

// Kind "V" with "Seriale:" in it.
struct IdentificationFrame {
    QString text; // the whole of T, for the status bar
    HeadIdentification identification;
};

// Kind "E": the message is T without its kind letter; it keeps the closing "]".
struct HeadMessage {
    QString text;
};

// A frame refused whole: a parameter list that is not 24 words of exactly 4 hexadecimal digits
// (a flipped bit can turn "[M" into "[L", and measurement texts must not become calibration
// words). Nothing of it is applied; the handler counts it as a bad frame.
struct BadFrame {
    char kind = 0;
    int word = 0; // 1..24: the first word that is not 4 hexadecimal digits; 0: the list is short
    QString text; // that word as received, or the whole frame text when short
};

// Kinds without effect: "s", unknown letters, "V" without "Seriale:", an empty frame.
struct IgnoredFrame {
    char kind = 0;
};

using DecodedFrame =
    std::variant<IgnoredFrame, MeasurementFrame, ParameterList, IdentificationFrame, HeadMessage, BadFrame>;

// The status bar's note on a refused frame; `dropped` counts the frames refused so far.
Phrase badFrameNote(const MeasurementFrame& m, int dropped);
Phrase badFrameNote(const BadFrame& b, int dropped);

// Decodes one frame as the receiver hands it over ("[" ... "]"). `regional` matters only for odd
// measurement fields (the conversion honours the thousands separator).
DecodedFrame decodeFrame(std::string_view frame, const Regional& regional = Regional());

// The measurement part alone; `frame` as for decodeFrame, kind "M".
MeasurementFrame decodeMeasurement(std::string_view frame, const Regional& regional = Regional());

// MISURE[i] := ((FILTER - 1) * MISURE[i] + MISURE1[i]) / FILTER for i = 0..21; MISURE[22] := MISURE1[22].
// The length goes through averagingLength (a FILTER below 1 counts as 1).
void averageChannels(ChannelArray& MISURE, const ChannelArray& MISURE1, int32_t FILTER);

// Stores what the frame carried into MISURE1 and, for a complete frame only, averages MISURE.
// True for a complete frame (the frame counts as received).
bool applyMeasurement(const MeasurementFrame& m, ChannelArray& MISURE1, ChannelArray& MISURE, int32_t FILTER);

// The same over any state struct with MISURE1, MISURE and FILTER members (the program's Channels).
template <class C> void averageChannels(C& channels) {
    averageChannels(channels.MISURE, channels.MISURE1, channels.FILTER);
}
// A channel state that knows whether its averages hold a frame yet (the program's Channels) starts
// them from the first complete frame after the link (re)opens, rather than ramping up from zero.
template <class C> bool applyMeasurement(const MeasurementFrame& m, C& channels) {
    const bool complete = applyMeasurement(m, channels.MISURE1, channels.MISURE, channels.FILTER);
    if constexpr (requires { channels.averaged; }) {
        if (complete && !channels.averaged) {
            channels.MISURE = channels.MISURE1;
            channels.averaged = true;
        }
    }
    return complete;
}

// Frame bytes as program text: Latin-1, "." read as ",".
QString frameText(std::string_view bytes);
