// The charts' points from history rows: what is drawn, what is left out and counted.

#include <gtest/gtest.h>
#include <QStringList>

#include "certificate/chart_series.h"
#include "support/qt_print.h"

namespace {

using certificate::chartSeries;

QByteArray row(const QString& seconds, const QString& forceZ, const QString& power = QStringLiteral("100,5"),
               const QString& specific = QStringLiteral("88"), const QString& isk = QStringLiteral("11,25")) {
    return QStringList{QStringLiteral("10:00:00"),
                       seconds,
                       forceZ,
                       QStringLiteral("1"),
                       QStringLiteral("2"),
                       QStringLiteral("14,8"),
                       QStringLiteral("6,8"),
                       power,
                       specific,
                       isk,
                       QStringLiteral("0"),
                       QStringLiteral("DTempo")}
        .join('\t')
        .toUtf8();
}

TEST(ChartSeries, EveryRowIsAPointOfEachSeriesThrustBeingTheRecordsWeightLessForceZ) {
    const auto s = chartSeries({row("0", "-200"), row("5", "-1500,5"), row("9", "30")}, 1820);
    ASSERT_EQ(s.thrust.size(), 3);
    EXPECT_EQ(s.skipped, 0);
    EXPECT_EQ(s.thrust[1], QPointF(5, 3320.5));
    EXPECT_EQ(s.thrust[2], QPointF(9, 1790));
    EXPECT_EQ(s.power[1], QPointF(5, 100.5));
    EXPECT_EQ(s.specificPower[1], QPointF(5, 88));
    EXPECT_EQ(s.thrustIndex[1], QPointF(5, 11.25));
    // No weight captured: the thrust is the negated force.
    EXPECT_EQ(chartSeries({row("5", "-1500")}, 0).thrust[0], QPointF(5, 1500));
}

TEST(ChartSeries, RowsWithoutSecondsOrWithTextForNumbersAreLeftOutAndCounted) {
    struct Case {
        const char* name;
        QByteArray row;
        bool drawn;
    };
    const Case cases[] = {
        {"empty seconds", row("", "-100"), false},
        {"seconds not a number", row("abc", "-100"), false},
        {"force not a number", row("3", "x12"), false},
        {"thrust index not a number", row("3", "-100", "1", "1", "n/d"), false},
        {"empty force counts as 0", row("3", ""), true},
        {"seconds with a dot and decimals", row("3.7", "-100"), true},
        {"spaces around", row(" 3 ", " -100 "), true},
        {"short row: the missing cells are empty", QByteArray("10:00\t4\t-100"), true},
        {"a row with no cells", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const auto s = chartSeries({row("1", "-50"), c.row, row("9", "-50")}, 0);
        EXPECT_EQ(s.thrust.size(), c.drawn ? 3 : 2) << c.name;
        EXPECT_EQ(s.skipped, c.drawn ? 0 : 1) << c.name;
        // A left-out row never sends the line back to the origin.
        for (const QPointF& p : s.thrust)
            EXPECT_NE(p.x(), 0) << c.name;
    }
    EXPECT_EQ(chartSeries({row("3.7", "-100")}, 0).thrust[0].x(), 3) << "seconds are whole";
}

} // namespace
