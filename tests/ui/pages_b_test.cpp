// The pages "Certif.dati", "Certif.misure", "Grafici" and "Impostazioni" of a started main window:
// every control is where the handlers will look for it, of the right kind, with its design caption,
// state and visibility, and every labelled field is announced by its caption.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QChart>
#include <QHeaderView>
#include <QStackedWidget>
#include <QValueAxis>
#include <QXYSeries>

#include "support/window_fixture.h"

namespace {

using PagesB = WindowTest;

// Besides the widget class, Edit and ReadOnly also demand the matching read-only state of a
// LabeledEdit, and Page recognises a tab page by its position under a QTabWidget.
enum class Kind {
    Edit,
    ReadOnly,
    Plain,
    Group,
    Combo,
    Check,
    Button,
    Label,
    Panel,
    Tabs,
    Page,
    Grid,
    Table,
    Chart,
    Radio
};

// One expected control, given by the MainUi member itself, so a null or misnamed member is caught
// as well as a name that leads nowhere.
struct Control {
    QWidget* widget; // the member of the window definition
    const char* name;
    Kind kind;
    const char* caption = nullptr; // label, title or text; nullptr: not checked
    bool shown = true;             // visible whenever its page is shown
};

// Each case combines a qobject_cast with any extra condition; the static_cast in the edit cases
// runs only after the qobject_cast before && has succeeded.
bool kindMatches(QWidget* w, Kind k) {
    switch (k) {
    case Kind::Edit:
        return qobject_cast<LabeledEdit*>(w) && !static_cast<LabeledEdit*>(w)->isReadOnly();
    case Kind::ReadOnly:
        return qobject_cast<LabeledEdit*>(w) && static_cast<LabeledEdit*>(w)->isReadOnly();
    case Kind::Plain:
        return qobject_cast<QLineEdit*>(w);
    case Kind::Group:
        // A RadioGroup is turned away here, so a row must name it as Radio and a plain group box
        // cannot pass as one.
        return qobject_cast<QGroupBox*>(w) && !qobject_cast<RadioGroup*>(w);
    case Kind::Combo:
        return qobject_cast<QComboBox*>(w);
    case Kind::Check:
        return qobject_cast<QCheckBox*>(w);
    case Kind::Button:
        return qobject_cast<QPushButton*>(w);
    case Kind::Label:
        return qobject_cast<QLabel*>(w);
    case Kind::Panel:
        return qobject_cast<Panel*>(w);
    case Kind::Tabs:
        return qobject_cast<QTabWidget*>(w);
    case Kind::Page:
        // A page added to a QTabWidget is parented to the tab widget's internal stack, so its
        // grandparent is the QTabWidget; a widget without a parent gives nullptr and fails the
        // cast.
        return qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
    case Kind::Grid:
        return qobject_cast<StringGrid*>(w);
    case Kind::Table:
        // StringGrids are excluded, so Table matches only a plain table view such as Gstorico.
        return qobject_cast<QTableView*>(w) && !qobject_cast<StringGrid*>(w);
    case Kind::Chart:
        return qobject_cast<QChartView*>(w);
    case Kind::Radio:
        return qobject_cast<RadioGroup*>(w);
    }
    return false;
}

// The first matching class decides: a RadioGroup falls under QGroupBox and gives its title, a
// chart view gives its chart's title, and a tab page gives the text of its tab, found by its index
// in the QTabWidget.
QString captionOf(QWidget* w) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) return e->labelText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* p = qobject_cast<Panel*>(w)) return p->caption();
    if (auto* c = qobject_cast<QChartView*>(w)) return c->chart()->title();
    if (auto* tabs =
            qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
        return tabs->tabText(tabs->indexOf(w));
    return QString();
}

// Hidden only by its own state or a container's, not because its tab page is not the current one.
bool shownWithItsPage(QWidget* w) {
    // Climbs from the control to just below the window: any hidden widget on the way makes it not
    // shown, except one directly inside a QStackedWidget, which the tab widget hides whenever its
    // page is not current. Stopping before the window keeps the result independent of whether the
    // window itself is shown.
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

// The name a screen reader announces, from the accessibility interface; empty when there is no
// interface.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Runs every check on each row in turn, reporting failures under the row's name through
// SCOPED_TRACE.
void walk(TFSkytorq& w, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // ASSERT in a helper returning void leaves only walk, so a null member ends the walk of
        // this page while the calling test goes on with its own checks.
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->objectName(), name);
        const QList<QWidget*> found = w.findChildren<QWidget*>(name);
        // With the same name on two widgets a lookup by name could reach the wrong one; EXPECT
        // rather than ASSERT, so the remaining checks of the row still run.
        EXPECT_EQ(found.size(), 1) << "the name must lead to exactly one control";
        // On failure the message names the actual class from the meta-object.
        EXPECT_TRUE(kindMatches(c.widget, c.kind)) << "is a " << c.widget->metaObject()->className();
        if (c.caption) {
            EXPECT_EQ(captionOf(c.widget), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(shownWithItsPage(c.widget), c.shown);
        // A screen reader announces a field by its caption, never by the internal name.
        if (auto* e = qobject_cast<LabeledEdit*>(c.widget)) {
            // The label's buddy must be the inner edit, and that edit's accessible name must equal
            // the caption.
            EXPECT_EQ(e->label()->buddy(), e->edit());
            EXPECT_EQ(accessibleName(e->edit()), e->labelText());
        }
        // Combos and plain edits have no caption of their own to compare, so they need at least a
        // non-empty accessible name.
        if (c.kind == Kind::Combo || c.kind == Kind::Plain) {
            EXPECT_FALSE(accessibleName(c.widget).isEmpty());
        }
        // Checked for every row; an empty accessible name also passes this line.
        EXPECT_NE(accessibleName(c.widget), name);
    }
}

// Walks the customer, drone and accessory groups with the nested PageControl2 and its two pages,
// then the unit labels, and checks which inner tab is current.
TEST_F(PagesB, CertificateDataPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w, {
                {u.PannelloDatiCertificato, "PannelloDatiCertificato", Kind::Panel},
                {u.GruppoCliente, "GruppoCliente", Kind::Group, "Cliente"},
                {u.tnomcliente, "tnomcliente", Kind::Edit, "Nominativo"},
                {u.tindcliente, "tindcliente", Kind::Edit, "Indirizzo e città"},
                {u.tcapcliente, "tcapcliente", Kind::Edit, "CAP"},
                {u.ttelcliente, "ttelcliente", Kind::Edit, "Telefono"},
                {u.tmailcliente, "tmailcliente", Kind::Edit, "Mail"},
                {u.Progressivo, "Progressivo", Kind::ReadOnly, "Codice cliente"},
                {u.GruppoDrone, "GruppoDrone", Kind::Group, "Drone"},
                {u.tmarcadrone, "tmarcadrone", Kind::Edit, "Marca"},
                {u.tmodellodrone, "tmodellodrone", Kind::Edit, "Modello"},
                {u.tseriale, "tseriale", Kind::Edit, "Seriale"},
                {u.tneliche, "tneliche", Kind::Edit, "Num.eliche"},
                {u.tdiamin, "tdiamin", Kind::Edit, "Dia assi rot."},
                {u.tdiaeliche, "tdiaeliche", Kind::Edit, "Dia eliche"},
                {u.tframedia, "tframedia", Kind::Edit},
                {u.tframespess, "tframespess", Kind::Edit, "Frame spess."},
                {u.tdiamax, "tdiamax", Kind::ReadOnly, "Ingom. max"},
                {u.TperditeFrame, "TperditeFrame", Kind::ReadOnly, "Perdite frame"},
                {u.lperditeframe, "lperditeframe", Kind::Label},
                {u.BottoneCalcola, "BottoneCalcola", Kind::Button, "Calcola"},
                {u.GruppoAccessoriDrone, "GruppoAccessoriDrone", Kind::Group},
                {u.tbatttype, "tbatttype", Kind::Edit, "Tipo batteria"},
                {u.nvbatt, "nvbatt", Kind::Combo},
                {u.tcapbattdrone, "tcapbattdrone", Kind::Edit, "Batt.cap."},
                {u.tbattc, "tbattc", Kind::Edit, "Batt.C"},
                {u.tbattcmax, "tbattcmax", Kind::Edit},
                {u.batteryweight, "batteryweight", Kind::Edit},
                {u.tvbattdrone, "tvbattdrone", Kind::ReadOnly, "Batt.voltage"},
                {u.tspuntobattdrone, "tspuntobattdrone", Kind::ReadOnly, "Batt.spunto"},
                {u.PageControl2, "PageControl2", Kind::Tabs},
                {u.TabSheet10, "TabSheet10", Kind::Page, "Foto"},
                {u.TabSheet11, "TabSheet11", Kind::Page, "Dettaglio"},
                {u.Glistafoto, "Glistafoto", Kind::Group},
                {u.ListaFoto, "ListaFoto", Kind::Grid},
                {u.Image4, "Image4", Kind::Label},
                {u.GruppoCaviBatteria, "GruppoCaviBatteria", Kind::Group},
                {u.PerditeDrone, "PerditeDrone", Kind::Grid},
                {u.rcab, "rcab", Kind::Edit},
                {u.Label31, "Label31", Kind::Label},
                {u.GruppoCaviBatteria1, "GruppoCaviBatteria1", Kind::Group},
                {u.PerditeDrone1, "PerditeDrone1", Kind::Grid},
                {u.rcab1, "rcab1", Kind::Edit},
                {u.Label32, "Label32", Kind::Label},
                {u.BomDrone, "BomDrone", Kind::Grid},
            });
    // The unit labels beside the fields.
    for (QLabel* l : {u.UMN26, u.UMN27, u.UMN28, u.UMN29, u.UMN30, u.UMN31, u.UMN32, u.UMN33, u.UMN34,
                      u.UMN35, u.UMN36, u.UMN37, u.UMN38, u.UMN39, u.UMN42}) {
        // ASSERT_NE stops the whole test at a null label, before it is dereferenced.
        ASSERT_NE(l, nullptr);
        SCOPED_TRACE(l->objectName().toStdString());
        // The UMN prefix catches a member in this list that points at some other control.
        EXPECT_TRUE(l->objectName().startsWith(QStringLiteral("UMN")));
        EXPECT_FALSE(l->text().isEmpty());
    }
    // The inner tab widget starts on TabSheet10, the page whose tab reads Foto.
    EXPECT_EQ(u.PageControl2->currentWidget(), u.TabSheet10);
}

// Besides the fields of the measures page, checks the three charts' titles, series and axes as
// they are before any data is plotted.
TEST_F(PagesB, MeasuresAndChartsPages) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w,
         {
             {u.Gstorico, "Gstorico", Kind::Table},
             {u.Panel9, "Panel9", Kind::Panel},
             {u.tmisdata, "tmisdata", Kind::ReadOnly, "Data"},
             {u.tmisora, "tmisora", Kind::ReadOnly, "Ora"},
             {u.Autonomia1, "Autonomia1", Kind::ReadOnly, "Autonomia"},
             {u.tperditaframe1, "tperditaframe1", Kind::Plain},
             {u.Rumore, "Rumore", Kind::Edit, "Rumorosità"},
             {u.Rumore1, "Rumore1", Kind::Edit, "Rumorosità max"},
             {u.UMN40, "UMN40", Kind::Label, "db"},
             {u.UMN41, "UMN41", Kind::Label, "db"},
             {u.tmisnota, "tmisnota", Kind::Edit, "Nota dell'operatore"},
             {u.Button1, "Button1", Kind::Button, "Grafici"},
             {u.Chart1, "Chart1", Kind::Chart, "Blue -> Spinta [gr]  / Red -> Spinta specifica Isk [mN/w]"},
             {u.Chart2, "Chart2", Kind::Chart, "Potenza assorbita [W]"},
             {u.Chart3, "Chart3", Kind::Chart, "Potenza specifica [W/kg]"},
         });
    // tperditaframe1 is a bare QLineEdit, so its read-only state is checked here rather than
    // through its kind.
    EXPECT_TRUE(u.tperditaframe1->isReadOnly());
    EXPECT_EQ(u.Rumore->text(), QStringLiteral("0"));
    EXPECT_EQ(u.Rumore1->text(), QStringLiteral("0"));
    // The charts start empty: their series are there, without points, until "Grafici".
    for (QChartView* c : {u.Chart1, u.Chart2, u.Chart3}) {
        SCOPED_TRACE(c->objectName().toStdString());
        // Every series is read as a QXYSeries; count() is its number of points, which must be 0.
        for (QAbstractSeries* s : c->chart()->series())
            EXPECT_EQ(static_cast<QXYSeries*>(s)->count(), 0);
        EXPECT_EQ(c->chart()->axes(Qt::Horizontal).size(), 1);
        // The thrust index has its own scale beside the thrust's.
        EXPECT_EQ(c->chart()->axes(Qt::Vertical).size(), c == u.Chart1 ? 2 : 1);
    }
    // Chart1 carries two series, one for each colour named in its title; the other two charts one
    // each.
    EXPECT_EQ(u.Chart1->chart()->series().size(), 2);
    EXPECT_EQ(u.Chart2->chart()->series().size(), 1);
    EXPECT_EQ(u.Chart3->chart()->series().size(), 1);
}

// Gstorico shows a model that keeps row 0 of its grid as the header, so the twelve titles are read
// as header data and the first data row is model row 0.
TEST_F(PagesB, HistoryViewShowsTheTitleRowAsHeader) {
    TFSkytorq& w = start();
    QTableView* g = w.ui.Gstorico;
    // The view must use the GstoricoModel member itself, since the test writes through that member
    // and reads back through the view.
    ASSERT_EQ(g->model(), w.ui.GstoricoModel);
    // One grid row at start: the title row, which appears as the header and leaves no data rows.
    EXPECT_EQ(w.ui.GstoricoModel->gridRowCount(), 1);
    const QStringList titles = {"Data ora", "Secondi", "Forza Z",   "Forza X", "Forza Y", "Tensione",
                                "Corrente", "Potenza", "Pot.spec.", "Isk",     "Perd.",   "Causa"};
    ASSERT_EQ(g->model()->columnCount(), 12);
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
    EXPECT_TRUE(g->horizontalHeader()->stretchLastSection()); // the cause takes the rest
    // The font size is compared in pixels, not points.
    EXPECT_EQ(g->font().pixelSize(), 13);
    // Editing must be possible and several rows can be selected; with the custom menu policy a
    // right click emits customContextMenuRequested instead of showing a default menu.
    EXPECT_NE(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(g->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(g->contextMenuPolicy(), Qt::CustomContextMenu);

    // A title written like a grid cell shows in the header; a data row shows below it.
    w.ui.GstoricoModel->setCell(11, 0, QStringLiteral("Reason"));
    EXPECT_EQ(g->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Reason"));
    // Three texts fill the first three columns of a new grid row 1, which the model shows as its
    // row 0; its column 2 therefore reads 1160.
    w.ui.GstoricoModel->appendRow({"15:30:05", "0", "1160"});
    EXPECT_EQ(g->model()->index(0, 2).data().toString(), QStringLiteral("1160"));
}

// Walks the settings page, then checks the starting state of the options, the unit choice and the
// head-type tooltip. Rows ending in false, the Server group with its address, port and connect
// panel and the five colour fields, must be hidden by themselves or a container even while the
// page shows.
TEST_F(PagesB, SettingsPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w, {
                {u.GruppoConfigurazioneBanco, "GruppoConfigurazioneBanco", Kind::Group},
                {u.TipoTesta, "TipoTesta", Kind::Combo},
                {u.DiaTesta, "DiaTesta", Kind::Edit, "Dia testa [mm]"},
                {u.pesotesta, "pesotesta", Kind::Edit, "Peso testa [gr]"},
                {u.pesotara, "pesotara", Kind::Edit, "Peso tara [gr]"},
                {u.pesobraccetti, "pesobraccetti", Kind::Edit, "Peso braccetti [gr]"},
                {u.LBraccio, "LBraccio", Kind::Edit, "Braccio [mm]"},
                {u.tResTesta, "tResTesta", Kind::Edit, "Res.[mohm]"},
                {u.ForzaStrainGauge, "ForzaStrainGauge", Kind::Edit},
                {u.tmaxportata, "tmaxportata", Kind::Edit, "Peso max [g]"},
                {u.Serialetesta, "Serialetesta", Kind::ReadOnly, "Seriale testa"},
                {u.versionefw, "versionefw", Kind::ReadOnly, "Versione fw"},
                {u.datafw, "datafw", Kind::ReadOnly},
                {u.TipoBase, "TipoBase", Kind::Combo},
                {u.H0, "H0", Kind::Edit, "H0 [mm]"},
                {u.H1, "H1", Kind::Edit, "H1"},
                {u.PesoBanco, "PesoBanco", Kind::Edit, "Peso banco [gr]"},
                {u.RaggioBanco, "RaggioBanco", Kind::Edit, "Raggio"},
                {u.TipoCatena, "TipoCatena", Kind::Combo},
                {u.SpessoreCatena, "SpessoreCatena", Kind::Edit, "Spess. [mm]"},
                {u.nMaglieCatena, "nMaglieCatena", Kind::Edit, "n.maglie"},
                {u.AltezzaMaglia, "AltezzaMaglia", Kind::Edit, "Maglia h [mm]"},
                {u.lunghezzacatena, "lunghezzacatena", Kind::Edit, "Catena L [mm]"},
                {u.PesoCatena, "PesoCatena", Kind::Edit, "Peso catena [gr]"},
                {u.TipoMolla, "TipoMolla", Kind::Combo},
                {u.DiaMollaExt, "DiaMollaExt", Kind::Edit, "Dia ext [mm]"},
                {u.DiaMollaInt, "DiaMollaInt", Kind::Edit, "Dia int [mm]"},
                {u.Lmolla, "Lmolla", Kind::Edit, "L [mm]"},
                {u.kmolla, "kmolla", Kind::Edit, "K=-F/s"},
                {u.LunghezzaUtile, "LunghezzaUtile", Kind::Edit, "L.Spirale"},
                {u.tcodicemolla, "tcodicemolla", Kind::Edit, "Materiale"},
                {u.PesoMolla, "PesoMolla", Kind::Edit, "Peso molla [gr]"},
                {u.PesoTotaleBanco, "PesoTotaleBanco", Kind::ReadOnly, "Peso totale banco [kg]"},
                {u.UM, "UM", Kind::Radio},
                {u.GruppoServer, "GruppoServer", Kind::Group, "Server", false},
                {u.indirizzoip, "indirizzoip", Kind::Edit, nullptr, false},
                {u.porta, "porta", Kind::Edit, nullptr, false},
                {u.bconnetti, "bconnetti", Kind::Panel, nullptr, false},
                {u.GruppoOperatore, "GruppoOperatore", Kind::Group},
                {u.toperatore, "toperatore", Kind::Edit, "Nominativo operatore"},
                {u.tnomecertificatore, "tnomecertificatore", Kind::Edit},
                {u.Tindirizzocertificatore, "Tindirizzocertificatore", Kind::Edit},
                {u.tcapcertificatore, "tcapcertificatore", Kind::Edit},
                {u.Ttelefonocertificatore, "Ttelefonocertificatore", Kind::Edit},
                {u.TMailCertificatore, "TMailCertificatore", Kind::Edit},
                {u.tlogo, "tlogo", Kind::Edit},
                {u.timmaginefiera, "timmaginefiera", Kind::Edit},
                {u.User, "User", Kind::Edit, "User name"},
                {u.passw, "passw", Kind::Edit, "Password"},
                {u.GruppoImpostazioniSoglie, "GruppoImpostazioniSoglie", Kind::Group},
                {u.sfilter, "sfilter", Kind::Edit},
                {u.tangolomolle, "tangolomolle", Kind::ReadOnly, "Angolo molle"},
                {u.ALLARMPAR, "ALLARMPAR", Kind::Grid},
                {u.KConfirm, "KConfirm", Kind::Button, "Conferma"},
                {u.Button2, "Button2", Kind::Button, "Default"},
                {u.Bipenable, "Bipenable", Kind::Check, "Bip enable"},
                {u.F4en, "F4en", Kind::Check, "Stran gauge inferiore"},
                {u.PathFilesCertificati, "PathFilesCertificati", Kind::ReadOnly, "Cartella certificati"},
                {u.NomeFileCertificato, "NomeFileCertificato", Kind::ReadOnly, "Nome certificato"},
                {u.tcolorecampine, "tcolorecampine", Kind::Edit, nullptr, false},
                {u.tcoloretesto, "tcoloretesto", Kind::Edit, nullptr, false},
                {u.tcolorecampied, "tcolorecampied", Kind::Edit, nullptr, false},
                {u.tcoloresfondo, "tcoloresfondo", Kind::Edit, nullptr, false},
                {u.tcoloredescrizioni, "tcoloredescrizioni", Kind::Edit, nullptr, false},
            });
    EXPECT_FALSE(u.Bipenable->isChecked());
    EXPECT_TRUE(u.F4en->isChecked());
    // UM offers MKS and SIB in that order and starts on MKS, index 0.
    EXPECT_EQ(u.UM->items(), (QStringList{"MKS", "SIB"}));
    EXPECT_EQ(u.UM->itemIndex(), 0);
    EXPECT_EQ(u.TipoTesta->toolTip(), QStringLiteral("Testa di misura utilizzata"));
}

// setItemIndex(1) must emit itemIndexChanged once with 1 and check only the second button;
// setItemIndex(5) names no item, so neither the choice nor the signal may change.
TEST_F(PagesB, RadioGroupIsReadAndSetByIndex) {
    TFSkytorq& w = start();
    RadioGroup* um = w.ui.UM;
    std::vector<int> seen;
    // seen collects each emitted index, in order.
    QObject::connect(um, &RadioGroup::itemIndexChanged, [&](int i) { seen.push_back(i); });
    um->setItemIndex(1);
    EXPECT_EQ(um->itemIndex(), 1);
    EXPECT_TRUE(um->item(1)->isChecked());
    EXPECT_FALSE(um->item(0)->isChecked());
    um->setItemIndex(5); // no such item: the choice stays
    EXPECT_EQ(um->itemIndex(), 1);
    // Exactly one emission, from the valid change.
    EXPECT_EQ(seen, std::vector<int>{1});
}

// Each combo must hold exactly the listed texts, in order, and start on its first item.
TEST_F(PagesB, CombosHoldTheirDesignItems) {
    TFSkytorq& w = start();
    // A local array of anonymous structs, each pairing a combo with its expected items.
    const struct {
        QComboBox* combo;
        QStringList items;
    } combos[] = {
        {w.ui.nvbatt, {"1S  3.7V", "2S  7.4V", "3S  11.1V", "4S  14.8V", "5S  18.5V", "6S  22.2V"}},
        // The empty fourth head type is the design's; the language tables refill the list with three.
        {w.ui.TipoTesta, {"Testa 1K", "Testa 4K", "Testa 15K", ""}},
        {w.ui.TipoBase, {"Base 1 metro", "Base 2 metro", "Base 3 metro"}},
        {w.ui.TipoMolla, {"Molla piccola", "Molla media", "Molla grande"}},
        {w.ui.TipoCatena, {"Catena piccola", "Catena normale"}},
    };
    for (const auto& c : combos) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        QStringList items;
        // The items are gathered one by one so the whole list, empty entries included, is compared
        // at once.
        for (int i = 0; i < c.combo->count(); ++i)
            items << c.combo->itemText(i);
        EXPECT_EQ(items, c.items);
        // Every combo starts on index 0; for TipoTesta that is Testa 1K, not the empty entry.
        EXPECT_EQ(c.combo->currentIndex(), 0);
    }
}

// Column before row, as StringGrid::cell takes them.
struct Cell {
    int col, row;
    const char* text;
};

// Checks the shape, editability and sample cells of the grids on these pages, reached through
// their MainUi members rather than by name.
TEST_F(PagesB, GridsHaveTheirSizesAndTitles) {
    TFSkytorq& w = start();
    const struct {
        StringGrid* grid;
        int cols, rows, fixedCols, fixedRows;
        bool editable;
        // Only the listed cells are compared; an empty text pins a cell that must start blank.
        std::vector<Cell> cells;
    } grids[] = {
        {w.ui.ListaFoto, 2, 10, 0, 0, false, {{0, 0, ""}, {1, 9, ""}}},
        {w.ui.PerditeDrone,
         6,
         6,
         1,
         1,
         true,
         {{0, 0, "Cavi"},
          {3, 0, "Qtà"},
          {5, 0, "R [ohm]"},
          {0, 1, "Cavi motore"},
          {0, 2, "Cavi batteria"},
          {4, 1, "0.0168"},
          {4, 5, "0.0168"},
          {1, 1, ""}}},
        {w.ui.PerditeDrone1,
         6,
         6,
         1,
         1,
         true,
         {{0, 0, "Connettori"}, {4, 0, "R[ohm]"}, {5, 0, "R[ohm]"}, {0, 2, "Conn. batteria"}, {4, 1, ""}}},
        // Rows 10 to 15 are free lines for further components.
        {w.ui.BomDrone,
         4,
         16,
         1,
         1,
         true,
         {{0, 0, "Componenti"}, {3, 0, "Versione"}, {0, 1, "Batteria"}, {0, 9, "Telecomando"}, {0, 15, ""}}},
        {w.ui.ALLARMPAR,
         4,
         8,
         1,
         1,
         true,
         {{0, 0, "Misure"},
          {1, 0, "DM"},
          {2, 0, "Min"},
          {3, 0, "Max"},
          {0, 1, "Tensione [mV]"},
          {0, 3, "Indice SK [mN/W]"},
          {0, 7, "Periodo [s]"},
          {1, 1, ""},
          {3, 6, ""}}},
    };
    // ListaFoto is the only one of these grids with no fixed row or column and no editing; the
    // other four are editable with one fixed row and one fixed column.
    for (const auto& g : grids) {
        SCOPED_TRACE(g.grid->objectName().toStdString());
        EXPECT_EQ(g.grid->colCount(), g.cols);
        EXPECT_EQ(g.grid->rowCount(), g.rows);
        EXPECT_EQ(g.grid->fixedCols(), g.fixedCols);
        EXPECT_EQ(g.grid->fixedRows(), g.fixedRows);
        EXPECT_EQ(g.grid->editTriggers() != QAbstractItemView::NoEditTriggers, g.editable);
        for (const Cell& c : g.cells)
            EXPECT_EQ(g.grid->cell(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    }
}

// Each field is compared with its exact starting text; tnomcliente must start empty, and only a
// non-empty text is asked of User.
TEST_F(PagesB, FieldsStartWithTheirDesignTexts) {
    TFSkytorq& w = start();
    const struct {
        LabeledEdit* edit;
        const char* text;
    } fields[] = {
        {w.ui.pesotesta, "1920"},
        {w.ui.DiaTesta, "38"},
        {w.ui.sfilter, "10"},
        {w.ui.tResTesta, "0.001"},
        {w.ui.porta, "10000"},
        {w.ui.tlogo, "Marchio.jpg"},
        {w.ui.timmaginefiera, "FieraScreen.jpg"},
        {w.ui.Serialetesta, "00000001"},
        {w.ui.tnomcliente, ""},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->text(), QString::fromUtf8(f.text));
    }
    EXPECT_FALSE(w.ui.User->text().isEmpty());
    EXPECT_EQ(w.ui.passw->edit()->echoMode(), QLineEdit::Password); // never shown
}

// Each of the four pages must fit in 950 by 800 pixels at its minimum size.
TEST_F(PagesB, PagesFitTheirPlaceInTheWindow) {
    TFSkytorq& w = start();
    for (QWidget* page : {w.ui.TabSheet5, w.ui.TabSheet4, w.ui.TabSheet7, w.ui.TabSetting}) {
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_LE(page->minimumSizeHint().width(), 950);
        EXPECT_LE(page->minimumSizeHint().height(), 800);
    }
}

} // namespace
