#pragma once
// The middle column: live measurement grid, weighing groups and the link panel.
#include "ui/widgets/build.h"

struct MiddleColumnUi {
    QComboBox* SerialChannel = nullptr;
    void buildMiddleColumn(QWidget* page);
};
