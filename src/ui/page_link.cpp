#include "ui/page_link.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

namespace {

const QStringList fieldNames = {
    QStringLiteral("Umidità"),        QStringLiteral("Rumore"),         QStringLiteral("Strain4"),
    QStringLiteral("Strain1"),        QStringLiteral("Strain2"),        QStringLiteral("Strain3"),
    QStringLiteral("Acc.X"),          QStringLiteral("Acc.Y"),          QStringLiteral("Acc.Z"),
    QStringLiteral("Bussola X"),      QStringLiteral("Bussola Y"),      QStringLiteral("Bussola Z"),
    QStringLiteral("Gyro X"),         QStringLiteral("Gyro Y"),         QStringLiteral("Gyro Z"),
    QStringLiteral("Temp.aria"),      QStringLiteral("Pressione"),      QStringLiteral("Tensione Banco"),
    QStringLiteral("Corrente Banco"), QStringLiteral("Tensione Drone"), QStringLiteral("Corrente Drone"),
    QStringLiteral("Stato"),
};

const QStringList parameterNames = {
    QStringLiteral("Offset cella di carico 1"),
    QStringLiteral("Offset cella di carico 2"),
    QStringLiteral("Offset cella di carico 3"),
    QStringLiteral("m cella di carico 1"),
    QStringLiteral("m cella di carico 2"),
    QStringLiteral("m cella di carico 3"),
    QStringLiteral("Diametro testa"),
    QStringLiteral("Peso testa"),
    QStringLiteral("Massima forza sensore"),
    QStringLiteral("Massimo carico"),
    QStringLiteral("Resistenza testa (mOhm]"),
    QStringLiteral("n0 corrente"),
    QStringLiteral("m corrente"),
    QStringLiteral("m tensione"),
    QStringLiteral("peso braccetti"),
    QStringLiteral("lunghezza braccetti"),
    QStringLiteral("m cella di carico 4"),
    QStringLiteral("Offset cella di carico 4"),
    QStringLiteral("Coefficiente correttivo"),
    QStringLiteral("aux"),
    QStringLiteral("aux"),
    QStringLiteral("aux"),
    QStringLiteral("aux"),
    QStringLiteral("aux"),
};

// Shows every row and column without scroll bars.
void fitGrid(StringGrid* g, const QList<int>& widths) {
    int total = 0;
    for (int c = 0; c < widths.size(); ++c) {
        g->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int rowHeight = g->fontMetrics().height() + 4;
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->setFixedSize(total + 2 * g->frameWidth(), g->rowCount() * rowHeight + 2 * g->frameWidth());
}

} // namespace

void LinkPageUi::buildLinkPage(QWidget* page) {
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);

    GroupBox2 = build::group(page, "GroupBox2", QStringLiteral("Dati dalla testa di misura"));
    auto* data = new QVBoxLayout(GroupBox2);
    StringGrid2 = build::grid(GroupBox2, "StringGrid2", 2, 23, 1, 1);
    StringGrid2->setRowTexts(0, 0, {QStringLiteral("Canale"), QStringLiteral("Valore")});
    StringGrid2->setColumnTexts(0, 1, fieldNames);
    fitGrid(StringGrid2, {130, 120});
    data->addWidget(StringGrid2);
    data->addStretch(1);

    GroupBox3 = build::group(page, "GroupBox3", QStringLiteral("Parametri della testa di misura"));
    auto* params = new QVBoxLayout(GroupBox3);
    ParamTesta = build::grid(GroupBox3, "ParamTesta", 4, 26, 1, 1);
    ParamTesta->setRowTexts(
        0, 0,
        {QStringLiteral("#EE"), QStringLiteral("Hex"), QStringLiteral("Dec"), QStringLiteral("Parametro")});
    for (int r = 1; r <= 24; ++r)
        ParamTesta->setCell(0, r, QString::number(r));
    ParamTesta->setColumnTexts(3, 1, parameterNames);
    fitGrid(ParamTesta, {44, 70, 80, 250});
    params->addWidget(ParamTesta);

    auto* buttons = new QHBoxLayout;
    LeggiTesta = build::button(GroupBox3, "LeggiTesta", QStringLiteral("Leggi"));
    ScriviTesta = build::button(GroupBox3, "ScriviTesta", QStringLiteral("Scrivi"));
    Firmware1 = build::panel(GroupBox3, "Firmware1", QStringLiteral("Firmware"));
    Firmware1->hide();
    buttons->addWidget(LeggiTesta);
    buttons->addWidget(ScriviTesta);
    buttons->addWidget(Firmware1);
    buttons->addStretch(1);
    params->addLayout(buttons);
    params->addStretch(1);

    row->addWidget(GroupBox2, 0, Qt::AlignTop);
    row->addWidget(GroupBox3, 0, Qt::AlignTop);
    row->addStretch(1);
}
