// Saving and loading the largest table file (.skt): 65,534 history rows, line 3 saying 65,535.
// Goal: each under 300 ms, on a real file.
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "storage/table_file.h"

namespace {

// Builds MaxDataRows packed rows, each numbered from 1 upward with the other cells fixed, and
// hands them to the model in one replaceRows call instead of appending row by row.
void fill(HistoryModel& m) {
    std::vector<QByteArray> rows;
    rows.reserve(HistoryModel::MaxDataRows);
    for (int i = 1; i <= HistoryModel::MaxDataRows; ++i)
        rows.push_back(HistoryModel::packRow(
            {QStringLiteral("12/02/2018 15:30:05"), QString::number(i), QStringLiteral("-1250"),
             QStringLiteral("-12"), QStringLiteral("8"), QStringLiteral("14800"), QStringLiteral("23400"),
             QStringLiteral("346,3"), QStringLiteral("277"), QStringLiteral("35,40"), QStringLiteral("12"),
             QStringLiteral("Forza Z")}));
    m.replaceRows(std::move(rows));
}

} // namespace

// The model is filled once before the loop, so only building the table text and writing it to disk
// is timed; every iteration overwrites the same file.
static void BM_TableFileSave(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prova.skt"));
    HistoryModel m;
    fill(m);
    for (auto _ : state) {
        const WriteResult r = writeFileAtomically(path, tablefile::write(path, m, m.dataRowCount()));
        // A failed write ends the benchmark with the writer's own error text.
        if (!r) state.SkipWithError(r.error().toStdString().c_str());
    }
    state.counters["rows"] = m.dataRowCount();
}
BENCHMARK(BM_TableFileSave)->Unit(benchmark::kMillisecond);

// The file is written once in an inner scope, so the source model is gone before timing starts.
static void BM_TableFileLoad(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Prova.skt"));
    {
        HistoryModel m;
        fill(m);
        if (!writeFileAtomically(path, tablefile::write(path, m, m.dataRowCount())))
            state.SkipWithError("write");
    }
    HistoryModel loaded;
    // Each iteration opens, reads, parses and replaces the loaded rows, so all four steps are
    // timed together.
    for (auto _ : state) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) state.SkipWithError("open");
        tablefile::Table t = tablefile::read(f.readAll());
        if (!t.error.isEmpty()) state.SkipWithError(t.error.toStdString().c_str());
        loaded.replaceRows(std::move(t.rows));
    }
    // Reports the rows of the last load, to compare with the rows counter of the save.
    state.counters["rows"] = loaded.dataRowCount();
}
BENCHMARK(BM_TableFileLoad)->Unit(benchmark::kMillisecond);
