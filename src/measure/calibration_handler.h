#pragma once
// The page "Calibrazione": acquisitions from the live channels, the computation of new gains and
// zeros, "Conferma" into the constants the conversion cycle uses, the log book and the history.
// A group's "Conferma" adopts only a computation made since the program started from the inputs
// still shown; any acquisition, edit or refusal since voids it.

#include <functional>
#include <QCoreApplication>

#include "bench/bench.h"
#include "common/services_set.h"
#include "measure/calibration.h"
#include "measure/calibration_history.h"

class Measurement;
class Shell;
struct CalibrazionePageUi;

class Calibration {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    Calibration(CalibrazionePageUi& page, Bench& bench, Shell& shell, const Measurement& measurement,
                const Services& services)
        : page_(page), bench_(bench), shell_(shell), measurement_(measurement), s_(services) {}

    std::function<void()> formChanged;       // the form changed: show it
    std::function<void()> displaysRewritten; // the constants changed: rewrite the live texts
    std::function<void()> constantsReload;   // the calibration fields into the constants

    // Arm cells: first acquisition, second acquisition and computation, computation, adoption.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void CalcoloSGClick();
    void SpeedButton3Click();
    // One count into the cell (row 3 or 5, column 1..3) of the table; other cells do nothing.
    void TCalibrazioneDblClick(int row, int col);
    // Recovery factor from a known weight on the head; the group shown or hidden.
    void SpeedButton4Click();
    void SpeedButton5Click();
    // Lower cell.
    void ac31Click();
    void ac41Click();
    void cf24Click();
    // Drone current and voltage.
    void ac1Click();
    void CalCorrente(bool confirm);
    void cf1Click();
    void CalTensione(bool confirm);
    void cfv1Click();
    // The arm weight typed: the step of the procedure, mirrored into the bench's arm weight.
    void tpesobraccettoChange(const QString& text);

    // The history beside the configuration: the dates of the last calibrations.
    QString historyPath() const;
    void loadHistory();
    // The calibration state onto the page: new values, values in use, step, dates.
    void show();

private:
    using Group = calibration::Group;
    bool liveOrRefuse(Group g);
    void refuse(Group g, const calibration::Refusal& r);
    void clearPending(Group g);
    // The inputs a group's computation reads, as the form shows them now.
    QStringList inputsOf(Group g) const;
    bool confirmable(Group g);
    void adopted(Group g, const QString& logLine, calibration::HistoryEntry entry);
    void computeArms();
    void showStep(int step);

    CalibrazionePageUi& page_;
    Bench& bench_;
    Shell& shell_;
    const Measurement& measurement_;
    Services s_;
};
