#pragma once
// The live displays format about eighty numbers per frame, up to a hundred frames a second. These
// give exactly the texts of fixed() (same rounding, same sign rule) without going through a
// general-purpose formatter, and let the caller tell whether a text changed before building it.

#include <cstdint>
#include <QChar>
#include <QString>

#include "common/regional.h"

namespace measure {

// value rounded to `decimals` (0..3) as fixed() rounds it, as a magnitude in units of the last
// decimal and a sign (never negative for a value that rounds to zero). False when the value is
// not finite or too large for the quick path; the caller then uses fixed() itself.
struct FixedDigits {
    uint64_t magnitude = 0;
    bool negative = false;
    bool operator==(const FixedDigits&) const = default;
};
bool fixedDigits(double value, int decimals, FixedDigits& out);

// The same, inline for the common case: plain doubles decide unless the fraction lies within a
// few units in the last place of one half, where the exact product is needed.
inline bool quickFixedDigits(double value, int decimals, FixedDigits& out) {
    constexpr double kPow10[] = {1.0, 10.0, 100.0, 1000.0};
    const double magnitude = value < 0 ? -value : value;
    if (static_cast<unsigned>(decimals) > 3u || !(magnitude < 1e15)) return fixedDigits(value, decimals, out);
    const double approx = magnitude * kPow10[decimals];
    const uint64_t whole = static_cast<uint64_t>(approx);
    const double fraction = approx - static_cast<double>(whole); // exact
    const double distance = fraction - 0.5;
    if ((distance < 0 ? -distance : distance) <= approx * 1e-15) return fixedDigits(value, decimals, out);
    out.magnitude = whole + (fraction > 0.5 ? 1 : 0);
    out.negative = value < 0 && out.magnitude != 0;
    return true;
}

// Writes the text of `digits` into `out` (at least 24 characters); returns its length.
int writeFixed(const FixedDigits& digits, int decimals, QChar separator, char16_t* out);

// fixed(value, decimals, regional), quicker.
QString fastFixed(double value, int decimals, const Regional& regional);

// The number that fixed(value, decimals) reads back as: the value with the display's rounding.
double fixedValue(double value, int decimals);

} // namespace measure
