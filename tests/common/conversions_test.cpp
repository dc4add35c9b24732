/*
 * Table-driven checks of the text and number conversions, each case run under SCOPED_TRACE so a
 * failure names it. Two regional presets are built once and shared. Readers either return a value,
 * throw ConversionError, or report through a callback, and the cases spell out each function's
 * rounding, wrapping and tolerance rules.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/conversions.h"
#include "support/qt_print.h"

namespace {

struct FloatCase {
    const char* name;
    const char* text;
    double value;
};

// Shared by every test. The fixed cases show italian writing a decimal comma and english a point,
// and any test that changes one works on a copy.
const Regional italian = Regional::italian();
const Regional english = Regional::english();

// Every text must read the same under both presets, so either separator is accepted. Empty text
// and a lone minus give zero instead of throwing.
TEST(TxtToFloat, ReadsBothSeparatorsAndTolerantForms) {
    const FloatCase cases[] = {
        {"empty", "", 0.0},
        {"lone minus", "-", 0.0},
        {"point", "12.5", 12.5},
        {"comma", "12,5", 12.5},
        {"trailing point after decimals", "12,5.", 12.5},
        {"trailing point", "12.", 12.0},
        {"seven point", "7.", 7.0},
        {"negative without integer part", "-.5", -0.5},
        {"plus sign", "+3", 3.0},
        {"surrounding spaces", "  4,25 ", 4.25},
        {"exponent", "1.5e3", 1500.0},
        {"negative exponent", "25E-1", 2.5},
        {"integer", "-1200", -1200.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(TxtToFloat(QString::fromUtf8(c.text), english), c.value);
        EXPECT_DOUBLE_EQ(TxtToFloat(QString::fromUtf8(c.text), italian), c.value);
    }
}

TEST(TxtToFloat, RejectsTextsThatAreNotNumbers) {
    // These forms are refused: repeated separators, a space inside the number, an exponent without
    // mantissa or digits, and a doubled sign. A single point at the very end, as in "12,5.", is
    // accepted.
    for (const char* text : {"1,2,3", "abc", "1.2.3", "12a", "e5", "1e", ",", "- 5", "1 000", "--1"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(TxtToFloat(QString::fromUtf8(text), english), ConversionError);
    }
}

TEST(TxtToFloat, ErrorNamesTheText) {
    try {
        TxtToFloat(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'abc' is not a valid number"));
    }
}

struct IntCase {
    const char* name;
    const char* text;
    const Regional* regional;
    int value;
    const char* message; // empty: no message
};

// Only the regional decimal separator is read. Under italian, "3,7" truncates to 3 with a message,
// while "3.7" gives 0 with the invalid-number message. A zero fraction such as "5,0" passes
// silently, and a value past 32 bits is refused, not wrapped.
TEST(TxtToInt, ReturnsTruncatedValueAndTellsTheUser) {
    const IntCase cases[] = {
        {"empty", "", &italian, 0, ""},
        {"plain", "42", &italian, 42, ""},
        {"comma system, comma text", "3,7", &italian, 3, "Del numero 3,7 è stata presa la parte intera"},
        {"comma system, point text", "3.7", &italian, 0, "Il numero 3.7 non è un numero valido"},
        {"negative truncates toward zero", "-2,9", &italian, -2,
         "Del numero -2,9 è stata presa la parte intera"},
        {"not a number", "abc", &italian, 0, "Il numero abc non è un numero valido"},
        {"point system", "3.7", &english, 3, "Del numero 3.7 è stata presa la parte intera"},
        {"whole decimal", "5,0", &italian, 5, ""},
        {"beyond 32 bits", "3000000000", &english, 0, "Il numero 3000000000 non è un numero valido"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList shown;
        const int v = TxtToInt(QString::fromUtf8(c.text), *c.regional, [&](const QString& m) { shown << m; });
        EXPECT_EQ(v, c.value);
        // An empty expected message means the callback must not have been called.
        if (*c.message)
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
        else
            EXPECT_TRUE(shown.isEmpty());
    }
}

// Non-hex characters count as digit 0 in their place. So "12G4" is 1*4096 + 2*256 + 0*16 + 4 =
// 4612, and "10 " is 0x100 = 256.
TEST(HexToDec, ReadsDigitsAndCountsOthersAsZero) {
    const std::pair<const char*, int> cases[] = {
        {"00ff", 255},   {"00FF", 255},   {"0010", 16}, {"12G4", 4612}, {"", 0},
        {"FFFF", 65535}, {"8000", 32768}, {"a", 10},    {"10 ", 256},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HexToDec(QString::fromLatin1(text)), value);
    }
}

// The value is truncated toward zero, then taken modulo 65536. "-1,9" becomes -1 and so FFFF, not
// FFFE. "70000" is 70000 - 65536 = 4464 = 0x1170. "1e10" leaves 10000000000 mod 65536 = 58368 =
// 0xE400.
TEST(TxtToHex, WritesLow16BitsInTwosComplement) {
    const std::pair<const char*, const char*> cases[] = {
        {"-1", "FFFF"},  {"1.7", "0001"},  {"70000", "1170"}, {"-32768", "8000"}, {"65536", "0000"},
        {"255", "00FF"}, {"-1,9", "FFFF"}, {"", "0000"},      {"-65537", "FFFF"}, {"1e10", "E400"},
    };
    for (const auto& [text, hex] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TxtToHex(QString::fromLatin1(text)), QString::fromLatin1(hex));
    }
    EXPECT_THROW(TxtToHex(QStringLiteral("x1")), ConversionError);
}

TEST(Hex4, PadsToFourDigitsAndKeepsLongerValues) {
    EXPECT_EQ(hex4(0), QStringLiteral("0000"));
    EXPECT_EQ(hex4(0xabc), QStringLiteral("0ABC"));
    EXPECT_EQ(hex4(0x12345), QStringLiteral("12345"));
}

// There is no hour part: 3725 is 62 whole minutes (3720 s) plus 5, giving "62:05". Under 60,
// negatives included, the count is written as is with " Sec".
TEST(SecToTime, SecondsBelowAMinuteThenMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {45, "45 Sec"}, {59, "59 Sec"},  {0, "0 Sec"},     {-5, "-5 Sec"},     {60, "01:00"},
        {600, "10:00"}, {3725, "62:05"}, {6000, "100:00"}, {70000, "1166:40"},
    };
    for (const auto& [n, text] : cases) {
        SCOPED_TRACE(n);
        EXPECT_EQ(SecToTime(n), QString::fromLatin1(text));
    }
}

// The code is the prefix without spaces, cut to nine characters: "Rossi SpaMMMMMMMM" becomes
// sixteen characters and keeps "RossiSpaM". The stem adds year, month, day, hour and minute, so
// the 59 seconds are dropped, not rounded up.
TEST(DateToStrF, BuildsStemFromPrefixAndMinute) {
    const QDateTime at(QDate(2018, 2, 12), QTime(15, 30, 59));
    struct Case {
        const char* prefix;
        const char* stem;
        const char* code;
    } cases[] = {
        {"AB CD", "ABCD201802121530", "ABCD"},
        {"   ", "201802121530", ""},
        {"Rossi SpaMMMMMMMM", "RossiSpaM201802121530", "RossiSpaM"},
        {"ABMMMMMMMM", "ABMMMMMMM201802121530", "ABMMMMMMM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        const FileStem f = DateToStrF(QString::fromLatin1(c.prefix), at);
        EXPECT_EQ(f.stem, QString::fromLatin1(c.stem));
        EXPECT_EQ(f.customerCode, QString::fromLatin1(c.code));
    }
    EXPECT_EQ(DateToStrF(QStringLiteral("X"), QDateTime(QDate(2019, 1, 2), QTime(3, 4))).stem,
              QStringLiteral("X201901020304"));
}

// The size counts whole 128-byte blocks, then divides by 1000 bytes per kilobyte and truncates.
// 1000000 bytes hold 7812 blocks, 999936 bytes, so 999. 1000 bytes hold 7 blocks, 896 bytes, so 0.
// A missing file is 0.
TEST(ReadFileSize, CountsWhole128ByteBlocksInKilobytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::pair<qint64, int> cases[] = {{1000000, 999}, {1000, 0}, {1280, 1},
                                            {0, 0},         {127, 0},  {2047, 1}};
    for (const auto& [bytes, kb] : cases) {
        SCOPED_TRACE(bytes);
        const QString path = dir.filePath(QStringLiteral("f%1").arg(bytes));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(bytes, 'x'));
        f.close();
        EXPECT_EQ(ReadFileSize(path), kb);
    }
    EXPECT_EQ(ReadFileSize(dir.filePath(QStringLiteral("missing"))), 0);
}

TEST(ReadFileSize, ExistingButUnopenableCountsAsZero) {
    // A folder exists under the name but cannot be opened as a file.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("photo.jpg")));
    EXPECT_EQ(ReadFileSize(dir.filePath(QStringLiteral("photo.jpg"))), 0);
}

// A result that rounds to zero loses its sign: -0.004 at two decimals and -0.4 at none come out
// unsigned, while -0.6 rounds to -1. No thousands separator is ever written.
TEST(Fixed, RoundsWithRegionalSeparatorAndNoNegativeZero) {
    struct Case {
        double v;
        int d;
        const char* en;
        const char* it;
    } cases[] = {
        {12345, 0, "12345", "12345"}, {12.345, 2, "12.35", "12,35"}, {-0.004, 2, "0.00", "0,00"},
        {-0.4, 0, "0", "0"},          {-0.6, 0, "-1", "-1"},         {1234567.5, 1, "1234567.5", "1234567,5"},
        {0.1, 3, "0.100", "0,100"},   {-12.5, 1, "-12.5", "-12,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(fixed(c.v, c.d, english), QString::fromLatin1(c.en));
        EXPECT_EQ(fixed(c.v, c.d, italian), QString::fromLatin1(c.it));
    }
}

TEST(TxtToFloat, ItalianThousandsSeparatorIsNotADecimalPoint) {
    // "." is the Italian thousands separator but the reader turns it into a decimal comma first.
    EXPECT_DOUBLE_EQ(TxtToFloat(QStringLiteral("1.234"), italian), 1.234);
    // This is a copy, so the shared preset stays intact. A space set as thousands separator is not
    // skipped, so "1 234" throws.
    Regional spaced = italian;
    spaced.thousands = QLatin1Char(' ');
    EXPECT_THROW(TxtToFloat(QStringLiteral("1 234"), spaced), ConversionError);
}

} // namespace

namespace {

// -3.25 to one decimal gives -3,3 and -3.3, so this half rounds away from zero. Unlike TxtToFloat
// with "1.234", TxtToInt refuses "1.000" under the Italian locale.
TEST(Regional, ItalianLocaleUsesCommaDecimalsAndPointThousands) {
    const Regional it = Regional::fromLocale(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(it.decimal, QLatin1Char(','));
    EXPECT_EQ(it.thousands, QLatin1Char('.'));
    EXPECT_EQ(fixed(-3.25, 1, it), QStringLiteral("-3,3"));
    QStringList shown;
    EXPECT_EQ(TxtToInt(QStringLiteral("1.000"), it, [&](const QString& m) { shown << m; }), 0);
    EXPECT_EQ(shown.size(), 1); // "." is the thousands separator there: not a number
    const Regional en = Regional::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(en.decimal, QLatin1Char('.'));
    EXPECT_EQ(fixed(-3.25, 1, en), QStringLiteral("-3.3"));
}

} // namespace

namespace {

// This is the strict reader: it accepts the regional separator only. Empty text or a lone minus
// throws where TxtToFloat gives zero, and a grouped "1.000,5" is refused too.
TEST(StrToFloat, AcceptsOnlyTheSystemSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("15,601"), italian), 15.601);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("15.601"), english), 15.601);
    for (const char* bad : {"15.601", "", "-", "1.000,5", "abc"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StrToFloat(QString::fromLatin1(bad), italian), ConversionError);
    }
}

} // namespace
