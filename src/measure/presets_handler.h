#pragma once
// The geometry lists of the settings page: a choice of the operator fills the fields of its
// preset and is remembered; the program's own reselections (configuration load, "Conferma",
// language) happen with the lists' signals blocked, so they never overwrite stored fields.

#include <functional>
#include <QCoreApplication>
#include <QStringList>

#include "bench/bench.h"
#include "common/services_set.h"

struct SettingsPageUi;
struct AdcPageUi;

class GeometryPresets {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    GeometryPresets(SettingsPageUi& settings, AdcPageUi& adc, Bench& bench, const Services& services)
        : settings_(settings), adc_(adc), bench_(bench), s_(services) {}

    std::function<void()> formChanged;

    // Once the controls exist: the operator's choices and edits reach the handlers below.
    void attach();

    // A list chosen by the operator (its `activated`), remembered and, with a preset, applied.
    void TipoBaseChange(int index);
    void TipoMollaChange(int index);
    void TipoCatenaChange(int index);
    void TipoTestaChange(int index);
    // The head weight typed by the operator; a text that is not a number yet changes nothing.
    void pesotestaChange(const QString& text);

    // The base fields that "Base 3 metro" leaves to the operator, still not entered.
    QStringList toEnter() const { return toEnter_; }
    // The language changed: the marks' hints say it in the one installed now.
    void languageChanged() {
        if (!toEnter_.isEmpty()) markToEnter(toEnter_);
    }

private:
    void markToEnter(const QStringList& names);

    SettingsPageUi& settings_;
    AdcPageUi& adc_;
    Bench& bench_;
    Services s_;
    QStringList toEnter_;
};
