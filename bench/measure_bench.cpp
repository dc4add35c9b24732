// The conversion cycle runs for every accepted frame, up to a hundred a second, on the GUI
// thread. Goal: the whole ingest of one frame (bytes to frame to channels to live set to forces
// to limit decisions) in at most 2 microseconds on one core, texts included.
#include "bench_channels.h"
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/conversions.h"
#include "headlink/frame_decoder.h"
#include "headlink/frame_receiver.h"
#include "measure/alarms.h"
#include "measure/conversion.h"
#include "measure/fast_fixed.h"
#include "measure/force_resolution.h"
#include "measure/live_cycle.h"

using namespace measure;

namespace {

// A calibrated bench with a 4 kg drone hovering on it, a test running.
MeasureState benchState() {
    MeasureState s;
    calibrateBench(s);
    s.limits = {100, 100, 10, 10, 20, 10, 11100, 14400, 50000, 100, 100, 0, 2000};
    FieldTexts& t = s.inputs.texts;
    t.tRecupero = QStringLiteral("1,021");
    t.kmolla = QStringLiteral("50");
    t.Tptesta = QStringLiteral("1920");
    t.LBraccio = QStringLiteral("300");
    t.RaggioBanco = QStringLiteral("330");
    t.Lmolla = QStringLiteral("38");
    t.lunghezzacatena = QStringLiteral("38");
    return s;
}

CycleContext benchContext() {
    CycleContext ctx;
    ctx.test.active = true;
    ctx.test.T = 100;
    ctx.test.LASTREC = {3000, 0, 0, 16000, 30000, 95};
    return ctx;
}

// The same readings as the head writes them on the wire.
std::string frameBytes(const std::array<double, 26>& m) {
    std::string f = "[M";
    char field[32];
    for (int i = 0; i < 22; ++i) {
        const double v = m[i < 21 ? i : 22];
        std::snprintf(field, sizeof field, i == 0 ? "%.1f" : "\t%.1f", v);
        f += field;
    }
    return f + "]";
}

void BM_CycleArithmetic(benchmark::State& state) {
    MeasureState s = benchState();
    const CycleContext ctx = benchContext();
    const auto channels = channelSequence(1024);
    FieldReader fields;
    fields.update(s.inputs.texts, Regional::italian());
    size_t i = 0;
    for (auto _ : state) {
        const auto& MISURE = channels[i++ & 1023];
        convertChannels(MISURE, 4, s.constants, s.zeroing, s.live, true);
        CalcolaFXYZ(s.live, s.forces, s.constants, s.zeroing, fields.values(), false);
        benchmark::DoNotOptimize(
            ShowMeasureError(s.live.F1, s.live.F2, s.live.F3, s.live.F4, s.forces.FMAX, true));
        totalLosses(s.live);
        benchmark::DoNotOptimize(
            ControlloValori(s.live, s.zeroing, s.forces, s.limits, ctx.test, true, s.cellColours, 0x44546A));
    }
}
BENCHMARK(BM_CycleArithmetic);

// One whole cycle: decisions and the change check of every text, no text built.
void BM_CycleNoTexts(benchmark::State& state) {
    MeasureState s = benchState();
    const CycleContext ctx = benchContext();
    const auto channels = channelSequence(1024);
    LiveCycle cycle(Regional::italian());
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(cycle.run(s, channels[i++ & 1023], 4, ctx));
}
BENCHMARK(BM_CycleNoTexts);

// One whole cycle with its texts, the window taking the changed ones each frame.
void BM_Cycle(benchmark::State& state) {
    MeasureState s = benchState();
    const CycleContext ctx = benchContext();
    const auto channels = channelSequence(1024);
    LiveCycle cycle(Regional::italian());
    size_t i = 0;
    int64_t changed = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cycle.run(s, channels[i++ & 1023], 4, ctx));
        cycle.display().takeChanged([&](Slot, const QString&) { ++changed; });
    }
    state.counters["texts/frame"] =
        benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Cycle);

// The same frame again: every text is skipped.
void BM_CycleSteady(benchmark::State& state) {
    MeasureState s = benchState();
    const CycleContext ctx = benchContext();
    const auto channels = channelSequence(1);
    LiveCycle cycle(Regional::italian());
    for (auto _ : state) {
        benchmark::DoNotOptimize(cycle.run(s, channels[0], 4, ctx));
        cycle.display().takeChanged([](Slot, const QString&) {});
    }
}
BENCHMARK(BM_CycleSteady);

// Worst case for the texts: all 76 numbers change in every frame.
void BM_FormatEverySlot(benchmark::State& state) {
    DisplaySet d(Regional::italian());
    double v = 1234.5678;
    for (auto _ : state) {
        for (int slot = 0; slot < static_cast<int>(Slot::DisplaySpinta); ++slot)
            d.number(static_cast<Slot>(slot), v);
        d.takeChanged([](Slot, const QString&) {});
        v += 1.001;
    }
}
BENCHMARK(BM_FormatEverySlot);

void BM_FixedReference(benchmark::State& state) {
    const Regional it = Regional::italian();
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixed(v, 2, it));
        v += 0.37;
    }
}
BENCHMARK(BM_FixedReference);

void BM_FastFixed(benchmark::State& state) {
    const Regional it = Regional::italian();
    double v = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fastFixed(v, 2, it));
        v += 0.37;
    }
}
BENCHMARK(BM_FastFixed);

// The link's share of the ingest: bytes through the receiver and the decoder into the channels.
void BM_ReceiveAndDecode(benchmark::State& state) {
    std::vector<std::string> frames;
    for (const auto& m : channelSequence(1024))
        frames.push_back(frameBytes(m));
    FrameReceiver receiver;
    ChannelArray MISURE1{}, MISURE{};
    const Regional regional = Regional::italian();
    size_t i = 0;
    for (auto _ : state) {
        receiver.take(frames[i++ & 1023], [&](std::string_view frame) {
            benchmark::DoNotOptimize(
                applyMeasurement(decodeMeasurement(frame, regional), MISURE1, MISURE, 4));
        });
    }
}
BENCHMARK(BM_ReceiveAndDecode);

// The whole ingest: bytes of one frame through the receiver and the decoder into the channels,
// then the cycle; with texts, also the hand-over of the changed texts.
void ingest(benchmark::State& state, bool texts) {
    MeasureState s = benchState();
    const CycleContext ctx = benchContext();
    std::vector<std::string> frames;
    for (const auto& m : channelSequence(1024))
        frames.push_back(frameBytes(m));
    FrameReceiver receiver;
    ChannelArray MISURE1{}, MISURE{};
    const int32_t FILTER = 4;
    LiveCycle cycle(Regional::italian());
    const Regional regional = Regional::italian();
    size_t i = 0;
    for (auto _ : state) {
        receiver.take(frames[i++ & 1023], [&](std::string_view frame) {
            const MeasurementFrame m = decodeMeasurement(frame, regional);
            if (applyMeasurement(m, MISURE1, MISURE, FILTER)) {
                cycle.run(s, MISURE, FILTER, ctx);
                if (texts)
                    cycle.display().takeChanged([](Slot, const QString& t) { benchmark::DoNotOptimize(t); });
            }
        });
    }
}
void BM_IngestPerFrame(benchmark::State& state) {
    ingest(state, false);
}
BENCHMARK(BM_IngestPerFrame);
void BM_IngestPerFrameWithTexts(benchmark::State& state) {
    ingest(state, true);
}
BENCHMARK(BM_IngestPerFrameWithTexts);

} // namespace
