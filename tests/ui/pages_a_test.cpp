// The controls of the left and middle columns and of the pages "Baricentro", "ADC", "Link" and
// "Calibrazione" as the window starts: names, kinds, captions, visibility, grids, and the pictures
// the markers move over.

#include <functional>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QListWidget>
#include <QPixmap>
#include <QStackedWidget>

#include "support/window_fixture.h"
#include "ui/art/bench_picture.h"
#include "ui/art/compass_rose.h"

// The resources live in a static library, so whoever needs them has to pull them in.
static void initResources() {
    // Q_INIT_RESOURCE registers the resources compiled from resources.qrc; Qt requires the macro
    // to be used outside any namespace, which is why this helper sits before the anonymous
    // namespace.
    Q_INIT_RESOURCE(resources);
}

namespace {

using PagesA = WindowTest;

// One value per widget class that hasKind tests for: Field is a LabeledEdit, PlainEdit a bare
// QLineEdit, and Label also covers the QLabels that show the bench and compass pictures.
enum class Kind { Label, Field, PlainEdit, Button, Check, Combo, Group, Panel, Grid, Shape, List };
// Any skips the read-only check; ReadOnly and Editable are compared with the edit's isReadOnly().
enum class Access { Any, ReadOnly, Editable };

// One expected control as the window starts; the table rows are aggregate initializers, so the
// fields must keep this order.
struct Control {
    const char* name;
    Kind kind;
    const char* caption; // label, caption or title; nullptr when the control has none
    // Compared with isVisibleTo(areaOf(...)), so a control on a tab page that is not current still
    // counts as visible.
    bool visible;
    // Defaults to Any, so rows that omit it skip the read-only check.
    Access access = Access::Any;
};

// The page or column a control belongs to: it is visible at start when it would show with it.
QWidget* areaOf(QWidget* w) {
    // Starts at w itself and climbs: the first widget whose parent is a QStackedWidget, as the
    // pages of a QTabWidget are, or that is named LeftColumn or MiddleColumn, is the area. A
    // control hidden only because its tab is not current is then still visible to its area, while
    // one hidden by itself or by a container inside the area is not.
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p->parentWidget()) ||
            p->objectName() == QLatin1String("LeftColumn") ||
            p->objectName() == QLatin1String("MiddleColumn"))
            return p;
    // With no page or column above it, the top-level window is the reference.
    return w->window();
}

// Each case is one qobject_cast whose pointer converts to the bool result; the cast follows
// inheritance, so a kind also matches its subclasses.
bool hasKind(QWidget* w, Kind k) {
    switch (k) {
    case Kind::Label:
        return qobject_cast<QLabel*>(w);
    case Kind::Field:
        return qobject_cast<LabeledEdit*>(w);
    case Kind::PlainEdit:
        return qobject_cast<QLineEdit*>(w);
    case Kind::Button:
        return qobject_cast<QPushButton*>(w);
    case Kind::Check:
        return qobject_cast<QCheckBox*>(w);
    case Kind::Combo:
        return qobject_cast<QComboBox*>(w);
    case Kind::Group:
        return qobject_cast<QGroupBox*>(w);
    case Kind::Panel:
        return qobject_cast<Panel*>(w);
    case Kind::Grid:
        return qobject_cast<StringGrid*>(w);
    case Kind::Shape:
        return qobject_cast<Shape*>(w);
    case Kind::List:
        return qobject_cast<QListWidget*>(w);
    }
    // Reached only with a value outside the enumerators, since every case returns.
    return false;
}

// The first matching class decides: a LabeledEdit gives its label text, a check box falls under
// QAbstractButton and gives its text, and grids, combos and shapes give an empty string, which is
// why their rows carry nullptr and skip the comparison.
QString captionOf(QWidget* w) {
    if (auto* e = qobject_cast<LabeledEdit*>(w)) return e->labelText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* p = qobject_cast<Panel*>(w)) return p->caption();
    return QString();
}

// Asks the accessibility layer for the name a screen reader would announce, which for a line edit
// can come from its buddy label rather than the accessibleName property; without an interface the
// result is an empty string.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Grouped by the column or page each control belongs to. Captions are compared exactly, trailing
// spaces included, and tempotest is expected not visible because TestRun, the panel it sits in, is
// hidden.
const std::vector<Control> controls = {
    // Left column
    {"Image1", Kind::Label, nullptr, true},
    {"bolla", Kind::Shape, nullptr, true},
    {"bolla2", Kind::Shape, nullptr, true},
    {"Sha1", Kind::Shape, nullptr, false},
    {"Sha2", Kind::Shape, nullptr, false},
    {"Sha3", Kind::Shape, nullptr, false},
    {"Sha4", Kind::Shape, nullptr, false},
    {"lsha1", Kind::Label, "", false},
    {"lsha4", Kind::Label, "", false},
    {"StatoMacchina", Kind::Panel, "Skytorq status", true},
    {"SKSTATUS", Kind::Grid, nullptr, true},
    {"Panel10", Kind::Panel, "", true},
    {"Tmisdata1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tmisora1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"start", Kind::Button, "Start", true},
    {"endtest1", Kind::Button, "Pausa", false},
    {"endtest", Kind::Button, "End", true},
    {"TestRun", Kind::Panel, "", false},
    {"tempotest", Kind::PlainEdit, nullptr, false, Access::ReadOnly}, // inside TestRun
    // Middle column
    {"Panel8", Kind::Panel, "Skytorq status", true},
    {"SKMEASURES", Kind::Grid, nullptr, true},
    {"GroupBox4", Kind::Group, "Peso drone", true},
    {"tpesodrone", Kind::Field, "Peso [g]", true, Access::ReadOnly},
    {"tpesodronemax", Kind::Field, "Peso max", true, Access::ReadOnly},
    {"Bcatturapeso", Kind::Button, "Cattura", true},
    {"Bazzerapeso", Kind::Button, "Azzera", true},
    {"GroupBox5", Kind::Group, "Payload", true},
    {"tpayload", Kind::Field, "Payload [g]", true, Access::ReadOnly},
    {"tpayloadmax", Kind::Field, "Payload max", true, Access::ReadOnly},
    {"Bazzerapeso1", Kind::Button, "Azzera", true},
    {"frz1", Kind::Button, "Freeze 1", true},
    {"frz2", Kind::Button, "Freeze 2", true},
    {"frz3", Kind::Button, "Clean", true},
    {"DisAttenuazione", Kind::Check, "Disabilita attenuazione", false},
    {"Panel13", Kind::Panel, "", true},
    {"SerialChannel", Kind::Combo, nullptr, true},
    {"lfrequenzarx", Kind::Panel, "RX: 0 s/s", true},
    {"endtest2", Kind::Button, "Zero", true},
    {"SendData", Kind::Button, "Invia dati", false},
    {"Power", Kind::Button, "Power", true},
    // Baricentro
    {"rosa", Kind::Label, nullptr, true},
    {"bolla1", Kind::Shape, nullptr, true},
    {"DisplayPot", Kind::Field, "Potenza [W]", true, Access::ReadOnly},
    {"DisplaySpinta", Kind::Field, "Spinta [kgf]", true, Access::ReadOnly},
    {"DisplayVolt", Kind::Field, "Tensione [V]", true, Access::ReadOnly},
    {"DisplayCorrente", Kind::Field, "Corrente [A]", true, Access::ReadOnly},
    {"GroupBox1", Kind::Group, "Inerziale", false},
    {"GY21", Kind::Field, "Zero X", false, Access::ReadOnly},
    {"GY22", Kind::Field, "Zero Y", false, Access::ReadOnly},
    // ADC (link switch hidden until the debug view is on)
    {"LLINK", Kind::Label, "Flusso dati:", false},
    {"link1", Kind::Check, "Link", false},
    {"SKMEASURES1", Kind::Grid, nullptr, true},
    {"Panel7", Kind::Panel, "Dettaglio pesata", true},
    {"TF3m", Kind::Field, "Forza verticale 3 molle", true, Access::ReadOnly},
    {"TF1m", Kind::Field, "Forza reazione molla", true, Access::ReadOnly},
    {"Tptesta", Kind::Field, "Peso testa di misura", true, Access::ReadOnly},
    {"Ttara", Kind::Field, "Tara (Offset)", true, Access::ReadOnly},
    {"tpesocrudo", Kind::Field, "Peso sulla testa ", true, Access::ReadOnly},
    {"tks", Kind::Field, "Sommatoria sensori forza ", true, Access::ReadOnly},
    {"tRecupero", Kind::Field, "Recupero errori ", true, Access::Editable},
    {"Trisultante", Kind::Field, "Peso risultante [g] ", true, Access::ReadOnly},
    // Link
    {"GroupBox2", Kind::Group, "Dati dalla testa di misura", true},
    {"StringGrid2", Kind::Grid, nullptr, true},
    {"GroupBox3", Kind::Group, "Parametri della testa di misura", true},
    {"ParamTesta", Kind::Grid, nullptr, true},
    {"LeggiTesta", Kind::Button, "Leggi", true},
    {"ScriviTesta", Kind::Button, "Scrivi", true},
    {"Firmware1", Kind::Panel, "Firmware", false},
    // Calibrazione
    {"GroupBox6", Kind::Group, "Calibrazione celle di carico sui bracci", true},
    {"TCalibrazione", Kind::Grid, nullptr, true},
    {"tpesobraccetto", Kind::Field, "Peso braccetto", true, Access::Editable},
    {"SpeedButton1", Kind::Button, "Acquisizione 1", true},
    {"SpeedButton2", Kind::Button, "Acquisizione 2", true},
    {"CalcoloSG", Kind::Button, "CalcoloSG", true},
    {"SpeedButton3", Kind::Button, "Conferma", true},
    {"ListBox1", Kind::List, nullptr, true},
    {"GroupBox7", Kind::Group, "Calibrazione cella di carico inferiore", true},
    {"tpesov1", Kind::Field, "Peso 1 [g]", true, Access::Editable},
    {"npesov1", Kind::Field, "Acquisizione 1", true, Access::Editable},
    {"tpesov2", Kind::Field, "Peso 2 [g]", true, Access::Editable},
    {"npesov2", Kind::Field, "Acquisizione 2", true, Access::Editable},
    {"ac31", Kind::Button, "Acquisizione 1", true},
    {"ac41", Kind::Button, "Acquisizione 2", true},
    {"cf24", Kind::Button, "Conferma", true},
    {"tmf4", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tn0f4", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tmfv", Kind::Label, "1", true},
    {"tn0fv", Kind::Label, "0", true},
    {"f4cal", Kind::Label, "0", true},
    {"Label33", Kind::Label, "0 = ", true},
    {"GroupBox9", Kind::Group, "Calibrazione sensore corrente", true},
    {"tcu1", Kind::Field, "Corrente [mA]", true, Access::Editable},
    {"ncu1", Kind::Field, "Acquisizione 1", true, Access::Editable},
    {"tcu2", Kind::Field, "Corrente [mA]", true, Access::Editable},
    {"ncu2", Kind::Field, "Acquisizione 2", true, Access::Editable},
    {"ac1", Kind::Button, "Acquisizione 1", true},
    {"ac2", Kind::Button, "Acquisizione 2", true},
    {"cf1", Kind::Button, "Conferma", true},
    {"tmcurrent1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tn0current1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tmcurrent", Kind::Label, "15,601", true},
    {"tn0current", Kind::Label, "-18", true},
    {"Label11", Kind::Label, "0 = ", true},
    {"Label16", Kind::Label, "x(0 -", true},
    {"GroupBox8", Kind::Group, "Calibrazione sensore tensione", true},
    {"tvo", Kind::Field, "Tensione [mV]", true, Access::Editable},
    {"nvo", Kind::Field, "Acquisizione", true, Access::Editable},
    {"avv1", Kind::Button, "Acquisizione 1", true},
    {"cfv1", Kind::Button, "Conferma", true},
    {"tmvoltage1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
    {"tmvoltage", Kind::Label, "1,083", true},
    {"Label23", Kind::Label, "0 = ", true},
    {"Label24", Kind::Label, "x(0", true},
    {"SpeedButton5", Kind::Button, "Recupero errori", true},
    {"disrecerrori", Kind::Group, "Recupero errori", false},
    {"LabeledEdit1", Kind::Field, "Peso noto [g]", false, Access::Editable},
    {"SpeedButton4", Kind::Button, "Conferma", false},
    {"BitBtn1", Kind::Button, "Salva", true},
};

// Checks every row of controls against the started window: exactly one widget with that name, of
// that kind, with that caption, visibility and edit state.
TEST_F(PagesA, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // findChildren searches the whole tree, so a duplicate name anywhere in the window is
        // caught; ASSERT_EQ returns from the test at the first bad row, leaving the later rows
        // unchecked.
        const auto found = w.findChildren<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1) << "controls named " << c.name;
        QWidget* widget = found.front();
        EXPECT_TRUE(hasKind(widget, c.kind));
        if (c.caption) {
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(c.caption));
        }
        // Measured against the area from areaOf rather than with isVisible, which would also be
        // false for every page but the current one and for a window that is not shown.
        EXPECT_EQ(widget->isVisibleTo(areaOf(widget)), c.visible);
        if (c.access != Access::Any) {
            // Every row that sets access is a Field or a PlainEdit, so one of the two casts
            // matches.
            const bool readOnly = qobject_cast<LabeledEdit*>(widget)
                                      ? qobject_cast<LabeledEdit*>(widget)->isReadOnly()
                                      : qobject_cast<QLineEdit*>(widget)->isReadOnly();
            EXPECT_EQ(readOnly, c.access == Access::ReadOnly);
        }
    }
}

// In each area every edit must have a name for assistive technology that says what it shows, and
// no named widget may carry its internal object name as its accessible name.
TEST_F(PagesA, FieldsAreNamedForAssistiveTechnologyByWhatTheyShow) {
    TFSkytorq& w = start();
    // The areas are the two columns, found as the parents of Image1 and Panel8, and four tab
    // pages.
    for (QWidget* area : {w.ui.Image1->parentWidget(), w.ui.Panel8->parentWidget(), w.ui.TabSheet6,
                          w.ui.TabSheet2, w.ui.TabSheet9, w.ui.TabSheet1}) {
        for (LabeledEdit* e : area->findChildren<LabeledEdit*>()) {
            SCOPED_TRACE(e->objectName().toStdString());
            EXPECT_FALSE(e->labelText().trimmed().isEmpty());
            // The name is read from the inner edit, not from the LabeledEdit, and must equal the
            // caption exactly.
            EXPECT_EQ(accessibleName(e->edit()), e->labelText());
        }
        for (QLineEdit* e : area->findChildren<QLineEdit*>()) {
            // Inner edits of LabeledEdits were checked against their captions above, so only
            // stand-alone line edits remain; they have no caption and need a name of their own.
            if (qobject_cast<LabeledEdit*>(e->parentWidget())) continue;
            SCOPED_TRACE(e->objectName().toStdString());
            const QString name = accessibleName(e);
            EXPECT_FALSE(name.trimmed().isEmpty());
            EXPECT_NE(name, e->objectName());
        }
        // Here the accessibleName property is checked, not the interface's name, so no named
        // widget, labels and panels included, may have its object name set as that property.
        for (QWidget* c : area->findChildren<QWidget*>())
            if (!c->objectName().isEmpty()) {
                EXPECT_NE(c->accessibleName(), c->objectName()) << "internal name shown";
            }
    }
}

// Column before row, the argument order of StringGrid::cell used below.
struct Cell {
    int col;
    int row;
    const char* text;
};

// The expected shape of one StringGrid and a sample of its starting cells; editable is compared
// with whether any edit trigger is set.
struct Grid {
    const char* name;
    int cols, rows, fixedCols, fixedRows;
    bool editable;
    std::vector<Cell> titles;
};

// SKSTATUS has one fixed column and no fixed row, and SKMEASURES none at all, although their first
// column and row hold titles; the fixed counts are compared apart from the texts, so titles may
// sit in cells that are not fixed.
TEST_F(PagesA, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    const std::vector<Grid> grids = {
        {"SKSTATUS",
         2,
         6,
         1,
         0,
         false,
         {{0, 0, "Tensione banco [V]:"}, {0, 2, "Eliche sulla testa [%]:"}, {0, 5, "Perdite testa [%]:"}}},
        {"SKMEASURES",
         4,
         25,
         0,
         0,
         false,
         {{0, 0, "Misure"},
          {1, 0, "Live"},
          {2, 0, "Nom."},
          {3, 0, "Max"},
          {0, 1, "Tensione: [V]"},
          {0, 5, "Capacità [mAh]:"},
          {0, 16, "Rollio [gradi]:"},
          {0, 17, ""},
          {0, 18, "Delta Forza X [kgf]:"},
          {0, 23, "Spinta Z [kgf]:"}}},
        {"SKMEASURES1",
         4,
         11,
         1,
         1,
         false,
         {{0, 0, "Strain Gage"},
          {3, 0, "    3"},
          {0, 1, "Forza ortogonale al trasduttore [gr]"},
          {0, 6, "Inclinazione strain gage [°]"},
          {0, 10, "Forza orizzontale sulla testa [gr]"},
          {1, 2, "0"}}},
        {"StringGrid2",
         2,
         23,
         1,
         1,
         false,
         {{0, 1, "Umidità"}, {0, 3, "Strain4"}, {0, 4, "Strain1"}, {0, 16, "Temp.aria"}, {0, 22, "Stato"}}},
        {"ParamTesta",
         4,
         26,
         1,
         1,
         false,
         {{0, 0, "#EE"},
          {1, 0, "Hex"},
          {2, 0, "Dec"},
          {3, 0, "Parametro"},
          {0, 1, "1"},
          {0, 24, "24"},
          {3, 1, "Offset cella di carico 1"},
          {3, 11, "Resistenza testa (mOhm]"},
          {3, 19, "Coefficiente correttivo"},
          {3, 24, "aux"},
          {3, 25, ""}}},
        {"TCalibrazione",
         5,
         13,
         1,
         1,
         true,
         {{1, 0, "Sens.1"},
          {4, 0, "Totale"},
          {0, 1, "Adc"},
          {0, 2, "Peso 1 gr"},
          {0, 8, "n0"},
          {0, 12, "forza gr"}}},
    };
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        // A missing grid ends the test here; uniqueness of the name is checked in the controls
        // test.
        auto* grid = w.findChild<StringGrid*>(QString::fromLatin1(g.name));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->colCount(), g.cols);
        EXPECT_EQ(grid->rowCount(), g.rows);
        EXPECT_EQ(grid->fixedCols(), g.fixedCols);
        EXPECT_EQ(grid->fixedRows(), g.fixedRows);
        // Only TCalibrazione among these grids is expected to accept editing.
        EXPECT_EQ(grid->editTriggers() != QAbstractItemView::NoEditTriggers, g.editable);
        // A sample of cells, not every cell: the others are not pinned by this test.
        for (const Cell& c : g.titles)
            EXPECT_EQ(grid->cell(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    }
}

// ListBox1 must hold eight calibration steps, the last a single space, and SerialChannel the ports
// Com1 to Com40; only the ends and a few steps are compared.
TEST_F(PagesA, CalibrationStepsAndPortListAreComplete) {
    TFSkytorq& w = start();
    // The counts are asserted first so that item(7) and itemText(39) are read only when they
    // exist.
    ASSERT_EQ(w.ui.ListBox1->count(), 8);
    EXPECT_EQ(w.ui.ListBox1->item(0)->text(), QStringLiteral("1. Pesare un braccetto ed inserire il peso"));
    EXPECT_EQ(
        w.ui.ListBox1->item(2)->text(),
        QStringLiteral(
            "3. Leggere ed inserire i pesi letti dalle bilance in  P1 P2 P3  e premere acquisizione 1"));
    EXPECT_EQ(w.ui.ListBox1->item(7)->text(), QStringLiteral(" "));
    ASSERT_EQ(w.ui.SerialChannel->count(), 40);
    EXPECT_EQ(w.ui.SerialChannel->itemText(0), QStringLiteral("Com1"));
    EXPECT_EQ(w.ui.SerialChannel->itemText(39), QStringLiteral("Com40"));
    // link1 starts checked even though it is not visible at start.
    EXPECT_TRUE(w.ui.link1->isChecked());
    EXPECT_FALSE(w.ui.DisAttenuazione->isChecked());
}

// The handlers move the markers by fixed pixel rules; every position they can reach must lie on
// the picture, or a marker would vanish at the edge of its range.
TEST_F(PagesA, MarkersStayOnTheirPicturesOverTheirWholeRange) {
    TFSkytorq& w = start();
    // rect() is in Image1's own coordinates, with its origin at 0,0, the same coordinates its
    // children's positions and geometry use.
    const QRect bench = w.ui.Image1->rect();
    // The label is as big as its picture, so staying inside the rectangle means staying on the
    // picture.
    EXPECT_EQ(w.ui.Image1->size(), w.ui.Image1->pixmap().size());
    for (Shape* bubble : {w.ui.bolla, w.ui.bolla2}) {
        SCOPED_TRACE(bubble->objectName().toStdString());
        EXPECT_EQ(bubble->parentWidget(), w.ui.Image1);
        // Resting top-left corner of both bubbles; the tested range is 100 pixels either side of
        // it.
        EXPECT_EQ(bubble->pos(), QPoint(148, 224));
        // The nine corners of the range, 48 to 248 across and 124 to 324 down; with the bubble's
        // size added, each rectangle must lie wholly within the picture.
        for (int left : {48, 148, 248})
            for (int top : {124, 224, 324})
                EXPECT_TRUE(bench.contains(QRect(QPoint(left, top), bubble->size())));
        // At rest the bubble sits on the level target drawn in the picture.
        EXPECT_EQ(QRectF(bubble->geometry()).center(), QPointF(art::BenchPicture::centre));
    }
    // These markers and labels are not moved in this test: their starting geometry alone must lie
    // on the picture.
    for (QWidget* m : {static_cast<QWidget*>(w.ui.Sha1), static_cast<QWidget*>(w.ui.Sha2),
                       static_cast<QWidget*>(w.ui.Sha3), static_cast<QWidget*>(w.ui.Sha4),
                       static_cast<QWidget*>(w.ui.lsha1), static_cast<QWidget*>(w.ui.lsha2),
                       static_cast<QWidget*>(w.ui.lsha3), static_cast<QWidget*>(w.ui.lsha4)}) {
        EXPECT_EQ(m->parentWidget(), w.ui.Image1) << m->objectName().toStdString();
        EXPECT_TRUE(bench.contains(m->geometry())) << m->objectName().toStdString();
    }

    const QRect rose = w.ui.rosa->rect();
    EXPECT_EQ(w.ui.rosa->size(), w.ui.rosa->pixmap().size());
    EXPECT_EQ(w.ui.bolla1->parentWidget(), w.ui.rosa);
    // The rose marker rests at (410, 415) and is tested 400 pixels either side, so its corner
    // ranges over 10 to 810 across and 15 to 815 down.
    EXPECT_EQ(w.ui.bolla1->pos(), QPoint(410, 415));
    for (int left : {10, 410, 810})
        for (int top : {15, 415, 815})
            EXPECT_TRUE(rose.contains(QRect(QPoint(left, top), w.ui.bolla1->size())));
    EXPECT_EQ(QRectF(w.ui.bolla1->geometry()).center(), QPointF(art::CompassRose::centre));
    // The marker passes over the corner displays at the far end of its range: it must stay on top.
    QList<QWidget*> stack;
    // QObject::children lists sibling widgets in stacking order with the topmost last, so bolla1
    // must be the last widget child; non-widget children are skipped so they cannot take the last
    // place.
    for (QObject* o : w.ui.rosa->children())
        if (o->isWidgetType()) stack << static_cast<QWidget*>(o);
    EXPECT_EQ(stack.last(), w.ui.bolla1);
}

// The columns have fixed widths and the pages share the rest of the window's design width.
TEST_F(PagesA, AreasFitTheirPlaceInTheWindow) {
    // The left column may need at most 310 pixels of width and the middle one 440, both at most
    // 840 of height; each of the four pages at most 950 wide and no taller than the compass
    // picture.
    TFSkytorq& w = start();
    EXPECT_LE(w.ui.Image1->parentWidget()->minimumSizeHint().width(), 310);
    EXPECT_LE(w.ui.Panel8->parentWidget()->minimumSizeHint().width(), 440);
    EXPECT_LE(w.ui.Image1->parentWidget()->minimumSizeHint().height(), 840);
    EXPECT_LE(w.ui.Panel8->parentWidget()->minimumSizeHint().height(), 840);
    for (QWidget* page : {w.ui.TabSheet6, w.ui.TabSheet2, w.ui.TabSheet9, w.ui.TabSheet1}) {
        EXPECT_LE(page->minimumSizeHint().width(), 950) << page->objectName().toStdString();
        EXPECT_LE(page->minimumSizeHint().height(), art::CompassRose::size.height())
            << page->objectName().toStdString();
    }
}

TEST_F(PagesA, ProgramIconIsAmongTheResources) {
    // The resources are registered first, because the icon is read from the :/ resource path.
    initResources();
    const QPixmap icon(QStringLiteral(":/skytorq.png"));
    ASSERT_FALSE(icon.isNull());
    // The icon must load and be 256 by 256; a null pixmap means the file is not among the
    // registered resources.
    EXPECT_EQ(icon.size(), QSize(256, 256));
}

} // namespace
