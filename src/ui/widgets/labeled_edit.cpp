/*
 * Builds the label and the line edit, stacked for Above and in a row otherwise. The edit's
 * textChanged and editingFinished are forwarded as this widget's own signals, and focus goes to
 * the edit.
 */
#include "ui/widgets/labeled_edit.h"

#include <QBoxLayout>

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent, LabelAt at)
    : QWidget(parent), label_(new QLabel(caption, this)), edit_(new QLineEdit(this)) {
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(edit_);
    QBoxLayout* box = at == LabelAt::Above ? static_cast<QBoxLayout*>(new QVBoxLayout(this))
                                           : static_cast<QBoxLayout*>(new QHBoxLayout(this));
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(at == LabelAt::Above ? 1 : 4);
    box->addWidget(label_);
    box->addWidget(edit_, 1);
    setFocusProxy(edit_);
    connect(edit_, &QLineEdit::textChanged, this, &LabeledEdit::textChanged);
    connect(edit_, &QLineEdit::editingFinished, this, &LabeledEdit::editingFinished);
}

void LabeledEdit::setText(const QString& text) {
    // Writing the text the edit already holds skips QLineEdit::setText, so the selection, cursor
    // and undo history stay as they are.
    if (edit_->text() != text) edit_->setText(text);
}
