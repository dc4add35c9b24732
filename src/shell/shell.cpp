/*
 * Serves the main window's shared parts. Log-book lines get a timestamp, wait in newLogLines_
 * until a successful save, and are shown in the memo. Wait-panel messages schedule their own end
 * through the delay service. The technicians' view shows or hides debug controls and pages from a
 * menu check mark.
 */
#include "shell/shell.h"

#include "common/log_line.h"
#include "ui/main_ui.h"

void Shell::AddLogBook(const QString& text) {
    const QString line = logLine(s_.clock->now(), s_.clock->regional(), text);
    // The line is kept in the pending list as well as the memo, so a later loadLogBook still shows
    // it after the file's tail.
    newLogLines_.append(line);
    textPages_.MemoLogbook->appendPlainText(line);
}

void Shell::ShowProgress(int progress, const QString& text1, const QString& text2, int seconds,
                         std::function<void()> then) {
    Panel* panel = overlays_.PannelloAttesa;
    panel->setCaption(text1);
    overlays_.Panel6->setCaption(text2);
    overlays_.fitWaitPanel();
    panel->raise();
    panel->show();
    overlays_.ProgressPannelloAttesa->setValue(progress);
    // The message stays up for its time while the program goes on; a newer message owns the panel.
    const int message = ++messages_;
    auto finish = [this, message, progress, then = std::move(then)] {
        if (progress == 100 && message == messages_) overlays_.PannelloAttesa->hide();
        if (then) then();
    };
    // With 0 seconds, finish runs at once: at 100 the panel hides immediately and then runs.
    if (seconds > 0)
        s_.delay->after(seconds * 1000, std::move(finish));
    else
        finish();
}

void Shell::PannelloAttesaClick() {
    overlays_.PannelloAttesa->hide();
}

void Shell::Debug() {
    const bool on = menus_.MenuItem10->isChecked();
    adc_.link1->setVisible(on);
    adc_.LLINK->setVisible(on);
    menus_.MenuItem40->menuAction()->setVisible(on);
    for (QWidget* page :
         {pages_.TabSheet2, pages_.TabSheet9, pages_.TabSheet3, pages_.TabSheet1, pages_.text1})
        pages_.setPageVisible(page, on);
}

void Shell::MenuItem10Click() {
    // The action toggles its own check mark when the user picks it; Debug reads it.
    Debug();
}

void Shell::loadLogBook(const QString& path) {
    const LogBookTail tail = readLogBookTail(path);
    logUnreadAtStart_ = tail.unreadable;
    textPages_.MemoLogbook->setMaximumBlockCount(kLogBookWindowLines);
    // The file's tail comes first, then this run's lines. The memo drops the oldest blocks beyond
    // kLogBookWindowLines.
    textPages_.MemoLogbook->setPlainText((tail.lines + newLogLines_).join(QLatin1Char('\n')));
}

LogBookWrite Shell::saveLogBook(const QString& path) {
    LogBookWrite written = appendLogBook(path, newLogLines_, logUnreadAtStart_);
    // Lines are cleared only after a successful write, so a failed save keeps them for the next
    // attempt.
    if (written) newLogLines_.clear();
    return written;
}
