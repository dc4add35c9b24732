/*
 * Runs one live measurement cycle over MeasureState and turns it into display values and a
 * CycleResult for the window. run clears the per-cycle parts of result_, re-parses changed field
 * texts, converts the raw channels and resolves the forces. writeAlarm, writeForceReadouts and
 * writeGrid then fill display_, and ControlloValori decides on snapshots, beeps and events. Order
 * matters: the field values must be current before CalcolaFXYZ, and writeAlarm reads the FMAX that
 * CalcolaFXYZ sets. result_ is a member reused every cycle, so the returned reference holds only
 * until the next run.
 */
#include "measure/live_cycle.h"

#include <cmath>

#include "measure/conversion.h"
#include "measure/fast_fixed.h"

namespace measure {

namespace {

// Not in the translation files: it has no English text, every language shows it in Italian.
Phrase geometryWarning() {
    return Phrase("Impostare correttamente la geometria del banco");
}

} // namespace

LiveCycle::LiveCycle(const Regional& regional) : regional_(regional), display_(regional) {}

// Keeps regional_ and display_ in step, so numbers are parsed and shown with the same separators.
void LiveCycle::setRegional(const Regional& regional) {
    regional_ = regional;
    display_.setRegional(regional);
}

const CycleResult& LiveCycle::run(MeasureState& s, const std::array<double, 26>& MISURE, int32_t FILTER,
                                  const CycleContext& ctx) {
    // Clears the members that a cycle sets only on some paths, so a warning, payload text or event
    // from an earlier cycle does not carry over.
    CycleResult& r = result_;
    r.status3.reset();
    r.tpayload.reset();
    r.snapshotMax = r.snapshotNom = false;
    r.gridColoursChanged = false;
    r.beepCount = 0;
    r.event = Event::None;
    r.addStorico = false;

    // Must come before CalcolaFXYZ, which reads fields_.values(), and before writeAlarm, which
    // takes the reports this update queued.
    fields_.update(s.inputs.texts, regional_);
    LiveSet& live = s.live;
    DisplaySet& d = display_;

    convertChannels(MISURE, FILTER, s.constants, s.zeroing, live, s.inputs.F4en);
    r.powerColour = relayOn(live) ? ctx.ROSSO : ctx.VERDE;

    // Calibration page: with the fixed labels they read as value = gain x (count - zero).
    d.number(Slot::CalAdc1, MISURE[3]);
    d.number(Slot::CalAdc2, MISURE[4]);
    d.number(Slot::CalAdc3, MISURE[5]);
    d.number(Slot::TF1m, live.F4);
    d.number(Slot::Label33, live.F4);
    d.number(Slot::f4cal, MISURE[2]);
    d.number(Slot::Label11, live.CORRENTE);
    d.number(Slot::Label16, live.NCORRENTE);
    d.number(Slot::Label24, MISURE[19]);
    d.number(Slot::Label23, live.TENSIONEDRONE);

    const bool geometryValid =
        CalcolaFXYZ(live, s.forces, s.constants, s.zeroing, fields_.values(), s.inputs.DisAttenuazione);
    // The same difference that CalcolaFXYZ uses for SPINTA before attenuation; dividing by a
    // positive ATTTESTA cannot change its sign.
    r.spintaNegative = live.VFORZA - s.zeroing.VPESO < 0;
    r.bolla = edgeMarker(live.ROLLIO * 10, live.BECCHEGGIO * 10);
    // The unbalance star moves one pixel per 5 gf: BFX = 1000 gives X = 200, which is past the
    // 100-pixel limit, so left pins at 148 + 100 = 248.
    r.bolla2 = edgeMarker(live.BFX / 5, live.BFY / 5);
    r.bolla1 = centreMarker(live.BFX, live.BFY);
    writeAlarm(s, geometryValid);
    writeForceReadouts(s);

    totalLosses(live);
    writeGrid(s, ctx);

    const MonitorResult m = ControlloValori(live, s.zeroing, s.forces, s.limits, ctx.test, s.inputs.Bipenable,
                                            s.cellColours, ctx.COLORETESTO);
    if (m.newCurrentMax) {
        // The new maximum is frozen with the history's specific power and index.
        d.number(liveSlot(13), live.POTENZASPECIFICA);
        d.number(liveSlot(14), live.INDICESK);
        r.snapshotMax = true;
    }
    if (m.newPayload) {
        r.tpayload = fastFixed(s.zeroing.VCARICO, 0, regional_);
        r.snapshotMax = true;
    }
    r.snapshotNom = m.hovering;
    r.gridColoursChanged = m.coloursChanged;
    r.beeps = m.beeps;
    r.beepCount = m.beepCount;
    r.event = m.event;
    // History rows are added only while a test runs, and only on cycles where ControlloValori
    // raised an event.
    r.addStorico = ctx.test.active && m.event != Event::None;
    return r;
}

void LiveCycle::writeAlarm(const MeasureState& s, bool geometryValid) {
    CycleResult& r = result_;
    const LiveSet& live = s.live;

    // A length that is not a number makes the geometry invalid: its own report says more than
    // the general warning, so the warning gives way to it.
    const std::optional<Field> report = fields_.takeReport();
    // The general warning is set only when no length is invalid, and a pending field report
    // overwrites status3 in any case. So at most one message goes out per cycle, and a report
    // always wins.
    if (!geometryValid && !fields_.lengthInvalid()) r.status3 = geometryWarning();
    if (report) r.status3 = fields_.reportText(*report);

    const double F[4] = {live.F1, live.F2, live.F3, live.F4};
    r.alarm = ShowMeasureError(F[0], F[1], F[2], F[3], s.forces.FMAX, s.inputs.F4en);
    for (int i = 0; i < 4; ++i) {
        // Only cells that ShowMeasureError marks as shown get text: the value with no decimals,
        // followed by "gf" when overloaded and "grf" otherwise.
        if (r.alarm.shown[i])
            r.cellText[i] = fastFixed(F[i], 0, regional_) +
                            (r.alarm.overload[i] ? QLatin1String("gf") : QLatin1String("grf"));
    }
    if (r.alarm.code != CellAlarm::None) {
        r.alarmTitle = alarmTitle();
        r.alarmMessage = alarmMessage(r.alarm.code);
    }
}

void LiveCycle::writeForceReadouts(const MeasureState& s) {
    DisplaySet& d = display_;
    const LiveSet& live = s.live;
    const Forces& f = s.forces;
    const Zeroing& z = s.zeroing;

    d.number(Slot::TF3m, f.FSUP);
    // The tare shown here is the unrounded sum, whereas f.PTARA, used just below, is the same sum
    // rounded by fixedValue to no decimals.
    d.number(Slot::Ttara, z.OFFSETF1 + z.OFFSETF2 + z.OFFSETF3 - z.OFFSETF4 - f.PTESTA);
    // The net weight on the head is the three cells' sum less F4, the head weight and the rounded
    // tare. Example: FSUP 5000, F4 200, PTESTA 300 and PTARA 1000 give 3500.
    const double onHead = f.FSUP - live.F4 - f.PTESTA - f.PTARA;
    d.number(Slot::tpesocrudo, onHead);
    d.number(Slot::tks, f.KS);
    d.number(Slot::Trisultante, onHead * f.RECERRORE);

    if (s.inputs.F4en) {
        d.number(Slot::tpesodronemax, f.KS - f.PTESTA - f.PTARA);
        d.number(Slot::tpayloadmax, f.KS / 1.73205 + f.PTESTA + f.PTARA);
    } else {
        d.number(Slot::tpayloadmax, z.VTARA + z.VPESO + z.VTESTA);
        // Without F4, the maximum drone weight is a fixed text chosen by head type; any other
        // TipoTesta leaves the slot as it was.
        switch (s.inputs.TipoTesta) {
        case 0:
            d.text(Slot::tpesodronemax, QStringLiteral("1000"));
            break;
        case 1:
            d.text(Slot::tpesodronemax, QStringLiteral("4000"));
            break;
        case 2:
            d.text(Slot::tpesodronemax, QStringLiteral("15000"));
            break;
        default:
            break;
        }
    }
    d.number(Slot::tangolomolle, toDegrees(f.ALFA));

    d.number(Slot::CalForza1, live.F1);
    d.number(Slot::CalForza2, live.F2);
    d.number(Slot::CalForza3, live.F3);
    d.number(Slot::CalForzaTot, live.F1 + live.F2 + live.F3);

    const double F[3] = {live.F1, live.F2, live.F3};
    const double FF[3] = {f.FF1, f.FF2, f.FF3};
    const double ALFA[3] = {f.ALFA1, f.ALFA2, f.ALFA3};
    const double D[3] = {f.D1, f.D2, f.D3};
    const double FM[3] = {f.FM1, f.FM2, f.FM3};
    const double sinSpring = std::sin(f.ALFA);
    // For cells 1 to 3, rows 1 and 3 to 10 hold: the raw and zeroed force, the zeroed force times
    // the cosine and sine of the cell angle, that angle in degrees, D, the raw force over K x
    // 1000, FM, and FM times the sine of the spring angle.
    for (int i = 0; i < 3; ++i) {
        const int cell = i + 1;
        d.number(diagSlot(1, cell), F[i]);
        d.number(diagSlot(3, cell), FF[i]);
        d.number(diagSlot(4, cell), std::cos(ALFA[i]) * FF[i]);
        d.number(diagSlot(5, cell), std::sin(ALFA[i]) * FF[i]);
        d.number(diagSlot(6, cell), toDegrees(ALFA[i]));
        d.number(diagSlot(7, cell), D[i]);
        d.number(diagSlot(8, cell), F[i] / (f.K * 1000));
        d.number(diagSlot(9, cell), FM[i]);
        d.number(diagSlot(10, cell), sinSpring * FM[i]);
    }
}

void LiveCycle::writeGrid(const MeasureState& s, const CycleContext& ctx) {
    DisplaySet& d = display_;
    const LiveSet& live = s.live;

    d.number(Slot::Status0, live.TENSIONEBANCO / 1000);
    d.number(Slot::Status1, live.CORRENTEBANCO);
    d.number(Slot::Status3, live.PERDITETESTAV);
    d.number(Slot::Status4, live.PERDITETESTAW);
    d.number(Slot::Status5, live.PERDITETESTAP);

    // Values divided by 1000 show in thousands of the live value: a TENSIONEDRONE of 12600 shows
    // as 12.6.
    d.number(liveSlot(1), live.TENSIONEDRONE / 1000);
    d.number(liveSlot(2), live.CORRENTE / 1000);
    d.number(liveSlot(3), live.POTENZA);
    d.number(liveSlot(4), ctx.test.ENERGIA);
    d.number(liveSlot(5), ctx.test.CAPACITA);
    d.number(liveSlot(6), ctx.test.EFFICIENZA);
    d.number(liveSlot(7), live.PRESSIONEARIA);
    d.number(liveSlot(8), displayedTemperature(live, s.inputs.UM));
    d.number(liveSlot(9), live.PERDITECAVI);
    d.number(liveSlot(10), live.PERDITECONNETTORI);
    d.number(liveSlot(11), live.PERDITECENTRALINA);
    d.number(liveSlot(12), live.PERDITEELETTRICHETOTALI);
    d.number(liveSlot(13), live.POTENZASPECIFICA);
    d.number(liveSlot(14), live.INDICESK);
    d.number(liveSlot(15), live.BECCHEGGIO);
    d.number(liveSlot(16), live.ROLLIO);
    // Unbalance rows are in thousands like the force rows, whatever their captions say.
    d.number(liveSlot(18), live.BFX / 1000);
    d.number(liveSlot(19), live.BFY / 1000);
    d.number(liveSlot(20), live.BFXY / 1000);
    d.number(liveSlot(21), live.BFXYDIREZIONE);
    d.number(liveSlot(22), live.VFORZA / 1000);
    d.number(liveSlot(23), live.SPINTA / 1000);

    // The large displays show exactly what the grid shows.
    d.copy(Slot::DisplaySpinta, liveSlot(23));
    d.copy(Slot::DisplayPot, liveSlot(3));
    d.copy(Slot::DisplayVolt, liveSlot(1));
    d.copy(Slot::DisplayCorrente, liveSlot(2));
}

} // namespace measure
