// The log book at start: only the tail of a long Skytorq.log is read (goal: a 100 MB log in
// well under a second, and memory for the tail only).
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

#include "common/log_book_file.h"

static void BM_LogBookTailOf100MB(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Skytorq.log");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the log");
            return;
        }
        QByteArray block;
        for (int i = 0; i < 10000; ++i)
            block += "12/02/18  15:30:05  Modalit\xc3\xa0 prova, pacchetto " + QByteArray::number(i) + "\r\n";
        while (f.size() < 100LL * 1024 * 1024)
            f.write(block);
    }
    for (auto _ : state) {
        const LogBookTail tail = readLogBookTail(path);
        benchmark::DoNotOptimize(tail.lines.size());
    }
}
BENCHMARK(BM_LogBookTailOf100MB)->Unit(benchmark::kMillisecond);

static void BM_LogBookAppendOneRun(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Skytorq.log");
    const QStringList run(200, QStringLiteral("12/02/18  15:30:05  Avvio programma"));
    for (auto _ : state)
        benchmark::DoNotOptimize(static_cast<bool>(appendLogBook(path, run)));
}
BENCHMARK(BM_LogBookAppendOneRun)->Unit(benchmark::kMicrosecond)->Iterations(500); // the file grows
