#pragma once
// The "Calcola" button: the drone and bench figures written into the window.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct LeftColumnUi;
struct MiddleColumnUi;
struct DatiPageUi;
struct MisurePageUi;
struct SettingsPageUi;
struct AdcPageUi;
struct LinkPageUi;
struct WindowFrameUi;
class StringGrid;

class Figures {
public:
    Figures(LeftColumnUi& left, MiddleColumnUi& middle, DatiPageUi& dati, MisurePageUi& misure,
            SettingsPageUi& settings, AdcPageUi& adc, LinkPageUi& linkPage, WindowFrameUi& frame,
            Bench& bench, Shell& shell, const Services& services)
        : left_(left), middle_(middle), dati_(dati), misure_(misure), settings_(settings), adc_(adc),
          linkPage_(linkPage), frame_(frame), bench_(bench), shell_(shell), s_(services) {}

    std::function<void()> formChanged;       // the calculation rewrote fields of the form
    std::function<QStringList()> badNumbers; // the fields that are not numbers, by their captions
    std::function<void()> displaysRewritten; // the live displays must be written again in full

    // The drone calculation; false when a field stopped it (it was reported).
    bool BottoneCalcolaClick();

private:
    LeftColumnUi& left_;
    MiddleColumnUi& middle_;
    DatiPageUi& dati_;
    MisurePageUi& misure_;
    SettingsPageUi& settings_;
    AdcPageUi& adc_;
    LinkPageUi& linkPage_;
    WindowFrameUi& frame_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
};
