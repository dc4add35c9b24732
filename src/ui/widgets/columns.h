#pragma once
// Blocks side by side while the width holds them all, one under the other when it does not: the
// pages keep their design on a large screen and stay whole on a laptop's.

#include <QBoxLayout>
#include <QWidget>

class Columns : public QWidget {
    Q_OBJECT
public:
    explicit Columns(QWidget* parent = nullptr);

    void addWidget(QWidget* block, int stretch = 0, Qt::Alignment alignment = {});
    // A block made of a layout gets a plain widget of its own.
    QWidget* addLayout(QLayout* block, int stretch = 0, Qt::Alignment alignment = {});
    void setSpacing(int pixels);

    bool stacked() const;
    // The width from which the blocks stand side by side, each at the width it asks for (and with
    // its own blocks side by side).
    int sideBySideWidth() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeFor(int width);

    QBoxLayout* box_;
};
