/*
 * Drives the certificate and chart pages from the bench state and the history grid. sheet builds
 * the printable content, swapping in a loaded record's own columns while that record is shown.
 * Button3Click sends the content to the print service and reports the outcome in the log book, the
 * progress strip or a dialog. Button1Click turns the history rows into four series on three
 * charts, and saveChartImage grabs one chart view into a PNG file.
 */
#include "certificate/certificate_handler.h"

#include <algorithm>
#include <QDir>
#include <QFileInfo>

#include "certificate/print_target.h"
#include "shell/shell.h"
#include "storage/record_handler.h"
#include "storage/record_sheet.h"
#include "ui/colour.h"
#include "ui/main_ui.h"

namespace {

// The scale of a series: its values and 0, with a little room above and below.
std::pair<double, double> valueRange(const QList<QPointF>& points) {
    // Starting both ends at 0 keeps zero inside the scale. Values 100..500 give room 25 and the
    // range 0..525; values -20..80 give -25..85; no points, or only zeros, give 0..1.
    double lo = 0, hi = 0;
    for (const QPointF& p : points) {
        lo = std::min(lo, p.y());
        hi = std::max(hi, p.y());
    }
    const double room = hi > lo ? (hi - lo) * 0.05 : 1.0;
    return {lo < 0 ? lo - room : 0.0, hi + room};
}

// Wider than the charts ever are on a screen.
constexpr int kChartColumns = 2000;

void show(QLineSeries* series, QValueAxis* values, const QList<QPointF>& points) {
    // One call replaces the points: the chart redraws once, however long the history. A long
    // history is thinned to what a screen can show (a chart strokes every point it holds).
    series->replace(certificate::thinnedForScreen(points, kChartColumns));
    // The scale is taken from every point, not the thinned ones, so a peak dropped by thinning
    // still fits.
    const auto [lo, hi] = valueRange(points);
    values->setRange(lo, hi);
    values->applyNiceNumbers(); // round marks: 2000, 4000 rather than 1815.97
}

} // namespace

certificate::Sheet Certificate::sheet() const {
    RecordDisplays shown = record_.displays();
    // A loaded record that was not run again prints what it holds, not what the head says now.
    if (bench_.record.loadedShown) shown.measures = bench_.record.loadedMeasures;
    return recordsheet::sheetOf(bench_, shown, misure_.GstoricoModel->packedRows(), bench_.app.TIPOLINGUA);
}

certificate::Document Certificate::document() const {
    return certificate::Document(sheet());
}

void Certificate::MenuItem14Click() {
    // Only this menu path refuses during a running test; Button3Click itself does not check.
    if (bench_.testActive()) {
        s_.dialogs->message(tr("Operazione non consentita a test attivo"), Dialogs::Icon::Warning);
        return;
    }
    Button3Click();
}

void Certificate::Button3Click() {
    // Nothing happens, and no message is shown, when no printer service is set or the language
    // index is above 1.
    if (!s_.printer || bench_.app.TIPOLINGUA > 1) return;
    auto doc = std::make_shared<const certificate::Document>(document());
    // The outcome speaks the language of the moment it arrives.
    s_.printer->print(doc, [this](const PrintTarget::Outcome& o) {
        switch (o.state) {
        case PrintTarget::Outcome::State::Cancelled:
            return;
        case PrintTarget::Outcome::State::Printed:
            // Log entries stay in Italian whatever the language, while the on-screen texts go
            // through tr.
            shell_.AddLogBook(QStringLiteral("Certificato stampato: ") + o.destination);
            shell_.ShowProgress(100, tr("Certificato stampato"), o.destination, 3);
            return;
        case PrintTarget::Outcome::State::Failed:
            shell_.AddLogBook(QStringLiteral("Stampa non riuscita: ") + o.destination + QStringLiteral(": ") +
                              o.error);
            s_.dialogs->message(tr("Stampa non riuscita su %1:\n%2").arg(o.destination, o.error),
                                Dialogs::Icon::Error);
            return;
        }
    });
}

void Certificate::showTitles() {
    const QStringList titles = certificate::chartTitles(bench_.app.TIPOLINGUA);
    const QColor text = bgr(bench_.colours.COLORETESTO);
    const std::array<QChartView*, 3> charts = {grafici_.Chart1, grafici_.Chart2, grafici_.Chart3};
    for (int i = 0; i < 3; ++i) {
        // Titles are indexed 0..2 directly, so chartTitles must return at least three entries.
        charts[size_t(i)]->chart()->setTitle(titles[i]);
        charts[size_t(i)]->chart()->setTitleBrush(text);
    }
    const QString save = tr("Salva immagine");
    for (QAction* a : {grafici_.SalvaImmagine1, grafici_.SalvaImmagine2, grafici_.SalvaImmagine3})
        a->setText(save);
}

void Certificate::Button1Click() {
    shell_.AddLogBook(QStringLiteral("Visualizza certificato"));
    pages_.PageControl1->setCurrentWidget(pages_.TabSheet7);
    showTitles();
    const certificate::ChartSeries s = certificate::chartSeries(misure_.GstoricoModel->packedRows(),
                                                                recordsheet::droneWeight(record_.displays()));
    // The defaults 0..1 give an empty history a valid time axis.
    double first = 0, last = 1;
    if (!s.empty()) {
        first = s.thrust.front().x();
        last = s.thrust.front().x();
        for (const QPointF& p : s.thrust) {
            first = std::min(first, p.x());
            last = std::max(last, p.x());
        }
        // A single point, or points all at one second, would give a zero-width axis: a lone point
        // at 5 s yields 5..6.
        if (last <= first) last = first + 1;
    }
    // The time scale spans the data only.
    for (QValueAxis* seconds : {grafici_.Chart1Seconds, grafici_.Chart2Seconds, grafici_.Chart3Seconds})
        seconds->setRange(first, last);
    show(grafici_.thrustSeries, grafici_.Chart1Thrust, s.thrust);
    show(grafici_.thrustIndexSeries, grafici_.Chart1Index, s.thrustIndex);
    show(grafici_.powerSeries, grafici_.Chart2Power, s.power);
    show(grafici_.specificPowerSeries, grafici_.Chart3Power, s.specificPower);
    if (s.skipped > 0)
        shell_.ShowProgress(100, tr("Righe non disegnate: %1").arg(s.skipped),
                            tr("secondi o valori che non sono numeri"), 3);
}

QChartView* Certificate::chartView(int chart) const {
    // Any number other than 1 or 2 selects chart 3.
    return chart == 1 ? grafici_.Chart1 : chart == 2 ? grafici_.Chart2 : grafici_.Chart3;
}

void Certificate::saveChartImage(int chart) {
    QChartView* view = chartView(chart);
    // Proposes <certificate name or "grafico">-<chart>.png in the certificate folder, for example
    // "prova-2.png" for chart 2.
    const QString proposed =
        QDir(record_.certificateFolder())
            .filePath(QStringLiteral("%1-%2.png")
                          .arg(bench_.form.NomeFileCertificato.isEmpty() ? QStringLiteral("grafico")
                                                                         : bench_.form.NomeFileCertificato)
                          .arg(chart));
    const auto path = s_.dialogs->saveFile(tr("Salva immagine"), proposed, QStringLiteral("PNG (*.png)"));
    // A cancelled dialog or an empty path saves nothing.
    if (!path || path->isEmpty()) return;
    if (!view->grab().save(*path, "PNG")) {
        s_.dialogs->message(tr("Impossibile salvare l'immagine in %1").arg(*path), Dialogs::Icon::Error);
        return;
    }
    shell_.ShowProgress(100, tr("Immagine salvata"), *path, 3);
}
