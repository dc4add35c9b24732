// The charts page with the largest history: the points taken from 65,534 rows, and "Grafici"
// pressed on the real window up to the three charts painted (goal: under 200 ms). Also the
// certificate of that history painted into a PDF, page by page, and printed from the preview
// while the window goes on.

#include <benchmark/benchmark.h>
#include <memory>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "app/tfskytorq.h"
#include "certificate/page_painter.h"
#include "certificate/print_preview.h"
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

// The largest history on a desk: the preview opens with its first page painted, then the job
// prints every page into a PDF. The window's longest pause is the longest gap between the ticks of
// a 1 ms timer of its event loop while the job runs.
void BM_PrintLargestHistory(benchmark::State& state) {
    certificate::Sheet sheet;
    sheet.history = rows();
    sheet.charts = certificate::chartSeries(sheet.history, 1820);
    auto doc = std::make_shared<const certificate::Document>(sheet);
    QTemporaryDir dir;
    double open = 0, longest = 0, job = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        certificate::PrintPreview preview(doc, [](const PrintTarget::Outcome&) {});
        preview.show();
        preview.grab();
        open = double(clock.nsecsElapsed()) / 1e6;

        auto printer = certificate::PrintPreview::newPrinter(*doc);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(QStringLiteral("largest.pdf")));
        QEventLoop loop;
        QTimer tick;
        qint64 last = clock.nsecsElapsed();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, double(now - last) / 1e6);
            last = now;
        });
        QObject::connect(&preview, &certificate::PrintPreview::jobEnded, &loop, &QEventLoop::quit);
        const qint64 started = clock.nsecsElapsed();
        last = started;
        tick.start(1);
        preview.print(printer);
        loop.exec();
        job = double(clock.nsecsElapsed() - started) / 1e9;
    }
    state.counters["pages"] = doc->pageCount();
    state.counters["preview_open_ms"] = open;
    state.counters["longest_window_pause_ms"] = longest;
    state.counters["print_s"] = job;
}
BENCHMARK(BM_PrintLargestHistory)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
