/*
 * Builds the widgets of the "Dati" page into DatiPageUi: customer, drone and battery fields, a
 * photo list, and tables for wiring resistances and components; no signals are connected here.
 * buildDatiPage creates the panel and its grid, then calls the group builders, which set the
 * member pointers it places afterwards, so that order is required. The helpers in the anonymous
 * namespace size tables to show every cell without scrolling and pair grids of fields in Columns
 * that stack where the page is narrow. alignLabels gives the captions of the fields passed to it a
 * common width so their edits start together.
 */
#include "ui/page_dati.h"

#include <algorithm>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <tuple>

using build::alignLabels;
using build::labelsOf;

namespace {

// Read-only fields hold computed values: the customer code, the maximum size, the frame losses,
// Batt.voltage and Batt.spunto.
LabeledEdit* field(QWidget* parent, const char* name, const QString& caption, bool readOnly = false) {
    LabeledEdit* e = build::edit(parent, name, caption);
    e->setReadOnly(readOnly);
    return e;
}

// A field with its unit label on the right, in one row of a grid.
void place(QGridLayout* g, int row, int col, LabeledEdit* e, QLabel* unit = nullptr) {
    // The unit goes in the column right after the field. Without a unit that cell stays empty, and
    // the column's minimum width keeps the fields of every row the same length.
    g->addWidget(e, row, col);
    if (unit) g->addWidget(unit, row, col + 1);
}

// Labelled fields with their units: a column of captions, fields and units.
QGridLayout* fieldGrid() {
    // Column 0, the fields, takes all the spare width. Column 1, the units, is at least 28 px, the
    // same minimum unit() gives each unit label, so rows with and without a unit end their fields
    // at the same x. The grid has no parent; it becomes owned when it is added to a layout.
    auto* g = new QGridLayout;
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(4);
    g->setColumnStretch(0, 1);
    g->setColumnMinimumWidth(1, 28);
    return g;
}

// Two halves of a group side by side, one under the other where the page is narrow.
void sideBySide(QWidget* group, const char* name, QGridLayout* first, QGridLayout* second) {
    // Installs a vertical box as the group's layout, so group must not already have one. The box
    // holds a Columns named name, which takes the two grids with equal stretch.
    auto* frame = new QVBoxLayout(group);
    auto* halves = build::named(new Columns(group), name);
    halves->setSpacing(8);
    halves->addLayout(first, 1);
    halves->addLayout(second, 1);
    frame->addWidget(halves);
}

// Unit labels are at least 28 px wide, matching the minimum width of the units column.
QLabel* unit(QWidget* parent, const char* name, const QString& text) {
    QLabel* l = build::label(parent, name, text);
    l->setMinimumWidth(28);
    return l;
}

// Grids show all their rows without an inner scroll bar.
void fitRows(QTableWidget* g) {
    // The height is the frame on both sides, plus every row's height, plus the column header when
    // it is shown: 10 rows of 30 px, a 1 px frame and a 25 px header give 2 + 300 + 25 = 327. It
    // reads the current row heights and header visibility, so it must be called after both are
    // settled.
    int h = 2 * g->frameWidth();
    for (int r = 0; r < g->rowCount(); ++r)
        h += g->rowHeight(r);
    if (!g->horizontalHeader()->isHidden()) h += g->horizontalHeader()->sizeHint().height();
    g->setFixedHeight(h);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Column widths chosen so that the whole grid shows without scrolling.
void setWidths(QTableWidget* g, std::initializer_list<int> widths) {
    // Widths go to columns 0, 1, 2 and so on in order, and the fixed width is their sum plus the
    // frame on both sides: {220, 70} with a 1 px frame gives 292 px. Columns beyond the list keep
    // their width but are not counted.
    int c = 0, total = 2 * g->frameWidth();
    for (int w : widths) {
        g->setColumnWidth(c++, w);
        total += w;
    }
    g->setFixedWidth(total);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

// Installs the page's layout, so page must not already have one. The group builders run before
// their groups are placed, because they set the pointers the layouts below take.
void DatiPageUi::buildDatiPage(QWidget* page) {
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(4, 4, 4, 4);
    PannelloDatiCertificato = build::panel(page, "PannelloDatiCertificato");
    PannelloDatiCertificato->setFrameShape(QFrame::NoFrame);
    outer->addWidget(PannelloDatiCertificato);

    auto* grid = new QGridLayout(PannelloDatiCertificato);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(6);
    buildCustomer(PannelloDatiCertificato);
    buildDrone(PannelloDatiCertificato);
    buildBattery(PannelloDatiCertificato);
    // Customer and drone share a Columns with stretch 2 to 3 and stand side by side or stacked;
    // the battery group spans the full width below them.
    auto* top = build::named(new Columns(PannelloDatiCertificato), "DatiColumns");
    top->setSpacing(6);
    top->addWidget(GruppoCliente, 2);
    top->addWidget(GruppoDrone, 3);
    grid->addWidget(top, 0, 0, 1, 2);
    grid->addWidget(GruppoAccessoriDrone, 1, 0, 1, 2);

    // The two tab pages are created without a parent; addTab reparents them to the tab widget, and
    // buildPhotos and buildWiring then install each page's layout.
    PageControl2 = build::named(new QTabWidget(PannelloDatiCertificato), "PageControl2");
    TabSheet10 = build::named(new QWidget, "TabSheet10");
    TabSheet11 = build::named(new QWidget, "TabSheet11");
    PageControl2->addTab(TabSheet10, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Foto")));
    PageControl2->addTab(TabSheet11, QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dettaglio")));
    buildPhotos(TabSheet10);
    buildWiring(TabSheet11);
    grid->addWidget(PageControl2, 2, 0, 1, 2);
    // Row 2's stretch gives the tabs any extra height the page has.
    grid->setRowStretch(2, 1);
}

// Stacks six fields in rows 0 to 5 of one column and gives their captions a common width so the
// edits start at the same x. The stretch on row 6 keeps them at the top of a taller group.
void DatiPageUi::buildCustomer(QWidget* parent) {
    GruppoCliente =
        build::group(parent, "GruppoCliente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cliente")));
    auto* g = new QGridLayout(GruppoCliente);
    g->setVerticalSpacing(3);
    tnomcliente =
        field(GruppoCliente, "tnomcliente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nominativo")));
    tindcliente = field(GruppoCliente, "tindcliente",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Indirizzo e città")));
    tcapcliente = field(GruppoCliente, "tcapcliente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "CAP")));
    ttelcliente =
        field(GruppoCliente, "ttelcliente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Telefono")));
    tmailcliente = field(GruppoCliente, "tmailcliente", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Mail")));
    // The customer code is derived from the name, never typed.
    Progressivo = field(GruppoCliente, "Progressivo",
                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Codice cliente")), true);
    int row = 0;
    for (LabeledEdit* e : {tnomcliente, tindcliente, tcapcliente, ttelcliente, tmailcliente, Progressivo})
        g->addWidget(e, row++, 0);
    alignLabels(labelsOf({tnomcliente, tindcliente, tcapcliente, ttelcliente, tmailcliente, Progressivo}));
    g->setRowStretch(row, 1);
}

// The drone group in two halves: identity and rotor data on the left; frame data, the computed
// maximum size and frame losses, a note and the Calcola button on the right. Captions are aligned
// within each half.
void DatiPageUi::buildDrone(QWidget* parent) {
    GruppoDrone = build::group(parent, "GruppoDrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Drone")));
    QWidget* p = GruppoDrone;
    tmarcadrone = field(p, "tmarcadrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Marca")));
    tmodellodrone = field(p, "tmodellodrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Modello")));
    tseriale = field(p, "tseriale", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Seriale")));
    tneliche = field(p, "tneliche", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Num.eliche")));
    tdiamin = field(p, "tdiamin", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia assi rot.")));
    tdiaeliche = field(p, "tdiaeliche", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia eliche")));
    tframedia = field(p, "tframedia", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Frame dia")));
    tframespess = field(p, "tframespess", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Frame spess.")));
    tdiamax = field(p, "tdiamax", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Ingom. max")), true);
    TperditeFrame =
        field(p, "TperditeFrame", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Perdite frame")), true);
    UMN28 = unit(p, "UMN28", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "n.")));
    UMN26 = unit(p, "UMN26", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mm")));
    UMN27 = unit(p, "UMN27", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mm")));
    UMN29 = unit(p, "UMN29", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mm")));
    UMN30 = unit(p, "UMN30", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mm")));
    UMN31 = unit(p, "UMN31", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mm")));
    UMN32 = unit(p, "UMN32", QStringLiteral("%"));
    lperditeframe =
        build::label(p, "lperditeframe",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Spinta persa sui bracci del frame")));
    lperditeframe->setWordWrap(true);
    BottoneCalcola =
        build::button(p, "BottoneCalcola", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Calcola")));

    QGridLayout* left = fieldGrid();
    int row = 0;
    place(left, row++, 0, tmarcadrone);
    place(left, row++, 0, tmodellodrone);
    place(left, row++, 0, tseriale);
    place(left, row++, 0, tneliche, UMN28);
    place(left, row++, 0, tdiamin, UMN26);
    place(left, row++, 0, tdiaeliche, UMN27);
    // Stretch rows under each half keep its fields at the top when the other half is taller.
    left->setRowStretch(row, 1);
    QGridLayout* right = fieldGrid();
    row = 0;
    place(right, row++, 0, tframedia, UMN29);
    place(right, row++, 0, tframespess, UMN30);
    place(right, row++, 0, tdiamax, UMN31);
    place(right, row++, 0, TperditeFrame, UMN32);
    right->addWidget(lperditeframe, row++, 0, 1, 2);
    // The note and the button span the field and unit columns; the button sits at the right edge.
    right->addWidget(BottoneCalcola, row, 0, 1, 2, Qt::AlignRight);
    alignLabels(labelsOf({tmarcadrone, tmodellodrone, tseriale, tneliche, tdiamin, tdiaeliche}));
    alignLabels(labelsOf({tframedia, tframespess, tdiamax, TperditeFrame}));
    sideBySide(p, "DroneColumns", left, right);
}

// The battery group is built from two grids, each with two field columns (0 and 2) and their units
// (1 and 3). The cell count is a combo with its own caption rather than a labelled edit, so that
// caption is aligned by hand with the other captions in column 2.
void DatiPageUi::buildBattery(QWidget* parent) {
    GruppoAccessoriDrone = build::group(parent, "GruppoAccessoriDrone",
                                        QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batteria")));
    QWidget* p = GruppoAccessoriDrone;
    tbatttype = field(p, "tbatttype", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Tipo batteria")));
    auto* cells = new QLabel(QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Celle")), p);
    // The six entries run from 1S at index 0 to 6S at index 5.
    nvbatt = build::combo(p, "nvbatt",
                          {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "1S  3.7V")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "2S  7.4V")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "3S  11.1V")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "4S  14.8V")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "5S  18.5V")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "6S  22.2V"))});
    cells->setBuddy(nvbatt);
    tcapbattdrone = field(p, "tcapbattdrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batt.cap.")));
    tbattc = field(p, "tbattc", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batt.C")));
    tbattcmax = field(p, "tbattcmax", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batt.C max")));
    batteryweight = field(p, "batteryweight", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Peso batt.")));
    // Computed by the drone calculation.
    tvbattdrone = field(p, "tvbattdrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batt.voltage")), true);
    tspuntobattdrone =
        field(p, "tspuntobattdrone", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batt.spunto")), true);
    UMN33 = unit(p, "UMN33", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "mAh")));
    UMN36 = unit(p, "UMN36", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "C")));
    UMN37 = unit(p, "UMN37", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "C")));
    UMN38 = unit(p, "UMN38", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "g")));
    UMN34 = unit(p, "UMN34", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "V")));
    UMN35 = unit(p, "UMN35", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "A")));

    // The cell caption and the combo share one box in column 2 of row 0, where the other rows have
    // a field; column 3 stays empty in that row.
    auto* cellRow = new QHBoxLayout;
    cellRow->setSpacing(4);
    cellRow->addWidget(cells);
    cellRow->addWidget(nvbatt, 1);
    QGridLayout* kind = fieldGrid();
    place(kind, 0, 0, tbatttype);
    kind->addLayout(cellRow, 0, 2);
    place(kind, 1, 0, tbattc, UMN36);
    place(kind, 1, 2, tbattcmax, UMN37);
    QGridLayout* ratings = fieldGrid();
    place(ratings, 0, 0, tcapbattdrone, UMN33);
    place(ratings, 0, 2, batteryweight, UMN38);
    place(ratings, 1, 0, tvbattdrone, UMN34);
    place(ratings, 1, 2, tspuntobattdrone, UMN35);
    // The halves' columns line up whether they stand side by side or one under the other.
    alignLabels(labelsOf({tbatttype, tbattc, tcapbattdrone, tvbattdrone}));
    // The column-2 captions are gathered by hand because cells is a bare QLabel, not part of a
    // labelled edit.
    alignLabels(QList<QLabel*>{cells, tbattcmax->label(), batteryweight->label(), tspuntobattdrone->label()});
    // fieldGrid stretches only column 0. Stretching column 2 as well splits the spare width
    // equally between the two field columns, and column 3 gets the same 28 px minimum as column 1
    // for the second set of units.
    for (QGridLayout* g : {kind, ratings}) {
        g->setColumnStretch(2, 1);
        g->setColumnMinimumWidth(3, 28);
    }
    sideBySide(p, "BatteriaColumns", kind, ratings);
}

void DatiPageUi::buildPhotos(QWidget* tab) {
    auto* box = new QVBoxLayout(tab);
    box->setContentsMargins(4, 4, 4, 4);
    Glistafoto =
        build::group(tab, "Glistafoto", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Foto del drone")));
    box->addWidget(Glistafoto);
    auto* row = new QHBoxLayout(Glistafoto);
    // ListaFoto has 2 columns and 10 rows.
    ListaFoto = build::grid(Glistafoto, "ListaFoto", 2, 10, 0, 0);
    // Every row holds a photo, so the column titles live in the header, not in row 0.
    ListaFoto->setHorizontalHeaderLabels({QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Nome file")),
                                          QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dim [K]"))});
    // The header is shown before fitRows so that its height is counted.
    ListaFoto->horizontalHeader()->show();
    setWidths(ListaFoto, {220, 70});
    fitRows(ListaFoto);
    // With CustomContextMenu the grid emits customContextMenuRequested on a right click instead of
    // showing a default menu.
    ListaFoto->setContextMenuPolicy(Qt::CustomContextMenu);
    // Image4 starts empty at no less than 200 x 150 px, and it expands to take the width left by
    // ListaFoto, which has a fixed width and is held to the top.
    Image4 = build::label(Glistafoto, "Image4", QString());
    Image4->setFrameShape(QFrame::StyledPanel);
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setMinimumSize(200, 150);
    Image4->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    row->addWidget(ListaFoto, 0, Qt::AlignTop);
    row->addWidget(Image4, 1);
}

// Builds the detail tab: two editable resistance tables, one for cables and one for connectors,
// each with its total, unit and note, and the component list beside them.
void DatiPageUi::buildWiring(QWidget* tab) {
    auto* grid = new QGridLayout(tab);
    grid->setContentsMargins(4, 4, 4, 4);

    GruppoCaviBatteria = build::group(tab, "GruppoCaviBatteria",
                                      QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Resistenza cavi")));
    // Row 0 holds the six column titles, and column 0 holds the motor and battery cable captions
    // in rows 1 and 2; the rest is typed in.
    PerditeDrone = build::grid(GruppoCaviBatteria, "PerditeDrone", 6, 6);
    PerditeDrone->setEditable(true);
    PerditeDrone->setRowTexts(0, 0,
                              {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cavi")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lungh.")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Sez.")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Qtà")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ro")),
                               QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R [ohm]"))});
    PerditeDrone->setColumnTexts(0, 1,
                                 {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cavi motore")),
                                  QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Cavi batteria"))});
    // Rows 1 to 5 of column 4, the ro column, all start with the same value.
    for (int r = 1; r <= 5; ++r)
        PerditeDrone->setCell(4, r, QStringLiteral("0.0168"));
    rcab = field(GruppoCaviBatteria, "rcab", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R cavi")));
    UMN39 = unit(GruppoCaviBatteria, "UMN39", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ohm")));
    Label31 = build::label(GruppoCaviBatteria, "Label31",
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Lungh. mm, Sez. mm², ro ohm·mm²/m")));

    GruppoCaviBatteria1 = build::group(tab, "GruppoCaviBatteria1",
                                       QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Resistenza connettori")));
    PerditeDrone1 = build::grid(GruppoCaviBatteria1, "PerditeDrone1", 6, 6);
    PerditeDrone1->setEditable(true);
    PerditeDrone1->setRowTexts(0, 0,
                               {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Connettori")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Modello")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Dia")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Qtà")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R[ohm]")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R[ohm]"))});
    PerditeDrone1->setColumnTexts(0, 1,
                                  {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conn.motore")),
                                   QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Conn. batteria"))});
    rcab1 = field(GruppoCaviBatteria1, "rcab1", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R connettori")));
    UMN42 = unit(GruppoCaviBatteria1, "UMN42", QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ohm")));
    Label32 =
        build::label(GruppoCaviBatteria1, "Label32",
                     QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "R di un connettore per la quantità")));

    // Both resistance groups get the same build: the same column widths (388 px plus frames), a
    // table sized to show every cell, and a grid with the table across all three columns and the
    // total, unit and note below it. The bindings copy pointers, so the loop acts on the members
    // themselves.
    for (auto [group, table, total, um, note] :
         {std::tuple{GruppoCaviBatteria, PerditeDrone, rcab, UMN39, Label31},
          std::tuple{GruppoCaviBatteria1, PerditeDrone1, rcab1, UMN42, Label32}}) {
        setWidths(table, {100, 66, 50, 40, 60, 72});
        fitRows(table);
        auto* g = new QGridLayout(group);
        g->setVerticalSpacing(3);
        g->addWidget(table, 0, 0, 1, 3);
        g->addWidget(total, 1, 0);
        g->addWidget(um, 1, 1);
        g->addWidget(note, 1, 2);
        g->setColumnStretch(2, 1);
    }

    // rcab and rcab1 sit in separate groups; aligning their captions makes both totals start at
    // the same x.
    alignLabels(labelsOf({rcab, rcab1}));

    // BomDrone has 4 columns and 16 rows: titles in row 0, nine component names in rows 1 to 9,
    // and rows 10 to 15 start empty.
    BomDrone = build::grid(tab, "BomDrone", 4, 16);
    BomDrone->setEditable(true);
    BomDrone->setRowTexts(0, 0,
                          {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Componenti")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Marca")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Modello")),
                           QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Versione"))});
    BomDrone->setColumnTexts(0, 1,
                             {QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Batteria")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Motori")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Eliche")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "ESC")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Imu")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Frame")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "GSM")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Ricevitore")),
                              QStringLiteral(QT_TRANSLATE_NOOP("Skytorq", "Telecomando"))});
    // 96 + 100 + 100 + 80 = 376 px plus frames.
    setWidths(BomDrone, {96, 100, 100, 80});
    fitRows(BomDrone);

    // The resistance groups are stacked in a column whose stretch keeps them at the top. The
    // component list goes beside them, or under them where the page is narrow, held to the top
    // left with stretch 1.
    auto* resistances = new QVBoxLayout;
    resistances->addWidget(GruppoCaviBatteria);
    resistances->addWidget(GruppoCaviBatteria1);
    resistances->addStretch(1);
    auto* blocks = build::named(new Columns(tab), "DettaglioColumns");
    blocks->setSpacing(6);
    blocks->addLayout(resistances);
    blocks->addWidget(BomDrone, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(blocks, 0, 0);
    // The empty row 1 takes the tab's spare height so the blocks stay at the top.
    grid->setRowStretch(1, 1);
}
