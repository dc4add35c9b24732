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
#include "common/phrase.h"
#include "common/regional.h"
#include "measure/measure_state.h"

namespace figures {

// A grid as the window holds it: cells[column][row] texts.
using GridTexts = std::vector<QStringList>;

// The operator's fields the calculation reads: the bench's working record, kept in the program's
// state and shown by the window. Texts as typed; the defaults are the bench's design values.
struct Form {
    QString pesotesta = QStringLiteral("1920"), sfilter = QStringLiteral("10"), tcapbattdrone, tbattc,
            tResTesta = QStringLiteral("0.001");
    int nvbatt = 0; // battery cell count item index (0 = 1S)
    QString tnomecertificatore, Ttelefonocertificatore, TMailCertificatore, toperatore;
    GridTexts ALLARMPAR = emptyGrid(4, 8);
    GridTexts PerditeDrone = cablesGrid();
    GridTexts PerditeDrone1 = emptyGrid(6, 6);
    QString DiaTesta = QStringLiteral("38"), tneliche, tdiamin, tdiaeliche, tframespess;
    GridTexts TCalibrazione = calibrationGrid(); // rows 6 (m), 7 (q) and 8 (n0), columns 1..3
    QString ForzaStrainGauge = QStringLiteral("10000"), tmaxportata, pesobraccetti = QStringLiteral("207"),
            LBraccio = QStringLiteral("20"), tRecupero = QStringLiteral("1,021");
    // One small arm (gf), subtracted from each reference scale's reading; mirrored into
    // pesobraccetti when it reads as a number.
    QString tpesobraccetto = QStringLiteral("207");
    QString LabeledEdit1 = QStringLiteral("1000"); // the known weight of the recovery factor, g
    QString pesotara = QStringLiteral("0"), PesoBanco = QStringLiteral("12000"), PesoMolla,
            PesoCatena = QStringLiteral("60");
    // Bench geometry the live cycle also reads, and the head weight it last took.
    QString kmolla = QStringLiteral("50"), RaggioBanco = QStringLiteral("500"), Lmolla = QStringLiteral("80"),
            lunghezzacatena = QStringLiteral("9"), Tptesta = QStringLiteral("0");
    int TipoTesta = 0;
    std::array<QString, 25> paramHex; // the head's words as last read or built (index 0 unused)

    // Bench, calibration, server and certifier fields that the configuration file keeps.
    QString indirizzoip = QStringLiteral("192.168.1.10"), porta = QStringLiteral("10000"),
            H0 = QStringLiteral("150"), H1 = QStringLiteral("38"), SpessoreCatena = QStringLiteral("3"),
            AltezzaMaglia = QStringLiteral("5"), nMaglieCatena = QStringLiteral("9"),
            Serialetesta = QStringLiteral("00000001"), versionefw = QStringLiteral("00.0"),
            datafw = QStringLiteral("16/12/2016"), DiaMollaExt = QStringLiteral("20"),
            DiaMollaInt = QStringLiteral("12"), tcodicemolla, LunghezzaUtile;
    QString ncu1 = QStringLiteral("-27"), ncu2 = QStringLiteral("374"), tcu1 = QStringLiteral("0"),
            tcu2 = QStringLiteral("6100"), nvo = QStringLiteral("11168"), tvo = QStringLiteral("12100"),
            tpesov1 = QStringLiteral("0"), npesov1 = QStringLiteral("0"), tpesov2 = QStringLiteral("0"),
            npesov2 = QStringLiteral("0");
    QString Tindirizzocertificatore, tcapcertificatore,
        tlogo = QStringLiteral("Marchio.jpg"), timmaginefiera = QStringLiteral("FieraScreen.jpg"),
        User = QStringLiteral("utente"), passw = QStringLiteral("password");

    // The test record on screen: its name and folder, customer, drone, note and components.
    QString Progressivo, NomeFileCertificato, PathFilesCertificati;
    QString tnomcliente, tindcliente, ttelcliente, tmailcliente, tcapcliente;
    QString tmarcadrone, tmodellodrone, tseriale, tframedia, tbatttype, tbattcmax, batteryweight;
    QString tmisnota, Rumore = QStringLiteral("0"), Rumore1 = QStringLiteral("0");
    GridTexts BomDrone = emptyGrid(4, 16);

    static GridTexts emptyGrid(int columns, int rows);
    static GridTexts cablesGrid();
    static GridTexts calibrationGrid();
};

// The cells of a grid that the operator edits: every column and row but the first (the titles).
inline QString cellOf(const GridTexts& g, int col, int row) {
    if (col < 0 || col >= static_cast<int>(g.size())) return QString();
    const QStringList& c = g[static_cast<size_t>(col)];
    return row >= 0 && row < c.size() ? c[row] : QString();
}
void setCellOf(GridTexts& g, int col, int row, const QString& text);

struct Inputs : Form {
    // Values the window shows but nobody types: the calibration constants as texts.
    QString tn0current, tmcurrent, tmvoltage, tmfv, tn0fv;
    double VPESO = 0;
    double OFFSTRAIN1 = 0, OFFSTRAIN2 = 0, OFFSTRAIN3 = 0;
    uint16_t MAXFORZACELLE = 0;
};

// A notice of the calculation and its second line (may be empty), shown translated by the window.
struct Message {
    Phrase text, text2;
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

// The inputs of a calculation: the form and the constants it shows as texts.
Inputs inputsOf(const Form& form, const measure::MeasureState& m, const Regional& regional);

// The load cell gains and zeros and the rated cell force, from the calibration grid and the
// settings; the other constants are kept. In this order: a field that is not a number stops the
// loading there (the reader throws) with the fields before it taken. A rated force that does not
// fit the head's word keeps the last good one; its refusal is returned.
std::optional<ConversionError> calibrationConstants(const Form& form, const Readers& read,
                                                    measure::Constants& k, const Regional& regional);

// What a calculation changes in the program's state: the steps that were carried out.
void applyResult(const Result& r, Form& form, measure::MeasureState& m, int32_t& FILTER);
// The rated force of one load cell (ForzaStrainGauge, gf) travels to the head as parameter word 9:
// it must fit 0..65535. Empty when `text` fits or is no number at all (the reader tells about
// that); otherwise the refusal, a phrase naming the field and the range. Never cut to 16 bits:
// 70000 would become 4464.
inline constexpr int32_t kMaxCellForce = 65535;
std::optional<ConversionError> cellForceRefusal(const QString& text, const Regional& regional);

} // namespace figures
