#include "testrun/history.h"

#include <QHeaderView>
#include <QScrollBar>

#include "ui/main_ui.h"

void History::AddStorico(const QString& cause) {
    HistoryState& h = bench_.history;
    HistoryModel& model = *misure_.GstoricoModel;
    if (h.PUNTATORESTORICO >= uint32_t(HistoryModel::MaxDataRows)) {
        // Told once per full history; the test goes on without new rows.
        if (!fullTold_)
            s_.dialogs->message(
                bench_.app.TIPOLINGUA == 0
                    ? QStringLiteral("Tabella dati piena (%1 righe): le righe successive non sono registrate")
                          .arg(HistoryModel::MaxDataRows)
                    : QStringLiteral("Data table full (%1 rows): later rows are not recorded")
                          .arg(HistoryModel::MaxDataRows),
                Dialogs::Icon::Warning);
        fullTold_ = true;
        return;
    }
    fullTold_ = false;
    const uint32_t r = ++h.PUNTATORESTORICO;
    // Rows below the pointer (left by a loaded table) are dropped, as the grid's row count says.
    model.setGridRowCount(static_cast<int>(r) + 1);
    const measure::MeasureState& m = bench_.measure;
    model.setRowTexts(static_cast<int>(r), historyRow(s_.clock->now(), s_.clock->regional(), bench_.test.T,
                                                      m.live, m.forces, cause));
    recordLastRow(h, bench_.test.T, m.live, m.forces);
    // While a test runs the newest row stays in view, unless the operator scrolled up to read.
    if (bench_.testActive()) {
        QScrollBar* bar = misure_.Gstorico->verticalScrollBar();
        if (bar->value() >= bar->maximum() - 2 * misure_.Gstorico->verticalHeader()->defaultSectionSize())
            misure_.Gstorico->scrollToBottom();
    }
}

void History::cancellariga1() {
    const QModelIndex current = misure_.Gstorico->currentIndex();
    if (!current.isValid()) return;
    const int gridRow = current.row() + 1; // the view shows data rows; grid row 0 holds the titles
    if (!misure_.GstoricoModel->removeGridRow(gridRow)) return;
    HistoryState& h = bench_.history;
    if (h.PUNTATORESTORICO > 0) --h.PUNTATORESTORICO;
}

void History::RumoreChange() {
    middle_.SKMEASURES->setCell(2, 24, misure_.Rumore->text());
}

void History::Rumore1Change() {
    middle_.SKMEASURES->setCell(3, 24, misure_.Rumore1->text());
}

void History::clear() {
    bench_.history.PUNTATORESTORICO = 0;
    misure_.GstoricoModel->setGridRowCount(1);
}
