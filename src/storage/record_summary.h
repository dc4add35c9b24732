#pragma once
// The summary file of a test record (.skr): the customer code and a copy of the bench
// configuration (without the web-service password), then [Customer], [Drone] and [Certificate].
// Only the last three are read back.

#include <array>
#include <QString>

#include "bench/bench.h"
#include "common/ini_file.h"
#include "common/regional.h"

// The record's values that the window shows but other parts of the program write: the drone
// weight and payload, the test's date, time and length, the computed battery voltage and overall
// diameter, and the live, nominal and maximum columns of the measurement grid.
struct RecordDisplays {
    QString tpesodrone, tpayload, tmisdata, tmisora, Autonomia1, tvbattdrone, tdiamax;
    static constexpr int MeasureRows = 24;
    MeasureColumns measures; // [row 1..24][column 1..3 - 1]
};

// Which sections a read found; a missing section leaves its fields as they were.
struct SummaryRead {
    bool customer = false, drone = false, certificate = false;
    bool any() const { return customer || drone || certificate; }
};

namespace recordsummary {

void write(IniFile& ini, const Bench& bench, const RecordDisplays& shown, const QString& version,
           const Regional& regional);
SummaryRead read(const IniFile& ini, Bench& bench, RecordDisplays& shown);

// Empties every field a summary read sets (and the record's displays), so one record is never
// shown with another's values.
void clear(Bench& bench, RecordDisplays& shown);

} // namespace recordsummary
