#pragma once
// The parameter words stored in the head: reading them, writing them back with the checksum, and
// loading the calibration fields into the constants the measurement uses.

#include <functional>

#include "bench/bench.h"
#include "common/services_set.h"
#include "headlink/head_link.h"
#include "shell/shell.h"

struct SettingsPageUi;
struct LinkPageUi;
struct TextPagesUi;

class HeadStorage {
public:
    HeadStorage(SettingsPageUi& settings, LinkPageUi& linkPage, TextPagesUi& textPages, Bench& bench,
                Shell& shell, HeadLink& link, const Services& services)
        : settings_(settings), linkPage_(linkPage), textPages_(textPages), bench_(bench), shell_(shell),
          link_(link), s_(services) {}

    // The parameter image must be built anew from the form (the drone calculation does it).
    // False when a field stopped it: then nothing is written.
    std::function<bool()> parameterImageNeeded;

    // The calibration fields of the form into the constants the measurement uses.
    void TestaParametriMisure();
    // Ask the head for its parameter words.
    void LeggiTestaClick();
    // Write the parameter image into the head, with its checksum.
    void ScriviTestaClick();
    // "Conferma": recalculate and return the type lists to their stored entries.
    void KConfirmClick();

private:
    SettingsPageUi& settings_;
    LinkPageUi& linkPage_;
    TextPagesUi& textPages_;
    Bench& bench_;
    Shell& shell_;
    HeadLink& link_;
    Services s_;
};
