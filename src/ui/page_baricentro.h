#pragma once
// "Baricentro": the rose with the centre-of-gravity marker and the four large displays.
#include "ui/art/rose_view.h"
#include "ui/widgets/build.h"

struct BaricentroPageUi {
    // The rose; the marker is its child, placed in the rose's own pixels.
    RoseView* rosa = nullptr;
    Shape* bolla1 = nullptr;
    LabeledEdit *DisplayPot = nullptr, *DisplaySpinta = nullptr, *DisplayVolt = nullptr,
                *DisplayCorrente = nullptr;

    QGroupBox* GroupBox1 = nullptr; // inertial readouts, hidden
    LabeledEdit *GY21 = nullptr, *GY22 = nullptr;

    void buildBaricentroPage(QWidget* page);
};
