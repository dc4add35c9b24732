/*
 * Lays out the head link page: a two-column grid of raw channel values and a four-column grid of
 * the head's parameter words, with read and write buttons under the parameters. Each grid is sized
 * to show all of its cells without scrolling. Titles come from two fixed name lists, and fitGrid
 * runs after the texts are set. The two groups stand side by side at the top left of a Columns
 * widget.
 */
#include "ui/page_link.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

namespace {

// Channel names for column 0 of StringGrid2, one per row starting at row 1. There are 22, so
// together with the title row they make 23 rows, the same 23 passed to build::grid below.
const QStringList fieldNames = {
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Umidità")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Rumore")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Strain4")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Strain1")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Strain2")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Strain3")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acc.X")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acc.Y")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acc.Z")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Bussola X")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Bussola Y")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Bussola Z")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Gyro X")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Gyro Y")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Gyro Z")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Temp.aria")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Pressione")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione Banco")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente Banco")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione Drone")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente Drone")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Stato")),
};

// Parameter names for column 3 of ParamTesta; there are 24 entries, and the last five are all
// "aux".
const QStringList parameterNames = {
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Offset cella di carico 1")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Offset cella di carico 2")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Offset cella di carico 3")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m cella di carico 1")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m cella di carico 2")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m cella di carico 3")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Diametro testa")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso testa")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Massima forza sensore")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Massimo carico")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Resistenza testa (mOhm]")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "n0 corrente")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m corrente")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m tensione")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "peso braccetti")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "lunghezza braccetti")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m cella di carico 4")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Offset cella di carico 4")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Coefficiente correttivo")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "aux")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "aux")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "aux")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "aux")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "aux")),
};

// Shows every row and column without scroll bars.
void fitGrid(StringGrid* g, const QList<int>& widths) {
    // Sums the column widths while setting them. For StringGrid2 that is 130 + 120 = 250 px,
    // before a frame width is added on each side.
    int total = 0;
    for (int c = 0; c < widths.size(); ++c) {
        g->setColumnWidth(c, widths[c]);
        total += widths[c];
    }
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each row is the font height plus 4 px. With a 16 px font a row is 20 px, so StringGrid2's 23
    // rows take 460 px plus the frames.
    const int rowHeight = g->fontMetrics().height() + 4;
    // Minimum and default section size are given the same value, so the rows match the height used
    // to fix the grid's size below.
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The grid is fixed to exactly its contents, so it never needs the scroll bars turned off
    // above. The height assumes every row keeps rowHeight.
    g->setFixedSize(total + 2 * g->frameWidth(), g->rowCount() * rowHeight + 2 * g->frameWidth());
}

} // namespace

void LinkPageUi::buildLinkPage(QWidget* page) {
    auto* row = new QVBoxLayout(page);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);

    GroupBox2 = build::group(page, "GroupBox2",
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dati dalla testa di misura")));
    auto* data = new QVBoxLayout(GroupBox2);
    StringGrid2 = build::grid(GroupBox2, "StringGrid2", 2, 23, 1, 1);
    StringGrid2->setRowTexts(0, 0,
                             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Canale")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Valore"))});
    // The names fill column 0, starting under the titles in row 0.
    StringGrid2->setColumnTexts(0, 1, fieldNames);
    fitGrid(StringGrid2, {130, 120});
    data->addWidget(StringGrid2);
    data->addStretch(1);

    GroupBox3 = build::group(page, "GroupBox3",
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Parametri della testa di misura")));
    auto* params = new QVBoxLayout(GroupBox3);
    ParamTesta = build::grid(GroupBox3, "ParamTesta", 4, 26, 1, 1);
    ParamTesta->setRowTexts(0, 0,
                            {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "#EE")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Hex")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dec")),
                             QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Parametro"))});
    // Column 0 numbers the parameter rows 1 to 24, one for each name in parameterNames.
    for (int r = 1; r <= 24; ++r)
        ParamTesta->setCell(0, r, QString::number(r));
    ParamTesta->setColumnTexts(3, 1, parameterNames);
    // The widths add up to 44 + 70 + 80 + 250 = 444 px; the last column is the widest so it can
    // hold the longest parameter name.
    fitGrid(ParamTesta, {44, 70, 80, 250});
    params->addWidget(ParamTesta);

    auto* buttons = new QHBoxLayout;
    LeggiTesta =
        build::button(GroupBox3, "LeggiTesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Leggi")));
    ScriviTesta =
        build::button(GroupBox3, "ScriviTesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Scrivi")));
    Firmware1 =
        build::panel(GroupBox3, "Firmware1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Firmware")));
    // Firmware1 takes its place in the button row but starts hidden.
    Firmware1->hide();
    buttons->addWidget(LeggiTesta);
    buttons->addWidget(ScriviTesta);
    buttons->addWidget(Firmware1);
    buttons->addStretch(1);
    params->addLayout(buttons);
    params->addStretch(1);

    // Both groups keep their natural size and are aligned top-left, so spare page space goes to
    // the stretch below and not to the fixed-size grids.
    auto* blocks = build::named(new Columns(page), "LinkColumns");
    blocks->setSpacing(12);
    blocks->addWidget(GroupBox2, 0, Qt::AlignTop | Qt::AlignLeft);
    blocks->addWidget(GroupBox3, 0, Qt::AlignTop | Qt::AlignLeft);
    row->addWidget(blocks, 0, Qt::AlignTop | Qt::AlignLeft);
    row->addStretch(1);
}
