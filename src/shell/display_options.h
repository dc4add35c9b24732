#pragma once
// How the main window looks, without touching a measurement: tool tips, the colour scheme, the
// three layouts (F6) and the example screen ("Esempio") that shows the program without a head.

#include <array>
#include <functional>
#include <optional>
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct MainUi;
class QMainWindow;

class DisplayOptions : public QObject {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    DisplayOptions(MainUi& ui, QMainWindow* window, Bench& bench, Shell& shell, const Services& services);

    // The colour scheme changed: put it on the controls.
    std::function<void()> schemeChanged;
    // The form changed: show it.
    std::function<void()> formChanged;
    // The live displays were written over: rewrite them from the state.
    std::function<void()> displaysRewritten;

    // "Hint": tool tips on or off.
    void MenuItem34Click();
    // The colour items, in the order of the menu: text, editable fields, read-only fields,
    // descriptions, background. Cancelling changes nothing.
    void chooseColour(int which);
    // F6: full window, pages only, live values only, and round again.
    void VistaRidottaClick();
    // Maximized, and as large as the screen where no window manager makes it so.
    static void maximize(QWidget* window);
    // "Esempio": the example screen on; off puts back everything it replaced.
    void MenuItem8Click();
    bool exampleShown() const { return saved_.has_value(); }
    // An operation that must not use the example's data: refused with a message while it shows.
    bool refusedByExample();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Saved {
        figures::Form form;
        QString title, autonomy, weight;
        QStringList status, measures, states;
    };
    void showExample();
    void hideExample();

    MainUi& ui_;
    QMainWindow* window_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
    bool hints_ = true;
    std::optional<Saved> saved_;
};
