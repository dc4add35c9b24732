#pragma once
// "ADC": raw values, link switch and the weighing detail panel.
#include "ui/widgets/build.h"

struct AdcPageUi {
    QLabel* LLINK = nullptr;
    QCheckBox* link1 = nullptr;
    StringGrid* SKMEASURES1 = nullptr;

    // Weighing detail: how the weight on the head is obtained from the cell forces.
    Panel* Panel7 = nullptr;
    LabeledEdit *TF3m = nullptr, *TF1m = nullptr, *Tptesta = nullptr, *Ttara = nullptr, *tpesocrudo = nullptr,
                *tks = nullptr, *tRecupero = nullptr, *Trisultante = nullptr;

    void buildAdcPage(QWidget* page);
};
