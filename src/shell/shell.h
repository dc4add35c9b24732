#pragma once
// The shared facilities of the window: the log book, the wait panel and the technicians' view.

#include <functional>
#include <QString>
#include <QStringList>

#include "bench/bench.h"
#include "common/log_book_file.h"
#include "common/services_set.h"

struct MenuUi;
struct OverlaysUi;
struct PagesUi;
struct AdcPageUi;
struct TextPagesUi;

class Shell {
public:
    Shell(MenuUi& menus, OverlaysUi& overlays, PagesUi& pages, AdcPageUi& adc, TextPagesUi& textPages,
          Bench& bench, const Services& services)
        : menus_(menus), overlays_(overlays), pages_(pages), adc_(adc), textPages_(textPages), bench_(bench),
          s_(services) {}

    void AddLogBook(const QString& text);
    // A message on the wait panel for `seconds` (0: a step that stays until the next one; at 100 the
    // panel goes when the time is over). `then`, when given, runs after that time.
    void ShowProgress(int progress, const QString& text1, const QString& text2, int seconds,
                      std::function<void()> then = {});
    // A click hides the wait panel.
    void PannelloAttesaClick();
    // Show or hide the technicians' controls and pages.
    void Debug();
    // Switch the technicians' view.
    void MenuItem10Click();

    // The log book file lives in the working folder. Loading shows its tail; saving appends the
    // lines of this run (the file is never rewritten); see common/log_book_file.h.
    void loadLogBook(const QString& path);
    LogBookWrite saveLogBook(const QString& path);

private:
    MenuUi& menus_;
    OverlaysUi& overlays_;
    PagesUi& pages_;
    AdcPageUi& adc_;
    TextPagesUi& textPages_;
    Bench& bench_;
    Services s_;
    int messages_ = 0;
    QStringList newLogLines_; // this run's lines, not yet in the file
    bool logUnreadAtStart_ = false;
};
