#pragma once
// The bench configuration in the window: read at start and from the File menu, written at exit,
// after a test save and under another name. The file's values live in the program's state
// (storage/bench_config.h); this handler shows them and reports what went wrong.

#include <functional>
#include <QCoreApplication>
#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"

struct AdcPageUi;
struct CalibrazionePageUi;
struct MiddleColumnUi;
struct PagesUi;
struct SettingsPageUi;
class Shell;

class ConfigHandler {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    ConfigHandler(MiddleColumnUi& middle, PagesUi& pages, SettingsPageUi& settings, AdcPageUi& adc,
                  CalibrazionePageUi& calibration, Bench& bench, Shell& shell, const Services& services)
        : middle_(middle), pages_(pages), settings_(settings), adc_(adc), calibration_(calibration),
          bench_(bench), shell_(shell), s_(services) {}

    // The version text written into every configuration.
    QString version;
    // The form changed: show it and pass it to the live cycle.
    std::function<void()> formChanged;

    // Reads a configuration (a bare name lies in the working folder, found whatever its letter
    // case). At start (`startFile`) the name found is the one the exit writes back.
    void LeggiDati(const QString& name, bool startFile = false);
    // Writes the configuration: 0 when saved, -1 when not (the operator was told why).
    int SalvaDati(const QString& name);
    // "Salva config": under a name the operator types.
    void MenuItem13Click();
    // "Leggi config": a file the operator picks.
    void MenuItem18Click();

    // The state's settings into the controls that FormView does not hold.
    void show();
    // The path a name means: a bare name in the working folder; the start file by the name found.
    QString pathOf(const QString& name) const;

private:
    MiddleColumnUi& middle_;
    PagesUi& pages_;
    SettingsPageUi& settings_;
    AdcPageUi& adc_;
    CalibrazionePageUi& calibration_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
};
