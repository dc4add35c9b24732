#pragma once
// The parameter words stored in the head: reading them, writing them back with the checksum, and
// loading the calibration fields into the constants the measurement uses.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "headlink/head_link.h"
#include "shell/shell.h"

struct MainUi;

class HeadStorage {
public:
    HeadStorage(MainUi& ui, Bench& bench, Shell& shell, HeadLink& link, const Services& services)
        : ui_(ui), bench_(bench), shell_(shell), link_(link), s_(services) {}

    std::function<void()> BottoneCalcolaClick; // the drone calculation, which rebuilds the image

    void TestaParametriMisure();
    void LeggiTestaClick();
    void ScriviTestaClick();
    void KConfirmClick();

private:
    MainUi& ui_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    Services s_;
};
