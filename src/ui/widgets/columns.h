#pragma once
// Blocks side by side while the width holds them all, one under the other when it does not: the
// pages keep their design on a large screen and stay whole on a laptop's.

#include <QBoxLayout>
#include <QWidget>
#include <vector>

class Columns : public QWidget {
    Q_OBJECT
public:
    explicit Columns(QWidget* parent = nullptr);

    void addWidget(QWidget* block, int stretch = 0, Qt::Alignment alignment = {});
    // A block made of a layout gets a plain widget of its own.
    QWidget* addLayout(QLayout* block, int stretch = 0, Qt::Alignment alignment = {});
    void setSpacing(int pixels);
    // Rows of blocks that line up with each other stand side by side or stack together: each
    // decides by the wider of their side-by-side widths.
    void decideWith(Columns* other);

    bool stacked() const;
    // The width from which the blocks stand side by side, each at the width it asks for (and with
    // its own blocks side by side).
    int sideBySideWidth() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A block that changed its size (new captions after a language switch, a block shown or
    // hidden) asks for a new layout at the same width: the arrangement is decided again.
    bool event(QEvent* event) override;

private:
    void arrangeFor(int width);

    QBoxLayout* box_;
    std::vector<Columns*> peers_; // siblings on the same page, which live as long as this one
};
