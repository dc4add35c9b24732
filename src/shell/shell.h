#pragma once
// The shared facilities of the window: the log book, the wait panel and the technicians' view.

#include <QString>
#include <QStringList>

#include "bench/bench.h"
#include "common/log_book_file.h"
#include "common/services_set.h"

struct MainUi;

class Shell {
public:
    Shell(MainUi& ui, Bench& bench, const Services& services) : ui_(ui), bench_(bench), s_(services) {}

    void AddLogBook(const QString& text);
    void ShowProgress(int progress, const QString& text1, const QString& text2, int seconds);
    void PannelloAttesaClick();
    void Debug();
    void MenuItem10Click();

    // The log book file lives in the working folder. Loading shows its tail; saving appends the
    // lines of this run (the file is never rewritten); see common/log_book_file.h.
    void loadLogBook(const QString& path);
    LogBookWrite saveLogBook(const QString& path);

    // The bilingual message convention: Italian for language 0, English for 1.
    QString tr2(const QString& italian, const QString& english) const;

private:
    MainUi& ui_;
    Bench& bench_;
    Services s_;
    QStringList newLogLines_; // this run's lines, not yet in the file
    bool logUnreadAtStart_ = false;
};
