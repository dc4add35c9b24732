/*
 * Decodes one "[...]" frame by its kind letter. A measurement is copied into the MeasurementFrame
 * and split at TABs into up to 22 fields. Each field is length-checked, converted by a fast path
 * or else by TxtToFloat, then magnitude-checked. Parameter lists become 24 checked hex words, and
 * "V" and "L" texts give identification through cutIdentification. The apply functions then store
 * the fields into MISURE1 and average MISURE only for complete frames.
 */
#include "headlink/frame_decoder.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "common/averaging.h"
#include "common/conversions.h"
#include "headlink/head_parameters.h"

namespace {

// The common field forms ("-12", "3.5", "12.") read without building a QString. The digits are
// handed to from_chars exactly as the full conversion would hand them, so both give the same
// double; anything unusual (spaces, exponent, junk) goes the long way and gets its full rules.
bool fastField(std::string_view f, double& out) {
    // An empty field or a lone "-" reads as 0 without the full conversion.
    if (f.empty() || (f.size() == 1 && f[0] == '-')) {
        out = 0.0;
        return true;
    }
    size_t n = f.size();
    // A trailing "." or "," is cut first, so "12," becomes "12"; a "+" sign is skipped and only
    // "-" is copied.
    if (f[n - 1] == '.' || f[n - 1] == ',') --n; // a final separator is dropped
    char ascii[48];
    size_t len = 0;
    size_t i = 0;
    if (n > 0 && (f[0] == '-' || f[0] == '+')) {
        if (f[0] == '-') ascii[len++] = '-';
        i = 1;
    }
    // Bounds the copy to ascii's 48 bytes, with room kept for the sign; a longer run goes the long
    // way.
    if (n - i > sizeof(ascii) - 2) return false;
    int digits = 0;
    bool seenSep = false;
    for (; i < n; ++i) {
        const char c = f[i];
        if (c >= '0' && c <= '9') {
            ascii[len++] = c;
            ++digits;
        } else if ((c == '.' || c == ',') && !seenSep) {
            ascii[len++] = '.';
            seenSep = true;
        } else {
            return false;
        }
    }
    // A field with no digit, such as "-." (cut to "-"), is left to the full conversion.
    if (digits == 0) return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(ascii, ascii + len, v);
    if (ec != std::errc() || end != ascii + len || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool readField(std::string_view f, const Regional& regional, double& out, MeasurementFrame& m) {
    using Bad = MeasurementFrame::BadReason;
    // Length is judged on the raw bytes before any conversion, so a 17-character field is
    // OutOfRange even when it would parse.
    if (f.size() > static_cast<size_t>(MeasurementFrame::kMaxFieldChars)) {
        m.badText = frameText(f);
        m.badReason = Bad::OutOfRange;
        return false;
    }
    double v = 0;
    // A QString (with "," for ".") is built only when the fast path declines; a ConversionError
    // from TxtToFloat becomes NotANumber with that text kept.
    if (!fastField(f, v)) {
        const QString text = frameText(f);
        try {
            v = TxtToFloat(text, regional);
        } catch (const ConversionError&) {
            m.badText = text;
            m.badReason = Bad::NotANumber;
            return false;
        }
    }
    // This applies after either path: "2000000000" passes the 16-character test but exceeds 1e9
    // and is refused.
    if (!std::isfinite(v) || std::abs(v) > MeasurementFrame::kMaxFieldMagnitude) {
        m.badText = frameText(f);
        m.badReason = Bad::OutOfRange;
        return false;
    }
    out = v;
    return true;
}

// The next field of R: the characters before the first TAB, or all but the last character when
// there is no TAB (that last one is the closing "]"). R moves past the TAB.
std::string_view nextField(std::string_view& r) {
    const void* tab = r.empty() ? nullptr : std::memchr(r.data(), '\t', r.size());
    if (tab) {
        const size_t j = static_cast<size_t>(static_cast<const char*>(tab) - r.data());
        const std::string_view field = r.substr(0, j);
        r.remove_prefix(j + 1);
        return field;
    }
    const std::string_view field = r.empty() ? r : r.substr(0, r.size() - 1);
    r = {};
    return field;
}

bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

// T: the kind letter, then 24 groups of 4 hex digits each followed by one separator (not
// examined), then for kind "L" the identification, then "]".
DecodedFrame decodeParameterList(const QString& t, bool written) {
    const char kind = written ? 'l' : 'L';
    // The count is 1 + 5 * 24 = 121: the kind letter plus 24 groups of four digits and a
    // separator. A shorter T is refused with word 0.
    constexpr qsizetype kGroups = 1 + 5 * ParameterList::kWords; // up to the last separator
    if (t.size() < kGroups) return BadFrame{kind, 0, t};
    ParameterList list;
    list.written = written;
    for (int k = 0; k < ParameterList::kWords; ++k) {
        // Group k starts at 1 + 5k, so group 0 is characters 1..4 and group 23 is 116..119.
        const QString group = t.mid(1 + 5 * k, 4);
        for (QChar c : group)
            if (!isHexDigit(c)) return BadFrame{kind, k + 1, group};
        list.hex[k] = group;
        // Every character was checked as hex just above, so "FFFF" is stored as 65535.
        list.word[k] = static_cast<uint16_t>(HexToDec(group));
    }
    // Only a read answer ("L") is searched for identification, not a write confirmation ("l").
    if (!written) list.identification = cutIdentification(t, IdentificationLayout::ParameterList);
    return list;
}

} // namespace

QString frameText(std::string_view bytes) {
    QString s = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

std::string_view MeasurementFrame::wire(int i) const {
    // Indexes past texts give an empty view. A field that was empty on the wire keeps span {0,0}
    // and so also gives an empty view.
    if (i < 0 || i >= texts) return {};
    const auto [offset, length] = span_[static_cast<size_t>(i)];
    return bytes().substr(offset, length);
}

QString MeasurementFrame::text(int i) const {
    return frameText(wire(i));
}

MeasurementFrame decodeMeasurement(std::string_view frame, const Regional& regional) {
    MeasurementFrame m;
    m.size_ = static_cast<uint32_t>(frame.size());
    if (frame.size() <= m.inline_.size())
        std::memcpy(m.inline_.data(), frame.data(), frame.size());
    else
        m.heap_.assign(frame);
    // Spans are offsets into this copy, so wire() stays valid after the receiver's buffer is
    // reused.
    const std::string_view own = m.bytes();
    // R: after "[" and the kind letter, up to and including "]".
    std::string_view r = own.size() > 2 ? own.substr(2) : std::string_view();
    for (int i = 0; i < MeasurementFrame::kFields; ++i) {
        // A missing 22nd field is allowed. With R empty at i = 21, nextField gives an empty field,
        // which reads as 0, so a 21-field frame is still Complete.
        if (i < MeasurementFrame::kRequiredFields && r.empty()) {
            m.status = MeasurementFrame::Status::Incomplete;
            return m;
        }
        const std::string_view field = nextField(r);
        if (!field.empty())
            m.span_[i] = {static_cast<uint32_t>(field.data() - own.data()),
                          static_cast<uint32_t>(field.size())};
        // texts counts the field before it is checked, so a bad field still reaches the grid while
        // values stops before it.
        m.texts = i + 1;
        if (!readField(field, regional, m.value[i], m)) {
            m.status = MeasurementFrame::Status::BadField;
            m.badIndex = i;
            return m;
        }
        m.values = i + 1;
    }
    return m;
}

DecodedFrame decodeFrame(std::string_view frame, const Regional& regional) {
    // Fewer than two bytes carry no kind letter.
    if (frame.size() < 2) return IgnoredFrame{};
    const char kind = frame[1];
    switch (kind) {
    case 'M':
        return decodeMeasurement(frame, regional);
    case 'L':
    case 'l':
        return decodeParameterList(frameText(frame.substr(1)), kind == 'l');
    case 'V': {
        const QString t = frameText(frame.substr(1));
        auto id = cutIdentification(t, IdentificationLayout::Identification);
        // A "V" frame without "Seriale:" is ignored rather than shown.
        if (!id) return IgnoredFrame{kind};
        return IdentificationFrame{t, *id};
    }
    case 'E':
        return HeadMessage{frameText(frame.substr(2))};
    default:
        return IgnoredFrame{kind};
    }
}

double ParameterList::value(int row) const {
    // Rows are 1-based: row 1 reads word[0], so row must be 1..24.
    return decodeParameterWord(row, word[static_cast<size_t>(row - 1)]);
}

Phrase badFrameNote(const MeasurementFrame& m, int dropped) {
    // badIndex is 0-based, so a bad third field is shown as "Campo 3".
    if (m.badReason == MeasurementFrame::BadReason::OutOfRange)
        return {QT_TRANSLATE_NOOP("Skytorq", "Campo %1 fuori misura: '%2' (pacchetti scartati: %3)"),
                {m.badIndex + 1, m.badText, dropped}};
    return {QT_TRANSLATE_NOOP("Skytorq", "Campo %1 non numerico: '%2' (pacchetti scartati: %3)"),
            {m.badIndex + 1, m.badText, dropped}};
}

Phrase badFrameNote(const BadFrame& b, int dropped) {
    const QString kind = QString(QLatin1Char(b.kind));
    // Word 0 marks a list shorter than 121 characters.
    if (b.word == 0)
        return {QT_TRANSLATE_NOOP("Skytorq",
                                  "Lista parametri '%1' incompleta, scartata (pacchetti scartati: %2)"),
                {kind, dropped}};
    return {QT_TRANSLATE_NOOP("Skytorq", "Lista parametri '%1': il parametro %2 '%3' non è di 4 cifre "
                                         "esadecimali, scartata (pacchetti scartati: %4)"),
            {kind, b.word, b.text, dropped}};
}

void averageChannels(ChannelArray& MISURE, const ChannelArray& MISURE1, int32_t FILTER) {
    // With a length of 4, a channel at 10 that receives 14 becomes (3 * 10 + 14) / 4 = 11.
    const double f = averagingLength(FILTER);
    for (int i = 0; i <= 21; ++i)
        MISURE[i] = ((f - 1.0) * MISURE[i] + MISURE1[i]) / f;
    // Index 22, the 22nd field, is copied without averaging, and indexes 23..25 are left
    // untouched.
    MISURE[22] = MISURE1[22];
}

bool applyMeasurement(const MeasurementFrame& m, ChannelArray& MISURE1, ChannelArray& MISURE,
                      int32_t FILTER) {
    // Fields read before an incomplete or bad end are still stored in MISURE1, while MISURE is
    // left unchanged.
    for (int i = 0; i < m.values; ++i)
        MISURE1[MeasurementFrame::channelIndex(i)] = m.value[i];
    if (!m.complete()) return false;
    averageChannels(MISURE, MISURE1, FILTER);
    return true;
}
