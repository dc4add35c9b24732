// A long test can fill the history with 65535 rows, one per decoded frame: appending must stay
// cheap, reading a cell back (table file, charts, printout) too, and the rows must stay light.
#include <benchmark/benchmark.h>

#include "testrun/history_model.h"

namespace {

QStringList typicalRow(int second) {
    return {QStringLiteral("15:30:05"), QString::number(second), QStringLiteral("-1250"),
            QStringLiteral("-12"),      QStringLiteral("8"),     QStringLiteral("14,8"),
            QStringLiteral("23,4"),     QStringLiteral("346,3"), QStringLiteral("277"),
            QStringLiteral("35,40"),    QStringLiteral("12"),    QStringLiteral("DTempo")};
}

constexpr int FullHistory = 65535;

} // namespace

// Fills a whole history; reports the bytes kept per row.
static void BM_HistoryFill(benchmark::State& state) {
    const QStringList row = typicalRow(1234);
    qsizetype bytes = 0;
    for (auto _ : state) {
        HistoryModel m;
        for (int i = 0; i < FullHistory; ++i)
            m.appendRow(row);
        bytes = m.storedBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes/row"] = static_cast<double>(bytes) / FullHistory;
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * FullHistory,
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HistoryFill)->Unit(benchmark::kMillisecond);

static void BM_HistoryAppendOne(benchmark::State& state) {
    HistoryModel m;
    const QStringList row = typicalRow(1);
    for (auto _ : state) {
        if (m.dataRowCount() == FullHistory) {
            state.PauseTiming();
            m.clear();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(m.appendRow(row));
    }
}
BENCHMARK(BM_HistoryAppendOne);

// Reading the history back cell by cell, as the table file and the charts do.
static void BM_HistoryReadCell(benchmark::State& state) {
    HistoryModel m;
    for (int i = 0; i < FullHistory; ++i)
        m.appendRow(typicalRow(i));
    int r = 1, c = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.cell(c, r));
        c = (c + 1) % HistoryModel::Columns;
        if (c == 0) r = r % FullHistory + 1;
    }
}
BENCHMARK(BM_HistoryReadCell);

static void BM_HistoryWriteCell(benchmark::State& state) {
    HistoryModel m;
    for (int i = 0; i < 1000; ++i)
        m.appendRow(typicalRow(i));
    int r = 1;
    for (auto _ : state) {
        m.setCell(7, r, (r & 1) ? QStringLiteral("346,3") : QStringLiteral("346,4"));
        r = r % 1000 + 1;
    }
}
BENCHMARK(BM_HistoryWriteCell);
