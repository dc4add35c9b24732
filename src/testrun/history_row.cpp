/*
 * Turns the live measurements into the 12 display texts of a history row, in the column order of
 * the model's titles, and stores the values that later change checks compare with.
 */
#include "testrun/history_row.h"

#include "common/conversions.h"

QStringList historyRow(const QDateTime& now, const Regional& regional, uint32_t T,
                       const measure::LiveSet& live, const measure::Forces& forces, const QString& cause) {
    const auto fx = [&](double v, int d) { return fixed(v, d, regional); };
    // Voltage and current are divided by 1000 and their product by 1000000: 12000 and 5000 show as
    // 12.0, 5.0 and 60.0 in the regional format.
    return {now.time().toString(regional.shortTime),
            QString::number(T),
            fx(live.VFORZA, 0),
            fx(forces.VFORZAX, 0),
            fx(forces.VFORZAY, 0),
            fx(live.TENSIONEDRONE / 1000, 1),
            fx(live.CORRENTE / 1000, 1),
            fx(live.TENSIONEDRONE * live.CORRENTE / 1000000, 1),
            fx(live.POTENZASPECIFICA, 0),
            fx(live.INDICESK, 2),
            fx(live.PERDITEELETTRICHETOTALI, 0),
            cause};
}

void recordLastRow(HistoryState& h, uint32_t T, const measure::LiveSet& live, const measure::Forces& forces) {
    h.LASTREC[0] = live.VFORZA;
    h.LASTREC[1] = forces.VFORZAX;
    h.LASTREC[2] = forces.VFORZAY;
    h.LASTREC[3] = live.TENSIONEDRONE;
    h.LASTREC[4] = live.CORRENTE;
    h.LASTREC[5] = T;
}
