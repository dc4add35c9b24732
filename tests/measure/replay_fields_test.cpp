/*
 * Checks how a measure state is flattened for replay. liveColumns returns one value per name in
 * kLiveColumns, in the same position. cycleSettings returns named settings as text pairs.
 * replayNumber writes a number as text that parses back to the same double.
 */
#include <gtest/gtest.h>
#include <set>

#include "measure/replay_fields.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

// Only the first and last columns are pinned by position; the loop finds FF3 and STATO by name, so
// their place in the list can change without breaking the test.
TEST(ReplayFields, LiveColumnsInTheirOrder) {
    MeasureState s;
    s.live.TENSIONEBANCO = 12500;
    s.forces.FF3 = -7;
    s.zeroing.VCARICO = -250;
    s.live.STATO = 3;
    const auto values = liveColumns(s);
    EXPECT_STREQ(kLiveColumns.front(), "TENSIONEBANCO");
    EXPECT_STREQ(kLiveColumns.back(), "VCARICO");
    EXPECT_EQ(values.front(), 12500);
    EXPECT_EQ(values.back(), -250);
    for (int i = 0; i < kLiveColumnCount; ++i) {
        if (QLatin1String(kLiveColumns[i]) == QLatin1String("FF3")) {
            EXPECT_EQ(values[i], -7);
        }
        if (QLatin1String(kLiveColumns[i]) == QLatin1String("STATO")) {
            EXPECT_EQ(values[i], 3);
        }
    }
}

TEST(ReplayFields, SettingsNameEverythingTheCycleReads) {
    MeasureState s;
    s.constants.MTENSIONE = 1.083;
    s.limits.AFORZAZMAX = 2000;
    s.inputs.texts.kmolla = QStringLiteral("50,5");
    // The 4 passed here shows up as the FILTER value of the first pair, ahead of the constants.
    const auto settings = cycleSettings(s, 4);
    std::set<QString> names;
    // Each name may appear only once; insert reports a duplicate by returning false, and the name
    // is printed.
    for (const auto& [name, value] : settings)
        EXPECT_TRUE(names.insert(name).second) << name.toStdString();
    EXPECT_EQ(settings.size(), 52u);
    EXPECT_EQ(settings.front(), (std::pair{QStringLiteral("FILTER"), QStringLiteral("4")}));
    EXPECT_EQ(settings[1], (std::pair{QStringLiteral("MTENSIONE"), QStringLiteral("1.083")}));
    EXPECT_TRUE(names.count(QStringLiteral("Bipenable")));
    // Text inputs pass through verbatim, so the comma in the kmolla value is kept, while the
    // integral limit 2000 is written without decimals.
    for (const auto& [name, value] : settings) {
        if (name == QLatin1String("kmolla")) {
            EXPECT_EQ(value, QStringLiteral("50,5"));
        }
        if (name == QLatin1String("AFORZAZMAX")) {
            EXPECT_EQ(value, QStringLiteral("2000"));
        }
    }
}

TEST(ReplayFields, NumbersReadBackExactly) {
    // Values such as 1/3 and 1e-7 need full double precision to read back equal. The -250 case
    // shows that integral values print without a decimal point.
    for (double v : {0.1, -1234.5678, 1e-7, 15.601, 1.0 / 3})
        EXPECT_EQ(replayNumber(v).toDouble(), v);
    EXPECT_EQ(replayNumber(-250), QStringLiteral("-250"));
}

} // namespace
