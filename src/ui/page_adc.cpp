/*
 * Builds the ADC page: a link check box at the top, then a fixed-size grid of per-gauge force
 * values beside a fixed-width panel of weighing fields. The helpers store each widget in
 * AdcPageUi. buildAdcPage puts the grid and Panel7 side by side in a container. An empty
 * stretching row and column keep everything at the top left.
 */
#include "ui/page_adc.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

namespace {

void buildRawGrid(AdcPageUi& ui, QWidget* page) {
    // The grid is 4 columns by 11 rows. Row 0 names the three gauges and column 0 the ten
    // quantities, which leaves a 3 × 10 block of values.
    StringGrid* g = ui.SKMEASURES1 = build::grid(page, "SKMEASURES1", 4, 11, 1, 1);
    g->setRowTexts(0, 0,
                   {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Strain Gage")), QStringLiteral("    1"),
                    QStringLiteral("    2"), QStringLiteral("    3")});
    // Ten captions fill column 0 from row 1 to row 10, one for each grid row below the titles.
    g->setColumnTexts(
        0, 1,
        {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza ortogonale al trasduttore [gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Offset forza ortogonale al trasduttore [gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza - offset ortogonale al trasd.[gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza Z [gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza XY [gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Inclinazione strain gage [°]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Deformazione molla [mm]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spostamento verticale [mm]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza sulla molla [gr]")),
         QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza orizzontale sulla testa [gr]"))});
    // The zero forces of row 2 are saved with the configuration and read back by the zeroing.
    g->setColumnTexts(1, 2, {QStringLiteral("0")});
    g->setColumnTexts(2, 2, {QStringLiteral("0")});
    g->setColumnTexts(3, 2, {QStringLiteral("0")});
    // Only the value block, columns 1 to 3 and rows 1 to 10, is right-aligned. Titles and captions
    // keep the default alignment.
    for (int c = 1; c < 4; ++c)
        for (int r = 1; r < 11; ++r)
            g->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->setColumnWidth(0, 290);
    for (int c = 1; c < 4; ++c)
        g->setColumnWidth(c, 80);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row height comes from the header's default rather than the font. The fixed size then
    // shows every cell: 290 + 3 × 80 = 530 px wide and 11 rows high, each plus both frames.
    const int rowHeight = g->verticalHeader()->defaultSectionSize();
    g->setFixedSize(290 + 3 * 80 + 2 * g->frameWidth(), 11 * rowHeight + 2 * g->frameWidth());
}

// The label is 170 px wide, so all eight captions of Panel7 line up. readOnly decides whether the
// user may type in the field.
LabeledEdit* weighField(QWidget* parent, const char* name, const QString& caption, const QString& text,
                        bool readOnly) {
    LabeledEdit* e = build::edit(parent, name, caption, text);
    e->setReadOnly(readOnly);
    e->setLabelWidth(170);
    e->edit()->setAlignment(Qt::AlignRight);
    return e;
}

void buildWeighing(AdcPageUi& ui, QWidget* page) {
    ui.Panel7 =
        build::panel(page, "Panel7", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dettaglio pesata")));
    ui.Panel7->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* form = new QVBoxLayout(ui.Panel7);
    // A top margin of one text line plus 10 px keeps the fields below the caption drawn at the top
    // of Panel7.
    form->setContentsMargins(8, ui.Panel7->fontMetrics().height() + 10, 8, 8);
    form->setSpacing(4);
    ui.TF3m =
        weighField(ui.Panel7, "TF3m", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza verticale 3 molle")),
                   QStringLiteral("0"), true);
    ui.TF1m =
        weighField(ui.Panel7, "TF1m", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Forza reazione molla")),
                   QStringLiteral("0"), true);
    ui.Tptesta =
        weighField(ui.Panel7, "Tptesta", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso testa di misura")),
                   QStringLiteral("0"), true);
    ui.Ttara = weighField(ui.Panel7, "Ttara", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tara (Offset)")),
                          QStringLiteral("0"), true);
    ui.tpesocrudo =
        weighField(ui.Panel7, "tpesocrudo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso sulla testa ")),
                   QStringLiteral("0"), true);
    ui.tks = weighField(ui.Panel7, "tks",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sommatoria sensori forza ")),
                        QStringLiteral("0"), true);
    // This is the only field here left editable and the only one not starting at "0". Its initial
    // text uses a decimal comma.
    ui.tRecupero =
        weighField(ui.Panel7, "tRecupero", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Recupero errori ")),
                   QStringLiteral("1,021"), false);
    ui.Trisultante = weighField(ui.Panel7, "Trisultante",
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso risultante [g] ")),
                                QStringLiteral("0"), true);
    // The fields stack in this order, with Trisultante at the bottom.
    for (LabeledEdit* e :
         {ui.TF3m, ui.TF1m, ui.Tptesta, ui.Ttara, ui.tpesocrudo, ui.tks, ui.tRecupero, ui.Trisultante})
        form->addWidget(e);
    QFont bold = ui.Trisultante->font();
    bold.setBold(true);
    ui.Trisultante->setFont(bold);
    // Fixed at 330 px, so extra page width goes to the empty stretching column rather than to this
    // panel.
    ui.Panel7->setFixedWidth(330);
}

} // namespace

void AdcPageUi::buildAdcPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);

    auto* linkRow = new QHBoxLayout;
    LLINK = build::label(page, "LLINK", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Flusso dati:")));
    link1 = build::check(page, "link1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Link")), true);
    LLINK->setBuddy(link1);
    linkRow->addWidget(LLINK);
    linkRow->addWidget(link1);
    linkRow->addStretch(1);

    // Both helpers must run before the blocks are added below, since they create SKMEASURES1 and
    // Panel7.
    buildRawGrid(*this, page);
    buildWeighing(*this, page);

    grid->addLayout(linkRow, 0, 0, 1, 2);
    auto* blocks = build::named(new Columns(page), "AdcColumns");
    blocks->setSpacing(12);
    blocks->addWidget(SKMEASURES1, 0, Qt::AlignTop | Qt::AlignLeft);
    blocks->addWidget(Panel7, 0, Qt::AlignTop | Qt::AlignLeft);
    // The container spans columns 0 and 1 of row 1, like the link row above it.
    grid->addWidget(blocks, 1, 0, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    // Row 2 and column 2 hold nothing but take all spare space, so the link row and the blocks
    // stay packed at the top left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
}
