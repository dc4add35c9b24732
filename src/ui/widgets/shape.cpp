/*
 * Paints its kind with an antialiased one-pixel black outline filled with the stored colour, and
 * repaints only when that colour changes.
 */
#include "ui/widgets/shape.h"

#include <QPainter>

Shape::Shape(Kind kind, const QColor& brush, QWidget* parent) : QWidget(parent), kind_(kind), brush_(brush) {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void Shape::setBrushColor(const QColor& c) {
    if (c == brush_) return;
    brush_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(brush_);
    // The half-pixel inset centres the one-pixel pen on the edge pixels, so the outline stays
    // crisp and inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind_) {
    case Kind::Circle:
        p.drawEllipse(r);
        break;
    case Kind::Rectangle:
        p.drawRect(r);
        break;
    case Kind::RoundRect:
        p.drawRoundedRect(r, 4, 4);
        break;
    }
}
