// Field texts are read into numbers many times a second by the measurement cycle.
#include <benchmark/benchmark.h>

#include "common/conversions.h"

static void BM_TxtToFloat(benchmark::State& state) {
    const QString text = QStringLiteral("1234,567");
    for (auto _ : state)
        benchmark::DoNotOptimize(TxtToFloat(text));
}
BENCHMARK(BM_TxtToFloat);

static void BM_Fixed(benchmark::State& state) {
    const Regional it = Regional::italian();
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixed(v, 1, it));
        v += 0.37;
    }
}
BENCHMARK(BM_Fixed);
