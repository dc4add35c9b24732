// The charts' points from history rows: what is drawn, what is left out and counted.

#include <algorithm>
#include <gtest/gtest.h>
#include <QStringList>

#include "certificate/chart_series.h"
#include "support/qt_print.h"

namespace {

using certificate::chartSeries;

// Builds one history row as tab-separated UTF-8 cells: a clock time, the seconds, force Z, then
// fixed cells, with power, specific power and thrust index as the eighth to tenth cells. Decimals
// use a comma, so the defaults read as 100.5, 88 and 11.25.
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
    // With weight 1820, force −1500,5 gives 1820 + 1500.5 = 3320.5 and force 30 gives 1820 − 30 =
    // 1790: thrust is weight minus force Z.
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
    // A drawn case gives three points and no skip, a left-out one two points and one skip. A short
    // row still draws because its missing cells read as empty and empty reads as zero, while a row
    // with no cells has no seconds.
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
        // The neighbours at seconds 1 and 9 keep away from x = 0, so a point at the origin could
        // only come from the case row.
        const auto s = chartSeries({row("1", "-50"), c.row, row("9", "-50")}, 0);
        EXPECT_EQ(s.thrust.size(), c.drawn ? 3 : 2) << c.name;
        EXPECT_EQ(s.skipped, c.drawn ? 0 : 1) << c.name;
        // A left-out row never sends the line back to the origin.
        for (const QPointF& p : s.thrust)
            EXPECT_NE(p.x(), 0) << c.name;
    }
    // 3.7 gives x = 3: the fraction is cut off, not rounded up to 4.
    EXPECT_EQ(chartSeries({row("3.7", "-100")}, 0).thrust[0].x(), 3) << "seconds are whole";
}

TEST(ChartSeries, AScreenChartOfALongHistoryKeepsItsEndsAndEveryPeak) {
    const auto wave = [](int n) {
        QList<QPointF> p;
        for (int i = 0; i < n; ++i)
            p.append(QPointF(i, (i * 37) % 101));
        return p;
    };
    // Short enough: every point stays.
    EXPECT_EQ(certificate::thinnedForScreen(wave(400), 100), wave(400));

    QList<QPointF> points = wave(65535);
    // With 65535 points in 100 columns, column 45 covers indices 29490 to 30145, so both changed
    // points lie inside one column's run, not at its ends.
    points[30001].setY(5000); // one spike and one dip inside a column's run
    points[30002].setY(-5000);
    const QList<QPointF> shown = certificate::thinnedForScreen(points, 100);
    EXPECT_LE(shown.size(), 400);
    EXPECT_EQ(shown.first(), points.first());
    EXPECT_EQ(shown.last(), points.last());
    EXPECT_TRUE(shown.contains(QPointF(30001, 5000)));
    EXPECT_TRUE(shown.contains(QPointF(30002, -5000)));
    for (qsizetype i = 1; i < shown.size(); ++i)
        ASSERT_LT(shown[i - 1].x(), shown[i].x()) << "in the order of the seconds, each once";
    // Every column's lowest and highest point is there: the line looks the same.
    for (int c = 0; c < 100; ++c) {
        double low = 1e9, high = -1e9;
        // Column c spans indices from floor(65535·c/100) up to, but not including,
        // floor(65535·(c+1)/100); for c = 0 that is 0 to 654.
        for (qsizetype i = 65535LL * c / 100; i < 65535LL * (c + 1) / 100; ++i) {
            low = std::min(low, points[i].y());
            high = std::max(high, points[i].y());
        }
        const auto has = [&](double y) {
            return std::any_of(shown.begin(), shown.end(), [&](const QPointF& p) {
                // The x window reaches one below the column's start, so a peak on the boundary
                // index still counts for this column.
                return p.y() == y && p.x() >= 65535.0 * c / 100 - 1 && p.x() <= 65535.0 * (c + 1) / 100;
            });
        };
        EXPECT_TRUE(has(low) && has(high)) << "column " << c;
    }
}

} // namespace
