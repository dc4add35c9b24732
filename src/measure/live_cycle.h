#pragma once
// One conversion cycle: the averaged channels of an accepted frame become the live set, the
// resolved forces, the alarm decisions and the texts of the live displays. Nothing here touches
// a widget; the window copies the result into its controls.
//
// Per frame the window does:
//   const auto& r = cycle.run(bench.measure, channels.MISURE, channels.FILTER, context);
//   cycle.display().takeChanged([&](Slot s, const QString& t) { /* write t to slotTarget(s) */ });
//   then the rest of `r` (see CycleResult), in the order of its members.

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

#include "common/regional.h"
#include "measure/alarms.h"
#include "measure/display_set.h"
#include "measure/field_values.h"
#include "measure/force_resolution.h"
#include "measure/measure_state.h"

namespace measure {

// What the rest of the program lends to a cycle.
struct CycleContext {
    TestView test;
    uint32_t ROSSO = 0x7847FA, VERDE = 0xB7E089; // colours of the Power button
    uint32_t COLORETESTO = 0x44546A;             // normal text colour of the grid rows
};

struct CycleResult {
    uint32_t powerColour = 0;    // `Power` button: ROSSO with the drone relay on, VERDE off
    bool spintaNegative = false; // `DisplaySpinta` font: red when true, blue otherwise
    Marker bolla, bolla2, bolla1;
    // The cell alarm: shapes Sha1, sha2, sha3, Sha4 and labels lsha1..lsha4 shown per cell with
    // cellText; showerr gets alarmTitle and showerr1 alarmMessage, both shown when code > 0.
    CellAlarm alarm;
    std::array<QString, 4> cellText;
    QString alarmTitle, alarmMessage; // Italian: the window shows them translated
    // A text for status bar panel 3 (the geometry warning, or a field that is not a number).
    std::optional<Phrase> status3;
    bool gridColoursChanged = false; // repaint SKMEASURES: its colour tables changed
    std::array<BeepRequest, 6> beeps{};
    int beepCount = 0;
    // Snapshots of the live column (rows 1..23), after the texts are in: "Max" then "Nom.".
    bool snapshotMax = false, snapshotNom = false;
    std::optional<QString> tpayload; // new payload maximum
    // The history cause of this cycle, and whether AddStorico(cause) is to be called (test running).
    Event event = Event::None;
    bool addStorico = false;
    QString cause() const { return addStorico ? eventName(event) : QString(); }
};

class LiveCycle {
public:
    explicit LiveCycle(const Regional& regional = Regional());
    void setRegional(const Regional& regional);

    const CycleResult& run(MeasureState& s, const std::array<double, 26>& MISURE, int32_t FILTER,
                           const CycleContext& ctx);

    // The texts of the last cycles not yet taken by the window.
    DisplaySet& display() { return display_; }
    const DisplaySet& display() const { return display_; }
    const CycleResult& result() const { return result_; }
    const FieldReader& fields() const { return fields_; }

private:
    void writeForceReadouts(const MeasureState& s);
    void writeGrid(const MeasureState& s, const CycleContext& ctx);
    void writeAlarm(const MeasureState& s, bool geometryValid);

    Regional regional_;
    FieldReader fields_;
    DisplaySet display_;
    CycleResult result_;
};

} // namespace measure
