#pragma once
// "ADC": raw values, link switch and the weighing detail panel.
#include "ui/widgets/build.h"

struct AdcPageUi {
    QLabel* LLINK = nullptr;
    QCheckBox* link1 = nullptr;
    void buildAdcPage(QWidget* page);
};
