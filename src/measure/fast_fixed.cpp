#include "measure/fast_fixed.h"

#include <cmath>
#include <limits>

#include "common/conversions.h"

namespace measure {

namespace {

// Near one half the rounding must be decided on the exact value, as fixed() does. A double times
// 10^3 needs at most 63 significant bits, so where long double carries 64 that product is exact.
constexpr bool kExactProducts = std::numeric_limits<long double>::digits >= 64;
constexpr long double kPow10[] = {1.0L, 10.0L, 100.0L, 1000.0L};
constexpr double kPow10d[] = {1.0, 10.0, 100.0, 1000.0};
constexpr double kQuickLimit = 1e15;

} // namespace

bool fixedDigits(double value, int decimals, FixedDigits& out) {
    if (decimals < 0 || decimals > 3 || !std::isfinite(value)) return false;
    const double magnitude = std::fabs(value);
    if (magnitude >= kQuickLimit) return false;
    out.negative = std::signbit(value);
    // Plain doubles first: the product is off by half a unit in the last place at most, which
    // only matters when the fraction is that close to one half.
    const double approx = magnitude * kPow10d[decimals];
    if (approx < 4e15) {
        const uint64_t whole = static_cast<uint64_t>(approx);
        const double fraction = approx - static_cast<double>(whole); // exact
        if (std::fabs(fraction - 0.5) > approx * 1e-15) {
            out.magnitude = whole + (fraction > 0.5 ? 1 : 0);
            out.negative = out.negative && out.magnitude != 0;
            return true;
        }
    }
    if constexpr (!kExactProducts) return false;
    const long double scaled = static_cast<long double>(magnitude) * kPow10[decimals];
    const long double whole = std::floor(scaled);
    uint64_t m = static_cast<uint64_t>(whole);
    if (scaled - whole >= 0.5L) ++m; // half away from zero
    out.magnitude = m;
    out.negative = std::signbit(value) && m != 0;
    return true;
}

int writeFixed(const FixedDigits& digits, int decimals, QChar separator, char16_t* out) {
    char16_t reversed[24];
    int n = 0;
    uint64_t m = digits.magnitude;
    do {
        reversed[n++] = static_cast<char16_t>(u'0' + m % 10);
        m /= 10;
    } while (m != 0);
    while (n <= decimals)
        reversed[n++] = u'0';
    int len = 0;
    if (digits.negative) out[len++] = u'-';
    for (int i = n - 1; i >= 0; --i) {
        out[len++] = reversed[i];
        if (i == decimals && decimals > 0) out[len++] = separator.unicode();
    }
    return len;
}

QString fastFixed(double value, int decimals, const Regional& regional) {
    FixedDigits digits;
    if (!fixedDigits(value, decimals, digits)) return fixed(value, decimals, regional);
    char16_t buffer[32];
    const int len = writeFixed(digits, decimals, regional.decimal, buffer);
    return QString(reinterpret_cast<const QChar*>(buffer), len);
}

double fixedValue(double value, int decimals) {
    FixedDigits digits;
    if (!fixedDigits(value, decimals, digits)) {
        // Beyond the quick range a double has no fraction worth rounding; not-a-number stays as it is.
        if (!std::isfinite(value) || decimals < 0 || decimals > 3) return value;
        return std::round(value * static_cast<double>(kPow10[decimals])) /
               static_cast<double>(kPow10[decimals]);
    }
    const double m = static_cast<double>(digits.magnitude) / static_cast<double>(kPow10[decimals]);
    return digits.negative ? -m : m;
}

} // namespace measure
