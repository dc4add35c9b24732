#pragma once
// Averaged channels and the bench calibration for the benchmarks, shared so that every figure is measured on
// the same bench.

#include <array>
#include <random>
#include <vector>

#include "measure/measure_state.h"

// Averaged channels that wander the way a live bench does.
inline std::vector<std::array<double, 26>> channelSequence(int n) {
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0, 1);
    std::vector<std::array<double, 26>> out(static_cast<size_t>(n));
    for (auto& m : out) {
        m = {};
        m[2] = 2100 + 20 * noise(rng);
        for (int i = 3; i <= 5; ++i)
            m[i] = 18000 + 40 * noise(rng);
        m[6] = 3 + noise(rng);
        m[7] = -2 + noise(rng);
        m[8] = 256 + noise(rng);
        m[15] = 24.5 + 0.05 * noise(rng);
        m[16] = 1013.2;
        m[17] = 12500 + 5 * noise(rng);
        m[18] = 350 + noise(rng);
        m[19] = 14800 + 10 * noise(rng);
        m[20] = 1900 + 15 * noise(rng);
        m[22] = 1;
    }
    return out;
}

// The calibration and zeros of the bench these channels come from.
inline void calibrateBench(measure::MeasureState& s) {
    measure::Constants& k = s.constants;
    k.MTENSIONE = 1.083;
    k.OFFSETCORRENTE = -18;
    k.MCORRENTE = 15.601;
    k.OFFSTRAIN1 = k.OFFSTRAIN2 = k.OFFSTRAIN3 = 8000;
    k.MSTRAIN1 = 0.101;
    k.MSTRAIN2 = 0.099;
    k.MSTRAIN3 = 0.1;
    k.N0F4 = 100;
    k.MF4 = 0.5;
    k.RESTESTA = 5.21;
    k.RESCAVI = 0.0045;
    k.RESCONN = 0.001;
    k.ATTTESTA = 0.98;
    k.MAXFORZACELLE = 10000;
    s.zeroing = {1000, 1000, 1000, 200, 2800, 1920, 4000, 0};
}
