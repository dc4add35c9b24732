#pragma once
// Command line of skytorq-headsim.

#include <optional>
#include <QString>

#include "headsim/sim_frame_writer.h"
#include "headsim/sim_head.h"
#include "headsim/sim_model.h"

struct HeadsimOptions {
    QString port = QStringLiteral("COM1");
    QString linkFolder;
    double rate = 90;
    SimSettings model;
    SimIdentity identity;
    SimFaults faults;
    bool relayOn = false;
    bool demo = false;
    bool streamOff = false;
    double unplugAfter = 0; // s; 0: never
    double replugAfter = 0; // s after an unplug; 0: stay unplugged
    QString captureFile;
    double seconds = 10;
    bool verbose = false;
};

// The options, or an empty result with `error` set (the text to show, help included when asked).
std::optional<HeadsimOptions> parseHeadsimOptions(const QStringList& arguments, QString& error,
                                                  bool& helpShown);
