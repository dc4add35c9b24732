#pragma once
// FILTER, the length of the program's running averages (the channels and the level reading).

#include <cstdint>

// The length every average uses: at least 1. A length of 0 divides by zero and a negative one
// makes the average swing further from the readings at every frame, until it becomes NaN.
inline int32_t averagingLength(int32_t FILTER) {
    return FILTER < 1 ? 1 : FILTER;
}
