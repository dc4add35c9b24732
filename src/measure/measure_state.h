#pragma once
// The program's measurement variables, grouped by who sets them. Every member keeps the program's
// own name, so handlers, the replay tool and the tests all speak of VFORZA, OFFSETF1, DELTATEMPO.
// Like the program's module variables, everything starts at 0; the configuration load, the head
// parameter transfer and the drone calculation fill them before the first frame matters.

#include <array>
#include <cstdint>
#include <QString>

namespace measure {

// Conversion constants: gains and zeros of the channels, resistances, level zero, overlap correction.
struct Constants {
    double MTENSIONE = 0;                                  // mV per count of the drone voltage channel
    double OFFSETCORRENTE = 0;                             // current zero, counts
    double MCORRENTE = 0;                                  // mA per count
    double OFFSTRAIN1 = 0, OFFSTRAIN2 = 0, OFFSTRAIN3 = 0; // zero counts of load cells 1..3
    double MSTRAIN1 = 0, MSTRAIN2 = 0, MSTRAIN3 = 0;       // gf per count of load cells 1..3
    double N0F4 = 0, MF4 = 0;                              // lower load cell
    double RESTESTA = 0;                                   // head power path, milliohm
    double RESCAVI = 0, RESCONN = 0;                       // drone cables and connectors, ohm
    double XXGOFFSET = 0, YYGOFFSET = 0;                   // level zero of the averaged accelerometer
    double ATTTESTA = 0;        // unobstructed share of a propeller disc; 0 = no correction
    uint16_t MAXFORZACELLE = 0; // rated force of one load cell, gf
};

// Zero forces and weights set by zeroing and weighing.
struct Zeroing {
    double OFFSETF1 = 0, OFFSETF2 = 0, OFFSETF3 = 0, OFFSETF4 = 0;
    double VTARA = 0;   // weight on the head that is not the drone
    double VTESTA = 0;  // head weight
    double VPESO = 0;   // drone weight; 0 = not captured
    double VCARICO = 0; // most negative vertical force of the test (payload)
};

// Steps and alarm limits, read from the alarm table by the drone calculation.
struct Limits {
    double DELTATENSIONE = 0, DELTACORRENTE = 0, DELTAFORZAX = 0, DELTAFORZAY = 0, DELTAFORZA = 0,
           DELTATEMPO = 0;
    double ATENSIONEMIN = 0, ATENSIONEMAX = 0, ACORRENTE = 0, AFORZAX = 0, AFORZAY = 0, AFORZAZMIN = 0,
           AFORZAZMAX = 0;
};

// The live measurement set: what one conversion cycle leaves behind, read by every other part.
struct LiveSet {
    double TENSIONEBANCO = 0; // mV
    double CORRENTEBANCO = 0; // mA
    double TENSIONEDRONE = 0; // mV
    double NCORRENTE = 0;     // raw current count
    double CORRENTE = 0;      // mA
    double POTENZA = 0;       // W
    double PERDITETESTAV = 0, PERDITETESTAW = 0, PERDITETESTAP = 0;
    double PERDITECAVI = 0, PERDITECONNETTORI = 0;
    double PERDITECENTRALINA = 0; // set by the test start: power of the idle drone
    double PERDITEELETTRICHETOTALI = 0;
    uint32_t PRESSIONEARIA = 0; // mBar
    uint8_t STATO = 0;          // head state byte; bit 0 = drone relay on
    std::array<int32_t, 6> GY85{};
    std::array<double, 10> GY85R{};        // [9] air temperature, Celsius
    double XG = 0, YG = 0, ZG = 0;         // second average of the accelerometer; carries filter state
    bool levelAveraged = false;            // XG, YG, ZG hold a reading; false after the link opens
    double BECCHEGGIO = 0, ROLLIO = 0;     // whole degrees
    double F1 = 0, F2 = 0, F3 = 0, F4 = 0; // cell forces, gf
    double POTENZASPECIFICA = 0;           // W/kgf
    double INDICESK = 0;                   // mN/W
    double BFX = 0, BFY = 0, BFXY = 0, BFXYDIREZIONE = 0;
    double VFORZA = 0;      // vertical force on the head, gf
    double SPINTA = 0;      // thrust, gf (upward thrust is negative)
    double CORRENTEMAX = 0; // highest current of the test, mA
};

// The other results of force resolution, overwritten every cycle.
struct Forces {
    double ALFA1 = 0, ALFA2 = 0, ALFA3 = 0; // tilt of the cell axes, radians
    double FF1 = 0, FF2 = 0, FF3 = 0;       // zeroed cell forces, whole gf
    double FZ1 = 0, FZ2 = 0, FZ3 = 0, FR1 = 0, FR2 = 0, FR3 = 0;
    double FSUP = 0, PTESTA = 0, PTARA = 0;
    double KS = 0;
    double RECERRORE = 0;
    double VFORZAX = 0, VFORZAY = 0;
    double K = 0;    // spring constant of this cycle
    double ALFA = 0; // inclination of the spring and chain line, radians
    double FM1 = 0, FM2 = 0, FM3 = 0, D1 = 0, D2 = 0, D3 = 0;
    double FMAX = 0; // permitted cell force
};

// Text colour and background of every cell of the live grid, indexed [column][row].
struct CellColours {
    std::array<std::array<uint32_t, 41>, 7> COLORETESTOCELLA{};
    std::array<std::array<uint32_t, 41>, 7> COLORESFONDOCELLA{};
    uint32_t windowColour = 0xFFFFFF; // background of even rows (the system's window colour)
    uint32_t formColour = 0xF0F0F0;   // background of odd rows (the system's form colour)
};

// Window fields that the cycle reads. The texts are parsed by the cycle itself, only when they change.
struct FieldTexts {
    QString tRecupero, kmolla, Tptesta, LBraccio, RaggioBanco, Lmolla, lunghezzacatena;
};

struct CycleInputs {
    FieldTexts texts;
    int UM = 0;                   // item index of the unit radio group: 0 MKS, 1 SIB (Fahrenheit)
    bool F4en = true;             // lower load cell in use
    bool DisAttenuazione = false; // overlap correction switched off
    int TipoTesta = 0;            // head type item index; -1 = none
    bool Bipenable = false;       // beeps allowed
};

// Everything a conversion cycle works on, as one member of the program's state.
struct MeasureState {
    Constants constants;
    Zeroing zeroing;
    Limits limits;
    LiveSet live;
    Forces forces;
    CellColours cellColours;
    CycleInputs inputs;
};

} // namespace measure
