#include "shell/shell.h"

#include "common/log_line.h"
#include "ui/main_ui.h"

void Shell::AddLogBook(const QString& text) {
    const QString line = logLine(s_.clock->now(), s_.clock->regional(), text);
    newLogLines_.append(line);
    ui_.MemoLogbook->appendPlainText(line);
}

void Shell::ShowProgress(int progress, const QString& text1, const QString& text2, int seconds) {
    Panel* panel = ui_.PannelloAttesa;
    panel->setCaption(text1);
    ui_.Panel6->setCaption(text2);
    panel->raise();
    panel->show();
    // The texts must be on screen before the pause blocks the window.
    panel->repaint();
    if (seconds > 0) s_.delay->wait(seconds * 1000);
    ui_.ProgressPannelloAttesa->setValue(progress);
    if (progress == 100) panel->hide();
}

void Shell::PannelloAttesaClick() {
    ui_.PannelloAttesa->hide();
}

void Shell::Debug() {
    const bool on = ui_.MenuItem10->isChecked();
    ui_.link1->setVisible(on);
    ui_.LLINK->setVisible(on);
    ui_.MenuItem40->menuAction()->setVisible(on);
    for (QWidget* page : {ui_.TabSheet2, ui_.TabSheet9, ui_.TabSheet3, ui_.TabSheet1, ui_.text1})
        ui_.setPageVisible(page, on);
}

void Shell::MenuItem10Click() {
    // The action toggles its own check mark when the user picks it; Debug reads it.
    Debug();
}

void Shell::loadLogBook(const QString& path) {
    const LogBookTail tail = readLogBookTail(path);
    logUnreadAtStart_ = tail.unreadable;
    ui_.MemoLogbook->setMaximumBlockCount(kLogBookWindowLines);
    ui_.MemoLogbook->setPlainText((tail.lines + newLogLines_).join(QLatin1Char('\n')));
}

LogBookWrite Shell::saveLogBook(const QString& path) {
    LogBookWrite written = appendLogBook(path, newLogLines_, logUnreadAtStart_);
    if (written) newLogLines_.clear();
    return written;
}

QString Shell::tr2(const QString& italian, const QString& english) const {
    return bench_.app.TIPOLINGUA == 1 ? english : italian;
}
