/*
 * Builds the main window's middle column into a given page. At the top is the status panel with
 * its measurement grid. Below it come the drone-weight and payload groups with the freeze buttons.
 * The serial link panel is held at the bottom by a stretch. Each helper stores the widgets it
 * creates in MiddleColumnUi. buildMeasures and buildLink leave their panel for the caller to add,
 * while buildWeighing adds its rows straight into the column layout, so the three must be called
 * in this order to stack as shown.
 */
#include "ui/middle_column.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>

#include "measure/measure_captions.h"

namespace {

// Makes a grid of 4 columns and 25 rows. Row 0 holds the column titles and column 0 the
// measurement captions, which leaves 24 rows below the titles for the measure::MeasureRows
// captions.
void buildMeasures(MiddleColumnUi& ui, QWidget* parent) {
    ui.Panel8 =
        build::panel(parent, "Panel8", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Skytorq status")));
    ui.Panel8->setCaptionAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* box = new QVBoxLayout(ui.Panel8);
    // The top margin is one text line plus 8 px, so the grid starts below the panel's caption,
    // which is drawn at the top.
    box->setContentsMargins(5, ui.Panel8->fontMetrics().height() + 8, 5, 5);

    // No fixed cells: the colouring paints every cell, titles included.
    StringGrid* g = ui.SKMEASURES = build::grid(ui.Panel8, "SKMEASURES", 4, 25, 0, 0);
    g->setRowTexts(0, 0,
                   {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Misure")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Live")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nom.")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Max"))});
    QStringList captions;
    // Captions are taken for rows 1 to measure::MeasureRows of column 0, the same grid rows they
    // then fill.
    for (int row = 1; row <= measure::MeasureRows; ++row)
        captions << measure::measureCaption(row, 0);
    g->setColumnTexts(0, 1, captions);
    QFont bold = g->font();
    bold.setBold(true);
    for (int c = 0; c < 4; ++c)
        g->item(0, c)->setFont(bold);
    // Columns 1 to 3 are right-aligned in all 25 rows, so the titles in row 0 line up with the
    // numbers beneath them.
    for (int c = 1; c < 4; ++c)
        for (int r = 0; r < 25; ++r)
            g->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The set widths total 186 + 3 × 78 = 420 px. Any width beyond that goes to the last column,
    // which stretches.
    g->setColumnWidth(0, 186);
    for (int c = 1; c < 4; ++c)
        g->setColumnWidth(c, 78);
    g->horizontalHeader()->setStretchLastSection(true);
    // Rows are one text line plus 4 px, so a 16 px font gives 20 px rows. Setting the minimum as
    // well keeps the header's own minimum section size from forcing rows taller than this.
    const int rowHeight = g->fontMetrics().height() + 4;
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both scroll bars are off, so the height is fixed to show all 25 rows exactly. With 20 px
    // rows and a 1 px frame that is 25 × 20 + 2 = 502 px. The height is computed only here, so a
    // later font change is not followed.
    g->setFixedHeight(25 * rowHeight + 2 * g->frameWidth());
    box->addWidget(g);
}

// A read-only field starting at "0". Its label is 82 px wide, so the fields of both weighing
// groups line up.
LabeledEdit* readout(QWidget* parent, const char* name, const QString& caption) {
    LabeledEdit* e = build::edit(parent, name, caption, QStringLiteral("0"));
    e->setReadOnly(true);
    e->setLabelWidth(82);
    e->edit()->setAlignment(Qt::AlignRight);
    return e;
}

void buildWeighing(MiddleColumnUi& ui, QWidget* parent, QBoxLayout* into) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);

    ui.GroupBox4 =
        build::group(parent, "GroupBox4", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso drone")));
    auto* drone = new QGridLayout(ui.GroupBox4);
    drone->setContentsMargins(6, 4, 6, 6);
    drone->setVerticalSpacing(3);
    ui.tpesodrone =
        readout(ui.GroupBox4, "tpesodrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso [g]")));
    ui.tpesodronemax =
        readout(ui.GroupBox4, "tpesodronemax", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso max")));
    ui.Bcatturapeso =
        build::button(ui.GroupBox4, "Bcatturapeso", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cattura")));
    ui.Bazzerapeso =
        build::button(ui.GroupBox4, "Bazzerapeso", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera")));
    // Each field spans both grid columns, and the two buttons share row 2 side by side.
    drone->addWidget(ui.tpesodrone, 0, 0, 1, 2);
    drone->addWidget(ui.tpesodronemax, 1, 0, 1, 2);
    drone->addWidget(ui.Bcatturapeso, 2, 0);
    drone->addWidget(ui.Bazzerapeso, 2, 1);

    ui.GroupBox5 = build::group(parent, "GroupBox5", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Payload")));
    auto* payload = new QGridLayout(ui.GroupBox5);
    payload->setContentsMargins(6, 4, 6, 6);
    payload->setVerticalSpacing(3);
    ui.tpayload =
        readout(ui.GroupBox5, "tpayload", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Payload [g]")));
    ui.tpayloadmax =
        readout(ui.GroupBox5, "tpayloadmax", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Payload max")));
    ui.tpayloadmax->setToolTip(QStringLiteral(
        QT_TRANSLATE_NOOP("Skytorq", "Carico massimo misurabile prima che il drone sollevi la testa")));
    ui.Bazzerapeso1 =
        build::button(ui.GroupBox5, "Bazzerapeso1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Azzera")));
    payload->addWidget(ui.tpayload, 0, 0, 1, 2);
    payload->addWidget(ui.tpayloadmax, 1, 0, 1, 2);
    // The payload group's single button goes in column 1, the same place as Bazzerapeso in the
    // drone group. Column 0 of row 2 stays empty.
    payload->addWidget(ui.Bazzerapeso1, 2, 1);

    row->addWidget(ui.GroupBox4);
    row->addWidget(ui.GroupBox5);
    into->addLayout(row);

    auto* freeze = new QHBoxLayout;
    ui.frz1 = build::button(parent, "frz1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Freeze 1")));
    ui.frz2 = build::button(parent, "frz2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Freeze 2")));
    ui.frz3 = build::button(parent, "frz3", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Clean")));
    ui.DisAttenuazione =
        build::check(parent, "DisAttenuazione",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Disabilita attenuazione")), false);
    ui.DisAttenuazione->setToolTip(QStringLiteral(
        QT_TRANSLATE_NOOP("Skytorq", "Non corregge la spinta per le eliche che coprono la testa")));
    // Shown only once the drone calculation finds propellers over the head.
    ui.DisAttenuazione->hide();
    for (QPushButton* b : {ui.frz1, ui.frz2, ui.frz3})
        freeze->addWidget(b);
    // The check box takes the stretch, so the three buttons keep their size and it takes the row's
    // spare width.
    freeze->addWidget(ui.DisAttenuazione, 1);
    into->addLayout(freeze);
}

void buildLink(MiddleColumnUi& ui, QWidget* parent) {
    ui.Panel13 = build::panel(parent, "Panel13");
    auto* row = new QHBoxLayout(ui.Panel13);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(6);

    QStringList ports;
    // The port list is fixed at Com1 to Com40, in that order, whatever ports the machine has.
    for (int i = 1; i <= 40; ++i)
        ports << QStringLiteral("Com%1").arg(i);
    auto* portLabel = new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Porta:")), ui.Panel13);
    ui.SerialChannel = build::combo(ui.Panel13, "SerialChannel", ports);
    portLabel->setBuddy(ui.SerialChannel);

    // Shows received packets per second, starting at "RX: 0 s/s". It gets stretch 1 in the row, so
    // it takes the width the buttons leave.
    ui.lfrequenzarx =
        build::panel(ui.Panel13, "lfrequenzarx", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "RX: 0 s/s")));
    ui.lfrequenzarx->setToolTip(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Numero di pacchetti al secondo")));
    ui.lfrequenzarx->setFrameShape(QFrame::Panel);
    ui.lfrequenzarx->setFrameShadow(QFrame::Sunken);
    ui.lfrequenzarx->setMinimumSize(90, 30);
    ui.lfrequenzarx->setCursor(Qt::PointingHandCursor);

    ui.endtest2 = build::button(ui.Panel13, "endtest2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Zero")));
    ui.SendData =
        build::button(ui.Panel13, "SendData", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Invia dati")));
    // A hidden widget takes no space in a box layout, so the row closes up around SendData until
    // it is shown.
    ui.SendData->hide();
    ui.Power = build::button(ui.Panel13, "Power", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Power")));
    ui.Power->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Alimentazione drone")));
    // The 30 px minimum height matches the rate panel's minimum, and widths are capped at 76 px.
    for (QPushButton* b : {ui.endtest2, ui.SendData, ui.Power}) {
        b->setMinimumHeight(30);
        b->setMaximumWidth(76);
    }

    row->addWidget(portLabel);
    row->addWidget(ui.SerialChannel);
    row->addWidget(ui.lfrequenzarx, 1);
    row->addWidget(ui.endtest2);
    row->addWidget(ui.SendData);
    row->addWidget(ui.Power);
}

} // namespace

// Stacks the column top to bottom with no outer margin and 6 px between blocks. The stretch added
// before the link panel takes all spare height, which keeps Panel13 at the bottom and the rest at
// the top.
void MiddleColumnUi::buildMiddleColumn(QWidget* page) {
    auto* box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(6);
    buildMeasures(*this, page);
    box->addWidget(Panel8);
    buildWeighing(*this, page, box);
    box->addStretch(1);
    buildLink(*this, page);
    box->addWidget(Panel13);
}
