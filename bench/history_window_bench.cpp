// The history as a test grows it: AddStorico on the real window up to 100,000 rows, the memory a
// row costs, and scrolling the history view to the end.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>
#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include "app/tfskytorq.h"
#include "support/test_services.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    TestServices ts;
    std::unique_ptr<TFSkytorq> window;
    Fixture() {
        QDir::setCurrent(dir.path());
        window = std::make_unique<TFSkytorq>(ts.services());
        window->start();
        window->resize(1920, 1080);
        window->ui.PageControl1->setCurrentWidget(window->ui.TabSheet4);
        window->show();
    }
    void add(int n) {
        auto& live = window->bench.measure.live;
        for (int i = 0; i < n; ++i) {
            live.VFORZA = 1000 + (i % 977);
            live.TENSIONEDRONE = 16000 - (i % 311);
            live.CORRENTE = 12000 + (i % 97);
            window->bench.test.T = static_cast<uint32_t>(i);
            window->history.AddStorico(QStringLiteral("DTempo"));
        }
    }
};

// Time of one AddStorico when the history already holds `rows` rows.
void BM_AddStoricoAt(benchmark::State& state) {
    Fixture f;
    const size_t heapBefore = mallinfo2().uordblks;
    f.add(static_cast<int>(state.range(0)));
    state.counters["heap_per_row"] =
        static_cast<double>(mallinfo2().uordblks - heapBefore) / static_cast<double>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the history at the size being measured.
        f.window->bench.history.PUNTATORESTORICO = static_cast<uint32_t>(state.range(0));
        state.ResumeTiming();
        f.window->history.AddStorico(QStringLiteral("DTempo"));
    }
    const auto rows = f.window->ui.GstoricoModel->dataRowCount();
    state.counters["bytes_per_row"] =
        static_cast<double>(f.window->ui.GstoricoModel->storedBytes()) / static_cast<double>(rows);
}
BENCHMARK(BM_AddStoricoAt)->Arg(1000)->Arg(65535)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Scrolling the view from the top to the last of 100,000 rows, painted.
void BM_ScrollToEnd(benchmark::State& state) {
    Fixture f;
    f.add(100000);
    QTableView* view = f.window->ui.Gstorico;
    for (auto _ : state) {
        state.PauseTiming();
        view->scrollToTop();
        QApplication::processEvents();
        state.ResumeTiming();
        view->scrollToBottom();
        view->viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
