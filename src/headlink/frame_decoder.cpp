#include "headlink/frame_decoder.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "common/conversions.h"
#include "headlink/head_parameters.h"

namespace {

// The common field forms ("-12", "3.5", "12.") read without building a QString. The digits are
// handed to from_chars exactly as the full conversion would hand them, so both give the same
// double; anything unusual (spaces, exponent, junk) goes the long way and gets its full rules.
bool fastField(std::string_view f, double& out) {
    if (f.empty() || (f.size() == 1 && f[0] == '-')) {
        out = 0.0;
        return true;
    }
    size_t n = f.size();
    if (f[n - 1] == '.' || f[n - 1] == ',') --n; // a final separator is dropped
    char ascii[48];
    size_t len = 0;
    size_t i = 0;
    if (n > 0 && (f[0] == '-' || f[0] == '+')) {
        if (f[0] == '-') ascii[len++] = '-';
        i = 1;
    }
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
    if (digits == 0) return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(ascii, ascii + len, v);
    if (ec != std::errc() || end != ascii + len || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool readField(std::string_view f, const Regional& regional, double& out, QString& badText) {
    if (fastField(f, out)) return true;
    const QString text = frameText(f);
    try {
        out = TxtToFloat(text, regional);
        return true;
    } catch (const ConversionError&) {
        badText = text;
        return false;
    }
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

ParameterList decodeParameterList(const QString& t, bool written) {
    ParameterList list;
    list.written = written;
    for (int k = 0; k < ParameterList::kWords; ++k) {
        list.hex[k] = t.mid(1 + 5 * k, 4);
        list.word[k] = static_cast<uint16_t>(HexToDec(list.hex[k]));
    }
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
    const std::string_view own = m.bytes();
    // R: after "[" and the kind letter, up to and including "]".
    std::string_view r = own.size() > 2 ? own.substr(2) : std::string_view();
    for (int i = 0; i < MeasurementFrame::kFields; ++i) {
        if (i < MeasurementFrame::kRequiredFields && r.empty()) {
            m.status = MeasurementFrame::Status::Incomplete;
            return m;
        }
        const std::string_view field = nextField(r);
        if (!field.empty())
            m.span_[i] = {static_cast<uint32_t>(field.data() - own.data()),
                          static_cast<uint32_t>(field.size())};
        m.texts = i + 1;
        if (!readField(field, regional, m.value[i], m.badText)) {
            m.status = MeasurementFrame::Status::BadField;
            m.badIndex = i;
            return m;
        }
        m.values = i + 1;
    }
    return m;
}

DecodedFrame decodeFrame(std::string_view frame, const Regional& regional) {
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
    return decodeParameterWord(row, word[static_cast<size_t>(row - 1)]);
}

void averageChannels(ChannelArray& MISURE, const ChannelArray& MISURE1, int32_t FILTER) {
    const double f = FILTER < 1 ? 1.0 : static_cast<double>(FILTER);
    for (int i = 0; i <= 21; ++i)
        MISURE[i] = ((f - 1.0) * MISURE[i] + MISURE1[i]) / f;
    MISURE[22] = MISURE1[22];
}

bool applyMeasurement(const MeasurementFrame& m, ChannelArray& MISURE1, ChannelArray& MISURE,
                      int32_t FILTER) {
    for (int i = 0; i < m.values; ++i)
        MISURE1[MeasurementFrame::channelIndex(i)] = m.value[i];
    if (!m.complete()) return false;
    averageChannels(MISURE, MISURE1, FILTER);
    return true;
}
