#include "testrun/history.h"

#include <QFile>
#include <QHeaderView>
#include <QScrollBar>

#include "ui/main_ui.h"

void History::AddStorico(const QString& cause) {
    HistoryState& h = bench_.history;
    HistoryModel& model = *misure_.GstoricoModel;
    if (h.PUNTATORESTORICO >= uint32_t(HistoryModel::MaxDataRows)) {
        // Told once per full history; the test goes on without new rows.
        if (!fullTold_)
            s_.dialogs->message(tr("Tabella dati piena (%1 righe): le righe successive non sono registrate")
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
    if (journal_.active() && !journal_.append(static_cast<int>(r), model.packedRow(static_cast<int>(r))) &&
        !journalTold_) {
        // Told once: the test goes on, its rows are only in the window until saved.
        journalTold_ = true;
        s_.dialogs->message(tr("Giornale dello storico non scritto: %1").arg(journal_.error()),
                            Dialogs::Icon::Warning);
    }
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

void History::clearForTest() {
    clear();
    journalTold_ = false;
    if (!journal_.start(historyjournal::pathIn(bench_.app.CURRENTDIR))) {
        journalTold_ = true;
        s_.dialogs->message(tr("Giornale dello storico non creato: %1").arg(journal_.error()),
                            Dialogs::Icon::Warning);
    }
}

void History::dropJournal() {
    // Only a journal of this session: one found at start-up stays until the operator answers.
    if (!journal_.path().isEmpty()) journal_.discard();
}

bool History::offerRecovery() {
    const QString path = historyjournal::pathIn(bench_.app.CURRENTDIR);
    QFile file(path);
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) {
        s_.dialogs->message(tr("Giornale dello storico non leggibile: %1")
                                .arg(path + QStringLiteral(": ") + file.errorString()),
                            Dialogs::Icon::Warning);
        return false;
    }
    historyjournal::Journal j = historyjournal::read(file.readAll());
    file.close();
    if (!j.error.isEmpty()) {
        // Kept aside, never deleted: it may still be read by hand.
        const QString aside = path + QStringLiteral(".bad");
        QFile::remove(aside);
        QFile::rename(path, aside);
        s_.dialogs->message(
            tr("Giornale dello storico non riconosciuto (%1), messo da parte come %2").arg(j.error, aside),
            Dialogs::Icon::Warning);
        return false;
    }
    if (j.rows.empty()) {
        QFile::remove(path);
        return false;
    }
    const int rows = int(j.rows.size());
    QString text = tr("Recuperare il test interrotto?\n%1 righe di storico non salvate").arg(rows);
    if (j.damagedLines > 0) text += tr(" (%1 righe danneggiate saltate)").arg(j.damagedLines);
    if (!s_.dialogs->question(QStringLiteral("Skytorq"), text)) {
        QFile::remove(path);
        return false;
    }
    misure_.GstoricoModel->replaceRows(std::move(j.rows));
    bench_.history.PUNTATORESTORICO = uint32_t(rows);
    // The rows stay journaled until they are saved or the program ends cleanly.
    journalTold_ = false;
    journal_.resume(path);
    return true;
}
