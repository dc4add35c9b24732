#pragma once
// From averaged channel counts to engineering quantities: the first half of a conversion cycle.

#include <array>
#include <cstdint>

#include "measure/measure_state.h"

namespace measure {

// Whole part toward zero as a 64-bit integer. Not-a-number reads 0 and values beyond the range
// stop at its ends, so no channel value can make a conversion undefined.
int64_t truncInt(double v);

// Inertial channels, supply values, state byte, current and power, losses, second accelerometer
// average, pitch and roll and the four cell forces, in this order. With the lower cell off, its
// force and its zero are 0.
void convertChannels(const std::array<double, 26>& MISURE, int32_t FILTER, const Constants& k, Zeroing& z,
                     LiveSet& live, bool F4en);

// Total electrical losses, after force resolution.
inline void totalLosses(LiveSet& live) {
    live.PERDITEELETTRICHETOTALI = live.PERDITECAVI + live.PERDITECONNETTORI + live.PERDITECENTRALINA;
}

// Air temperature as shown: Celsius with the MKS units (index 0), Fahrenheit otherwise.
inline double displayedTemperature(const LiveSet& live, int UM) {
    return UM == 0 ? live.GY85R[9] : live.GY85R[9] * 1.8 + 32;
}

// Bit 0 of the state byte: the drone relay is on.
inline bool relayOn(const LiveSet& live) {
    return (live.STATO & 1u) != 0;
}

} // namespace measure
