#include "ui/page_dati.h"

#include <QBoxLayout>
#include <QGridLayout>

void DatiPageUi::buildDatiPage(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    tnomcliente = build::edit(page, "tnomcliente", QStringLiteral("Nome"));
    Progressivo = build::edit(page, "Progressivo", QStringLiteral("Codice cliente"));
    ListaFoto = build::grid(page, "ListaFoto", 2, 10, 0, 0);
    Image4 = build::label(page, "Image4", QString());
    for (QWidget* w : {static_cast<QWidget*>(tnomcliente), static_cast<QWidget*>(Progressivo),
                       static_cast<QWidget*>(ListaFoto), static_cast<QWidget*>(Image4)})
        box->addWidget(w);
}
