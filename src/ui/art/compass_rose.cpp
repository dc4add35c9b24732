/*
 * Paints the compass rose of the centre-of-gravity page into an image: disc, eight-point star,
 * dashed rings with gram-force labels, degree ticks with numbers, and axis names. Every helper
 * works in design pixels through bearing(). compassRose(size, scale) scales the painter before any
 * drawing, so the same coordinates fill a larger or smaller image. The star is painted before the
 * rings and ticks, so those lie above it.
 */
#include "ui/art/compass_rose.h"

#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

constexpr double pi = 3.14159265358979;

// Screen point at a bearing (degrees clockwise from up) and distance from the centre.
QPointF bearing(double degrees, double distance) {
    const double a = degrees * pi / 180.0;
    return QPointF(CompassRose::centre) + QPointF(std::sin(a) * distance, -std::cos(a) * distance);
}

void drawDisc(QPainter& p) {
    const QPointF c(CompassRose::centre);
    const int r = CompassRose::radius;
    QRadialGradient g(c, r);
    g.setColorAt(0, QColor(0xff, 0xff, 0xff));
    g.setColorAt(1, QColor(0xdb, 0xe4, 0xee));
    p.setPen(QPen(QColor(0x4d, 0x5d, 0x70), 2.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void drawRings(QPainter& p) {
    const QPointF c(CompassRose::centre);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7b, 0x93, 0xad), 1, Qt::DashLine));
    // Strictly below the radius, so dashed rings fall at 100, 200 and 300; the 400 ring is the
    // disc's solid edge. The label loop below uses <= so that 400 gf is labelled too.
    for (int r = CompassRose::gfPerRing; r < CompassRose::radius; r += CompassRose::gfPerRing)
        p.drawEllipse(c, r, r);
    QFont f = p.font();
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(QColor(0x4d, 0x5d, 0x70));
    for (int r = CompassRose::gfPerRing; r <= CompassRose::radius; r += CompassRose::gfPerRing) {
        // Labels lie on the 135-degree bearing (lower right), shifted 4 px to the right of each
        // ring.
        const QPointF at = bearing(135, r);
        p.drawText(QRectF(at.x() + 4, at.y() - 2, 70, 16), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1 gf").arg(r));
    }
}

// Eight-point star, kept pale so the marker above it always stands out.
void drawStar(QPainter& p) {
    const QColor light(0xc9, 0xd6, 0xe4, 200);
    const QColor dark(0x8d, 0xa3, 0xbb, 200);
    for (int i = 0; i < 8; ++i) {
        const double b = i * 45.0;
        // Even i are the four main points, reaching 385 px (inside the 400 rim); odd i are the
        // diagonals at 230. Each point is two triangles from the centre to the tip and to a waist
        // point half a sector (22.5 degrees) aside, one light and one dark.
        const double length = i % 2 == 0 ? 385.0 : 230.0;
        const double waist = i % 2 == 0 ? 34.0 : 22.0;
        const QPointF c(CompassRose::centre);
        const QPointF tip = bearing(b, length);
        QPainterPath left(c);
        left.lineTo(tip);
        left.lineTo(bearing(b - 45.0 / 2, waist));
        left.closeSubpath();
        QPainterPath right(c);
        right.lineTo(tip);
        right.lineTo(bearing(b + 45.0 / 2, waist));
        right.closeSubpath();
        p.setPen(QPen(QColor(0x6b, 0x82, 0x9c), 0.8));
        p.setBrush(light);
        p.drawPath(left);
        p.setBrush(dark);
        p.drawPath(right);
    }
}

void drawTicks(QPainter& p) {
    const int r = CompassRose::radius;
    for (int d = 0; d < 360; d += 5) {
        // Every 5 degrees: an 18 px tick at multiples of 30, 11 px at multiples of 10, 6 px
        // otherwise. Examples: 60 gives 18 px with a 2 px pen, 50 gives 11, 45 gives 6.
        const double inner = d % 30 == 0 ? r - 18 : d % 10 == 0 ? r - 11 : r - 6;
        p.setPen(QPen(QColor(0x3b, 0x4a, 0x5c), d % 30 == 0 ? 2 : 1));
        p.drawLine(bearing(d, inner), bearing(d, r));
    }
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    for (int d = 0; d < 360; d += 30) {
        // Numbers sit 34 px inside the rim, inward of the longest ticks, which start 18 px inside
        // it.
        const QPointF at = bearing(d, r - 34);
        p.drawText(QRectF(at - QPointF(24, 10), QSizeF(48, 20)), Qt::AlignCenter,
                   QStringLiteral("%1°").arg(d));
    }
}

void drawAxisNames(QPainter& p) {
    QFont f = p.font();
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x2e, 0x3d, 0x4f));
    const QPointF up = bearing(0, CompassRose::radius - 58);
    // Bearing 0 is the +Y axis, which carries load cell 1, so both names share the label.
    p.drawText(QRectF(up - QPointF(40, 9), QSizeF(80, 18)), Qt::AlignCenter, QStringLiteral("+Y  cella 1"));
    const QPointF right = bearing(90, CompassRose::radius - 62);
    p.drawText(QRectF(right - QPointF(30, 9), QSizeF(60, 18)), Qt::AlignCenter, QStringLiteral("+X"));
    p.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1.5));
    p.setBrush(Qt::NoBrush);
    // A green ring of radius 14 marks the centre, where the marker rests at zero unbalance.
    p.drawEllipse(QPointF(CompassRose::centre), 14, 14);
}

} // namespace

QImage compassRose() {
    // The design size at scale 1.
    return compassRose(CompassRose::size, 1.0);
}

QImage compassRose(QSize size, double scale) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The scale comes before any drawing, so the helpers keep working in design pixels; the caller
    // must pass a size matching the scale.
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawDisc(p);
    drawStar(p);
    drawRings(p);
    drawTicks(p);
    drawAxisNames(p);
    return image;
}

} // namespace art
