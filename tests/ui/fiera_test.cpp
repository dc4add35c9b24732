// The fair display window as defined: its values, bar graph, charts, menu and timer.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QBoxLayout>
#include <QChart>
#include <QValueAxis>

#include "ui/fiera/tfiera.h"

namespace {

// Returns the chart's value axis for one orientation only when the chart has exactly one axis
// there. None, several, or an axis of another type all give nullptr, so the ASSERT_NE checks that
// follow fail in every one of those cases.
QValueAxis* axis(QChartView* v, Qt::Orientation o) {
    const QList<QAbstractAxis*> axes = v->chart()->axes(o);
    return axes.size() == 1 ? qobject_cast<QValueAxis*>(axes.front()) : nullptr;
}

// Walks a table of field, object name and expected caption, and checks that each value is a
// read-only, visible, large-type field captioned as listed. The captions are compared exactly, so
// the trailing space in "Angolo " is part of what is expected.
TEST(Fiera, ValuesAreLargeReadOnlyFieldsWithTheirCaptions) {
    TFiera f;
    const FieraUi& u = f.ui;
    const struct {
        LabeledEdit* edit;
        const char* name;
        const char* caption;
    } fields[] = {
        {u.fmarca, "fmarca", "Marca drone"},
        {u.fmodello, "fmodello", "Modello"},
        {u.tipobatteria, "tipobatteria", "Tipo batteria"},
        {u.tensionebatteria, "tensionebatteria", "Tensione batteria [V]"},
        {u.fcapacita, "fcapacita", "Capacità batteria [mAh]"},
        {u.tpesodrone, "tpesodrone", "Peso drone [Kgf]"},
        {u.EForzaZ, "EForzaZ", "Forza Z [Kgf]"},
        {u.ESpintaZ, "ESpintaZ", "Spinta Z [Kgf]"},
        {u.ESpintaZ1, "ESpintaZ1", "ISK Spinta spec. [gf/W]"},
        {u.Eforzaxy, "Eforzaxy", "Forza XY [Kgf]"},
        {u.Eangolo, "Eangolo", "Angolo "},
        {u.ftensione, "ftensione", "Tensione [Volt]"},
        {u.fcorrente, "fcorrente", "Corrente [A]"},
        {u.fpotenza, "fpotenza", "Potenza [Watt]"},
        {u.Fefficienza, "Fefficienza", "Potenza spec.[W/Kgf]"},
    };
    for (const auto& c : fields) {
        // Puts the field's name on any failure inside this iteration, since the loop body is the
        // same for every row.
        SCOPED_TRACE(c.name);
        // ASSERT_NE returns from the whole test body, so a null field stops the check of every
        // later row too.
        ASSERT_NE(c.edit, nullptr);
        EXPECT_EQ(c.edit->objectName(), QString::fromLatin1(c.name));
        // findChildren searches all descendants, so a count of 1 means no other LabeledEdit in the
        // window reuses the name.
        EXPECT_EQ(f.findChildren<LabeledEdit*>(QString::fromLatin1(c.name)).size(), 1);
        // fromUtf8 is needed because "Capacità" holds a non-ASCII letter that fromLatin1 would not
        // read from these UTF-8 literals.
        EXPECT_EQ(c.edit->labelText(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(c.edit->isReadOnly());
        EXPECT_FALSE(c.edit->isHidden());
        // The caption stands above the value.
        EXPECT_NE(qobject_cast<QVBoxLayout*>(c.edit->layout()), nullptr);
        // QFont::pixelSize() is -1 when the size was set in points, so this holds only for a font
        // given in pixels of at least 36.
        EXPECT_GE(c.edit->edit()->font().pixelSize(), 36);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.edit->edit());
        ASSERT_NE(a, nullptr);
        // The accessible name must equal the caption, so a screen reader announces the field by
        // the text shown above it.
        EXPECT_EQ(a->text(QAccessible::Name), c.edit->labelText());
    }
}

// Checks the fixed geometry of the bar: sky above, ground below, and the cursor starting at the
// horizon line.
TEST(Fiera, BarGraphMeetsTheHorizonAtY504) {
    TFiera f;
    const FieraUi& u = f.ui;
    EXPECT_EQ(u.Ccielo->geometry().top(), 45);
    // QRect::bottom() is top + height - 1, so the sky runs 459 pixels tall (45..503) and ends one
    // pixel above the ground's top at 504, with no gap or overlap.
    EXPECT_EQ(u.Ccielo->geometry().bottom(), 503);
    EXPECT_EQ(u.Cterra->geometry().top(), 504);
    EXPECT_EQ(u.Cterra->height(), 490);
    EXPECT_EQ(u.Ccursore->width(), 25);
    // The cursor's top sits on the horizon, so a bar of zero length starts where the two colours
    // meet.
    EXPECT_EQ(u.Ccursore->geometry().top(), 504);
    EXPECT_EQ(u.Ccielo->brushColor(), QColor(0, 0, 255));
    EXPECT_EQ(u.Cterra->brushColor(), QColor(0, 255, 0));
    EXPECT_TRUE(u.Shape1->geometry().contains(u.Ccielo->geometry()));
    EXPECT_TRUE(u.Shape1->geometry().contains(u.Cterra->geometry()));
    // The bar's coordinates are the window's: its box starts at the top of the window.
    u.content->layout()->activate();
    EXPECT_EQ(u.barra->mapTo(u.content, QPoint(0, 0)).y(), 0);
    // All four shapes are direct children of barra, so their geometry is measured in barra's own
    // coordinates, which step 75 ties to the top of content.
    for (Shape* s : {u.Shape1, u.Ccielo, u.Cterra, u.Ccursore})
        EXPECT_EQ(s->parentWidget(), u.barra);
}

TEST(Fiera, PicturesAndChartPanel) {
    TFiera f;
    const FieraUi& u = f.ui;
    EXPECT_EQ(u.Image3->objectName(), QStringLiteral("Image3"));
    EXPECT_TRUE(u.Image3->hasScaledContents());
    EXPECT_EQ(u.Image2->objectName(), QStringLiteral("Image2"));
    // Panel1 starts hidden, and Image1 is inside it, so the picture is hidden with it.
    EXPECT_TRUE(u.Panel1->isHidden());
    EXPECT_EQ(u.Image1->parentWidget(), u.Panel1);

    // Each row gives a chart, its object name, its title and the top of its vertical axis. The
    // horizontal range is 0..60 for all three.
    const struct {
        QChartView* chart;
        const char* name;
        const char* title;
        double yMax;
    } charts[] = {
        {u.ChartCorrente, "ChartCorrente", "Corrente [A]", 40},
        {u.ChartPotenza, "ChartPotenza", "Potenza [W] Blu    Potenza specifica [W/kg]  Rosso", 1000},
        {u.ChartSpinta, "ChartSpinta", "Spinta [gr]  blu   Spinta specifica [gr/100W] rosso", 1000},
    };
    for (const auto& c : charts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.chart->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(c.chart->parentWidget(), u.Panel2);
        EXPECT_EQ(c.chart->chart()->title(), QString::fromUtf8(c.title));
        // The charts start with no series; the axes below exist without any data attached.
        EXPECT_TRUE(c.chart->chart()->series().isEmpty());
        QValueAxis* x = axis(c.chart, Qt::Horizontal);
        QValueAxis* y = axis(c.chart, Qt::Vertical);
        ASSERT_NE(x, nullptr);
        ASSERT_NE(y, nullptr);
        // Exact comparison of doubles is sound here because the expected bounds are whole numbers
        // set as they stand.
        EXPECT_EQ(x->min(), 0);
        EXPECT_EQ(x->max(), 60);
        EXPECT_EQ(y->min(), 0);
        EXPECT_EQ(y->max(), c.yMax);
    }
}

// The interval is in milliseconds. isActive right after construction means the timer starts in the
// constructor, before the window is ever shown.
TEST(Fiera, RefreshTimerRunsEverySecondFromCreation) {
    TFiera f;
    ASSERT_NE(f.ui.Timer1, nullptr);
    EXPECT_EQ(f.ui.Timer1->objectName(), QStringLiteral("Timer1"));
    EXPECT_EQ(f.ui.Timer1->interval(), 1000);
    EXPECT_TRUE(f.ui.Timer1->isActive());
}

TEST(Fiera, WindowIsBorderless) {
    TFiera f;
    EXPECT_TRUE(f.windowFlags().testFlag(Qt::FramelessWindowHint));
    // With CustomContextMenu, Qt emits customContextMenuRequested on a right click instead of
    // showing a default menu.
    EXPECT_EQ(f.contextMenuPolicy(), Qt::CustomContextMenu);
}

TEST(Fiera, RightClickMenuHoldsEveryCommand) {
    TFiera f;
    const FieraUi& u = f.ui;
    QStringList top;
    // Submenus appear in actions() through their menu actions, whose text is the submenu title, so
    // "Link", "Config" and the rest are listed beside plain commands, in order.
    for (QAction* a : u.PopupMenu1->actions())
        top << a->text();
    EXPECT_EQ(
        top, (QStringList{"Link", "Config", "Normal", "Lingua", "Cancella", "Pause/Play", "Misura", "Esci"}));

    // checked is 0 or 1 for the initial state of a check item. -1 marks an item that must not be
    // checkable at all.
    const struct {
        QAction* action;
        QMenu* menu; // where it sits
        const char* caption;
        QList<QKeySequence> keys;
        int checked; // -1: not a check item
    } items[] = {
        {u.LinkOpenport, u.MenuLink, "Openport", {QKeySequence(Qt::Key_F2), QKeySequence("Ctrl+O")}, -1},
        {u.LinkData, u.MenuLink, "Data", {QKeySequence(Qt::Key_F4), QKeySequence("Ctrl+D")}, 0},
        {u.LinkPower, u.MenuLink, "Power", {QKeySequence(Qt::Key_F5), QKeySequence("Ctrl+P")}, 0},
        {u.ConfigDatiPotenza, u.MenuConfig, "Dati potenza", {}, 1},
        {u.ConfigDatiEnergia, u.MenuConfig, "Dati energia", {}, 1},
        {u.ConfigAdattaSchermo, u.MenuConfig, "Adatta schermo", {}, -1},
        {u.ConfigCambiaImmagine, u.MenuConfig, "Cambia immagine", {}, -1},
        {u.ConfigCambiaLogo, u.MenuConfig, "Cambia logo", {}, -1},
        {u.ConfigEsempio, u.MenuConfig, "Esempio", {}, -1},
        {u.Normal, u.PopupMenu1, "Normal", {QKeySequence(Qt::Key_F3)}, -1},
        {u.LinguaItaliano, u.MenuLingua, "Italiano", {}, -1},
        {u.LinguaInglese, u.MenuLingua, "Inglese", {}, -1},
        {u.Cancella, u.PopupMenu1, "Cancella", {}, -1},
        {u.PausePlay, u.PopupMenu1, "Pause/Play", {}, 1},
        {u.MisuraAzzeraForze, u.MenuMisura, "Azzera forze", {}, -1},
        {u.MisuraImpostaPeso, u.MenuMisura, "Imposta peso", {}, -1},
        {u.Esci, u.PopupMenu1, "Esci", {QKeySequence(Qt::Key_F12), QKeySequence("Ctrl+Q")}, -1},
    };
    for (const auto& i : items) {
        // The action is checked for null before its objectName feeds the trace.
        ASSERT_NE(i.action, nullptr);
        SCOPED_TRACE(i.action->objectName().toStdString());
        EXPECT_TRUE(i.menu->actions().contains(i.action));
        EXPECT_EQ(i.action->text(), QString::fromUtf8(i.caption));
        // shortcuts() is compared as an ordered list, so the first key, such as F2 before Ctrl+O,
        // must also come first in the action.
        EXPECT_EQ(i.action->shortcuts(), i.keys);
        // Items marked -1 must not be checkable; the others must be, with their initial state
        // checked on the next line.
        EXPECT_EQ(i.action->isCheckable(), i.checked >= 0);
        if (i.checked >= 0) {
            EXPECT_EQ(i.action->isChecked(), i.checked == 1);
        }
        // Keys work while the menu is closed only when the window itself carries the item.
        if (!i.keys.isEmpty()) {
            EXPECT_TRUE(f.actions().contains(i.action));
        }
    }
}

} // namespace
