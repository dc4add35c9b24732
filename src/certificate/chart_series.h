#pragma once
// The points of the charts, taken from the history rows: thrust and thrust index (Chart1), power
// (Chart2) and specific power (Chart3) over the test's seconds. The window's charts and the
// certificate's charts page draw the same points.

#include <optional>
#include <QByteArray>
#include <QList>
#include <QPointF>
#include <vector>

namespace certificate {

struct ChartSeries {
    QList<QPointF> thrust, thrustIndex, power, specificPower;
    // Rows left out: their seconds cell is empty or not a number, or a value cell is not a number.
    // A line back to the origin for each would hide the test's course.
    int skipped = 0;
    bool empty() const { return thrust.isEmpty(); }
};

// `rows` are history rows as the history keeps them (12 cells joined by TAB); `droneWeight` is the
// record's drone weight in grams, the thrust being that weight minus the row's vertical force. An
// empty value cell counts as 0.
ChartSeries chartSeries(const std::vector<QByteArray>& rows, double droneWeight);

// The points a chart `columns` pixels wide draws, the same line to the eye: a long series keeps,
// from each run of consecutive points that falls on one column, its first, lowest, highest and
// last point in their order, so no peak is lost. A series of at most 4 x `columns` points is kept
// whole.
QList<QPointF> thinnedForScreen(const QList<QPointF>& points, int columns);

// A cell's number as the history writes it ("." or "," before the decimals); empty when the text
// is no number.
std::optional<double> cellNumber(QByteArrayView text);

} // namespace certificate
