// The charts page with the largest history: the points taken from 65,534 rows, and "Grafici"
// pressed on the real window up to the three charts painted (goal: under 200 ms). Also the
// certificate of that history painted into a PDF, page by page.

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QTemporaryDir>

#include "app/tfskytorq.h"
#include "certificate/page_painter.h"
#include "support/test_services.h"

namespace {

constexpr int kRows = HistoryModel::MaxDataRows;

std::vector<QByteArray> rows() {
    std::vector<QByteArray> r;
    r.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        r.push_back(HistoryModel::packRow(
            {QStringLiteral("15:30:05"), QString::number(i), QString::number(-1000 - i % 977),
             QStringLiteral("12"), QStringLiteral("-8"), QStringLiteral("14,8"), QStringLiteral("9,1"),
             QString::number(130 + i % 50), QStringLiteral("88"), QStringLiteral("11,25"),
             QStringLiteral("4"), QStringLiteral("DTempo")}));
    return r;
}

void BM_ChartPoints(benchmark::State& state) {
    const std::vector<QByteArray> r = rows();
    for (auto _ : state)
        benchmark::DoNotOptimize(certificate::chartSeries(r, 1820));
}
BENCHMARK(BM_ChartPoints)->Unit(benchmark::kMillisecond);

// "Grafici" from another page: the points replaced and the three charts painted.
void BM_GraficiRedraw(benchmark::State& state) {
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    TestServices ts;
    TFSkytorq w(ts.services());
    w.start();
    w.resize(1920, 1080);
    w.show();
    w.ui.GstoricoModel->replaceRows(rows());
    for (auto _ : state) {
        state.PauseTiming();
        w.ui.PageControl1->setCurrentWidget(w.ui.TabSheet4);
        QApplication::processEvents();
        state.ResumeTiming();
        w.ui.Button1->click();
        for (QChartView* v : {w.ui.Chart1, w.ui.Chart2, w.ui.Chart3})
            v->viewport()->repaint();
    }
    state.counters["points"] = w.ui.thrustSeries->count();
}
BENCHMARK(BM_GraficiRedraw)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CertificatePdf(benchmark::State& state) {
    certificate::Sheet sheet;
    sheet.history = rows();
    sheet.history.resize(size_t(state.range(0)));
    sheet.charts = certificate::chartSeries(sheet.history, 1820);
    const certificate::Document doc(sheet);
    for (auto _ : state) {
        QByteArray pdf;
        benchmark::DoNotOptimize(certificate::pdfBytes(doc, certificate::Paper::A4, pdf));
    }
    state.counters["pages"] = doc.pageCount();
}
BENCHMARK(BM_CertificatePdf)->Arg(120)->Arg(kRows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
