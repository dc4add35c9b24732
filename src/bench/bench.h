#pragma once
// The program's state, grouped by what owns it. One Bench object lives as long as the window;
// handlers receive the parts they use.

#include <array>
#include <cstdint>
#include <QString>

#include "certificate/figures.h"
#include "measure/calibration.h"
#include "measure/measure_state.h"
#include "testrun/history_row.h"

struct AppState {
    QString CURRENTDIR;
    uint8_t MODOVISTA = 2;
    uint16_t TIPOLINGUA = 0;
    int SerialPort = 0;   // item index of the head's port list: 0 = "Com1"
    int UltimaPagina = 0; // page of the main window shown last
    // The web service's base address ("send.asp" is appended); empty: nothing is sent.
    QString ServerUrl;
};

// One row of the photo list: the bare file name in the certificate folder and its size in KB.
struct Photo {
    QString name, size;
};

// The test record around the form: its photos, and what the configuration file left behind.
// Columns 1..3 (live, nominal, maximum) of the live grid's rows 1..24, as a record keeps them.
using MeasureColumns = std::array<std::array<QString, 3>, 25>;

struct RecordState {
    static constexpr int Photos = 10;
    std::array<Photo, Photos> photos;
    // A loaded record is on screen and no test has started since: its nominal and maximum
    // columns are the record's, not the idle bench's.
    bool loadedShown = false;
    // The loaded record's own live, nominal and maximum columns: what its certificate prints while
    // it is shown, although the head keeps writing the live column on screen.
    MeasureColumns loadedMeasures;
    // The configuration file's name as found at start (its letter case), written back at exit.
    QString configName = QStringLiteral("Skytorq.ini");
    // The configuration read at start could not be read whole: the next write keeps a copy first.
    bool configDamaged = false;
};

struct Colours {
    uint32_t ROSSO = 0x7847FA;
    uint32_t VERDE = 0xB7E089;
    uint32_t COLORETESTO = 0x44546A;
    uint32_t COLORECAMPINE = 0xD6DCE4;
    uint32_t COLORECAMPIE = 0xDDEBF7;
    uint32_t COLOREDESCRIZIONI = 0x44546A;
    uint32_t COLORESFONDO = 0xD6DCE4;
};

struct LinkState {
    uint16_t COUNTER = 0;     // seconds of life left; 0 = head not connected
    uint16_t SPEED = 0;       // measurement frames in the current second
    uint16_t CSPEED = 0;      // ... in the previous second
    uint32_t POWERCOLOUR = 0; // colour of the Power button; 0 = never painted (counts as off)
};

struct Channels {
    std::array<double, 26> MISURE1{};
    std::array<double, 26> MISURE{};
    int32_t FILTER = 1;
    bool averaged = false; // MISURE holds a frame; false until the first one after the link opens
};

struct TestState {
    uint16_t MODE = 0;          // 0 no test, 1 running, 2 paused
    uint32_t T = 0;             // running seconds; a test longer than 18 hours keeps counting
    double ENERGIA = 0;         // Wh since the start
    double CAPACITA = 0;        // mAh since the start
    double EFFICIENZA = 0;      // charge used as a share of the declared capacity, %
    int64_t countedUntilMs = 0; // monotonic time up to which the running seconds are counted
};

// Entries of the type combo boxes as last stored; the boxes return to them on confirmation.
struct Presets {
    int PTIPOBASE = 0, PTIPOCATENA = 0, PTIPOTESTA = 0, PTIPOMOLLA = 0;
};

struct Bench {
    Bench();

    AppState app;
    Colours colours;
    LinkState link;
    Channels channels;
    TestState test;
    // Constants, zeroing, limits, live set, forces, grid colour tables and the cycle's field inputs.
    measure::MeasureState measure;
    HistoryState history;
    Presets presets;
    RecordState record;
    // The operator's fields that the calculations read; the window shows and edits them.
    figures::Form form;
    // The calibration page's computations waiting for "Conferma", and the history's dates.
    calibration::State calibration;

    bool testActive() const { return test.MODE == 1; }
    // The form's texts that the live cycle reads, after the form changed.
    void formToCycleInputs();
};
