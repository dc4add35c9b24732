#pragma once
// The compass rose as large as its page allows, centred, with the centre-of-gravity marker placed
// in the rose's own pixels (one per gram-force), whatever the scale.

#include <QPixmap>
#include <QWidget>

class RoseView : public QWidget {
    Q_OBJECT
public:
    explicit RoseView(QWidget* parent = nullptr);

    // The marker is a child of the view; `designTopLeft` is its corner in the rose's pixels.
    void setMarker(QWidget* marker);
    void placeMarker(QPoint designTopLeft);
    QPoint markerAt() const { return markerAt_; }

    double scale() const;
    // A point of the rose's pixels in the view.
    QPointF toView(QPointF design) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveMarker();

    QWidget* marker_ = nullptr;
    QPoint markerAt_;
    QPixmap picture_;
};
