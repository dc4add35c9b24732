/*
 * Checks decodeFrame and its helpers on every frame kind the head sends: measurement frames of
 * tab-separated fields, parameter lists of 24 hexadecimal words (the read answer "[L" and the
 * write answer "[l"), identification frames, head messages, and everything else, which is ignored.
 * Decoded measurements then go through applyMeasurement and averageChannels into the raw and
 * averaged channel arrays. Refused frames become badFrameNote's notes in two languages. The
 * helpers at the top build frames from field lists, so each case states only the field it varies.
 */
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "common/conversions.h"
#include "headlink/frame_decoder.h"
#include "support/english_file.h"
#include "support/qt_print.h"

namespace {

// "[M" + fields joined by TAB + "]".
std::string mFrame(const std::vector<std::string>& fields) {
    // Fields are joined with a tab and no trailing one: {"10", "20"} gives "[M10\t20]", and no
    // fields give "[M]".
    std::string s = "[M";
    for (size_t i = 0; i < fields.size(); ++i)
        s += (i ? "\t" : "") + fields[i];
    return s + "]";
}

// Field k, counting from 1, is k * 10, so numbered(3) is {"10", "20", "30"}. A stored value
// therefore shows which field it came from: 210 is field 21.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> f;
    for (int k = 1; k <= count; ++k)
        f.push_back(std::to_string(k * 10));
    return f;
}

MeasurementFrame measurement(const std::string& frame) {
    const DecodedFrame d = decodeFrame(frame);
    EXPECT_TRUE(std::holds_alternative<MeasurementFrame>(d));
    // On any other frame kind the failure is recorded and an empty frame is returned. The
    // remaining checks then fail instead of std::get throwing.
    return std::holds_alternative<MeasurementFrame>(d) ? std::get<MeasurementFrame>(d) : MeasurementFrame{};
}

TEST(MeasurementFrame, FieldCountsDecideWhetherTheFrameCounts) {
    struct Case {
        const char* name;
        int fields;
        MeasurementFrame::Status status;
        int stored;
        double last; // MISURE1[22] after applying (starts at -1)
    };
    const Case cases[] = {
        {"22 fields", 22, MeasurementFrame::Status::Complete, 22, 220},
        {"21 fields: the 22nd reads as 0", 21, MeasurementFrame::Status::Complete, 22, 0},
        {"25 fields: the extra ones are ignored", 25, MeasurementFrame::Status::Complete, 22, 220},
        {"20 fields: incomplete, the 20 are stored", 20, MeasurementFrame::Status::Incomplete, 20, -1},
        {"1 field", 1, MeasurementFrame::Status::Incomplete, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeasurementFrame m = measurement(mFrame(numbered(c.fields)));
        EXPECT_EQ(m.status, c.status);
        EXPECT_EQ(m.values, c.stored);
        EXPECT_EQ(m.texts, c.stored);
        // Filling raw with -1 shows which slots the frame wrote. Fields 1 to 21 land at indices 0
        // to 20 and field 22 lands at index 22, so index 21 keeps -1.
        ChannelArray raw;
        raw.fill(-1);
        ChannelArray avg{};
        // applyMeasurement stores what the frame holds even when it is incomplete: raw[0] becomes
        // 10 in the one-field case. It reports true only for a complete frame, whose 22nd value
        // then reaches raw[22].
        EXPECT_EQ(applyMeasurement(m, raw, avg, 1), c.status == MeasurementFrame::Status::Complete);
        EXPECT_DOUBLE_EQ(raw[22], c.last);
        EXPECT_DOUBLE_EQ(raw[21], -1) << "no frame writes index 21";
        EXPECT_DOUBLE_EQ(raw[0], 10);
        if (c.stored >= 21) {
            EXPECT_DOUBLE_EQ(raw[20], 210) << "field 21 lands at index 20";
        }
    }
}

TEST(MeasurementFrame, EmptyFrameIsIncomplete) {
    // A frame without its closing bracket, or with only a separator, still decodes as a
    // measurement, but never as a complete one.
    for (const std::string frame : {"[M]", "[M", "[M\t"}) {
        SCOPED_TRACE(frame);
        const MeasurementFrame m = measurement(frame);
        EXPECT_FALSE(m.complete());
    }
}

TEST(MeasurementFrame, FieldTextsAreReadTheProgramsWay) {
    struct Case {
        const char* name;
        const char* field;
        double value;
        const char* gridText;
    };
    const Case cases[] = {
        {"point decimals", "12.5", 12.5, "12,5"},
        {"final point", "12.", 12, "12,"},
        {"comma decimals", "-3,25", -3.25, "-3,25"},
        {"empty", "", 0, ""},
        {"lone minus", "-", 0, "-"},
        {"plus sign", "+7", 7, "+7"},
        {"no integer part", "-.5", -0.5, "-,5"},
        {"spaces around", " 42 ", 42, " 42 "},
        {"exponent", "1.5e3", 1500, "1,5e3"},
        {"long integer", "123456789", 123456789, "123456789"},
        {"largest plausible", "-1000000000", -1e9, "-1000000000"},
        {"16 characters", "0000000000000012", 12, "0000000000000012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the fifth field (index 4) varies. The other 21 keep the frame complete, so its
        // value and grid text can be read back.
        auto fields = numbered(22);
        fields[4] = c.field;
        const MeasurementFrame m = measurement(mFrame(fields));
        ASSERT_TRUE(m.complete());
        // Empty and lone-sign fields read as 0 and still leave the frame complete. The grid text
        // keeps the field as sent, except that each point becomes a comma, so "-.5" shows as
        // "-,5".
        EXPECT_DOUBLE_EQ(m.value[4], c.value);
        EXPECT_EQ(m.text(4), QString::fromUtf8(c.gridText));
    }
}

// The decoder reads the common field forms on a fast path; whatever the text, it must agree with
// the program's own conversion, value for value and failure for failure.
TEST(MeasurementFrame, AgreesWithTheProgramsConversionOnEveryForm) {
    // The forms cover repeated and lone separators, doubled or mixed signs, stray letters,
    // exponents, inner and outer spaces, and numbers too long or too large for the head.
    const char* texts[] = {"0",
                           "1",
                           "-1",
                           "12.5",
                           "12.",
                           "12..",
                           ".5",
                           "-.5",
                           "+.5",
                           ".",
                           ",",
                           "-",
                           "--1",
                           "+",
                           "+-1",
                           "1.2.3",
                           "1,2.3",
                           "12a",
                           "a12",
                           "1e5",
                           "1e",
                           " 1",
                           "1 ",
                           "1 000",
                           "0.000000000000000000001",
                           "99999999999999999999999999999999999999999999999999",
                           "-0",
                           "007",
                           "1.5E-3",
                           "#",
                           "12,"};
    // The conversion being matched takes a regional setting, so the decoder must agree with it
    // under each of the two settings.
    for (const Regional& regional : {Regional::italian(), Regional::english()}) {
        for (const char* t : texts) {
            SCOPED_TRACE(t);
            auto fields = numbered(22);
            fields[2] = t;
            const MeasurementFrame m = decodeMeasurement(mFrame(fields), regional);
            QString wire = QString::fromLatin1(t);
            // The expected value is converted from the text with its points turned into commas.
            // That is the form the decoder hands to the conversion, as the grid texts above show.
            wire.replace(QLatin1Char('.'), QLatin1Char(','));
            try {
                const double expected = TxtToFloat(wire, regional);
                // Length is judged on the text as sent and magnitude on the converted value.
                // Either limit turns an otherwise readable field into BadField.
                if (std::strlen(t) > MeasurementFrame::kMaxFieldChars ||
                    std::abs(expected) > MeasurementFrame::kMaxFieldMagnitude) {
                    EXPECT_EQ(m.status, MeasurementFrame::Status::BadField) << "implausible for the head";
                    continue;
                }
                ASSERT_TRUE(m.complete()) << "the conversion reads it as " << expected;
                // EXPECT_EQ is used rather than a tolerance, because the fast path must produce
                // the very same double as the conversion.
                EXPECT_EQ(m.value[2], expected);
            } catch (const ConversionError&) {
                // A text that the conversion refuses must be refused by the decoder as well, and
                // never read as some fallback value.
                EXPECT_EQ(m.status, MeasurementFrame::Status::BadField);
            }
        }
    }
}

// The head sends at most 10 characters and magnitudes far below 1e9; anything else is a
// corrupted field and must not reach the averages.
TEST(MeasurementFrame, ImplausibleFieldsAreBadFields) {
    struct Case {
        const char* field;
        MeasurementFrame::BadReason reason;
    };
    using R = MeasurementFrame::BadReason;
    const Case cases[] = {
        {"1e308", R::OutOfRange},
        {"-1e308", R::OutOfRange},
        {"1e400", R::OutOfRange}, // beyond double: the conversion's own verdict
        {"1000000001", R::OutOfRange},
        {"-2e9", R::OutOfRange},
        {"00000000000000012", R::OutOfRange}, // 17 characters
        {"123456789012345678901234567890", R::OutOfRange},
        {"inf", R::NotANumber},
        {"nan", R::NotANumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto fields = numbered(22);
        // The bad field is the 21st (index 20), so the 20 fields before it are all valid and
        // stored.
        fields[20] = c.field;
        const MeasurementFrame m = measurement(mFrame(fields));
        ASSERT_EQ(m.status, MeasurementFrame::Status::BadField);
        EXPECT_EQ(m.badIndex, 20);
        EXPECT_EQ(m.values, 20) << "the bad value is not stored";
        // For "1e400" the conversion itself fails, so only the BadField status and the position
        // are checked, not which reason the decoder gives.
        if (std::string_view(c.field) != "1e400") {
            EXPECT_EQ(m.badReason, c.reason);
        }
    }
}

TEST(MeasurementFrame, BadFieldAbandonsTheFrameAfterStoringWhatCameBefore) {
    auto fields = numbered(22);
    // The sixth field (index 5) has a letter inside a number.
    fields[5] = "12a.4";
    const MeasurementFrame m = measurement(mFrame(fields));
    EXPECT_EQ(m.status, MeasurementFrame::Status::BadField);
    EXPECT_EQ(m.badIndex, 5);
    EXPECT_EQ(m.badText, QStringLiteral("12a,4")) << "the text as the conversion saw it";
    EXPECT_EQ(m.values, 5);
    EXPECT_EQ(m.texts, 6) << "the bad field's text reaches the grid before its conversion fails";
    EXPECT_EQ(m.text(5), QStringLiteral("12a,4"));

    ChannelArray raw{};
    ChannelArray avg;
    avg.fill(7);
    // A BadField frame still writes into raw the values stored before the bad field: raw[4] holds
    // field 5's value of 50. It returns false and leaves every averaged channel at its old value
    // of 7.
    EXPECT_FALSE(applyMeasurement(m, raw, avg, 4));
    EXPECT_DOUBLE_EQ(raw[4], 50);
    EXPECT_DOUBLE_EQ(raw[5], 0) << "the bad field stores nothing";
    for (double v : avg)
        EXPECT_DOUBLE_EQ(v, 7) << "MISURE is not touched";
}

TEST(Channels, FilterFourStepsTowardsTheNewValue) {
    ChannelArray raw{}, avg{};
    raw.fill(100);
    // raw[23] is 100 like the rest, so avg[23] staying 0 shows that the filter stops at index 22.
    // Index 22 gets a different value, 5, to tell copying apart from averaging.
    raw[22] = 5;
    // Each call moves the average a quarter of the way: 0 + (100 - 0) / 4 = 25, then 25 + 75 / 4 =
    // 43.75, then 43.75 + 56.25 / 4 = 57.8125.
    const double expected[] = {25, 43.75, 57.8125};
    for (double e : expected) {
        averageChannels(avg, raw, 4);
        EXPECT_DOUBLE_EQ(avg[0], e);
        EXPECT_DOUBLE_EQ(avg[21], e);
        EXPECT_DOUBLE_EQ(avg[22], 5) << "the state byte is copied, not averaged";
        EXPECT_DOUBLE_EQ(avg[23], 0) << "beyond 22 nothing moves";
    }
}

TEST(Channels, FilterOneFollowsEveryFrameAndZeroCountsAsOne) {
    // With a filter of 1 the average takes the new value at once. A filter of 0 and a negative
    // filter behave the same, with avg[3] jumping from 50 straight to 12.5.
    for (int32_t filter : {1, 0, -3}) {
        SCOPED_TRACE(filter);
        ChannelArray raw{}, avg{};
        avg.fill(50);
        raw[3] = 12.5;
        averageChannels(avg, raw, filter);
        EXPECT_DOUBLE_EQ(avg[3], 12.5);
        EXPECT_DOUBLE_EQ(avg[0], 0);
    }
}

TEST(Channels, WorksOnTheProgramsChannelsStruct) {
    struct {
        ChannelArray MISURE1{}, MISURE{};
        int32_t FILTER = 2;
    } ch;
    const MeasurementFrame m = measurement(mFrame(numbered(22)));
    // applyMeasurement also takes any struct with MISURE1, MISURE and FILTER members. With FILTER
    // at 2, averaged channel 0 goes halfway from 0 to field 1's value of 10, giving 5, while index
    // 22 is copied as 220.
    EXPECT_TRUE(applyMeasurement(m, ch));
    EXPECT_DOUBLE_EQ(ch.MISURE[0], 5);
    EXPECT_DOUBLE_EQ(ch.MISURE[22], 220);
}

// Every word is followed by the separator, so {"0001", "0002"} gives "0001 0002 ". A list frame
// built from it has a separator right before its bracket.
std::string groups(const std::vector<const char*>& words, char separator = ' ') {
    std::string s;
    for (const char* w : words)
        s += std::string(w) + separator;
    return s;
}

// Builds 24 words of "0002" with the first one replaced, which is the size a complete list needs.
std::vector<const char*> words24(const char* first = "0001") {
    std::vector<const char*> w(24, "0002");
    w[0] = first;
    return w;
}

TEST(ParameterListFrame, DecodesEveryRowItsWay) {
    // All-ones words show each row's coding at its extreme.
    std::vector<const char*> w(24, "FFFF");
    const DecodedFrame d = decodeFrame("[l" + groups(w) + "]");
    ASSERT_TRUE(std::holds_alternative<ParameterList>(d));
    const ParameterList& list = std::get<ParameterList>(d);
    EXPECT_TRUE(list.written);
    EXPECT_EQ(list.hex[0], QStringLiteral("FFFF"));
    EXPECT_EQ(list.word[0], 65535);
    struct Row {
        int row;
        double value;
    };
    // Rows count from 1. Rows 1, 3, 12 and 18 read the word as signed (-1), and rows 4, 6, 11, 13,
    // 14 and 17 as unsigned thousandths (65.535). Row 19 reads it as signed thousandths (-0.001),
    // and the other rows listed read it as the plain unsigned word.
    const Row rows[] = {{1, -1},      {3, -1},  {4, 65.535},  {6, 65.535},  {7, 65535},  {10, 65535},
                        {11, 65.535}, {12, -1}, {13, 65.535}, {14, 65.535}, {15, 65535}, {16, 65535},
                        {17, 65.535}, {18, -1}, {19, -0.001}, {20, 65535},  {24, 65535}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_DOUBLE_EQ(list.value(r.row), r.value);
    }
}

TEST(ParameterListFrame, ReadAnswerCarriesTheIdentification) {
    // The read answer carries identification text after its 24 words. The "S" before the version
    // number becomes the head type, and the version keeps the rest, with its point turned into a
    // comma.
    const std::string frame =
        "[L" + groups(words24("04E2"), '\t') + "Seriale:20240117#Versione: S5.3#Datafw:03/02/2023#]";
    const ParameterList list = std::get<ParameterList>(decodeFrame(frame));
    EXPECT_FALSE(list.written);
    EXPECT_EQ(list.word[0], 0x04E2);
    EXPECT_EQ(list.hex[23], QStringLiteral("0002"));
    ASSERT_TRUE(list.identification);
    EXPECT_EQ(list.identification->serial, QStringLiteral("20240117"));
    EXPECT_EQ(list.identification->headType, QChar(u'S'));
    EXPECT_EQ(list.identification->version, QStringLiteral("5,3")) << "the frame's points read as commas";
    EXPECT_EQ(list.identification->date, QStringLiteral("03/02/2023"));
}

TEST(ParameterListFrame, WithoutSerialKeywordThereIsNoIdentification) {
    const ParameterList list =
        std::get<ParameterList>(decodeFrame("[L" + groups(words24()) + "Versione: S5.3#]"));
    // Identification needs the serial keyword, but the words before it are still decoded.
    EXPECT_FALSE(list.identification);
    EXPECT_EQ(list.word[0], 1);
}

TEST(ParameterListFrame, ShortFrameIsRefusedWhole) {
    // Two words are far short of 24, so the whole frame becomes a BadFrame with word 0. Word 0
    // marks a list too short to hold all its words.
    const DecodedFrame d = decodeFrame("[L0001 12]");
    ASSERT_TRUE(std::holds_alternative<BadFrame>(d));
    EXPECT_EQ(std::get<BadFrame>(d).kind, 'L');
    EXPECT_EQ(std::get<BadFrame>(d).word, 0);
}

// A list is applied to the calibration only when it is one: 24 words of exactly 4 hex digits.
TEST(ParameterListFrame, MalformedListsAreRefusedWhole) {
    // Builds a list frame whose k-th word, counting from 1, is replaced, so the case can name the
    // word the decoder must blame.
    const auto withWord = [](int k, const char* word, char kind = 'L') {
        auto w = words24();
        w[static_cast<size_t>(k - 1)] = word;
        return std::string("[") + kind + groups(w) + "]";
    };
    std::string fromMeasurement = "[L"; // "[M" with one flipped bit: a measurement read as a list
    // Each field is "10xx.5" followed by a tab. The list reader takes "1037" as word 1 and the
    // point as its separator, then fails on "5\t10" as word 2, which is what the case expects.
    for (int k = 1; k <= 22; ++k)
        fromMeasurement += std::to_string(1000 + k * 37) + ".5\t";
    fromMeasurement += "]";
    struct Case {
        const char* name;
        std::string frame;
        char kind;
        int word; // 0: too short
        const char* text;
    };
    const Case cases[] = {
        {"empty list", "[L]", 'L', 0, ""},
        {"23 words", "[l" + groups(std::vector<const char*>(23, "0002")) + "]", 'l', 0, ""},
        {"24th word cut by the bracket", "[L" + groups(std::vector<const char*>(23, "0002")) + "00]", 'L', 0,
         ""},
        {"a letter beyond F", withWord(5, "00G1"), 'L', 5, "00G1"},
        {"a decimal point", withWord(1, "12.5"), 'L', 1, "12,5"},
        {"a sign", withWord(12, "-001"), 'L', 12, "-001"},
        {"a space inside", withWord(24, "0 01", 'l'), 'l', 24, "0 01"},
        {"three digits and a shifted separator", withWord(9, "123"), 'L', 9, "123 "},
        {"measurement fields", fromMeasurement, 'L', 2, "5\t10"},
    };
    // The cases show that words are read as fixed four-character slots, each followed by one
    // separator of any kind. A three-digit "123" therefore takes in its space and is reported as
    // "123 ". The bad text is reported with points turned into commas.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedFrame d = decodeFrame(c.frame);
        ASSERT_TRUE(std::holds_alternative<BadFrame>(d)) << "index " << d.index();
        const BadFrame& bad = std::get<BadFrame>(d);
        EXPECT_EQ(bad.kind, c.kind);
        EXPECT_EQ(bad.word, c.word);
        if (c.word > 0) {
            EXPECT_EQ(bad.text, QString::fromLatin1(c.text));
        }
    }
}

TEST(ParameterListFrame, HexDigitsOfEitherCaseAndAnySeparatorAreAList) {
    // Upper and lower case hex digits may mix within one word, and a tab works as a separator just
    // as a space does.
    auto w = words24("abCD");
    const DecodedFrame d = decodeFrame("[l" + groups(w, '\t') + "]");
    ASSERT_TRUE(std::holds_alternative<ParameterList>(d));
    EXPECT_EQ(std::get<ParameterList>(d).word[0], 0xABCD);
    // The last separator may be the closing bracket itself.
    std::string noLastSeparator = "[l" + groups(w);
    noLastSeparator.back() = ']';
    EXPECT_TRUE(std::holds_alternative<ParameterList>(decodeFrame(noLastSeparator)));
}

TEST(BadFrameNote, NamesTheWordOrTheFieldInEitherLanguage) {
    // badFrameNote adds the count of dropped frames to a note that names the bad word by its
    // number, counting from 1, and quotes its text.
    const BadFrame bad{'L', 5, QStringLiteral("00G1")};
    EXPECT_EQ(
        inEnglish(badFrameNote(bad, 3)),
        QStringLiteral(
            "Parameter list 'L': word 5 '00G1' is not 4 hexadecimal digits, dropped (frames dropped: 3)"));
    EXPECT_TRUE(
        badFrameNote(bad, 3).italian().startsWith(QStringLiteral("Lista parametri 'L': il parametro 5")));
    auto fields = numbered(22);
    fields[18] = "1e308";
    const MeasurementFrame m = measurement(mFrame(fields));
    // The measurement note numbers fields from 1, so the bad index 18 is reported as field 19.
    EXPECT_EQ(inEnglish(badFrameNote(m, 7)),
              QStringLiteral("Field 19 is out of range: '1e308' (frames dropped: 7)"));
}

TEST(BadFrameNote, WhatTheHeadSentStaysAsItIsEvenWithAPercentSign) {
    // The head's text is filled in once: a "%3" in it is not the count of dropped frames.
    const BadFrame bad{'l', 2, QStringLiteral("%3%1")};
    EXPECT_EQ(
        badFrameNote(bad, 4).italian(),
        QStringLiteral("Lista parametri 'l': il parametro 2 '%3%1' non è di 4 cifre esadecimali, scartata "
                       "(pacchetti scartati: 4)"));
    // Word 0 means the list was too short, so the note calls it incomplete and quotes no text.
    // That also keeps the "%2" out of the note.
    EXPECT_EQ(inEnglish(badFrameNote(BadFrame{'L', 0, QStringLiteral("%2")}, 9)),
              QStringLiteral("Parameter list 'L' is incomplete, dropped (frames dropped: 9)"));
}

TEST(ParameterListFrame, WriteAnswerIgnoresAnyIdentification) {
    // Only the read answer "[L" carries identification. On a write answer "[l" the trailing text
    // is ignored.
    const ParameterList list =
        std::get<ParameterList>(decodeFrame("[l" + groups(words24()) + "Seriale:1#Versione: L6#Datafw:x#]"));
    EXPECT_FALSE(list.identification);
}

TEST(IdentificationFrame, CutsItsOwnLayout) {
    const DecodedFrame d = decodeFrame("[VSeriale: 20240117#Versione:5.3#Datafw:03/02/2023#]");
    ASSERT_TRUE(std::holds_alternative<IdentificationFrame>(d));
    const IdentificationFrame& v = std::get<IdentificationFrame>(d);
    // The frame text drops the opening bracket but keeps the closing one, and its points become
    // commas. The serial loses the space that follows its keyword.
    EXPECT_EQ(v.text, QStringLiteral("VSeriale: 20240117#Versione:5,3#Datafw:03/02/2023#]"));
    EXPECT_EQ(v.identification.serial, QStringLiteral("20240117"));
    EXPECT_EQ(v.identification.version, QStringLiteral("5,3"));
    EXPECT_EQ(v.identification.date, QStringLiteral("03/02/2023"));
    // The version in this layout has no type letter in front of it, so the head type stays unset.
    EXPECT_FALSE(v.identification.headType);
}

TEST(IdentificationFrame, WithoutSerialKeywordIsIgnored) {
    const DecodedFrame d = decodeFrame("[VVersione:5.3#]");
    // As in the list layout, an identification frame needs the serial keyword. Without it the
    // whole frame is ignored rather than reported as bad.
    ASSERT_TRUE(std::holds_alternative<IgnoredFrame>(d));
    EXPECT_EQ(std::get<IgnoredFrame>(d).kind, 'V');
}

TEST(Identification, SectionsOutsideTheirWindowStayUnset) {
    struct Case {
        const char* name;
        const char* text;
        const char* serial; // nullptr: unset
        const char* version;
        const char* date;
        char type;
    };
    // A single extra filler character before the version keyword puts the version's closing # out
    // of reach. A date shorter than its label still counts as a date that was found, and it is
    // empty.
    const Case cases[] = {
        {"complete", "LSeriale:7#Versione: B6,1#Datafw:01/01/2020#]", "7", "6,1", "01/01/2020", 'B'},
        {"no # after the serial", "LSeriale:7 Versione: B6]", nullptr, nullptr, nullptr, 0},
        {"version beyond 40 characters",
         "LSeriale:7#                                        Versione: B6#D#]", "7", nullptr, nullptr, 0},
        {"version section ends on the 40th character", "LSeriale:7#xxxxxxxxxxxxxxxxxxxxxxxxxxxVersione: L5#]",
         "7", "5", nullptr, 'L'},
        {"its # one character later is out of reach", "LSeriale:7#xxxxxxxxxxxxxxxxxxxxxxxxxxxxVersione: L5#]",
         "7", nullptr, nullptr, 0},
        {"empty version section", "LSeriale:7#Versione:#Datafw:12345678#]", "7", "", "12345678", 0},
        {"date shorter than its label", "LSeriale:7#Versione: L5#Date#]", "7", "5", "", 'L'},
        {"no closing # for the date", "LSeriale:7#Versione: L5#Datafw:01/01/2020]", "7", "5", nullptr, 'L'},
        {"empty serial", "LSeriale:#Versione: S5#Datafw:x#]", "", "5", "x", 'S'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case cuts its text with the parameter-list layout, where the first letter of the
        // version is the head type.
        const auto id = cutIdentification(QString::fromLatin1(c.text), IdentificationLayout::ParameterList);
        ASSERT_TRUE(id);
        // A section that is unset is checked as absent. A section that was found but is empty is
        // an empty string, and the cases keep these two apart.
        auto check = [](const std::optional<QString>& got, const char* want) {
            if (want) {
                EXPECT_EQ(got, QString::fromLatin1(want));
            } else {
                EXPECT_FALSE(got) << got->toStdString();
            }
        };
        check(id->serial, c.serial);
        check(id->version, c.version);
        check(id->date, c.date);
        if (c.type) {
            EXPECT_EQ(id->headType, QChar(QLatin1Char(c.type)));
        } else {
            EXPECT_FALSE(id->headType);
        }
    }
}

TEST(Identification, HeadTypeLetters) {
    // Only the upper-case letters L, S and B name a head type, at indices 0 to 2. Any other
    // letter, lower case included, gives -1.
    EXPECT_EQ(headTypeIndex(u'L'), 0);
    EXPECT_EQ(headTypeIndex(u'S'), 1);
    EXPECT_EQ(headTypeIndex(u'B'), 2);
    EXPECT_EQ(headTypeIndex(u'l'), -1);
    EXPECT_EQ(headTypeIndex(u'X'), -1);
}

TEST(HeadMessageFrame, KeepsTheClosingBracketAndTurnsPointsToCommas) {
    // The message text is everything after "[E", closing bracket included, with points turned into
    // commas.
    const DecodedFrame d = decodeFrame("[EErrore di checksum.]");
    ASSERT_TRUE(std::holds_alternative<HeadMessage>(d));
    EXPECT_EQ(std::get<HeadMessage>(d).text, QStringLiteral("Errore di checksum,]"));
}

TEST(OtherFrames, AreIgnored) {
    struct Case {
        const char* frame;
        char kind;
    };
    // The kind is the character after the opening bracket. For "[]" that is the closing bracket
    // itself, and it is 0 when there is no such character.
    const Case cases[] = {{"[s0001]", 's'}, {"[X1]", 'X'}, {"[]", ']'}, {"[", 0}, {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        const DecodedFrame d = decodeFrame(c.frame);
        ASSERT_TRUE(std::holds_alternative<IgnoredFrame>(d));
        EXPECT_EQ(std::get<IgnoredFrame>(d).kind, c.kind);
    }
}

} // namespace
