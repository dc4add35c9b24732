/*
 * Holds the middle column's widgets, grouped by block. Every pointer stays null until
 * buildMiddleColumn has run on a page.
 */
#pragma once
// The middle column: live measurement grid, weighing groups and the link panel.
#include "ui/widgets/build.h"

struct MiddleColumnUi {
    Panel* Panel8 = nullptr;
    StringGrid* SKMEASURES = nullptr;

    QGroupBox* GroupBox4 = nullptr; // drone weight
    LabeledEdit *tpesodrone = nullptr, *tpesodronemax = nullptr;
    QPushButton *Bcatturapeso = nullptr, *Bazzerapeso = nullptr;
    QGroupBox* GroupBox5 = nullptr; // payload
    LabeledEdit *tpayload = nullptr, *tpayloadmax = nullptr;
    QPushButton* Bazzerapeso1 = nullptr;

    // frz3 is captioned "Clean".
    QPushButton *frz1 = nullptr, *frz2 = nullptr, *frz3 = nullptr;
    QCheckBox* DisAttenuazione = nullptr;

    Panel* Panel13 = nullptr;
    QComboBox* SerialChannel = nullptr;
    Panel* lfrequenzarx = nullptr;
    QPushButton *endtest2 = nullptr, *SendData = nullptr, *Power = nullptr;

    void buildMiddleColumn(QWidget* page);
};
