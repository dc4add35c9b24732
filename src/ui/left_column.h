#pragma once
// The left column: bench picture with level bubbles and marks, status grid, test buttons.
#include <QLineEdit>

#include "ui/widgets/build.h"

struct LeftColumnUi {
    // Bench picture; the bubbles and marks are its children, placed in its own pixels.
    QLabel* Image1 = nullptr;
    Shape *bolla = nullptr, *bolla2 = nullptr;
    Shape *Sha1 = nullptr, *Sha2 = nullptr, *Sha3 = nullptr, *Sha4 = nullptr;
    QLabel *lsha1 = nullptr, *lsha2 = nullptr, *lsha3 = nullptr, *lsha4 = nullptr;

    Panel* StatoMacchina = nullptr;
    StringGrid* SKSTATUS = nullptr;

    Panel* Panel10 = nullptr;
    QLineEdit *Tmisdata1 = nullptr, *tmisora1 = nullptr;
    QPushButton *start = nullptr, *endtest1 = nullptr, *endtest = nullptr;
    Panel* TestRun = nullptr;
    QLineEdit* tempotest = nullptr;

    void buildLeftColumn(QWidget* page);
};
