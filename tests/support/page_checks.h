#pragma once
// Checks shared by the tests of the window's columns and pages: what kind a control is, its caption
// and assistive name, whether it shows with its area, and the loops that walk a table of controls,
// grids, combos or field texts.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QChart>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableView>
#include <QTabWidget>
#include <vector>

#include "support/window_fixture.h"
#include "ui/art/rose_view.h"

namespace page_checks {

enum class Kind {
    Label,
    Field,    // a labelled field, editable or not (see Access)
    Edit,     // a labelled field the operator can edit
    ReadOnly, // a labelled field the operator cannot edit
    PlainEdit,
    Button,
    Check,
    Combo,
    Group,
    Panel,
    Tabs,
    Page, // a page of a tab control
    Grid,
    Table,
    Chart,
    Radio,
    Shape,
    List,
    Rose
};
enum class Access { Any, ReadOnly, Editable };

inline bool hasKind(QWidget* w, Kind k) {
    switch (k) {
    case Kind::Label:
        return qobject_cast<QLabel*>(w);
    case Kind::Field:
        return qobject_cast<LabeledEdit*>(w);
    case Kind::Edit:
        return qobject_cast<LabeledEdit*>(w) && !static_cast<LabeledEdit*>(w)->isReadOnly();
    case Kind::ReadOnly:
        return qobject_cast<LabeledEdit*>(w) && static_cast<LabeledEdit*>(w)->isReadOnly();
    case Kind::PlainEdit:
        return qobject_cast<QLineEdit*>(w);
    case Kind::Button:
        return qobject_cast<QPushButton*>(w);
    case Kind::Check:
        return qobject_cast<QCheckBox*>(w);
    case Kind::Combo:
        return qobject_cast<QComboBox*>(w);
    case Kind::Group:
        return qobject_cast<QGroupBox*>(w) && !qobject_cast<RadioGroup*>(w);
    case Kind::Panel:
        return qobject_cast<Panel*>(w);
    case Kind::Tabs:
        return qobject_cast<QTabWidget*>(w);
    case Kind::Page:
        return qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
    case Kind::Grid:
        return qobject_cast<StringGrid*>(w);
    case Kind::Table:
        return qobject_cast<QTableView*>(w) && !qobject_cast<StringGrid*>(w);
    case Kind::Chart:
        return qobject_cast<QChartView*>(w);
    case Kind::Radio:
        return qobject_cast<RadioGroup*>(w);
    case Kind::Shape:
        return qobject_cast<Shape*>(w);
    case Kind::List:
        return qobject_cast<QListWidget*>(w);
    case Kind::Rose:
        return qobject_cast<RoseView*>(w);
    }
    return false;
}

// The label, title or text a control shows; empty when it shows none.
inline QString captionOf(QWidget* w) {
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

// The name a screen reader announces.
inline QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The page or column a control belongs to: it is visible at start when it would show with it.
inline QWidget* areaOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QStackedWidget*>(p->parentWidget()) ||
            p->objectName() == QLatin1String("LeftColumn") ||
            p->objectName() == QLatin1String("MiddleColumn"))
            return p;
    return w->window();
}

// Hidden only by its own state or a container's, not because its tab page is not the current one.
inline bool shownWithItsPage(QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget())) return false;
    return true;
}

// A control found by its name, as the window starts.
struct Control {
    const char* name;
    Kind kind;
    const char* caption; // label, caption or title; nullptr when the control has none
    bool visible;        // visible at start within its page or column
    Access access = Access::Any;
};

// Every control exists once, with its kind, caption, visibility within its area and editing.
inline void checkControls(QWidget& window, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        const auto found = window.findChildren<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1) << "controls named " << c.name;
        QWidget* widget = found.front();
        EXPECT_TRUE(hasKind(widget, c.kind));
        if (c.caption) {
            EXPECT_EQ(captionOf(widget), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(widget->isVisibleTo(areaOf(widget)), c.visible);
        if (c.access != Access::Any) {
            const bool readOnly = qobject_cast<LabeledEdit*>(widget)
                                      ? qobject_cast<LabeledEdit*>(widget)->isReadOnly()
                                      : qobject_cast<QLineEdit*>(widget)->isReadOnly();
            EXPECT_EQ(readOnly, c.access == Access::ReadOnly);
        }
    }
}

// A control reached through its member of the window definition.
struct MemberControl {
    QWidget* widget; // the member of the window definition
    const char* name;
    Kind kind;
    const char* caption = nullptr; // label, title or text; nullptr: not checked
    bool shown = true;             // visible whenever its page is shown
};

// Every member carries its name, which leads to it alone; it has its kind, caption and visibility,
// and a screen reader announces it by what it shows.
inline void walk(QWidget& window, const std::vector<MemberControl>& controls) {
    for (const MemberControl& c : controls) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(c.widget->objectName(), name);
        const QList<QWidget*> found = window.findChildren<QWidget*>(name);
        EXPECT_EQ(found.size(), 1) << "the name must lead to exactly one control";
        EXPECT_TRUE(hasKind(c.widget, c.kind)) << "is a " << c.widget->metaObject()->className();
        if (c.caption) {
            EXPECT_EQ(captionOf(c.widget), QString::fromUtf8(c.caption));
        }
        EXPECT_EQ(shownWithItsPage(c.widget), c.shown);
        // A screen reader announces a field by its caption, never by the internal name.
        if (auto* e = qobject_cast<LabeledEdit*>(c.widget)) {
            EXPECT_EQ(e->label()->buddy(), e->edit());
            EXPECT_EQ(accessibleName(e->edit()), e->labelText());
        }
        if (c.kind == Kind::Combo || c.kind == Kind::PlainEdit) {
            EXPECT_FALSE(accessibleName(c.widget).isEmpty());
        }
        EXPECT_NE(accessibleName(c.widget), name);
    }
}

struct Cell {
    int col;
    int row;
    const char* text;
};

struct Grid {
    const char* name;
    int cols, rows, fixedCols, fixedRows;
    bool editable;
    std::vector<Cell> titles;
};

// Every grid exists with its size, fixed rows and columns, editing and the given cells.
inline void checkGrids(QWidget& window, const std::vector<Grid>& grids) {
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.name);
        auto* grid = window.findChild<StringGrid*>(QString::fromLatin1(g.name));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->colCount(), g.cols);
        EXPECT_EQ(grid->rowCount(), g.rows);
        EXPECT_EQ(grid->fixedCols(), g.fixedCols);
        EXPECT_EQ(grid->fixedRows(), g.fixedRows);
        EXPECT_EQ(grid->editTriggers() != QAbstractItemView::NoEditTriggers, g.editable);
        for (const Cell& c : g.titles)
            EXPECT_EQ(grid->cell(c.col, c.row), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    }
}

struct ComboItems {
    QComboBox* combo;
    QStringList items;
};

// Every combo holds its design items and starts on the first.
inline void checkCombos(const std::vector<ComboItems>& combos) {
    for (const ComboItems& c : combos) {
        SCOPED_TRACE(c.combo->objectName().toStdString());
        QStringList items;
        for (int i = 0; i < c.combo->count(); ++i)
            items << c.combo->itemText(i);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(c.combo->currentIndex(), 0);
    }
}

struct FieldText {
    LabeledEdit* edit;
    const char* text;
};

// Every field starts with its design text.
inline void checkFieldTexts(const std::vector<FieldText>& fields) {
    for (const FieldText& f : fields) {
        SCOPED_TRACE(f.edit->objectName().toStdString());
        EXPECT_EQ(f.edit->text(), QString::fromUtf8(f.text));
    }
}

} // namespace page_checks
