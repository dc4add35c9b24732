/*
 * Renders the bench seen from above into a transparent image of BenchPicture::size, one layer
 * after another: background, suspension, arms and head, level target, load cells, axis labels and
 * the inset for the lower cell. Positions come from along(), which turns an arm angle and a
 * distance from BenchPicture::centre into a pixel point. BenchPicture::cell uses the same helper,
 * so any mark placed with it lands on the cell drawn here. Each layer paints over the earlier
 * ones, so the call order in benchPicture decides what covers what.
 */
#include "ui/art/bench_picture.h"

#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

constexpr double pi = 3.14159265358979;
// Centre of cell 4 inside the inset box (8,8)-(72,74), horizontally in its middle; both the
// drawing and cell(4) use it.
constexpr QPoint cell4{40, 52};
// Smaller than armLength (126), so each arm reaches 22 px beyond the head disc, and the load cell
// at its end sits outside it.
constexpr double headRadius = 104;

// Direction of each arm on screen: cell 1 towards +Y (up), cell 3 towards +X (lower right),
// cell 2 towards -X (lower left), 120 degrees apart.
double armAngle(int number) {
    // Angles count counter-clockwise from screen right; any number other than 1 or 2 falls to the
    // lower-right arm, which is why cell() handles 4 before calling this.
    switch (number) {
    case 1:
        return 90.0;
    case 2:
        return 210.0;
    default:
        return -30.0;
    }
}

// Screen y grows downwards, so the sine is negated. Example: along(90, 126) gives (156, 106),
// straight above the centre; along(-30, 126) gives about (265.1, 295).
QPointF along(double degrees, double distance) {
    const double a = degrees * pi / 180.0;
    return QPointF(BenchPicture::centre) + QPointF(std::cos(a) * distance, -std::sin(a) * distance);
}

// Splits the segment into turns*2 equal steps and offsets each inner point by half the width,
// alternating sides along the normal n; both ends stay on the axis, so the zigzag joins the lines
// drawn next to it. With 4 turns that is 7 zigzag points.
void drawSpring(QPainter& p, QPointF from, QPointF to, int turns, double width) {
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    QPainterPath path(from);
    const int steps = turns * 2;
    for (int i = 1; i < steps; ++i) {
        const double side = (i % 2 ? 1.0 : -1.0) * width / 2;
        path.lineTo(from + u * (len * i / steps) + n * side);
    }
    path.lineTo(to);
    p.drawPath(path);
}

void drawBackground(QPainter& p) {
    const QRectF r(QPointF(0, 0), QSizeF(BenchPicture::size));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xf4, 0xf7, 0xfb));
    g.setColorAt(1, QColor(0xdc, 0xe3, 0xec));
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1));
    p.setBrush(g);
    // Inset by half a pixel so the 1 px antialiased border falls on pixel centres and stays sharp.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// Springs and chains run from each arm to the bench's fixed rings.
void drawSuspension(QPainter& p) {
    // Per arm: a spring from 12 to 30 px beyond the arm end, a dotted chain to 40 px, then a ring
    // of radius 4; with armLength 126 the ring is 166 px from the centre.
    for (int n = 1; n <= 3; ++n) {
        const double a = armAngle(n);
        const QPointF start = along(a, BenchPicture::armLength + 12);
        const QPointF springEnd = along(a, BenchPicture::armLength + 30);
        const QPointF ring = along(a, BenchPicture::armLength + 40);
        p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1.6));
        p.setBrush(Qt::NoBrush);
        drawSpring(p, start, springEnd, 4, 9);
        p.setPen(QPen(QColor(0x77, 0x77, 0x77), 1.4, Qt::DotLine));
        p.drawLine(springEnd, ring);
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 2));
        p.drawEllipse(ring, 4, 4);
    }
}

void drawArmsAndHead(QPainter& p) {
    const QPointF c(BenchPicture::centre);
    for (int n = 1; n <= 3; ++n) {
        const QPointF end = along(armAngle(n), BenchPicture::armLength);
        // Each arm is stroked twice on the same line, 16 px dark and then 12 px light, leaving a 2
        // px dark outline on each side.
        p.setPen(QPen(QColor(0x4f, 0x5b, 0x69), 16, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, end);
        p.setPen(QPen(QColor(0x9c, 0xa8, 0xb6), 12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, end);
    }
    // Gradient centre shifted up-left of the disc and its radius (140) larger than the disc's
    // (104), so the metal looks lit from the upper left.
    QRadialGradient metal(c - QPointF(30, 30), 140);
    metal.setColorAt(0, QColor(0xfb, 0xfc, 0xfd));
    metal.setColorAt(1, QColor(0xa6, 0xb1, 0xbe));
    p.setPen(QPen(QColor(0x5d, 0x6b, 0x7a), 2));
    p.setBrush(metal);
    // Drawn after the arms so it hides their inner ends.
    p.drawEllipse(c, headRadius, headRadius);
}

void drawLoadCells(QPainter& p) {
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    for (int n = 1; n <= 3; ++n) {
        const QPointF at(BenchPicture::cell(n));
        // save/restore around the rotation, so the number drawn below stays upright and centred on
        // the cell.
        p.save();
        p.translate(at);
        // Qt's rotate turns clockwise on screen while armAngle counts counter-clockwise, hence the
        // minus: the box's 28 px side then lies along its arm.
        p.rotate(-armAngle(n));
        p.setPen(QPen(QColor(0x22, 0x2c, 0x38), 1));
        p.setBrush(QColor(0x3d, 0x4b, 0x5c));
        p.drawRoundedRect(QRectF(-14, -11, 28, 22), 4, 4);
        p.restore();
        p.setPen(Qt::white);
        p.drawText(QRectF(at - QPointF(8, 8), QSizeF(16, 16)), Qt::AlignCenter, QString::number(n));
    }
}

// The spirit-level target: the bubbles are centred when pitch, roll and unbalance are zero.
void drawLevelTarget(QPainter& p) {
    // The outer ring matches the bubbles' 100 px limit and the dashed ring marks half of it (50
    // px, 5 degrees at 10 px per degree); the small green circle marks the rest position.
    const QPointF c(BenchPicture::centre);
    const int r = BenchPicture::levelRadius;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x4a, 0x6f, 0x96), 1.2));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0x4a, 0x6f, 0x96), 1, Qt::DashLine));
    p.drawEllipse(c, r / 2.0, r / 2.0);
    p.setPen(QPen(QColor(0x4a, 0x6f, 0x96, 150), 1));
    p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
    p.drawLine(c - QPointF(0, r), c + QPointF(0, r));
    p.setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1.5));
    p.drawEllipse(c, 11, 11);
}

void drawAxes(QPainter& p) {
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(0x33, 0x44, 0x55));
    const QPointF c(BenchPicture::centre);
    // The labels sit on the crosshair axes, not on the arms: +Y above the centre just right of the
    // vertical line, +X to the right just above the horizontal line.
    p.drawText(QRectF(c.x() + 10, c.y() - 98, 30, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("+Y"));
    p.drawText(QRectF(c.x() + 74, c.y() - 16, 30, 14), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("+X"));
}

// The lower load cell sits under the head, so it gets a small side view of its own.
void drawLowerCellInset(QPainter& p) {
    // Side view inside the box: a fixed bar at y 16, a spring down to y 42 (the top of the cell
    // box, 10 px above cell4), the cell, and a base line at y 66.
    const QRectF box(8, 8, 64, 66);
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QPen(QColor(0x55, 0x66, 0x77), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(18, 16), QPointF(62, 16));
    drawSpring(p, QPointF(cell4.x(), 16), QPointF(cell4.x(), 42), 3, 12);
    p.setPen(QPen(QColor(0x22, 0x2c, 0x38), 1));
    p.setBrush(QColor(0x3d, 0x4b, 0x5c));
    p.drawRoundedRect(QRectF(cell4.x() - 14, cell4.y() - 10, 28, 20), 4, 4);
    p.setPen(QPen(QColor(0x55, 0x66, 0x77), 2));
    p.drawLine(QPointF(16, 66), QPointF(64, 66));
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(cell4.x() - 8, cell4.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("4"));
}

} // namespace

// Cells 1 to 3 are rounded to whole pixels; for example cell(1) is (156, 106).
QPoint BenchPicture::cell(int number) {
    if (number == 4) return cell4;
    return along(armAngle(number), armLength).toPoint();
}

QImage benchPicture() {
    // Transparent fill, so the corners outside the rounded background stay see-through.
    QImage image(BenchPicture::size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(p);
    drawSuspension(p);
    drawArmsAndHead(p);
    drawLevelTarget(p);
    drawLoadCells(p);
    drawAxes(p);
    drawLowerCellInset(p);
    return image;
}

} // namespace art
