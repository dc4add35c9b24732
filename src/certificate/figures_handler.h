#pragma once
// The "Calcola" button: the drone and bench figures written into the window.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "shell/shell.h"

struct MainUi;
class StringGrid;

class Figures {
public:
    Figures(MainUi& ui, Bench& bench, Shell& shell, const Services& services)
        : ui_(ui), bench_(bench), shell_(shell), s_(services) {}

    std::function<void()> formChanged;       // the calculation rewrote fields of the form
    std::function<void()> displaysRewritten; // the live displays must be written again in full

    void BottoneCalcolaClick();

private:
    MainUi& ui_;
    Bench& bench_;
    Shell& shell_;
    Services s_;
};
