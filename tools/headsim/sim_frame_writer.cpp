/*
 * Builds the bracketed texts a head sends, each as one string: "[" and a kind letter, the fields,
 * then "]". Numbers go through std::to_chars in fixed notation and parameter words through four
 * upper-case hex digits, so no text depends on the desk's locale.
 */
#include "headsim/sim_frame_writer.h"

#include <charconv>
#include <cmath>

namespace {
// Locale-free number texts: the head writes "." whatever the desk's settings.
void appendNumber(std::string& s, double v, int decimals) {
    char buf[48];
    if (v == 0) v = 0; // no "-0"
    const auto r = std::to_chars(buf, buf + sizeof(buf), v, std::chars_format::fixed, decimals);
    s.append(buf, r.ptr);
}

void appendHex4(std::string& s, uint16_t w) {
    static const char digits[] = "0123456789ABCDEF";
    // Top nibble first with leading zeros kept, so 0x0A3F writes "0A3F".
    for (int shift = 12; shift >= 0; shift -= 4)
        s.push_back(digits[(w >> shift) & 0xF]);
}
} // namespace

std::string measurementFrame(const SimReadings& r, int badField, std::string_view badText) {
    // Each value is paired with its decimals: humidity, temperature and pressure print one place,
    // the rest none, so 48.04 gives "48.0" and 1250 gives "1250".
    const std::array<std::pair<double, int>, 22> fields{{
        {r.humidity, 1},           {r.soundLevel, 0},         {r.strain4, 0},
        {r.strain[0], 0},          {r.strain[1], 0},          {r.strain[2], 0},
        {double(r.accel[0]), 0},   {double(r.accel[1]), 0},   {double(r.accel[2]), 0},
        {double(r.compass[0]), 0}, {double(r.compass[1]), 0}, {double(r.compass[2]), 0},
        {double(r.gyro[0]), 0},    {double(r.gyro[1]), 0},    {double(r.gyro[2]), 0},
        {r.temperature, 1},        {r.pressure, 1},           {r.benchVoltage, 0},
        {r.benchCurrent, 0},       {r.droneVoltage, 0},       {r.droneCurrent, 0},
        {double(r.status), 0},
    }};
    std::string s;
    s.reserve(160);
    s += "[M";
    for (int i = 0; i < 22; ++i) {
        if (i) s.push_back('\t');
        // The default badField of -1, or any index outside 0..21, matches no field, so every field
        // is written as a number.
        if (i == badField)
            s.append(badText);
        else
            appendNumber(s, fields[i].first, fields[i].second);
    }
    s.push_back(']');
    return s;
}

std::string listIdentification(const SimIdentity& id) {
    return "Seriale:" + id.serial + "#Versione: " + std::string(1, id.headType) + id.version +
           "#Datafw:" + id.date + "#";
}

std::string identificationFrame(const SimIdentity& id) {
    return "[VSeriale: " + id.serial + "#Versione:" + id.version + "#Datafw:" + id.date + "#]";
}

std::string parameterListFrame(const std::array<uint16_t, 24>& words, bool afterWrite,
                               const SimIdentity& id) {
    std::string s = afterWrite ? "[l" : "[L";
    for (uint16_t w : words) {
        appendHex4(s, w);
        s.push_back(' ');
    }
    // The "l" answer to a write ends right after the last word's space, with no identification.
    if (!afterWrite) s += listIdentification(id);
    s.push_back(']');
    return s;
}

std::string messageFrame(std::string_view text) {
    return "[E" + std::string(text) + "]";
}
