/*
 * Checks fastFixed against the reference fixed. Both round a value to a given number of decimals
 * and write it with the regional separator. Table cases first pin the English text of fixed. Then
 * random values over many magnitudes, and values at and beside halves, compare the two directly.
 * Values that fixedDigits refuses must still come out as fixed writes them. fixedValue must equal
 * the number TxtToFloat reads back from the text.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "common/conversions.h"
#include "measure/fast_fixed.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

const Regional italian = Regional::italian();
const Regional english = Regional::english();

// text is the English form. Italian output is compared only with fixed.
struct Case {
    const char* name;
    double value;
    int decimals;
    const char* text; // with "."
};

TEST(FastFixed, WritesWhatFixedWrites) {
    const Case cases[] = {
        {"zero", 0.0, 2, "0.00"},
        {"negative zero", -0.0, 1, "0.0"},
        {"negative rounding to zero", -0.04, 1, "0.0"},
        {"negative just below half", -0.4, 0, "0"},
        {"exact tie rounds away from zero", 2.5, 0, "3"},
        {"negative exact tie", -2.5, 0, "-3"},
        {"tie on the second decimal", 0.125, 2, "0.13"},
        {"binary value below the tie", 2.675, 2, "2.67"},
        {"binary value above the tie", 12.345, 2, "12.35"},
        {"voltage row", 12345.0 / 1000, 1, "12.3"},
        {"leading zeros of the fraction", 0.05, 2, "0.05"},
        {"three decimals", 0.0015, 3, "0.002"},
        {"large whole", 123456789.0, 0, "123456789"},
        {"carry into a new digit", 9.996, 2, "10.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the reference itself: if fixed writes something else, the fastFixed checks below
        // lose their meaning.
        EXPECT_EQ(fixed(c.value, c.decimals, english), QString::fromLatin1(c.text)) << "reference changed";
        EXPECT_EQ(fastFixed(c.value, c.decimals, english), QString::fromLatin1(c.text));
        EXPECT_EQ(fastFixed(c.value, c.decimals, italian), fixed(c.value, c.decimals, italian));
    }
}

TEST(FastFixed, AgreesWithFixedOverManyMagnitudes) {
    // A fixed seed, so every run draws the same 20000 values.
    std::mt19937_64 rng(20240613);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-6, 14);
    std::uniform_int_distribution<int> decimals(0, 3);
    for (int i = 0; i < 20000; ++i) {
        // A mantissa in (-1, 1) times 10^-6 up to 10^14 covers magnitudes from about a millionth
        // to 10^14.
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        const int d = decimals(rng);
        ASSERT_EQ(fastFixed(v, d, english), fixed(v, d, english)) << v << " with " << d;
    }
    // Halves and their neighbours, where rounding rules differ most.
    for (int n = -2000; n <= 2000; ++n) {
        for (int d = 0; d <= 3; ++d) {
            // For n = 12 and d = 1 the tie is 12.5 / 10 = 1.25, checked together with its
            // neighbours one step above and one step below.
            const double tie = (n + 0.5) / std::pow(10.0, d);
            for (double v : {tie, std::nextafter(tie, 1e9), std::nextafter(tie, -1e9)})
                ASSERT_EQ(fastFixed(v, d, english), fixed(v, d, english)) << v << " with " << d;
        }
    }
}

TEST(FastFixed, LeavesUnusualValuesToFixed) {
    FixedDigits digits;
    for (double v :
         {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), 1e300}) {
        // A false result here is the case where fastFixed has to fall back on fixed.
        EXPECT_FALSE(fixedDigits(v, 1, digits));
        EXPECT_EQ(fastFixed(v, 1, english), fixed(v, 1, english));
    }
}

TEST(FixedValue, IsTheNumberTheTextReadsBackAs) {
    // For example, 2.675 with two decimals writes "2.67", so fixedValue(2.675, 2) must be the
    // number read from "2.67".
    for (double v : {0.0, 100.5, -100.5, 286.49, -0.4, 1234.5678, 2.675}) {
        for (int d = 0; d <= 3; ++d) {
            SCOPED_TRACE(v);
            EXPECT_EQ(fixedValue(v, d), TxtToFloat(fixed(v, d, english)));
        }
    }
}

} // namespace
