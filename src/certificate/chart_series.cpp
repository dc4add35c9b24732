/*
 * Turns history rows into the four chart series, reads a single cell's number, and thins a long
 * series for drawing on screen. chartSeries cuts each row at TABs into views without copying, then
 * reads the seconds and four value cells through cellNumber. For each row it either appends one
 * point to every series or counts the row as skipped, so the four lists always have the same
 * length. thinnedForScreen works on any one of those lists by itself.
 */
#include "certificate/chart_series.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace certificate {

namespace {
// Columns of a history row the charts read.
constexpr int kSeconds = 1, kForceZ = 2, kPower = 7, kSpecificPower = 8, kIsk = 9;

// Strips only spaces and carriage returns at both ends; a tab or other whitespace stays and makes
// the number fail.
QByteArrayView trimmed(QByteArrayView v) {
    while (!v.isEmpty() && (v.front() == ' ' || v.front() == '\r'))
        v = v.sliced(1);
    while (!v.isEmpty() && (v.back() == ' ' || v.back() == '\r'))
        v.chop(1);
    return v;
}
} // namespace

std::optional<double> cellNumber(QByteArrayView text) {
    const QByteArrayView t = trimmed(text);
    // More than 64 characters is refused because the text is copied into a 64-byte buffer.
    if (t.isEmpty() || t.size() > 64) return std::nullopt;
    char buffer[64];
    qsizetype n = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char c = t[i];
        // One leading plus is dropped because from_chars does not accept it, and a comma becomes a
        // point, so "-1,5" reads as -1.5.
        if (i == 0 && c == '+') continue;
        buffer[n++] = c == ',' ? '.' : c;
    }
    double v = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + n, v);
    // The whole text must be used up, so "12abc" and "1.2.3" are refused; inf and nan are refused
    // as well.
    if (error != std::errc() || end != buffer + n || !std::isfinite(v)) return std::nullopt;
    return v;
}

ChartSeries chartSeries(const std::vector<QByteArray>& rows, double droneWeight) {
    ChartSeries s;
    const auto size = static_cast<qsizetype>(rows.size());
    s.thrust.reserve(size);
    s.thrustIndex.reserve(size);
    s.power.reserve(size);
    s.specificPower.reserve(size);
    for (const QByteArray& row : rows) {
        // The cells up to the thrust index, cut without copying.
        std::array<QByteArrayView, kIsk + 1> cells;
        qsizetype from = 0;
        for (int c = 0; c <= kIsk; ++c) {
            // A row with fewer cells leaves the rest as empty views. An empty seconds cell then
            // fails the row, but empty value cells read as 0.
            if (from > row.size()) break;
            qsizetype tab = row.indexOf('\t', from);
            if (tab < 0) tab = row.size();
            cells[static_cast<size_t>(c)] = QByteArrayView(row).sliced(from, tab - from);
            from = tab + 1;
        }
        const auto seconds = cellNumber(cells[kSeconds]);
        const auto value = [&](int col) -> std::optional<double> {
            const QByteArrayView cell = cells[static_cast<size_t>(col)];
            if (trimmed(cell).isEmpty()) return 0.0;
            return cellNumber(cell);
        };
        const auto force = value(kForceZ), power = value(kPower), specific = value(kSpecificPower),
                   isk = value(kIsk);
        if (!seconds || !force || !power || !specific || !isk) {
            ++s.skipped;
            continue;
        }
        // Seconds are truncated, so 12.9 becomes 12.
        const double x = std::trunc(*seconds);
        // With a weight of 1500 and a force of 400, the thrust is 1100.
        s.thrust.append(QPointF(x, droneWeight - *force));
        s.thrustIndex.append(QPointF(x, *isk));
        s.power.append(QPointF(x, *power));
        s.specificPower.append(QPointF(x, *specific));
    }
    return s;
}

QList<QPointF> thinnedForScreen(const QList<QPointF>& points, int columns) {
    const qsizetype n = points.size();
    // Fewer than 1 column, or no more than 4 points per column, returns the input unchanged.
    if (columns < 1 || n <= 4 * qsizetype(columns)) return points;
    QList<QPointF> out;
    out.reserve(4 * columns);
    for (int c = 0; c < columns; ++c) {
        // Integer division spreads the points evenly: 100 points over 3 columns give [0,33),
        // [33,66) and [66,100).
        const qsizetype from = n * c / columns, to = n * (c + 1) / columns; // [from, to)
        qsizetype low = from, high = from;
        for (qsizetype i = from + 1; i < to; ++i) {
            if (points[i].y() < points[low].y()) low = i;
            if (points[i].y() > points[high].y()) high = i;
        }
        // The four in the order they came, each once.
        qsizetype picks[] = {from, std::min(low, high), std::max(low, high), to - 1};
        qsizetype last = -1;
        for (const qsizetype i : picks)
            if (i != last) {
                out.push_back(points[i]);
                last = i;
            }
    }
    return out;
}

} // namespace certificate
