#pragma once
// Names and values of the measurement state for the replay tool: the settings a cycle reads
// (printed once before the header) and the live set (one column each, after the channels).

#include <array>
#include <QString>
#include <utility>
#include <vector>

#include "measure/measure_state.h"

namespace measure {

constexpr int kLiveColumnCount = 38;
// TENSIONEBANCO ... VCARICO, the order of the replay columns.
extern const std::array<const char*, kLiveColumnCount> kLiveColumns;
std::array<double, kLiveColumnCount> liveColumns(const MeasureState& s);

// Every constant, zero, limit and field setting a cycle reads, as NAME and value text.
std::vector<std::pair<QString, QString>> cycleSettings(const MeasureState& s, int32_t FILTER);

// A number as the replay writes it: shortest text that reads back to the same double, with ".".
QString replayNumber(double v);

} // namespace measure
