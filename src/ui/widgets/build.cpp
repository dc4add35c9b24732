/*
 * Each maker creates a control under parent, names it through named() and applies its starting
 * state, so the caller only stores the returned pointer.
 */
#include "ui/widgets/build.h"

#include <algorithm>

namespace build {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    return named(new QPushButton(caption, parent), name);
}

QLabel* label(QWidget* parent, const char* name, const QString& caption) {
    auto* l = named(new QLabel(caption, parent), name);
    // Plain text keeps a caption containing markup-like characters from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

LabeledEdit* edit(QWidget* parent, const char* name, const QString& caption, const QString& text,
                  LabeledEdit::LabelAt at) {
    auto* e = named(new LabeledEdit(caption, parent, at), name);
    // The inner field gets its own name, e.g. "porta" gives "porta_edit", so it can be found apart
    // from its wrapper.
    e->edit()->setObjectName(QString::fromLatin1(name) + QStringLiteral("_edit"));
    e->setText(text);
    return e;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption, bool checked) {
    auto* c = named(new QCheckBox(caption, parent), name);
    c->setChecked(checked);
    return c;
}

QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, int index) {
    auto* c = named(new QComboBox(parent), name);
    c->addItems(items);
    // With an empty list there is nothing to select and the index stays -1; otherwise index must
    // be a valid row.
    if (!items.isEmpty()) c->setCurrentIndex(index);
    return c;
}

QGroupBox* group(QWidget* parent, const char* name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

Panel* panel(QWidget* parent, const char* name, const QString& caption) {
    return named(new Panel(caption, parent), name);
}

StringGrid* grid(QWidget* parent, const char* name, int cols, int rows, int fixedCols, int fixedRows) {
    return named(new StringGrid(cols, rows, fixedCols, fixedRows, parent), name);
}

QPlainTextEdit* memo(QWidget* parent, const char* name) {
    return named(new QPlainTextEdit(parent), name);
}

Shape* shape(QWidget* parent, const char* name, Shape::Kind kind, const QColor& brush) {
    return named(new Shape(kind, brush, parent), name);
}

QAction* action(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                bool visible) {
    auto* a = named(menu->addAction(caption), name);
    // An empty sequence leaves the action without a shortcut, rather than clearing one.
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    a->setVisible(visible);
    return a;
}

QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
    return named(new QMenu(caption, parent), name);
}

QTimer* timer(QObject* parent, const char* name, int intervalMs, bool enabled) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(intervalMs);
    // The interval is always set, but the timer only runs from creation when enabled; otherwise a
    // later start() is needed.
    if (enabled) t->start();
    return t;
}

// The labels' preferred widths, e.g. 60 and 90, give both labels a fixed 90. An empty list changes
// nothing.
void alignLabels(const QList<QLabel*>& labels) {
    int w = 0;
    for (QLabel* l : labels)
        w = std::max(w, l->sizeHint().width());
    for (QLabel* l : labels)
        l->setFixedWidth(w);
}

QList<QLabel*> labelsOf(std::initializer_list<LabeledEdit*> edits) {
    QList<QLabel*> labels;
    // Keeps the order of edits, so the labels line up with the fields as listed.
    for (LabeledEdit* e : edits)
        labels << e->label();
    return labels;
}

} // namespace build
