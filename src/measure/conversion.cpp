/*
 * Turns one frame of averaged channel counts into the LiveSet quantities through the calibration
 * constants, and every float-to-integer narrowing goes through truncInt. The level average keeps
 * its state in live (XG, YG, ZG, levelAveraged), so the same LiveSet must come back each cycle.
 */
#include "measure/conversion.h"

#include <cmath>
#include <limits>

#include "common/averaging.h"

namespace measure {

int64_t truncInt(double v) {
    if (std::isnan(v)) return 0;
    // 2^63 − 1 has no exact double and the literal rounds to 2^63, so any value the cast could not
    // hold saturates instead.
    if (v >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (v <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

void convertChannels(const std::array<double, 26>& MISURE, int32_t FILTER, const Constants& k, Zeroing& z,
                     LiveSet& live, bool F4en) {
    // Inertial channels: the counts are whole numbers, narrowed as the head's 32-bit words are.
    for (int i = 0; i < 6; ++i)
        live.GY85[i] =
            static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(truncInt(MISURE[6 + i]))));
    // GY85R indices 6..9 take channels 12..15, and its first six entries are not written here.
    for (int i = 6; i < 10; ++i)
        live.GY85R[i] = MISURE[6 + i];

    live.TENSIONEBANCO = MISURE[17];
    live.CORRENTEBANCO = MISURE[18];
    live.TENSIONEDRONE = k.MTENSIONE * MISURE[19];
    live.NCORRENTE = MISURE[20];
    live.PRESSIONEARIA = static_cast<uint32_t>(static_cast<uint64_t>(truncInt(MISURE[16])));

    // Only the low byte is kept: 257 reads 1.
    live.STATO = static_cast<uint8_t>(static_cast<uint64_t>(truncInt(MISURE[22])) & 0xFFu);

    live.CORRENTE = (live.NCORRENTE - k.OFFSETCORRENTE) * k.MCORRENTE;
    // CORRENTE 20000 and TENSIONEDRONE 25000 give POTENZA 500.
    live.POTENZA = live.CORRENTE * live.TENSIONEDRONE / 1000000;

    // Losses only mean something under load; at 30 W or less they read 0.
    if (live.POTENZA > 30) {
        live.PERDITETESTAV = live.CORRENTE * k.RESTESTA / 1000000;
        live.PERDITETESTAW = live.CORRENTE * live.PERDITETESTAV / 1000;
        // The power test above also keeps this division away from zero.
        live.PERDITETESTAP = live.PERDITETESTAW * 100 / live.POTENZA;
        live.PERDITECAVI = live.CORRENTE * k.RESCAVI * live.CORRENTE / 1000000;
        live.PERDITECONNETTORI = live.CORRENTE * k.RESCONN * live.CORRENTE / 1000000;
    } else {
        live.PERDITETESTAV = 0;
        live.PERDITETESTAW = 0;
        live.PERDITETESTAP = 0;
        live.PERDITECAVI = 0;
        live.PERDITECONNETTORI = 0;
    }

    // A second average on top of the channel filter steadies the level reading.
    // It starts from the first reading, not from zero.
    const double f = live.levelAveraged ? averagingLength(FILTER) : 1;
    // With f = 4, XG 100 and a new count of 200 give (3·100 + 200) / 4 = 125.
    live.XG = ((f - 1) * live.XG + live.GY85[0]) / f;
    live.YG = ((f - 1) * live.YG + live.GY85[1]) / f;
    live.ZG = ((f - 1) * live.ZG + live.GY85[2]) / f;
    live.levelAveraged = true;

    // trunc rounds toward zero: 10 counts from the offset give 5, and −10 give −5.
    live.BECCHEGGIO = std::trunc((live.YG - k.YYGOFFSET) * 0.5173);
    live.ROLLIO = std::trunc((live.XG - k.XXGOFFSET) * 0.5173);

    live.F1 = (MISURE[3] - k.OFFSTRAIN1) * k.MSTRAIN1;
    live.F2 = (MISURE[4] - k.OFFSTRAIN2) * k.MSTRAIN2;
    live.F3 = (MISURE[5] - k.OFFSTRAIN3) * k.MSTRAIN3;
    if (F4en) {
        live.F4 = (MISURE[2] - k.N0F4) * k.MF4;
    } else {
        live.F4 = 0;
        z.OFFSETF4 = 0;
    }
}

} // namespace measure
