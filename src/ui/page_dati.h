#pragma once
// "Certif.dati": customer and drone data, photos, wiring losses and components.
#include "ui/widgets/build.h"

struct DatiPageUi {
    LabeledEdit* tnomcliente = nullptr;
    LabeledEdit* Progressivo = nullptr;
    StringGrid* ListaFoto = nullptr;
    QLabel* Image4 = nullptr;
    void buildDatiPage(QWidget* page);
};
