#pragma once
// The two checks of every cycle: the cell alarm (a cell that lost its preload or is above its
// rated force) and the limit monitor (row states, beeps, snapshots, automatic history rows).

#include <array>
#include <cstdint>
#include <QString>

#include "measure/measure_state.h"

namespace measure {

// Cell alarm: a marker and a label per cell, and the code of the banner (0 = no banner).
struct CellAlarm {
    enum Code { None = 0, HeadOverload = 1, ThrustTooHigh = 2, CellOverload = 3 };
    int code = None;
    std::array<bool, 4> shown{};    // cells 1..4
    std::array<bool, 4> overload{}; // the label reads "gf" (overload) rather than "grf" (no preload)
    bool operator==(const CellAlarm&) const = default;
};
constexpr double kMinCellForce = 200; // gf of preload every cell must keep

CellAlarm ShowMeasureError(double F1, double F2, double F3, double F4, double FMAX, bool F4en);
// The banner's texts in Italian, the source texts of the translation: the window translates them.
QString alarmTitle();
QString alarmMessage(int code);

// Why a history row is taken: the step events, then the limit events.
enum class Event : uint8_t {
    None,
    Dforza,
    DforzaX,
    DforzaY,
    Dtensione,
    Dcorrente,
    DTempo,
    IMax,
    SpintaMax,
    Hovering
};
QString eventName(Event e);

struct BeepRequest {
    int frequencyHz = 0;
    int durationMs = 0;
    bool operator==(const BeepRequest&) const = default;
};

// What the running test contributes to the cycle.
struct TestView {
    bool active = false; // the test clock runs
    uint32_t T = 0;      // running seconds
    double ENERGIA = 0, CAPACITA = 0, EFFICIENZA = 0;
    std::array<double, 13> LASTREC{}; // values of the last history row
};

struct MonitorResult {
    Event event = Event::None;
    std::array<BeepRequest, 6> beeps{};
    int beepCount = 0;
    bool newCurrentMax = false; // the live column goes into "Max", rows 13 and 14 first rewritten
    bool newPayload = false;    // the live column goes into "Max", tpayload shows VCARICO
    bool hovering = false;      // the live column goes into "Nom."
    bool coloursChanged = false;
    void beep(int hz, int ms) { beeps[beepCount++] = {hz, ms}; }
};

// The limit monitor, last step of a cycle. Row states reach the grid only while a test runs.
MonitorResult ControlloValori(LiveSet& live, Zeroing& z, const Forces& f, const Limits& lim,
                              const TestView& test, bool Bipenable, CellColours& colours,
                              uint32_t COLORETESTO);

// Texts of the "Default" button for the alarm table, [row 1..7][DM, Min, Max].
extern const std::array<std::array<const char*, 3>, 7> kAlarmDefaults;

// Fills the alarm table (any grid with setCell(column, row, text)) with the defaults.
template <class Grid> void Button2Click(Grid& ALLARMPAR) {
    for (int row = 1; row <= 7; ++row)
        for (int col = 1; col <= 3; ++col)
            ALLARMPAR.setCell(col, row, QString::fromLatin1(kAlarmDefaults[row - 1][col - 1]));
}

} // namespace measure
