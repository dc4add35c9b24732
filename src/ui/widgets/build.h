#pragma once
// Small makers for the window definition: every control gets its objectName here, and the caller
// stores it in the member of the same name, e.g. ui.start = button(box, "start", "Start").

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/widgets/columns.h"
#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/shape.h"
#include "ui/widgets/string_grid.h"

namespace build {

template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption);
QLabel* label(QWidget* parent, const char* name, const QString& caption);
LabeledEdit* edit(QWidget* parent, const char* name, const QString& caption, const QString& text = QString(),
                  LabeledEdit::LabelAt at = LabeledEdit::LabelAt::Left);
QCheckBox* check(QWidget* parent, const char* name, const QString& caption, bool checked);
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items, int index = 0);
QGroupBox* group(QWidget* parent, const char* name, const QString& caption);
Panel* panel(QWidget* parent, const char* name, const QString& caption = QString());
StringGrid* grid(QWidget* parent, const char* name, int cols, int rows, int fixedCols = 1, int fixedRows = 1);
QPlainTextEdit* memo(QWidget* parent, const char* name);
Shape* shape(QWidget* parent, const char* name, Shape::Kind kind, const QColor& brush);

QAction* action(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut = {},
                bool visible = true);
QMenu* menu(QWidget* parent, const char* name, const QString& caption);
QTimer* timer(QObject* parent, const char* name, int intervalMs, bool enabled);

// Captions of one column get the width of the longest, so that the fields line up.
void alignLabels(const QList<QLabel*>& labels);
QList<QLabel*> labelsOf(std::initializer_list<LabeledEdit*> edits);

} // namespace build
