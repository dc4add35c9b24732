#pragma once
// The left column: bench picture with level bubbles and marks, status grid, test buttons.
#include "ui/widgets/build.h"

struct LeftColumnUi {
    Panel* Panel10 = nullptr;
    QPushButton *start = nullptr, *endtest1 = nullptr, *endtest = nullptr;
    Panel* TestRun = nullptr;
    void buildLeftColumn(QWidget* page);
};
