// Walks the main window and finds every control the window's structure names: the right kind,
// caption, shortcut, visibility at start and, for grids, size.

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QTabWidget>

#include "support/page_checks.h"
#include "support/window_fixture.h"
#include "ui/art/compass_rose.h"

// The resources live in a static library, so whoever needs them has to pull them in.
static void initResources() {
    // Registers the resource set named resources with Qt's resource system, so it must run before
    // any ":/" path is loaded; the icon test calls it before building its pixmap.
    Q_INIT_RESOURCE(resources);
}

namespace {

using WindowWalk = WindowTest;

// Any tells walk to skip the visibility check; Shown and Hidden are compared with what
// visibleAtStart reports.
enum class Vis { Shown, Hidden, Any };

// One row of expectations for walk. A null caption skips the caption check, while an empty string
// demands an empty caption. kind is matched with QObject::inherits, so "QWidget" accepts any
// widget and a custom kind such as Panel needs a meta-object that carries that class name.
struct Control {
    const char* name;
    const char* kind; // class name the object must inherit
    const char* caption = nullptr;
    Vis visible = Vis::Any;
};

// Tests the most specific types first, because every widget also matches the final QWidget branch.
// A widget with no caption of its own is treated as a tab page: first of PageControl1, then of any
// tab widget that holds it.
QString captionOf(QObject* o, TFSkytorq& w) {
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->title();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o)) return g->title();
    if (auto* p = qobject_cast<Panel*>(o)) return p->caption();
    if (auto* e = qobject_cast<LabeledEdit*>(o)) return e->labelText();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* page = qobject_cast<QWidget*>(o)) {
        const int i = w.ui.PageControl1->indexOf(page);
        if (i >= 0) return w.ui.PageControl1->tabText(i);
        // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent. If the page is not found, indexOf gives -1 and tabText returns an empty
        // string.
        if (auto* tabs = qobject_cast<QTabWidget*>(page->parentWidget() ? page->parentWidget()->parentWidget()
                                                                        : nullptr))
            return tabs->tabText(tabs->indexOf(page));
    }
    // Objects with no caption of any known kind give an empty string, which equals an expected
    // caption of "".
    return QString();
}

// Actions report their own visible flag. A menu is judged by its menuAction, because the menu
// widget itself stays hidden until it pops up. isHidden reads a widget's own hidden flag, so a
// child of a window that is not yet on screen still counts as shown.
bool visibleAtStart(QObject* o, TFSkytorq& w) {
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    if (auto* m = qobject_cast<QMenu*>(o)) return m->menuAction()->isVisible();
    if (auto* wid = qobject_cast<QWidget*>(o)) return !wid->isHidden();
    (void)w;
    // Objects that are neither actions nor widgets count as shown; w is not used.
    return true;
}

// The ASSERT below returns only from walk, so a missing control skips the rest of the list while
// the calling test goes on to its later checks.
void walk(TFSkytorq& w, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        // findChild searches every descendant by object name and returns one match, so two objects
        // that share a name would hide one another.
        QObject* o = w.findChild<QObject*>(QString::fromLatin1(c.name));
        ASSERT_NE(o, nullptr) << c.name << " missing";
        EXPECT_TRUE(o->inherits(c.kind))
            << c.name << " is a " << o->metaObject()->className() << ", not a " << c.kind;
        // Only entries that give a caption are checked, so nullptr and "" mean different things.
        if (c.caption) {
            EXPECT_EQ(captionOf(o, w), QString::fromUtf8(c.caption));
        }
        if (c.visible != Vis::Any) {
            EXPECT_EQ(visibleAtStart(o, w), c.visible == Vis::Shown);
        }
    }
}

// Checks the window's fixed areas right after start-up. Entries that give no visibility leave it
// as Vis::Any.
TEST_F(WindowWalk, AreasOfTheMainWindow) {
    TFSkytorq& w = start();
    // Only the prefix is compared, because start-up appends more text to the title.
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Skytorq"))); // the start-up adds the certifier
    walk(w, {
                {"Image1", "QWidget", nullptr, Vis::Shown},
                {"bolla", "Shape", nullptr, Vis::Shown},
                {"bolla2", "Shape", nullptr, Vis::Shown},
                {"Sha1", "Shape", nullptr, Vis::Hidden},
                {"Sha2", "Shape", nullptr, Vis::Hidden},
                {"Sha3", "Shape", nullptr, Vis::Hidden},
                {"Sha4", "Shape", nullptr, Vis::Hidden},
                {"lsha1", "QLabel"},
                {"lsha2", "QLabel"},
                {"lsha3", "QLabel"},
                {"lsha4", "QLabel"},
                {"StatoMacchina", "Panel", "Skytorq status", Vis::Shown},
                {"SKSTATUS", "StringGrid", nullptr, Vis::Shown},
                {"Panel10", "Panel", nullptr, Vis::Shown},
                {"Tmisdata1", "QWidget", nullptr, Vis::Shown},
                {"tmisora1", "QWidget", nullptr, Vis::Shown},
                {"start", "QPushButton", "Start", Vis::Shown},
                {"endtest1", "QPushButton", "Pausa", Vis::Hidden}, // shown by the first start
                {"endtest", "QPushButton", "End", Vis::Shown},
                {"TestRun", "Panel", nullptr, Vis::Hidden},
                {"tempotest", "QWidget"},
                {"Panel8", "Panel", "Skytorq status", Vis::Shown},
                {"SKMEASURES", "StringGrid", nullptr, Vis::Shown},
                {"GroupBox4", "QGroupBox", "Peso drone", Vis::Shown},
                {"tpesodrone", "LabeledEdit"},
                {"tpesodronemax", "LabeledEdit"},
                {"Bcatturapeso", "QPushButton", "Cattura"},
                {"Bazzerapeso", "QPushButton", "Azzera"},
                {"GroupBox5", "QGroupBox", "Payload", Vis::Shown},
                {"tpayload", "LabeledEdit"},
                {"tpayloadmax", "LabeledEdit"},
                {"Bazzerapeso1", "QPushButton", "Azzera"},
                {"frz1", "QPushButton", "Freeze 1", Vis::Shown},
                {"frz2", "QPushButton", "Freeze 2", Vis::Shown},
                {"frz3", "QPushButton", "Clean", Vis::Shown},
                {"DisAttenuazione", "QCheckBox"},
                {"Panel13", "Panel", nullptr, Vis::Shown},
                {"SerialChannel", "QComboBox", nullptr, Vis::Shown},
                {"lfrequenzarx", "Panel", nullptr, Vis::Shown},
                {"endtest2", "QPushButton", "Zero", Vis::Shown},
                {"SendData", "QPushButton", nullptr, Vis::Hidden},
                {"Power", "QPushButton", nullptr, Vis::Shown},
                {"PageControl1", "QTabWidget", nullptr, Vis::Shown},
                {"StatusBar1", "StatusBar", nullptr, Vis::Shown},
                {"PannelloAttesa", "Panel", nullptr, Vis::Hidden}, // its caption is the last message shown
                {"ProgressPannelloAttesa", "QProgressBar"},
                {"Panel6", "Panel"},
                {"Panel3", "Panel", nullptr, Vis::Hidden},
                {"VersioneSoftware", "QLabel", "Skytorq  Rel.3.0  12/2/2018"},
                {"showerr", "Panel", nullptr, Vis::Hidden},
                {"showerr1", "Panel", nullptr, Vis::Hidden},
            });
    // The count together with the first and last texts pins the list to Com1 through Com40 with
    // none skipped.
    EXPECT_EQ(w.ui.SerialChannel->count(), 40);
    EXPECT_EQ(w.ui.SerialChannel->itemText(0), QStringLiteral("Com1"));
    EXPECT_EQ(w.ui.SerialChannel->itemText(39), QStringLiteral("Com40"));
    // ASSERT rather than EXPECT, so panelText(0) is never read from a status bar that has no
    // panels.
    ASSERT_EQ(w.ui.StatusBar1->panelCount(), 4);
    EXPECT_EQ(w.ui.StatusBar1->panelText(0), QStringLiteral("COM1")); // the start-up opened the selected port
    // A range of 0 to 100 lets the progress value be read as a percentage.
    EXPECT_EQ(w.ui.ProgressPannelloAttesa->minimum(), 0);
    EXPECT_EQ(w.ui.ProgressPannelloAttesa->maximum(), 100);
}

// pages and captions are parallel arrays in tab order: index i pairs a page's object name with its
// tab caption, for example "TabSheet6" with "Baricentro".
TEST_F(WindowWalk, PagesInTabOrderWithTheirControls) {
    TFSkytorq& w = start();
    const char* pages[] = {"TabSheet6", "TabSheet5", "TabSheet4", "TabSheet7", "TabSetting",
                           "TabSheet2", "TabSheet9", "text1",     "TabSheet3", "TabSheet1"};
    const char* captions[] = {"Baricentro", "Certif.dati", "Certif.misure", "Grafici", "Impostazioni",
                              "ADC",        "Link",        "Text",          "LogBook", "Calibrazione"};
    // Stops the test before the loop can index past the end; QTabWidget::widget returns nullptr
    // for an index it does not have.
    ASSERT_EQ(w.ui.PageControl1->count(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.ui.PageControl1->widget(i)->objectName(), QString::fromLatin1(pages[i]));
        EXPECT_EQ(w.ui.PageControl1->tabText(i), QString::fromLatin1(captions[i]));
    }
    // Controls inside the pages. Only GroupBox1 and GruppoServer must start hidden.
    walk(w, {
                {"rosa", "QWidget"},
                {"DisplayPot", "LabeledEdit"},
                {"DisplaySpinta", "LabeledEdit"},
                {"DisplayVolt", "LabeledEdit"},
                {"DisplayCorrente", "LabeledEdit"},
                {"GroupBox1", "QGroupBox", nullptr, Vis::Hidden},
                {"GruppoCliente", "QGroupBox"},
                {"GruppoDrone", "QGroupBox"},
                {"BottoneCalcola", "QPushButton"},
                {"PageControl2", "QTabWidget"},
                {"TabSheet10", "QWidget", "Foto"},
                {"TabSheet11", "QWidget", "Dettaglio"},
                {"ListaFoto", "StringGrid"},
                {"Image4", "QLabel"},
                {"PerditeDrone", "StringGrid"},
                {"PerditeDrone1", "StringGrid"},
                {"BomDrone", "StringGrid"},
                {"Gstorico", "QTableView"},
                {"Button1", "QPushButton", "Grafici"},
                {"GruppoConfigurazioneBanco", "QGroupBox"},
                {"GruppoServer", "QGroupBox", nullptr, Vis::Hidden},
                {"GruppoOperatore", "QGroupBox"},
                {"GruppoImpostazioniSoglie", "QGroupBox"},
                {"sfilter", "LabeledEdit"},
                {"ALLARMPAR", "StringGrid"},
                {"KConfirm", "QPushButton"},
                {"Button2", "QPushButton"},
                {"Bipenable", "QCheckBox"},
                {"F4en", "QCheckBox"},
                {"tangolomolle", "LabeledEdit"},
                {"PathFilesCertificati", "LabeledEdit"},
                {"LLINK", "QLabel"},
                {"link1", "QCheckBox", "Link"},
                {"SKMEASURES1", "StringGrid"},
                {"Panel7", "Panel"},
                {"LeggiTesta", "QPushButton"},
                {"ScriviTesta", "QPushButton"},
                {"StringGrid2", "StringGrid"},
                {"ParamTesta", "StringGrid"},
                {"Memo1", "QPlainTextEdit"},
                {"MemoLogbook", "QPlainTextEdit"},
                {"TCalibrazione", "StringGrid"},
            });
    // The Link check box and F4en start checked.
    EXPECT_TRUE(w.ui.link1->isChecked());
    EXPECT_TRUE(w.ui.F4en->isChecked());
    // The history table's model must offer 12 columns right after start-up.
    EXPECT_EQ(w.ui.Gstorico->model()->columnCount(), 12);
}

// Column and row counts include any fixed header rows or columns the grid has.
TEST_F(WindowWalk, GridsHaveTheirSizes) {
    TFSkytorq& w = start();
    // The grid pointers are read from ui after start() has built the window.
    const struct {
        StringGrid* grid;
        int cols, rows;
    } grids[] = {
        {w.ui.SKMEASURES, 4, 25}, {w.ui.SKSTATUS, 2, 6},     {w.ui.SKMEASURES1, 4, 11},
        {w.ui.ParamTesta, 4, 26}, {w.ui.StringGrid2, 2, 23}, {w.ui.TCalibrazione, 5, 13},
        {w.ui.ALLARMPAR, 4, 8},   {w.ui.BomDrone, 4, 16},
    };
    for (const auto& g : grids) {
        // The trace names the grid, because the table entries carry only pointers.
        SCOPED_TRACE(g.grid->objectName().toStdString());
        EXPECT_EQ(g.grid->colCount(), g.cols);
        EXPECT_EQ(g.grid->rowCount(), g.rows);
    }
}

// A menu entry's expected state. An empty shortcut becomes an empty QKeySequence, which is what an
// action with no shortcut holds.
struct Item {
    const char* name;
    const char* caption;
    const char* shortcut; // empty: none
    bool visible;
};

// Covers both menu titles (QMenu) and their actions. Every entry is checked for caption and
// visibility, but only actions are checked for a shortcut.
TEST_F(WindowWalk, MenusWithCaptionsShortcutsAndVisibility) {
    TFSkytorq& w = start();
    const Item items[] = {
        {"MenuItem1", "File", "", true},
        {"MenuItem13", "Salva cfg", "Ctrl+S", true},
        {"MenuItem18", "Leggi cfg", "Ctrl+L", true},
        {"MenuItem17", "", "", true},
        {"MenuNewWork", "Nuovo lavoro", "", true},
        {"MenuItem9", "Importa dati", "", true},
        {"MenuItem11", "Leggi dati", "", true},
        {"MenuItem12", "Salva dati", "", true},
        {"MenuItem14", "Stampa dati", "", true},
        {"ExportCSV", "Esporta dati CSV", "", true},
        {"RichiedeCertificato", "Richiedi certificato", "", true},
        {"MenuItem15", "", "", true},
        {"MenuItem30", "Invio file al server", "", true},
        {"MenuItem16", "Esci", "F12", true},
        {"EsciVeloce", "Esci veloce", "Ctrl+Q", false},
        {"MenuItem40", "Link", "", false}, // shown in the debug view
        {"MenuItem31", "Connetti", "F2", true},
        {"equilibrio", "equilibra", "", true},
        {"MenuItem33", "Demo", "", false},
        {"MenuItem27", "Data", "", false},
        {"MenuItem41", "Leggi da Testa", "", true},
        {"MenuItem42", "Leggi Testa data", "", false},
        {"MenuItem43", "Salva in Testa ", "", true},
        {"MenuPower", "Power", "F5", true},
        {"MenuItem20", "Misura", "", true},
        {"MenuItem29", "Centra bolla", "", true},
        {"MenuItem21", "Azzera forze", "Ctrl+Z", true},
        {"MenuItem7", "Azzera corrente", "", true},
        {"MenuItem22", "Azzera offset", "Ctrl+A", true},
        {"MenuItem28", "Imposta il peso drone", "", true},
        {"Azzeraconpeso", "Azzera con peso", "", true},
        {"MenuItem5", "Vista", "", true},
        {"MenuItem8", "Esempio", "", true},
        {"VistaRidotta", "Vista Ridotta", "F6", true},
        {"MenuItem10", "Debug", "Ctrl+N", true},
        {"MenuItem25", "Fiera", "F3", true},
        {"MenuItem35", "Colori testo", "", true},
        {"MenuItem36", "Colore campi editabili", "", true},
        {"MenuItem37", "Colore campi non editabili", "", true},
        {"MenuItem39", "Colore sfondo", "", true},
        {"MenuItem38", "Colore descrizioni", "", true},
        {"MenuItem34", "Hint", "", true},
        {"MenuItem2", "Lingua", "", true},
        {"MenuItem3", "Italiano", "", true},
        {"MenuItem4", "English", "", true},
        {"MenuItem6", "?", "F1", true},
        {"MenuItem19", "Visualizza", "", true},
        {"MenuItem23", "Carica file", "", true},
        {"MenuItem26", "Comprimi", "", true},
        {"MenuItem24", "Cancella", "", true},
        {"CancellaRiga1", "Cancella riga", "", true},
        {"AcqClick", "Acquisisci", "", true},
        {"clcClick", "Calcolo fdt", "", true},
    };
    for (const Item& it : items) {
        SCOPED_TRACE(it.name);
        // Unlike walk, no kind is checked, and the ASSERT here ends the whole test at the first
        // missing entry.
        QObject* o = w.findChild<QObject*>(QString::fromLatin1(it.name));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(captionOf(o, w), QString::fromUtf8(it.caption));
        EXPECT_EQ(visibleAtStart(o, w), it.visible);
        if (auto* a = qobject_cast<QAction*>(o)) {
            // The string is parsed as portable key text, so "Ctrl+S" and an action's shortcut set
            // from Qt::CTRL | Qt::Key_S compare equal.
            EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(it.shortcut)));
        }
    }
    // The Debug entry is a toggle that starts off.
    EXPECT_TRUE(w.ui.MenuItem10->isCheckable());
    EXPECT_FALSE(w.ui.MenuItem10->isChecked());
}

TEST_F(WindowWalk, LabelledFieldsAreNamedByTheirCaptions) {
    TFSkytorq& w = start();
    // Every LabeledEdit anywhere under the window; the ASSERT keeps the loop from passing with no
    // fields at all.
    const auto fields = w.findChildren<LabeledEdit*>();
    ASSERT_FALSE(fields.isEmpty());
    for (LabeledEdit* f : fields) {
        SCOPED_TRACE(f->objectName().toStdString());
        // The label's buddy must be the edit, so the label's mnemonic moves focus into the field.
        EXPECT_EQ(f->label()->buddy(), f->edit());
        // The announced name must not be the internal object name.
        EXPECT_NE(f->edit()->accessibleName(), f->objectName());
    }
}

// Controls that a layout squeezed below their smallest size are cut: their text or frame is lost.
QStringList squeezed(QWidget* page) {
    // Each entry reads "name WxH < wxh", for example "start 60x20 < 75x23".
    QStringList cut;
    for (QWidget* c : page->findChildren<QWidget*>()) {
        // Skips widgets hidden relative to the page, unnamed ones such as a control's inner parts,
        // and widgets whose horizontal policy lets them shrink freely.
        if (!c->isVisibleTo(page) || c->objectName().isEmpty() ||
            c->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored)
            continue;
        // Only labelled fields, buttons, group boxes and tables are judged; other widgets may be
        // smaller than their hint.
        if (!qobject_cast<LabeledEdit*>(c) && !qobject_cast<QAbstractButton*>(c) &&
            !qobject_cast<QGroupBox*>(c) && !qobject_cast<QTableView*>(c))
            continue;
        // Takes the larger of hint and set minimum in each direction: a hint of 80x20 with a
        // minimum of 100x0 gives 100x20.
        const QSize least = c->minimumSizeHint().expandedTo(c->minimumSize());
        if (c->width() < least.width() || c->height() < least.height())
            cut << QStringLiteral("%1 %2x%3 < %4x%5")
                       .arg(c->objectName())
                       .arg(c->width())
                       .arg(c->height())
                       .arg(least.width())
                       .arg(least.height());
    }
    return cut;
}

// A laptop's screen holds the live columns and every page, in both languages, without the window
// scrolling: pages lay their blocks one under the other and scroll within themselves, and nothing
// is squeezed below its size. Only a smaller screen makes the window scroll.
TEST_F(WindowWalk, FitsALaptopScreenAndScrollsOnlyOnSmallerOnes) {
    TFSkytorq& w = start();
    // Tabs that start hidden are shown, so that every page is laid out and checked.
    for (int i = 0; i < w.ui.PageControl1->count(); ++i)
        w.ui.PageControl1->setTabVisible(i, true);
    // The window follows the test screen's size; its content is laid out in a frame of the laptop's.
    QScrollArea laptop;
    laptop.setWidgetResizable(true);
    laptop.setFrameShape(QFrame::NoFrame);
    // takeWidget hands the window's content to the local scroll area, which then owns it. The last
    // line must give it back, or the content would be deleted together with laptop.
    laptop.setWidget(w.ui.scroll->takeWidget());
    // With a 22-pixel menu bar and a 20-pixel status bar, bars is 72 and the frame is 1366x696.
    const int bars = 30 + w.menuBar()->sizeHint().height() + w.statusBar()->sizeHint().height();
    laptop.resize(1366, 768 - bars);
    laptop.show();
    // MenuItem4 is English and MenuItem3 is Italiano, so both languages are checked and the window
    // ends up in Italian. Triggering the action relabels the window before its pages are measured.
    for (QAction* language : {w.ui.MenuItem4, w.ui.MenuItem3}) {
        language->trigger();
        SCOPED_TRACE(language->text().toStdString());
        for (int i = 0; i < w.ui.PageControl1->count(); ++i) {
            QWidget* page = w.ui.PageControl1->widget(i);
            SCOPED_TRACE(page->objectName().toStdString());
            w.ui.PageControl1->setCurrentIndex(i);
            // A tab switch posts layout requests, which can post further ones, so several rounds
            // give the layout time to settle before the scroll ranges are read.
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();
            // A maximum of 0 means the scroll bar has no range, so the content fits without
            // scrolling.
            EXPECT_EQ(laptop.horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(laptop.verticalScrollBar()->maximum(), 0);
            // A page's own scroll area is found as the page name plus "Scroll", for example
            // "TabSheet6Scroll". Only its horizontal range must be zero, because pages may scroll
            // down within themselves.
            if (auto* own = page->findChild<QScrollArea*>(page->objectName() + QLatin1String("Scroll"))) {
                EXPECT_EQ(own->horizontalScrollBar()->maximum(), 0);
            }
            // The streamed message runs only when the check fails, so squeezed is called a second
            // time only to list the cut controls.
            EXPECT_TRUE(squeezed(page).isEmpty()) << squeezed(page).join(QLatin1Char('\n')).toStdString();
        }
    }
    // At 1024x600 the same content must no longer fit across, so a horizontal range appears.
    laptop.resize(1024, 600 - bars);
    QApplication::processEvents();
    EXPECT_GT(laptop.horizontalScrollBar()->maximum(), 0);
    // Returns the content to the window's own scroll area.
    w.ui.scroll->setWidget(laptop.takeWidget());
}

// The columns and pages of several areas: every field is announced by what it shows.
TEST_F(WindowWalk, FieldsAreNamedForAssistiveTechnologyByWhatTheyShow) {
    TFSkytorq& w = start();
    // The parents of Image1 and Panel8 stand for the two columns, next to four of the pages.
    for (QWidget* area : {w.ui.Image1->parentWidget(), w.ui.Panel8->parentWidget(), w.ui.TabSheet6,
                          w.ui.TabSheet2, w.ui.TabSheet9, w.ui.TabSheet1}) {
        for (LabeledEdit* e : area->findChildren<LabeledEdit*>()) {
            SCOPED_TRACE(e->objectName().toStdString());
            EXPECT_FALSE(e->labelText().trimmed().isEmpty());
            // The name found for the edit must match the visible label text exactly.
            EXPECT_EQ(page_checks::accessibleName(e->edit()), e->labelText());
        }
        for (QLineEdit* e : area->findChildren<QLineEdit*>()) {
            // Edits inside a LabeledEdit were already checked by the loop above.
            if (qobject_cast<LabeledEdit*>(e->parentWidget())) continue;
            SCOPED_TRACE(e->objectName().toStdString());
            const QString name = page_checks::accessibleName(e);
            EXPECT_FALSE(name.trimmed().isEmpty());
            EXPECT_NE(name, e->objectName());
        }
        // Covers every named widget in the area, not only the edit fields.
        for (QWidget* c : area->findChildren<QWidget*>())
            if (!c->objectName().isEmpty()) {
                EXPECT_NE(c->accessibleName(), c->objectName()) << "internal name shown";
            }
    }
}

// The columns have fixed widths and the pages share the rest of the window's design width.
TEST_F(WindowWalk, AreasFitTheirPlaceInTheWindow) {
    TFSkytorq& w = start();
    // The columns must be able to shrink to their fixed widths and share one height bound.
    EXPECT_LE(w.ui.Image1->parentWidget()->minimumSizeHint().width(), 310);
    EXPECT_LE(w.ui.Panel8->parentWidget()->minimumSizeHint().width(), 440);
    EXPECT_LE(w.ui.Image1->parentWidget()->minimumSizeHint().height(), 840);
    EXPECT_LE(w.ui.Panel8->parentWidget()->minimumSizeHint().height(), 840);
    for (QWidget* page : {w.ui.TabSheet6, w.ui.TabSheet2, w.ui.TabSheet9, w.ui.TabSheet1}) {
        EXPECT_LE(page->minimumSizeHint().width(), 950) << page->objectName().toStdString();
        // A page's height is bounded by the height of the compass rose drawing.
        EXPECT_LE(page->minimumSizeHint().height(), art::CompassRose::size.height())
            << page->objectName().toStdString();
    }
}

TEST_F(WindowWalk, PagesFitTheirPlaceInTheWindow) {
    TFSkytorq& w = start();
    // The remaining wide pages share the page width bound, with a fixed height bound of 800.
    for (QWidget* page : {w.ui.TabSheet5, w.ui.TabSheet4, w.ui.TabSheet7, w.ui.TabSetting}) {
        SCOPED_TRACE(page->objectName().toStdString());
        EXPECT_LE(page->minimumSizeHint().width(), 950);
        EXPECT_LE(page->minimumSizeHint().height(), 800);
    }
}

TEST_F(WindowWalk, ProgramIconIsAmongTheResources) {
    initResources();
    const QPixmap icon(QStringLiteral(":/skytorq.png"));
    ASSERT_FALSE(icon.isNull());
    // The icon must load from the resource path at exactly 256x256.
    EXPECT_EQ(icon.size(), QSize(256, 256));
}

} // namespace
