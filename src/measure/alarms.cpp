/*
 * Turns one cycle of head readings into alarms, events and grid colours. ShowMeasureError
 * classifies the load-cell forces, and alarmMessage gives the text for its code. ControlloValori
 * compares live values with the limits and with the last history row, and recolours six grid rows
 * through ColoreRiga. It updates derived values and running maxima, and returns beeps, the event
 * and whether any colour changed. Wherever several conditions match, the one checked last sets the
 * event or code.
 */
#include "measure/alarms.h"

#include <cmath>
#include <QCoreApplication>

#include "measure/grid_colours.h"

namespace measure {

// Checks run thrust, then head, then overload, and each one overwrites the code. With F1 below the
// minimum and F2 above FMAX, cells 0 and 1 are shown, only cell 1 is marked as overloaded, and the
// code is CellOverload.
CellAlarm ShowMeasureError(double F1, double F2, double F3, double F4, double FMAX, bool F4en) {
    CellAlarm a;
    const double F[4] = {F1, F2, F3, F4};
    // Only the first three cells count toward ThrustTooHigh. The fourth is tested on its own
    // below, and only when F4en is set.
    for (int i = 0; i < 3; ++i) {
        if (F[i] < kMinCellForce) {
            a.shown[i] = true;
            a.code = CellAlarm::ThrustTooHigh;
        }
    }
    // The lower cell without preload means the head itself is lifted.
    if (F4en && F4 < kMinCellForce) {
        a.shown[3] = true;
        a.code = CellAlarm::HeadOverload;
    }
    for (int i = 0; i < 4; ++i) {
        if (F[i] > FMAX) {
            a.shown[i] = true;
            a.overload[i] = true;
            a.code = CellAlarm::CellOverload;
        }
    }
    return a;
}

QString alarmTitle() {
    // QT_TRANSLATE_NOOP only marks the text for extraction under the context "Skytorq". The string
    // returned here is the source text itself.
    return QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Allarme"));
}

QString alarmMessage(int code) {
    switch (code) {
    case CellAlarm::HeadOverload:
        return QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sovraccarico testa di misura"));
    case CellAlarm::ThrustTooHigh:
        return QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spinta troppo elevata"));
    case CellAlarm::CellOverload:
        return QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sovraccarico cella di carico"));
    default:
        // An unknown code, or one meaning no alarm, gives an empty message.
        return {};
    }
}

QString eventName(Event e) {
    switch (e) {
    case Event::Dforza:
        return QStringLiteral("Dforza");
    case Event::DforzaX:
        return QStringLiteral("DforzaX");
    case Event::DforzaY:
        return QStringLiteral("DforzaY");
    case Event::Dtensione:
        return QStringLiteral("Dtensione");
    case Event::Dcorrente:
        return QStringLiteral("Dcorrente");
    case Event::DTempo:
        return QStringLiteral("DTempo");
    case Event::IMax:
        return QStringLiteral("I max");
    case Event::SpintaMax:
        return QStringLiteral("Spinta max");
    case Event::Hovering:
        return QStringLiteral("Hovering");
    default:
        return {};
    }
}

MonitorResult ControlloValori(LiveSet& live, Zeroing& z, const Forces& f, const Limits& lim,
                              const TestView& test, bool Bipenable, CellColours& colours,
                              uint32_t COLORETESTO) {
    MonitorResult r;
    // A row may pass through several states within one cycle; only where it ends counts.
    constexpr int kRows[] = {1, 2, 18, 19, 22, 23};
    // Columns 0 to 3 keep the text colours and columns 4 to 7 the backgrounds of the same four
    // cells, for the comparison at the end.
    std::array<std::array<uint32_t, 8>, 6> before;
    for (int i = 0; i < 6; ++i)
        for (int col = 0; col <= 3; ++col) {
            before[i][col] = colours.COLORETESTOCELLA[col][kRows[i]];
            before[i][4 + col] = colours.COLORESFONDOCELLA[col][kRows[i]];
        }
    auto row = [&](int gridRow, uint8_t state) {
        ColoreRiga(colours, gridRow, state, test.active, COLORETESTO);
    };
    auto beep = [&](int hz, int ms) {
        if (Bipenable) r.beep(hz, ms);
    };
    const auto& last = test.LASTREC;

    // Step events against the last history row; a later one names the row.
    if (std::fabs(live.VFORZA - last[0]) > lim.DELTAFORZA) r.event = Event::Dforza;
    if (std::fabs(f.VFORZAX - last[1]) > lim.DELTAFORZAX) r.event = Event::DforzaX;
    if (std::fabs(f.VFORZAY - last[2]) > lim.DELTAFORZAY) r.event = Event::DforzaY;
    if (std::fabs(live.TENSIONEDRONE - last[3]) > lim.DELTATENSIONE) r.event = Event::Dtensione;
    if (std::fabs(live.CORRENTE - last[4]) > lim.DELTACORRENTE) r.event = Event::Dcorrente;
    // Time triggers at equality, unlike the other steps, which need to exceed their delta.
    if (test.T - last[5] >= lim.DELTATEMPO) r.event = Event::DTempo;

    if (std::fabs(f.VFORZAX) < lim.AFORZAX) {
        row(18, 0);
    } else {
        row(18, 1);
        beep(1000, 30);
    }
    if (std::fabs(f.VFORZAY) < lim.AFORZAY) {
        row(19, 0);
    } else {
        row(19, 1);
        beep(1000, 30);
    }
    // Current is compared without an absolute value, unlike the two horizontal forces above.
    if (live.CORRENTE < lim.ACORRENTE) {
        row(2, 0);
    } else {
        beep(1000, 30);
        row(2, 1);
    }

    // Voltage and vertical-force limits of 0 are switched off.
    row(1, 0);
    if (lim.ATENSIONEMAX > 0 && live.TENSIONEDRONE > lim.ATENSIONEMAX) {
        beep(2000, 300);
        row(1, 1);
    } else if (lim.ATENSIONEMIN > 0 && live.TENSIONEDRONE < lim.ATENSIONEMIN) {
        beep(2000, 300);
        row(1, 1);
    }

    row(23, 0);
    // The sign of the vertical force picks the base state, and the limits can then override it.
    // With AFORZAZMAX 50 and VFORZA -60, row 22 gets state 4 and row 23 gets state 1.
    row(22, live.VFORZA > 0 ? 2 : 4);
    if (lim.AFORZAZMAX > 0 && live.VFORZA < -lim.AFORZAZMAX) {
        beep(1000, 30);
        row(23, 1);
    }
    if (lim.AFORZAZMIN > 0 && live.VFORZA > lim.AFORZAZMIN) {
        beep(1000, 30);
        row(22, 1);
    }

    // Second rule for specific power and index, with the thresholds the history uses.
    if (std::fabs(live.POTENZA) > 20 && std::fabs(live.SPINTA) > 40) {
        // With POTENZA 200 and SPINTA 500, INDICESK is 500*9.8/200 = 24.5 and POTENZASPECIFICA is
        // 200*1000/500 = 400.
        live.INDICESK = std::fabs(live.SPINTA * 9.8 / live.POTENZA);
        live.POTENZASPECIFICA = std::fabs(live.POTENZA * 1000 / live.SPINTA);
    } else {
        live.INDICESK = 0;
        live.POTENZASPECIFICA = 0;
    }

    // Currents of 1 or below never become a new maximum.
    if (live.CORRENTE > live.CORRENTEMAX && live.CORRENTE > 1) {
        live.CORRENTEMAX = live.CORRENTE;
        r.newCurrentMax = true;
        r.event = Event::IMax;
    }
    // VCARICO keeps the most negative vertical force seen, but only while a weight is set in
    // VPESO.
    if (z.VPESO > 0 && live.VFORZA < 0 && live.VFORZA < z.VCARICO) {
        z.VCARICO = live.VFORZA;
        r.newPayload = true;
        r.event = Event::SpintaMax;
    }
    if (std::fabs(live.SPINTA) > 100 && live.VFORZA > 0 && live.VFORZA < 20 && std::fabs(live.POTENZA) > 20) {
        r.hovering = true;
        r.event = Event::Hovering;
    }

    // The scan stops at the first row whose text or background colour differs from its snapshot.
    for (int i = 0; i < 6 && !r.coloursChanged; ++i)
        for (int col = 0; col <= 3; ++col)
            r.coloursChanged |= before[i][col] != colours.COLORETESTOCELLA[col][kRows[i]] ||
                                before[i][4 + col] != colours.COLORESFONDOCELLA[col][kRows[i]];
    return r;
}

const std::array<std::array<const char*, 3>, 7> kAlarmDefaults = {{
    {"100", "11100", "14400"},
    {"100", "", "50000"},
    {"1", "", ""},
    {"10", "", "100"},
    {"10", "", "100"},
    {"20", "", "2000"},
    {"10", "", ""},
}};

} // namespace measure
