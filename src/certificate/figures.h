#pragma once
// The drone and bench figures behind the "Calcola" button: tare, battery, wiring resistances,
// propeller overlap, frame losses, alarm limits, the head parameter image and the bench weights.
// Pure: the window hands over its field texts and applies the result.

#include <array>
#include <functional>
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/conversions.h"
#include "common/regional.h"
#include "measure/measure_state.h"

namespace figures {

// A grid as the window holds it: cells[column][row] texts.
using GridTexts = std::vector<QStringList>;

struct Inputs {
    QString pesotesta, sfilter, tcapbattdrone, tbattc, tResTesta;
    int nvbatt = 0; // battery cell count item index (0 = 1S)
    QString tnomecertificatore, Ttelefonocertificatore, TMailCertificatore, toperatore;
    GridTexts ALLARMPAR;     // 4 columns x 8 rows
    GridTexts PerditeDrone;  // 6 columns x 6 rows
    GridTexts PerditeDrone1; // 6 columns x 6 rows
    QString DiaTesta, tneliche, tdiamin, tdiaeliche, tframespess;
    GridTexts TCalibrazione; // rows 6 (m) and 8 (n0), columns 1..3
    QString ForzaStrainGauge, tmaxportata, tn0current, tmcurrent, tmvoltage, pesobraccetti, LBraccio, tmfv,
        tn0fv, tRecupero;
    QString pesotara, PesoBanco, PesoMolla, PesoCatena;
    int TipoTesta = 0;
    double VPESO = 0;
    double OFFSTRAIN1 = 0, OFFSTRAIN2 = 0, OFFSTRAIN3 = 0;
    uint16_t MAXFORZACELLE = 0;
    int language = 0;                 // TIPOLINGUA, for refusals
    std::array<QString, 25> paramHex; // ParamTesta column 1, rows 1..24 (index 0 unused)
};

struct Message {
    QString italian, english, italian2, english2;
};

struct Result {
    // Steps 2.. that were carried out (a text that is not a number stops the calculation at its
    // step, as the operator would see it: the steps before it have taken effect).
    int stepsDone = 1;
    std::optional<ConversionError> failure;
    double VTESTA = 0, VTARA = 0;
    int32_t FILTER = 1;
    double RESTESTA = 0, RESCAVI = 0, RESCONN = 0, ATTTESTA = 0;
    measure::Limits limits; // read from the alarm table before this run rewrites it

    QString pesotara, Ttara, Tptesta, tvbattdrone, tspuntobattdrone, rcab, rcab1, tdiamax;
    std::array<QString, 6> cableR, connectorR; // column 5 of the wiring grids, rows 1..5
    QString propOnHead;                        // SKSTATUS cell (1, 2)
    bool showDisAttenuazione = false;
    std::optional<Message> geometryMessage;
    QString TperditeFrame;
    QString caption, operatorPanel;
    // ALLARMPAR cells rewritten: (column, row, text)
    struct Cell {
        int col, row;
        QString text;
    };
    std::vector<Cell> alarmCells;
    // ParamTesta rows 1..24: columns 0..2 (hex empty = leave the cell as it is)
    std::array<std::array<QString, 3>, 25> param;
    QString PesoTotaleBanco;
    std::optional<QString> tpesodronemax;
};

// Integer and real readers of the handler: the program's TxtToInt (which tells the user) and TxtToFloat.
struct Readers {
    std::function<int32_t(const QString&)> integer;
    std::function<double(const QString&)> real;
};

// v x 1000 truncated, as the head keeps gains in thousandths. A decimal text such as "1.021" is
// slightly below its value in binary (1020.9999...), so a product within a hair of a whole
// number counts as that number; otherwise a value read from the head would not survive a write.
double thousandths(double v);

Result calculate(const Inputs& in, const Readers& read, const Regional& regional);

// The rated force of one load cell (ForzaStrainGauge, gf) travels to the head as parameter word 9:
// it must fit 0..65535. Empty when `text` fits or is no number at all (the reader tells about
// that); otherwise the refusal, naming the field and the range in the language (0 Italian, 1
// English). Never cut to 16 bits: 70000 would become 4464.
inline constexpr int32_t kMaxCellForce = 65535;
std::optional<ConversionError> cellForceRefusal(const QString& text, const Regional& regional, int language);

} // namespace figures
