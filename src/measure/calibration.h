#pragma once
// Calibration arithmetic of the head's channels: value = gain x (count - zero). Two acquisitions
// give a line (the arm cells, the lower cell, the drone current), one gives a gain through zero
// (the drone voltage), a known weight gives the recovery factor. Every result must travel to the
// head as a 16-bit parameter word, so it is refused here, before anything is adopted or sent,
// when it cannot.

#include <array>
#include <optional>
#include <QString>
#include <QStringList>
#include <variant>

#include "common/phrase.h"

namespace calibration {

// Why a computation was refused: a text and a second line with the readings it saw (may be empty).
struct Refusal {
    enum class Shown { Notice, Box }; // a timed notice, or a message box
    Shown shown = Shown::Notice;
    Phrase text, detail;
    // Refused because a result does not fit its head word: the log book says so.
    bool wordRange = false;
};

// The head keeps gains in unsigned thousandths (a gain of 0 would silence the channel) and zeros
// as signed whole counts; the recovery factor in signed thousandths.
inline constexpr double kMinGain = 0.001, kMaxGain = 65.535;
inline constexpr double kMinZero = -32768, kMaxZero = 32767;
// A plausible recovery factor: a bench that reads half or twice the truth needs calibrating.
inline constexpr double kMinRecovery = 0.5, kMaxRecovery = 2.0;
// Voltage counts are the head's 16-bit word.
inline constexpr double kMaxVoltageCount = 65535;
// Two acquisitions closer than this (counts, or grams) give a line dominated by noise.
inline constexpr double kMinCountStep = 5, kMinWeightStep = 5;

// A gain as the head keeps it, and a refusal when it does not fit; `field` names it.
std::optional<Refusal> gainRefusal(const QString& field, double gain);
std::optional<Refusal> zeroRefusal(const QString& field, double zero);

// A channel line as adopted: the gain rounded to the head's thousandths, the zero a whole count
// chosen for that gain, so a write to the head and a read back change nothing.
struct Line {
    double m = 0, n0 = 0;
    double q() const { return -n0 * m; }
};

// The three arm cells: weights on the reference scales less one arm (P, gf) and counts (N).
struct ArmReadings {
    std::array<double, 3> P1{}, P2{}, N1{}, N2{};
};
// Refusals of a weight of 0 or less at the first or second load (`second`), in cell order.
std::optional<Refusal> armWeightRefusal(const std::array<double, 3>& P, bool second);
std::variant<std::array<Line, 3>, Refusal> armCells(const ArmReadings& r);

// Lower cell: counts N1, N2 under weights M1, M2 (g).
std::variant<Line, Refusal> lowerCell(double N1, double N2, double M1, double M2);
// Drone current: counts N1, N2 at currents I1, I2 (mA).
std::variant<Line, Refusal> current(double N1, double N2, double I1, double I2);
// Drone voltage: count N2 at V2 mV, the line through count 0 at 0 mV. The gain only.
std::variant<double, Refusal> voltage(double N2, double V2);
// Recovery factor: the known weight over the weight the head reads for it.
std::variant<double, Refusal> recovery(double known, double onHead);

// The calibration groups of the page, in the order of the history file's names.
enum class Group { Celle, Inferiore, Corrente, Tensione };
inline constexpr int kGroups = 4;
QString groupName(Group g);

// A computation waiting for "Conferma": the inputs it was made from (as shown when it ran) and
// its lines. "Conferma" adopts it only while the inputs still read the same.
struct Pending {
    QStringList inputs;
    std::array<Line, 3> lines{}; // one per cell for the arms; [0] for the other groups
    QString readings, references;
};

// The page's calibration state beside the form: the computations waiting for "Conferma", the
// values they show, the step of the procedure, and when each group was last calibrated.
struct State {
    std::array<std::optional<Pending>, kGroups> pending;
    QString tmf4, tn0f4, tmcurrent1, tn0current1, tmvoltage1; // computed, not yet adopted
    int step = -1;                                            // ListBox1 row; -1 none
    std::array<QString, kGroups> lastDone;                    // date and time, or empty
};

} // namespace calibration
