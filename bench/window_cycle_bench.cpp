// The live measurement in the real window: what one accepted frame costs the GUI thread, with
// every display write. Goal: one Interprete, texts into the controls included, in at most 150
// microseconds. Offscreen, the window shown, so the controls do what they do on a desk.
#include "bench_channels.h"
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <optional>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "app/tfskytorq.h"
#include "headlink/memory_port.h"

namespace {

// Nothing may block or ask while the cycle is timed.
class NoBeeper : public Beeper {
public:
    void beep(int, int) override {}
};
class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2018, 2, 12), QTime(15, 30, 5)); }
    Regional regional() const override { return Regional::italian(); }
    int64_t monotonicMs() const override { return 0; }
};
class NoDelay : public Delay {
public:
    void after(int, std::function<void()> then) override {
        if (then) then();
    }
};
class NoDialogs : public Dialogs {
public:
    void message(const QString&, Icon) override {}
    bool question(const QString&, const QString&) override { return false; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }
};
class NoExit : public ProcessExit {
public:
    void exit(int) override {}
};

// One window for all benchmarks, in a folder of its own, calibrated like a real bench with a
// 4 kg drone, a test running (row colours) and steps too large for history rows.
struct Desk {
    QTemporaryDir dir;
    NoBeeper beeper;
    FixedClock clock;
    NoDelay delay;
    NoDialogs dialogs;
    NoExit processExit;
    MemoryPort port;
    std::optional<TFSkytorq> window;

    Desk() {
        QDir::setCurrent(dir.path());
        window.emplace(Services{&beeper, &clock, &delay, &dialogs, &processExit, &port});
        TFSkytorq& w = *window;
        w.start();
        measure::MeasureState& m = w.bench.measure;
        calibrateBench(m);
        m.limits = {1e9, 1e9, 1e9, 1e9, 1e9, 1e9, 11100, 14400, 50000, 100, 100, 0, 2000};
        w.ui.LBraccio->setText(QStringLiteral("300"));
        w.ui.RaggioBanco->setText(QStringLiteral("330"));
        w.ui.Lmolla->setText(QStringLiteral("38"));
        w.ui.lunghezzacatena->setText(QStringLiteral("38"));
        w.ui.Tptesta->setText(QStringLiteral("1920"));
        w.bench.channels.FILTER = 4;
        w.bench.test.MODE = 1; // a test runs
        // The link's own timers stay still: the benchmarks feed the frames and say how fast.
        for (QTimer* t : {w.ui.Timer2, w.ui.Timer3, w.ui.Timer4})
            t->stop();
        w.show();
        settle();
    }
    void settle() {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
};

Desk& desk() {
    static Desk d;
    return d;
}

QByteArray frameBytes(const std::array<double, 26>& m) {
    QByteArray f = "[M";
    char field[32];
    for (int i = 0; i < 22; ++i) {
        std::snprintf(field, sizeof field, i == 0 ? "%.1f" : "\t%.1f", m[i < 21 ? i : 22]);
        f += field;
    }
    return f + "]";
}

// One conversion cycle and every write it makes into the window. With frames_per_s at 0 every
// frame shows its texts; at the line rate (90) one frame in four does.
void BM_WindowInterprete(benchmark::State& state) {
    TFSkytorq& w = *desk().window;
    w.bench.link.CSPEED = static_cast<uint16_t>(state.range(0));
    const auto channels = channelSequence(1024);
    size_t i = 0;
    for (auto _ : state) {
        w.bench.channels.MISURE = channels[i++ & 1023];
        w.measurement.Interprete();
        // The event loop runs between frames on a desk; here it runs outside the clock, now and then.
        if ((i & 63) == 0) {
            state.PauseTiming();
            desk().settle();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WindowInterprete)->ArgName("frames_per_s")->Arg(0)->Arg(90)->Unit(benchmark::kMicrosecond);

// The same channels again: the window is asked to change nothing.
void BM_WindowInterpreteSteady(benchmark::State& state) {
    TFSkytorq& w = *desk().window;
    w.bench.link.CSPEED = 0;
    const auto channels = channelSequence(1);
    w.bench.channels.MISURE = channels[0];
    w.measurement.Interprete();
    for (auto _ : state) {
        w.bench.channels.MISURE = channels[0];
        w.measurement.Interprete();
    }
}
BENCHMARK(BM_WindowInterpreteSteady)->Unit(benchmark::kMicrosecond);

// The whole of one frame in the window: bytes from the port through the poll, the decoder and
// the averaging into Interprete.
void BM_WindowFrame(benchmark::State& state) {
    Desk& d = desk();
    TFSkytorq& w = *d.window;
    w.bench.link.CSPEED = 0;
    std::vector<QByteArray> frames;
    for (const auto& m : channelSequence(1024))
        frames.push_back(frameBytes(m));
    size_t i = 0;
    for (auto _ : state) {
        d.port.queueInput(frames[i++ & 1023]);
        w.headLink.Timer2Timer();
        if ((i & 63) == 0) {
            state.PauseTiming();
            d.settle();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMicrosecond);

// One frame and the repaint it causes, as when frames arrive slower than the screen refreshes;
// at the line rate the repaint follows one frame in four.
void BM_WindowFrameAndPaint(benchmark::State& state) {
    TFSkytorq& w = *desk().window;
    w.bench.link.CSPEED = static_cast<uint16_t>(state.range(0));
    const auto channels = channelSequence(1024);
    size_t i = 0;
    for (auto _ : state) {
        w.bench.channels.MISURE = channels[i++ & 1023];
        w.measurement.Interprete();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowFrameAndPaint)->ArgName("frames_per_s")->Arg(0)->Arg(90)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desk().window.reset();
    return 0;
}
