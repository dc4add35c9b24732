#pragma once
// "Link": the head's raw frame fields and the parameter words stored in the head.
#include "ui/widgets/build.h"

struct LinkPageUi {
    QGroupBox* GroupBox2 = nullptr; // data from the head
    StringGrid* StringGrid2 = nullptr;
    QGroupBox* GroupBox3 = nullptr; // parameters of the head
    StringGrid* ParamTesta = nullptr;
    QPushButton *LeggiTesta = nullptr, *ScriviTesta = nullptr;
    Panel* Firmware1 = nullptr; // identification request, hidden

    void buildLinkPage(QWidget* page);
};
