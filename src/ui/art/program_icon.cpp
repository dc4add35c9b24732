/*
 * Draws the emblem on a transparent square: an optional rounded blue background, three arms at 90,
 * 210 and 330 degrees with yellow ends, a metal head with a ring and crosshair, and a red dot set
 * off the centre. Every coordinate is on a 256-unit grid that the painter scales to the requested
 * size.
 */
#include "ui/art/program_icon.h"

#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace art {

QImage programIcon(int size, bool withBackground) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 256 grid and scaled, so every size keeps the same proportions.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient sky(0, 0, 0, 256);
    sky.setColorAt(0, QColor(0x2b, 0x5f, 0x9e));
    sky.setColorAt(1, QColor(0x16, 0x33, 0x5c));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    // Only the rectangle depends on the flag; the pen and brush set here are replaced before
    // anything else is drawn.
    if (withBackground) p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // The centre sits slightly below the middle of the grid; with arms 92 long the upper arm ends
    // at (128, 42).
    const QPointF c(128, 134);
    constexpr double pi = 3.14159265358979;
    for (double deg : {90.0, 210.0, 330.0}) {
        const double a = deg * pi / 180.0;
        const QPointF end = c + QPointF(std::cos(a) * 92, -std::sin(a) * 92);
        p.setPen(QPen(QColor(0xe8, 0xee, 0xf5), 22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, end);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xc8, 0x3d));
        p.drawEllipse(end, 17, 17);
    }
    // The head (radius 58) is drawn after the arms so it covers their inner ends.
    QRadialGradient metal(c - QPointF(18, 18), 90);
    metal.setColorAt(0, Qt::white);
    metal.setColorAt(1, QColor(0xb4, 0xc2, 0xd2));
    p.setPen(QPen(QColor(0x0f, 0x24, 0x42), 4));
    p.setBrush(metal);
    p.drawEllipse(c, 58, 58);
    p.setPen(QPen(QColor(0x2b, 0x5f, 0x9e), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 34, 34);
    p.drawLine(c - QPointF(34, 0), c + QPointF(34, 0));
    p.drawLine(c - QPointF(0, 34), c + QPointF(0, 34));
    p.setPen(QPen(QColor(0x7a, 0x10, 0x20), 2));
    p.setBrush(QColor(0xe5, 0x39, 0x4b));
    // The dot's centre (140, 124) lies inside the ring of radius 34.
    p.drawEllipse(c + QPointF(12, -10), 12, 12);
    return image;
}

} // namespace art
