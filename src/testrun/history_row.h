#pragma once
// One row of the measurement history, and the record of the last row that change detection
// compares the live values with.

#include <array>
#include <cstdint>
#include <QDateTime>
#include <QStringList>

#include "common/regional.h"
#include "measure/measure_state.h"

struct HistoryState {
    uint32_t PUNTATORESTORICO = 0;    // data rows; a long test keeps counting past 65535
    std::array<double, 13> LASTREC{}; // VFORZA, VFORZAX, VFORZAY, TENSIONEDRONE, CORRENTE, T
};

// The 12 cells of a history row taken now.
QStringList historyRow(const QDateTime& now, const Regional& regional, uint32_t T,
                       const measure::LiveSet& live, const measure::Forces& forces, const QString& cause);

// LASTREC after a row was written.
void recordLastRow(HistoryState& h, uint32_t T, const measure::LiveSet& live, const measure::Forces& forces);
