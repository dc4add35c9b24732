/*
 * Builds the widgets of the "Calibrazione" page into a CalibrazionePageUi; it only creates and
 * lays out controls and connects no signals. Each group builder creates a group box parented to
 * the page, stores every control in the struct's fields and lays the group out.
 * buildCalibrazionePage then arranges the finished groups in rows, using Columns that stand side
 * by side or stack where the page is narrow. The three sensor groups share one pattern: typed
 * reference values and acquired counts with their buttons, read-only new values beside a Conferma
 * button, and an equation line built from the values in use.
 */
#include "ui/page_calibrazione.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QStyle>

namespace {

// The procedure's steps in order, shown one per line in ListBox1. QT_TRANSLATE_NOOP only marks a
// text for extraction, so the list holds the source wording. The last entry is a single space,
// which ends the list with a blank line.
const QStringList steps = {
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "1. Pesare un braccetto ed inserire il peso")),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "Skytorq", "2. Poggiare la testa di misura con i braccetti su tre bilance di precisione")),
    QStringLiteral(
        "3. Leggere ed inserire i pesi letti dalle bilance in  P1 P2 P3  e premere acquisizione 1"),
    QStringLiteral(QT_TRANSLATE_NOOP(
        "Skytorq", "4. Poggiare un peso vicino al fondoscala della testa di misura, più centrato possibile")),
    QStringLiteral(
        "5. Leggere ed inserire i pesi letti dalle bilance in  P1 P2 P3  e premere acquisizione 2"),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "6. Se nessun errore è apparso premere conferma")),
    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "7. Poggiare un peso noto e verificare la rispondenza")),
    QStringLiteral(" "),
};

// Calibration inputs: a labelled edit, right-aligned and at least 64 px wide so numbers line up
// under each other; the optional text is the value it starts with.
LabeledEdit* field(QWidget* parent, const char* name, const QString& caption,
                   const QString& text = QString()) {
    LabeledEdit* e = build::edit(parent, name, caption, text);
    e->edit()->setAlignment(Qt::AlignRight);
    e->edit()->setMinimumWidth(64);
    return e;
}

// A computed value that waits for "Conferma": read-only, with its own caption as buddy.
QLineEdit* newValue(QWidget* parent, const char* name, const QString& caption, QGridLayout* grid, int row,
                    int col) {
    // The caption and the read-only edit share one horizontal box placed in a single grid cell, so
    // the pair stays together, and the edit takes the box's stretch. The grid owns the box once it
    // is added. Only the edit is returned: the label stays reachable through its layout and as the
    // edit's buddy.
    auto* box = new QHBoxLayout;
    box->setSpacing(4);
    auto* label = new QLabel(caption, parent);
    auto* e = build::named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(64);
    label->setBuddy(e);
    box->addWidget(label);
    box->addWidget(e, 1);
    grid->addLayout(box, row, col);
    return e;
}

// A constant in use, shown boxed like a field: the live equations read it.
QLabel* valueInUse(QWidget* parent, const char* name, const QString& text) {
    // The sunken panel and bold text set the constants in use apart from the plain live labels of
    // the same equation. Being a label rather than an edit keeps them out of reach of typing.
    QLabel* l = build::label(parent, name, text);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(56);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Live parts of an equation: plain right-aligned labels whose text starts as a placeholder such as
// "0 = ".
QLabel* live(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = build::label(parent, name, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A piece of an equation line: a control of the page or a fixed text between them.
struct Part {
    // Both constructors are implicit, so a braced list can mix widget pointers and QString texts;
    // a QLabel* reaches QWidget* by a standard conversion before the single user-defined
    // conversion to Part.
    Part(QWidget* w) : widget(w) {}
    Part(const QString& t) : text(t) {}
    QWidget* widget = nullptr;
    QString text;
};

// One line that reads as value = gain x (count - zero), the live parts refreshed every frame.
void equation(QGridLayout* grid, int row, QWidget* parent, std::initializer_list<Part> parts) {
    // Parts go left to right in the given order. Each text part becomes a new label owned by
    // parent, and each widget part is moved into this line. The trailing stretch keeps the parts
    // packed at the left, and the line spans all three grid columns so it is not squeezed into the
    // first one.
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    for (const Part& part : parts)
        line->addWidget(part.widget ? part.widget : new QLabel(part.text, parent));
    line->addStretch(1);
    grid->addLayout(line, row, 0, 1, 3);
}

// Starts with "-" while there is no date; the tooltip names the calibration register the date
// comes from.
QLabel* lastDone(QWidget* parent, const char* name) {
    QLabel* l =
        build::label(parent, name, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Ultima calibrazione: -")));
    l->setToolTip(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dal registro calibrazioni.csv")));
    return l;
}

// The grid shared by the three sensor groups: column 0 (reference values) and column 1 (acquired
// counts) split the spare width equally, while column 2, with the buttons, keeps its natural
// width. Constructing the grid on g installs it as the group's layout, so g must not already have
// one.
QGridLayout* groupGrid(QGroupBox* g) {
    auto* grid = new QGridLayout(g);
    grid->setContentsMargins(8, 6, 8, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

// Builds the arm load-cell group: an editable grid with one column per sensor plus the total, a
// column with the arm weight and the four procedure buttons, and the list of steps, which Columns
// places beside the table or under it.
void buildArmCells(CalibrazionePageUi& ui, QWidget* page) {
    ui.GroupBox6 =
        build::group(page, "GroupBox6",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calibrazione celle di carico sui bracci")));
    auto* row = new QHBoxLayout(ui.GroupBox6);
    row->setContentsMargins(8, 6, 8, 8);
    row->setSpacing(10);

    // With the captions below, row 0 holds Sens.1 to Totale in columns 1 to 4, and column 0 holds
    // the 12 quantity names in rows 1 to 12. That is why the grid has 5 columns and 13 rows;
    // lengthening either list means changing these counts and the size sums further down.
    StringGrid* g = ui.TCalibrazione = build::grid(ui.GroupBox6, "TCalibrazione", 5, 13, 1, 1);
    g->setRowTexts(0, 1,
                   {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sens.1")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sens.2")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sens.3")),
                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Totale"))});
    g->setColumnTexts(0, 1,
                      {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Adc")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso 1 gr")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acq. 1")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso 2 gr")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acq. 2")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "m")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "q")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "n0")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "new m")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "new q")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "new n0")),
                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "forza gr"))});
    // Neutral constants until a configuration or the head provides the real ones.
    for (int c = 1; c <= 3; ++c)
        g->setColumnTexts(c, 6, {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")});
    // The loop above writes rows 6 to 8 (m, q and n0) for sensors 1 to 3 only, giving each a gain
    // of 1 and zero offsets; the Totale column gets none. Every cell is then made editable, and
    // the data cells (rows 1 to 12 of columns 1 to 4) are right-aligned; item(r, c) takes the row
    // first.
    g->setEditable(true);
    for (int c = 1; c < 5; ++c)
        for (int r = 1; r < 13; ++r)
            g->item(r, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Column widths and row heights are fixed so that the fixed size below can be the exact sum of
    // the cells.
    g->setColumnWidth(0, 78);
    for (int c = 1; c < 5; ++c)
        g->setColumnWidth(c, 70);
    // No scroll bars: the fixed size below already shows every cell, and a bar would take room
    // from it.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A row is the font's line height plus 4 px. The minimum section size is set first because the
    // header's own minimum could otherwise keep rows taller than rowHeight, and the cells would no
    // longer fit the computed height.
    const int rowHeight = g->fontMetrics().height() + 4;
    g->verticalHeader()->setMinimumSectionSize(rowHeight);
    g->verticalHeader()->setDefaultSectionSize(rowHeight);
    // The width is 78 + 4 x 70 = 358 px and the height is 13 rows of rowHeight, each plus a frame
    // on both sides; with a 16 px font a row is 20 px and the cells take 260 px. The sums count
    // only cells and frames.
    g->setFixedSize(78 + 4 * 70 + 2 * g->frameWidth(), 13 * rowHeight + 2 * g->frameWidth());
    // The procedure's steps go under the table where the page is narrow.
    auto* blocks = build::named(new Columns(ui.GroupBox6), "CalibrazioneCelle");
    blocks->setSpacing(10);
    row->addWidget(blocks);
    auto* table = new QHBoxLayout;
    table->setSpacing(10);
    table->addWidget(g, 0, Qt::AlignTop);

    // The column beside the table: the arm weight, then the buttons in the order the steps use
    // them. The stretch pushes the last calibration date to the bottom of the column.
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    ui.tpesobraccetto = build::edit(ui.GroupBox6, "tpesobraccetto",
                                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso braccetto")),
                                    QStringLiteral("207"), LabeledEdit::LabelAt::Above);
    ui.tpesobraccetto->edit()->setAlignment(Qt::AlignRight);
    ui.SpeedButton1 = build::button(ui.GroupBox6, "SpeedButton1",
                                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")));
    ui.SpeedButton2 = build::button(ui.GroupBox6, "SpeedButton2",
                                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 2")));
    ui.CalcoloSG =
        build::button(ui.GroupBox6, "CalcoloSG", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "CalcoloSG")));
    ui.SpeedButton3 =
        build::button(ui.GroupBox6, "SpeedButton3", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    ui.DataCalCelle = lastDone(ui.GroupBox6, "DataCalCelle");
    ui.DataCalCelle->setWordWrap(true);
    buttons->addWidget(ui.tpesobraccetto);
    buttons->addSpacing(6);
    for (QPushButton* b : {ui.SpeedButton1, ui.SpeedButton2, ui.CalcoloSG, ui.SpeedButton3})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(ui.DataCalCelle);
    table->addLayout(buttons);
    blocks->addLayout(table);

    // ListBox1 is built after the table so it can copy the table's height. setFixedSize has
    // already resized g, so g->height() returns the computed height; building the list before that
    // would give it a default height.
    ui.ListBox1 = build::named(new QListWidget(ui.GroupBox6), "ListBox1");
    ui.ListBox1->addItems(steps);
    ui.ListBox1->setWordWrap(true);
    ui.ListBox1->setAccessibleName(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Procedura di calibrazione")));
    // The steps ask for the width of their longest line: beside the table only where it fits,
    // under it otherwise, and a line still too long scrolls rather than being cut.
    ui.ListBox1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    ui.ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui.ListBox1->setFixedHeight(g->height());
    // Stretch 1 lets the steps take whatever width the table leaves when they stand beside it.
    blocks->addWidget(ui.ListBox1, 1);
}

// Lower load cell: two reference weights with their acquired counts (rows 0 and 1), the new m and
// n0 with Conferma (row 2), the equation in use (row 3) and the last calibration date (row 4).
void buildLowerCell(CalibrazionePageUi& ui, QWidget* page) {
    ui.GroupBox7 =
        build::group(page, "GroupBox7",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calibrazione cella di carico inferiore")));
    QGridLayout* grid = groupGrid(ui.GroupBox7);
    QGroupBox* g = ui.GroupBox7;
    ui.tpesov1 =
        field(g, "tpesov1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso 1 [g]")), QStringLiteral("0"));
    ui.npesov1 = field(g, "npesov1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")),
                       QStringLiteral("0"));
    ui.ac31 = build::button(g, "ac31", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")));
    ui.tpesov2 =
        field(g, "tpesov2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso 2 [g]")), QStringLiteral("0"));
    ui.npesov2 = field(g, "npesov2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 2")),
                       QStringLiteral("0"));
    ui.ac41 = build::button(g, "ac41", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 2")));
    grid->addWidget(ui.tpesov1, 0, 0);
    grid->addWidget(ui.npesov1, 0, 1);
    grid->addWidget(ui.ac31, 0, 2);
    grid->addWidget(ui.tpesov2, 1, 0);
    grid->addWidget(ui.npesov2, 1, 1);
    grid->addWidget(ui.ac41, 1, 2);
    ui.tmf4 = newValue(g, "tmf4", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "nuovo m")), grid, 2, 0);
    ui.tn0f4 = newValue(g, "tn0f4", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "nuovo n0")), grid, 2, 1);
    ui.cf24 = build::button(g, "cf24", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    grid->addWidget(ui.cf24, 2, 2);

    // The line reads F4 [g] = result m x ( count - n0 ). Label33 carries the result with its " =
    // ", and f4cal carries the live count; both start as placeholders. With the starting values, 1
    // x (0 - 0) gives the 0 shown.
    ui.Label33 = live(g, "Label33", QStringLiteral("0 = "));
    ui.tmfv = valueInUse(g, "tmfv", QStringLiteral("1"));
    ui.f4cal = live(g, "f4cal", QStringLiteral("0"));
    ui.tn0fv = valueInUse(g, "tn0fv", QStringLiteral("0"));
    equation(grid, 3, g,
             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "F4 [g] =")), ui.Label33, ui.tmfv,
              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "x (")), ui.f4cal, QStringLiteral("-"), ui.tn0fv,
              QStringLiteral(")")});
    ui.DataCalInferiore = lastDone(g, "DataCalInferiore");
    grid->addWidget(ui.DataCalInferiore, 4, 0, 1, 3);
}

// The same layout as the lower cell, for the current channel in mA: two reference currents with
// their counts, the new m and n0, then the equation.
void buildCurrent(CalibrazionePageUi& ui, QWidget* page) {
    ui.GroupBox9 = build::group(
        page, "GroupBox9", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calibrazione sensore corrente")));
    QGridLayout* grid = groupGrid(ui.GroupBox9);
    QGroupBox* g = ui.GroupBox9;
    ui.tcu1 =
        field(g, "tcu1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [mA]")), QStringLiteral("0"));
    ui.ncu1 = field(g, "ncu1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")),
                    QStringLiteral("-27"));
    ui.ac1 = build::button(g, "ac1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")));
    ui.tcu2 = field(g, "tcu2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Corrente [mA]")),
                    QStringLiteral("6100"));
    ui.ncu2 = field(g, "ncu2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 2")),
                    QStringLiteral("374"));
    ui.ac2 = build::button(g, "ac2", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 2")));
    grid->addWidget(ui.tcu1, 0, 0);
    grid->addWidget(ui.ncu1, 0, 1);
    grid->addWidget(ui.ac1, 0, 2);
    grid->addWidget(ui.tcu2, 1, 0);
    grid->addWidget(ui.ncu2, 1, 1);
    grid->addWidget(ui.ac2, 1, 2);
    ui.tmcurrent1 =
        newValue(g, "tmcurrent1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "nuovo m")), grid, 2, 0);
    ui.tn0current1 =
        newValue(g, "tn0current1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "nuovo n0")), grid, 2, 1);
    ui.cf1 = build::button(g, "cf1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    grid->addWidget(ui.cf1, 2, 2);

    ui.Label11 = live(g, "Label11", QStringLiteral("0 = "));
    ui.tmcurrent = valueInUse(g, "tmcurrent", QStringLiteral("15,601"));
    // Here the live count has no label of its own: Label16 holds "x(", the count and "-" together,
    // so the line reads I [mA] = result m x(count - n0).
    ui.Label16 = live(g, "Label16", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "x(0 -")));
    ui.tn0current = valueInUse(g, "tn0current", QStringLiteral("-18"));
    equation(grid, 3, g,
             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "I [mA] =")), ui.Label11, ui.tmcurrent, ui.Label16,
              ui.tn0current, QStringLiteral(")")});
    ui.DataCalCorrente = lastDone(g, "DataCalCorrente");
    grid->addWidget(ui.DataCalCorrente, 4, 0, 1, 3);
}

// The voltage channel has a single reference voltage and count, so only a new m is computed and
// its row has no n0 cell. Its equation, V [mV] = result m x(count), has no zero term, and Label24
// holds "x(" together with the count.
void buildVoltage(CalibrazionePageUi& ui, QWidget* page) {
    ui.GroupBox8 = build::group(
        page, "GroupBox8", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calibrazione sensore tensione")));
    QGridLayout* grid = groupGrid(ui.GroupBox8);
    QGroupBox* g = ui.GroupBox8;
    ui.tvo = field(g, "tvo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tensione [mV]")),
                   QStringLiteral("12100"));
    ui.nvo = field(g, "nvo", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione")),
                   QStringLiteral("11168"));
    ui.avv1 = build::button(g, "avv1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1")));
    grid->addWidget(ui.tvo, 0, 0);
    grid->addWidget(ui.nvo, 0, 1);
    grid->addWidget(ui.avv1, 0, 2);
    ui.tmvoltage1 =
        newValue(g, "tmvoltage1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "nuovo m")), grid, 1, 0);
    ui.cfv1 = build::button(g, "cfv1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    grid->addWidget(ui.cfv1, 1, 2);

    ui.Label23 = live(g, "Label23", QStringLiteral("0 = "));
    ui.tmvoltage = valueInUse(g, "tmvoltage", QStringLiteral("1,083"));
    ui.Label24 = live(g, "Label24", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "x(0")));
    equation(grid, 2, g,
             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "V [mV] =")), ui.Label23, ui.tmvoltage, ui.Label24,
              QStringLiteral(")")});
    ui.DataCalTensione = lastDone(g, "DataCalTensione");
    grid->addWidget(ui.DataCalTensione, 3, 0, 1, 3);
    // The empty row 4 takes any height the group gets beyond its contents, so the rows stay at the
    // top when the group is stretched beside the recovery box.
    grid->setRowStretch(4, 1);
}

// Returns a plain widget rather than a layout, so it can be handed to Columns::addWidget next to
// the voltage group. It holds the error-recovery button, the recovery group with a known weight
// and Conferma, and the save button.
QWidget* buildRecoveryAndSave(CalibrazionePageUi& ui, QWidget* page) {
    auto* box = new QWidget(page);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 8, 0, 0);
    col->setSpacing(6);

    ui.SpeedButton5 =
        build::button(box, "SpeedButton5", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Recupero errori")));
    ui.disrecerrori =
        build::group(box, "disrecerrori", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Recupero errori")));
    auto* rec = new QHBoxLayout(ui.disrecerrori);
    ui.LabeledEdit1 =
        field(ui.disrecerrori, "LabeledEdit1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso noto [g]")),
              QStringLiteral("1000"));
    ui.SpeedButton4 = build::button(ui.disrecerrori, "SpeedButton4",
                                    QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conferma")));
    rec->addWidget(ui.LabeledEdit1, 1);
    rec->addWidget(ui.SpeedButton4);
    // The recovery group starts hidden; its slot in the column stays empty until the group is
    // shown.
    ui.disrecerrori->hide();

    ui.BitBtn1 = build::button(box, "BitBtn1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Salva")));
    ui.BitBtn1->setIcon(box->style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui.BitBtn1->setToolTip(
        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Scrive la calibrazione nella testa di misura")));
    ui.BitBtn1->setMinimumHeight(34);

    // The stretch between the recovery part and the save row keeps the save button at the bottom
    // of the box, and the stretch before the button holds it at the right.
    auto* top = new QHBoxLayout;
    top->addWidget(ui.SpeedButton5);
    top->addStretch(1);
    col->addLayout(top);
    col->addWidget(ui.disrecerrori);
    col->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ui.BitBtn1);
    col->addLayout(bottom);
    return box;
}

} // namespace

// Sets a grid layout on page, so page must not already have one. The four group builders run first
// because they fill the GroupBox pointers that the Columns and the grid below take; before they
// run, those pointers are still nullptr.
void CalibrazionePageUi::buildCalibrazionePage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    buildArmCells(*this, page);
    buildLowerCell(*this, page);
    buildCurrent(*this, page);
    buildVoltage(*this, page);
    // Two blocks a row; one under the other where the page is narrow.
    auto* sensors = build::named(new Columns(page), "CalibrazioneSensori");
    sensors->setSpacing(10);
    sensors->addWidget(GroupBox7, 1);
    sensors->addWidget(GroupBox9, 1);
    auto* voltage = build::named(new Columns(page), "CalibrazioneTensione");
    voltage->setSpacing(10);
    voltage->addWidget(GroupBox8, 1);
    QWidget* recovery = buildRecoveryAndSave(*this, page);
    voltage->addWidget(recovery, 1);
    // The two rows stand side by side or stack together, so that their halves line up.
    sensors->decideWith(voltage);
    // Row 0 holds the arm cells and rows 1 and 2 hold the two pairs of groups; the stretch on the
    // empty row 3 keeps them at the top of a taller page.
    grid->addWidget(GroupBox6, 0, 0);
    grid->addWidget(sensors, 1, 0);
    grid->addWidget(voltage, 2, 0);
    grid->setRowStretch(3, 1);
}
