#pragma once
// An edit field with its caption label, kept together: hiding or moving one moves both, and the
// label is the field's buddy, so the caption is also the field's accessible name.

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class LabeledEdit : public QWidget {
    Q_OBJECT
public:
    enum class LabelAt { Above, Left };
    LabeledEdit(const QString& caption, QWidget* parent = nullptr, LabelAt at = LabelAt::Left);

    QString text() const { return edit_->text(); }
    void setText(const QString& text);
    QString labelText() const { return label_->text(); }
    void setLabelText(const QString& text) { label_->setText(text); }
    bool isReadOnly() const { return edit_->isReadOnly(); }
    void setReadOnly(bool readOnly) { edit_->setReadOnly(readOnly); }
    void setLabelWidth(int width) { label_->setFixedWidth(width); }

    QLineEdit* edit() const { return edit_; }
    QLabel* label() const { return label_; }

signals:
    void textChanged(const QString& text);
    void editingFinished();

private:
    QLabel* label_;
    QLineEdit* edit_;
};
