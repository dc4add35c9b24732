// A core library's message before it takes a language: values filled in once, names translated
// with the text, numbers written with the language's decimal separator.

#include <gtest/gtest.h>

#include "common/phrase.h"
#include "support/qt_print.h"

namespace {

QString upper(const char* s) {
    return QString::fromUtf8(s).toUpper();
}

} // namespace

TEST(Phrase, ValuesFillTheirPlacesOnce) {
    const struct {
        const char* name;
        Phrase phrase;
        const char* italian;
    } cases[] = {
        {"no values", Phrase("Modificare la tensione"), "Modificare la tensione"},
        {"in order", Phrase("%1 di %2", {3, QStringLiteral("24")}), "3 di 24"},
        {"out of order and twice", Phrase("%2: %1, ancora %2", {1, 2}), "2: 1, ancora 2"},
        {"a value that looks like a place", Phrase("'%1' e %2", {QStringLiteral("%2%1"), 7}), "'%2%1' e 7"},
        {"a place without a value stays", Phrase("%1 e %3", {5}), "5 e %3"},
        {"a percent sign alone", Phrase("100% di %1", {QStringLiteral("x")}), "100% di x"},
        {"a last percent sign", Phrase("%1 %", {8}), "8 %"},
        {"an empty value", Phrase("[%1]", {QString()}), "[]"},
        {"nothing at all", Phrase(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.phrase.italian(), QString::fromUtf8(c.italian));
    }
}

TEST(Phrase, NamesAreTranslatedWithTheTextAndNumbersTakeTheSeparator) {
    const Phrase p("Campo %1: %2 (%3)", {Phrase::Value::name("Braccio"), Phrase::Value::number(2.5), 4});
    EXPECT_EQ(p.italian(), QStringLiteral("Campo Braccio: 2,5 (4)"));
    EXPECT_EQ(p.in(upper, Regional::english()), QStringLiteral("CAMPO BRACCIO: 2.5 (4)"));
    EXPECT_FALSE(p.isEmpty());
    EXPECT_TRUE(Phrase().isEmpty());
    // Whole numbers carry no separator; large ones no thousands separator.
    EXPECT_EQ(Phrase("%1 %2", {Phrase::Value::number(-32768), Phrase::Value::number(0.001)}).italian(),
              QStringLiteral("-32768 0,001"));
}

// A phrase said again equals the one before, so its translation can be kept; any difference in
// the text or a value is another phrase.
TEST(Phrase, APhraseSaidAgainIsTheSame) {
    const Phrase said("Campo %1: %2", {Phrase::Value::name("Braccio"), Phrase::Value::number(2.5)});
    const std::string copy = "Campo %1: %2"; // the same text at another address
    EXPECT_EQ(said, Phrase(copy.c_str(), {Phrase::Value::name("Braccio"), Phrase::Value::number(2.5)}));
    const struct {
        const char* name;
        Phrase other;
    } differences[] = {
        {"another text",
         Phrase("Valore %1: %2", {Phrase::Value::name("Braccio"), Phrase::Value::number(2.5)})},
        {"another name", Phrase("Campo %1: %2", {Phrase::Value::name("Peso"), Phrase::Value::number(2.5)})},
        {"another number",
         Phrase("Campo %1: %2", {Phrase::Value::name("Braccio"), Phrase::Value::number(2.25)})},
        {"a text for the name",
         Phrase("Campo %1: %2", {QStringLiteral("Braccio"), Phrase::Value::number(2.5)})},
        {"a value less", Phrase("Campo %1: %2", {Phrase::Value::name("Braccio")})},
        {"no phrase", Phrase()},
    };
    for (const auto& d : differences) {
        SCOPED_TRACE(d.name);
        EXPECT_FALSE(said == d.other);
    }
}
