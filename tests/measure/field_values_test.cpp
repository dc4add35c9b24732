/*
 * Tests FieldReader, which reads the window's field texts into numbers with the given Regional
 * separator. It marks fields whose text is not a valid number and queues one report for each new
 * bad text. Each test starts from goodTexts and changes one or two fields. It calls update, then
 * reads the result through values, isInvalid, takeReport and reportText. A change of separator
 * alone changes the result, because update reads the texts again with the Regional it is given.
 */
#include <gtest/gtest.h>

#include "measure/field_values.h"
#include "support/english_file.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

const Regional italian = Regional::italian();

// Every text is valid under the Italian separator. For example, "1,021" uses the comma.
FieldTexts goodTexts() {
    FieldTexts t;
    t.tRecupero = QStringLiteral("1,021");
    t.kmolla = QStringLiteral("50");
    t.Tptesta = QStringLiteral("1500");
    t.LBraccio = QStringLiteral("300");
    t.RaggioBanco = QStringLiteral("330");
    t.Lmolla = QStringLiteral("38");
    t.lunghezzacatena = QStringLiteral("38");
    return t;
}

TEST(FieldReader, ReadsEachFieldByItsOwnRule) {
    struct Case {
        const char* name;
        // A pointer to the text being replaced, so one table can cover every field.
        QString FieldTexts::*member;
        const char* text;
        bool invalid;
        double expected;
    };
    // Each field has its own rule. tRecupero takes either separator, reads empty as 0 and falls
    // back to 1 when the text is bad. Tptesta takes only the system separator. Lengths keep the
    // whole part and wrap into 16 bits: -20 gives 65536 - 20 = 65516, and 65537 gives 1. A length
    // beyond 32 bits is invalid and reads 0.
    const Case cases[] = {
        {"recovery with point", &FieldTexts::tRecupero, "1.021", false, 1.021},
        {"recovery empty reads 0", &FieldTexts::tRecupero, "", false, 0},
        {"recovery not a number falls back to 1", &FieldTexts::tRecupero, "x", true, 1},
        {"spring constant trailing point", &FieldTexts::kmolla, "50.", false, 50},
        {"spring constant not a number", &FieldTexts::kmolla, "5O", true, 0},
        {"head weight with the system separator", &FieldTexts::Tptesta, "1500,5", false, 1500.5},
        {"head weight with the other separator is strict", &FieldTexts::Tptesta, "1500.5", true, 0},
        {"head weight empty", &FieldTexts::Tptesta, "", false, 0},
        {"length whole part", &FieldTexts::LBraccio, "20,9", false, 20},
        {"negative length wraps to 16 bits", &FieldTexts::RaggioBanco, "-20", false, 65516},
        {"length beyond 16 bits wraps", &FieldTexts::Lmolla, "65537", false, 1},
        {"length beyond 32 bits", &FieldTexts::lunghezzacatena, "5000000000", true, 0},
        {"length with a point under a comma system", &FieldTexts::LBraccio, "3.7", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldReader reader;
        FieldTexts t = goodTexts();
        t.*c.member = QString::fromUtf8(c.text);
        reader.update(t, italian);
        const FieldValues& v = reader.values();
        double got = 0;
        Field field = Field::tRecupero;
        // The comma operator sets both got and field. Only the branch that matches the member
        // pointer takes effect.
        if (c.member == &FieldTexts::tRecupero) got = v.RECERRORE, field = Field::tRecupero;
        if (c.member == &FieldTexts::kmolla) got = v.K, field = Field::kmolla;
        if (c.member == &FieldTexts::Tptesta) got = v.PTESTA, field = Field::Tptesta;
        if (c.member == &FieldTexts::LBraccio) got = v.LBraccio, field = Field::LBraccio;
        if (c.member == &FieldTexts::RaggioBanco) got = v.RaggioBanco, field = Field::RaggioBanco;
        if (c.member == &FieldTexts::Lmolla) got = v.Lmolla, field = Field::Lmolla;
        if (c.member == &FieldTexts::lunghezzacatena) got = v.lunghezzacatena, field = Field::lunghezzacatena;
        EXPECT_DOUBLE_EQ(got, c.expected);
        EXPECT_EQ(reader.isInvalid(field), c.invalid);
    }
}

TEST(FieldReader, ReportsEachNewBadTextOnce) {
    FieldReader reader;
    FieldTexts t = goodTexts();
    reader.update(t, italian);
    EXPECT_FALSE(reader.takeReport());

    t.kmolla = QStringLiteral("abc");
    reader.update(t, italian);
    EXPECT_EQ(reader.takeReport(), Field::kmolla);
    // The report names the field, quotes the bad text and gives the value used in its place, here
    // 0.
    EXPECT_EQ(reader.reportText(Field::kmolla).italian(),
              QStringLiteral("Campo K molla: \"abc\" non è un numero, si usa 0"));
    EXPECT_EQ(inEnglish(reader.reportText(Field::kmolla)),
              QStringLiteral("Field Spring K: \"abc\" is not a number, 0 is used"));

    // The same bad text read again is not reported again. A different bad text is.
    reader.update(t, italian); // same text, next cycle
    EXPECT_FALSE(reader.takeReport());
    t.kmolla = QStringLiteral("abcd"); // another bad text is news again
    reader.update(t, italian);
    EXPECT_EQ(reader.takeReport(), Field::kmolla);

    // A valid text clears the field's state, so nothing is queued and K takes the new value.
    t.kmolla = QStringLiteral("40");
    reader.update(t, italian);
    EXPECT_FALSE(reader.takeReport());
    EXPECT_DOUBLE_EQ(reader.values().K, 40);
}

TEST(FieldReader, SeveralBadFieldsAreReportedOneAfterTheOther) {
    FieldReader reader;
    FieldTexts t = goodTexts();
    t.tRecupero = QStringLiteral("?");
    t.Lmolla = QStringLiteral("?");
    reader.update(t, italian);
    // Both bad fields queue from one update and come out one per takeReport, tRecupero first, then
    // Lmolla, then nothing.
    EXPECT_EQ(reader.takeReport(), Field::tRecupero);
    EXPECT_EQ(reader.takeReport(), Field::Lmolla);
    EXPECT_FALSE(reader.takeReport());
    // Lmolla is a length, so a bad Lmolla text makes lengthInvalid true.
    EXPECT_TRUE(reader.lengthInvalid());
    EXPECT_EQ(reader.reportText(Field::tRecupero).italian(),
              QStringLiteral("Campo Recupero errori: \"?\" non è un numero, si usa 1"));
}

TEST(FieldReader, ASeparatorChangeRereadsTheTexts) {
    FieldReader reader;
    FieldTexts t = goodTexts();
    t.Tptesta = QStringLiteral("1500.5");
    // Under the English separator "1500.5" is valid. The same text under Italian is invalid and
    // PTESTA reads 0.
    reader.update(t, Regional::english());
    EXPECT_DOUBLE_EQ(reader.values().PTESTA, 1500.5);
    reader.update(t, italian);
    EXPECT_TRUE(reader.isInvalid(Field::Tptesta));
    EXPECT_DOUBLE_EQ(reader.values().PTESTA, 0);
}

} // namespace
