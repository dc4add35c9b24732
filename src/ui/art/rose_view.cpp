/*
 * Shows the compass rose at the largest uniform scale the widget allows, centred, with an optional
 * child marker. scale() takes the smaller of the width and height ratios to the design size, and
 * toView maps design pixels to widget pixels through that scale plus the centring margin.
 * paintEvent keeps a pixmap and renders it again only when the shown size or the device pixel
 * ratio changes. moveMarker runs when the marker is set, when its position changes and on every
 * resize.
 */
#include "ui/art/rose_view.h"

#include <algorithm>
#include <cmath>
#include <QLayout>
#include <QPainter>

#include "ui/art/compass_rose.h"

RoseView::RoseView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RoseView::setMarker(QWidget* marker) {
    marker_ = marker;
    moveMarker();
}

void RoseView::placeMarker(QPoint designTopLeft) {
    // An unchanged position returns early, with no move.
    if (designTopLeft == markerAt_) return;
    markerAt_ = designTopLeft;
    moveMarker();
}

double RoseView::scale() const {
    const QSize design = art::CompassRose::size;
    // Example: in a 420x836 widget, min(0.5, 1.0) gives 0.5.
    return std::min(double(width()) / design.width(), double(height()) / design.height());
}

QPointF RoseView::toView(QPointF design) const {
    const double s = scale();
    const QSizeF drawn = QSizeF(art::CompassRose::size) * s;
    // At that scale the rose is 420x418, so the origin is (0, 209), centring it vertically.
    const QPointF origin((width() - drawn.width()) / 2, (height() - drawn.height()) / 2);
    return origin + design * s;
}

QSize RoseView::sizeHint() const {
    return art::CompassRose::size;
}

QSize RoseView::minimumSizeHint() const {
    // The large displays in its corners must never overlap each other.
    const QSize displays = layout() ? layout()->totalMinimumSize() : QSize();
    // A third of the design size (280x278), grown to the layout's own minimum.
    return (art::CompassRose::size / 3).expandedTo(displays);
}

void RoseView::paintEvent(QPaintEvent*) {
    const QSize drawn = (QSizeF(art::CompassRose::size) * scale()).toSize();
    // A widget too small to show anything paints nothing.
    if (drawn.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.deviceIndependentSize().toSize() != drawn ||
        picture_.devicePixelRatio() != ratio) {
        // Drawn again at the size shown rather than scaled, so lines and figures stay sharp.
        picture_ = QPixmap::fromImage(art::compassRose(drawn * ratio, scale() * ratio));
        picture_.setDevicePixelRatio(ratio);
    }
    QPainter p(this);
    p.drawPixmap(toView(QPointF(0, 0)), picture_);
}

void RoseView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    moveMarker();
}

void RoseView::moveMarker() {
    if (!marker_) return;
    // The marker keeps its size; its centre follows the scale.
    const QPointF half(marker_->width() / 2.0, marker_->height() / 2.0);
    // Maps the marker's centre rather than its corner, so it stays centred on the same rose point
    // while keeping its size. Example: top-left (409, 414) with a 20x20 marker is centred at (419,
    // 424); at scale 0.5 with origin (0, 209) this lands at (209.5, 421), so the marker moves to
    // (200, 411).
    const QPointF centre = toView(QPointF(markerAt_) + half);
    const QPoint at(static_cast<int>(std::lround(centre.x() - half.x())),
                    static_cast<int>(std::lround(centre.y() - half.y())));
    if (marker_->pos() != at) marker_->move(at);
}
