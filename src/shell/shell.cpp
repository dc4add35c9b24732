#include "shell/shell.h"

#include "common/log_line.h"
#include "common/text_file.h"
#include "ui/main_ui.h"

void Shell::AddLogBook(const QString& text) {
    ui_.MemoLogbook->appendPlainText(logLine(s_.clock->now(), s_.clock->regional(), text));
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
    const auto lines = readTextLines(path);
    ui_.MemoLogbook->setPlainText(lines ? lines->join(QLatin1Char('\n')) : QString());
}

bool Shell::saveLogBook(const QString& path) const {
    const QString text = ui_.MemoLogbook->toPlainText();
    return static_cast<bool>(
        writeTextLines(path, text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'))));
}

QString Shell::tr2(const QString& italian, const QString& english) const {
    return bench_.app.TIPOLINGUA == 1 ? english : italian;
}
