/*
 * Keeps every translatable text of a window as an entry holding a getter, a setter, the Italian
 * source and the text last shown. record walks the widgets and actions under a root and passes
 * each text to add, which drops texts that contain no letter. apply translates again every entry
 * whose owner still exists and whose current text still equals what was last shown, so a text a
 * handler has replaced stays as it is. translated looks texts up in the "Skytorq" context.
 */
#include "ui/captions.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

#include "ui/widgets/panel.h"
#include "ui/widgets/string_grid.h"

namespace {
// Numbers, units alone and empty cells are not captions.
bool isCaption(const QString& text) {
    // True at the first letter, so "12,5", "°" and an empty text are not recorded.
    for (const QChar c : text)
        if (c.isLetter()) return true;
    return false;
}
} // namespace

QString Captions::translated(const QString& italian, const QString& which) {
    // A translation without an entry for `which` takes the text's common entry.
    const QByteArray name = which.toUtf8();
    // The control's name is passed as disambiguation; an empty name becomes nullptr, so the lookup
    // uses the text's plain entry.
    return QCoreApplication::translate(context, italian.toUtf8().constData(),
                                       name.isEmpty() ? nullptr : name.constData());
}

QString Captions::translated(const Phrase& phrase) {
    // The translation says which decimal separator its language writes; Italian writes a comma.
    const QString separator = QCoreApplication::translate("Skytorq", ",", "decimal separator");
    Regional numbers = Regional::italian();
    if (separator.size() == 1 && separator != numbers.decimal) {
        numbers.thousands = numbers.decimal;
        numbers.decimal = separator.front();
    }
    return phrase.in([](const char* italian) { return QCoreApplication::translate(context, italian); },
                     numbers);
}

void Captions::add(QObject* owner, std::function<QString()> get, std::function<void(const QString&)> set) {
    const QString text = get();
    if (!isCaption(text)) return;
    // source and shown both start as the recorded text, so the first apply translates it.
    entries_.push_back({owner, std::move(get), std::move(set), text, text});
}

void Captions::record(QWidget* root) {
    const auto each = [this](QObject* o, auto get, auto set) { add(o, get, set); };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // Only this widget is skipped: findChildren returns every descendant, so its children are
        // still recorded unless they carry the property too.
        if (w->property(keep).toBool()) continue;
        // A tooltip is recorded for any kind of widget; the else-if chain then records one text
        // per widget, from the first type that matches.
        if (!w->toolTip().isEmpty())
            each(
                w, [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); });
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            each(
                b, [b] { return b->text(); }, [b](const QString& t) { b->setText(t); });
        else if (auto* l = qobject_cast<QLabel*>(w))
            each(
                l, [l] { return l->text(); }, [l](const QString& t) { l->setText(t); });
        else if (auto* p = qobject_cast<Panel*>(w))
            each(
                p, [p] { return p->caption(); }, [p](const QString& t) { p->setCaption(t); });
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            each(
                g, [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); });
        else if (auto* m = qobject_cast<QMenu*>(w))
            each(
                m, [m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); });
        else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            // The entries remember tab and item positions, not the tabs or items themselves.
            for (int i = 0; i < tabs->count(); ++i)
                each(
                    tabs, [tabs, i] { return tabs->tabText(i); },
                    [tabs, i](const QString& t) { tabs->setTabText(i, t); });
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                each(
                    c, [c, i] { return c->itemText(i); }, [c, i](const QString& t) { c->setItemText(i, t); });
        } else if (auto* grid = qobject_cast<StringGrid*>(w)) {
            // The title rows and columns (the first ones even where they scroll with the values); the
            // other cells hold values.
            for (int col = 0; col < grid->colCount(); ++col)
                for (int row = 0; row < grid->rowCount(); ++row)
                    if (col < std::max(1, grid->fixedCols()) || row < std::max(1, grid->fixedRows()))
                        each(
                            grid, [grid, col, row] { return grid->cell(col, row); },
                            [grid, col, row](const QString& t) { grid->setCell(col, row, t); });
            for (int col = 0; col < grid->colCount(); ++col)
                if (QTableWidgetItem* h = grid->horizontalHeaderItem(col))
                    each(
                        grid, [h] { return h->text(); }, [h](const QString& t) { h->setText(t); });
        } else if (auto* v = qobject_cast<QChartView*>(w)) {
            QChart* chart = v->chart();
            each(
                chart, [chart] { return chart->title(); }, [chart](const QString& t) { chart->setTitle(t); });
        }
    }
    // Separators and actions that open a submenu are skipped; a submenu's title is recorded
    // through its QMenu.
    for (QAction* a : root->findChildren<QAction*>())
        if (!a->isSeparator() && !a->menu())
            each(
                a, [a] { return a->text(); }, [a](const QString& t) { a->setText(t); });
}

void Captions::apply() {
    for (Entry& e : entries_) {
        // A QPointer turns null once its owner is destroyed, so dead entries are passed over; the
        // translation uses the owner's name, which for a grid, tab widget or combo box is shared
        // by all of its entries.
        if (!e.owner || e.get() != e.shown) continue;
        e.shown = translated(e.source, e.owner->objectName());
        e.set(e.shown);
    }
}

QStringList Captions::sources() const {
    QStringList all;
    for (const Entry& e : entries_)
        all << e.source;
    // Keeps the first occurrence of each text, in recording order.
    all.removeDuplicates();
    return all;
}
