#pragma once
// "Calibrazione": the load cells on the arms, the lower load cell, the drone current and voltage
// channels, each with its acquisitions, the computed new values and the values in use.
#include <QLineEdit>
#include <QListWidget>

#include "ui/widgets/build.h"

struct CalibrazionePageUi {
    QGroupBox* GroupBox6 = nullptr; // load cells on the arms
    StringGrid* TCalibrazione = nullptr;
    LabeledEdit* tpesobraccetto = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *CalcoloSG = nullptr,
                *SpeedButton3 = nullptr;
    QListWidget* ListBox1 = nullptr; // the steps of the procedure
    // When each group was last calibrated, from the calibration history.
    QLabel *DataCalCelle = nullptr, *DataCalInferiore = nullptr, *DataCalCorrente = nullptr,
           *DataCalTensione = nullptr;

    QGroupBox* GroupBox7 = nullptr; // lower load cell
    LabeledEdit *tpesov1 = nullptr, *npesov1 = nullptr, *tpesov2 = nullptr, *npesov2 = nullptr;
    QPushButton *ac31 = nullptr, *ac41 = nullptr, *cf24 = nullptr;
    QLineEdit *tmf4 = nullptr, *tn0f4 = nullptr;
    QLabel *Label33 = nullptr, *tmfv = nullptr, *f4cal = nullptr, *tn0fv = nullptr;

    QGroupBox* GroupBox9 = nullptr; // drone current
    LabeledEdit *tcu1 = nullptr, *ncu1 = nullptr, *tcu2 = nullptr, *ncu2 = nullptr;
    QPushButton *ac1 = nullptr, *ac2 = nullptr, *cf1 = nullptr;
    QLineEdit *tmcurrent1 = nullptr, *tn0current1 = nullptr;
    QLabel *Label11 = nullptr, *tmcurrent = nullptr, *Label16 = nullptr, *tn0current = nullptr;

    QGroupBox* GroupBox8 = nullptr; // drone voltage
    LabeledEdit *tvo = nullptr, *nvo = nullptr;
    QPushButton *avv1 = nullptr, *cfv1 = nullptr;
    QLineEdit* tmvoltage1 = nullptr;
    QLabel *Label23 = nullptr, *tmvoltage = nullptr, *Label24 = nullptr;

    QPushButton* SpeedButton5 = nullptr; // shows the error-recovery group
    QGroupBox* disrecerrori = nullptr;
    LabeledEdit* LabeledEdit1 = nullptr;
    QPushButton* SpeedButton4 = nullptr;
    QPushButton* BitBtn1 = nullptr; // writes the parameters into the head

    void buildCalibrazionePage(QWidget* page);
};
