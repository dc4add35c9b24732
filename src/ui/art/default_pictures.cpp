/*
 * Paints the two default pictures from code. marchio puts the emblem on white beside the name, a
 * subtitle and a yellow rule. fieraScreen lays a faint grid, a glow, a pale emblem and the name
 * over a dark vertical gradient. Both derive every measure from the image height, so any size
 * keeps the same layout, and both take the emblem from programIcon.
 */
#include "ui/art/default_pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "ui/art/program_icon.h"

namespace art {

QImage marchio(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int h = size.height();
    // The emblem is 4/5 of the height and centred in a square the height wide; at the default
    // 480x180 it is 144 px with 18 px margins.
    const int icon = h * 4 / 5;
    p.drawImage(QRect((h - icon) / 2, (h - icon) / 2, icon, icon), programIcon(icon));

    // The text area starts a twelfth of the height past that square; at 480x180 it starts at x 195
    // and is 285 px wide.
    const QRectF text(h + h / 12.0, 0, size.width() - h - h / 12.0, h);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setBold(true);
    // Starts at 3/8 of the height (67 px at 180) and shrinks one pixel at a time until the name
    // fits with an h/8 margin, stopping at 8 px so a very narrow image still ends the loop.
    title.setPixelSize(h * 3 / 8);
    // The name must fit the space beside the emblem whatever the font.
    while (title.pixelSize() > 8 &&
           QFontMetricsF(title).horizontalAdvance(QStringLiteral("Skytorq")) > text.width() - h / 8.0)
        title.setPixelSize(title.pixelSize() - 1);
    p.setFont(title);
    p.setPen(QColor(0x1d, 0x40, 0x6e));
    // The rect's bottom is at 0.55 of the height, so the name rests on the yellow rule drawn
    // there, and the subtitle starts just below it at 0.58.
    p.drawText(text.adjusted(0, 0, 0, -h * 0.45), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Skytorq"));
    QFont sub = title;
    sub.setPixelSize(h / 8);
    sub.setBold(false);
    p.setFont(sub);
    p.setPen(QColor(0x4d, 0x5d, 0x70));
    p.drawText(text.adjusted(0, h * 0.58, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Banco prova droni"));
    p.setPen(QPen(QColor(0xff, 0xc8, 0x3d), h / 30.0));
    p.drawLine(QPointF(text.left(), h * 0.55), QPointF(size.width() - h / 8.0, h * 0.55));
    return image;
}

QImage fieraScreen(const QSize& size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0e, 0x22, 0x40));
    sky.setColorAt(0.55, QColor(0x23, 0x4f, 0x86));
    sky.setColorAt(1, QColor(0x0b, 0x1a, 0x30));
    p.fillRect(image.rect(), sky);

    // A faint measuring grid, as on an instrument face.
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    // A square grid of h/18 pixels, 60 px at 1080.
    const double step = h / 18.0;
    for (double x = 0; x < w; x += step)
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += step)
        p.drawLine(QPointF(0, y), QPointF(w, y));

    // The glow and the pale emblem share the centre (0.72w, 0.42h).
    QRadialGradient glow(QPointF(w * 0.72, h * 0.42), h * 0.55);
    glow.setColorAt(0, QColor(0x6f, 0xb4, 0xff, 70));
    glow.setColorAt(1, QColor(0x6f, 0xb4, 0xff, 0));
    p.fillRect(image.rect(), glow);

    const double icon = h * 0.42;
    p.setOpacity(0.18);
    p.drawImage(QRectF(w * 0.72 - icon / 2, h * 0.42 - icon / 2, icon, icon),
                programIcon(static_cast<int>(icon), false));
    p.setOpacity(1.0);

    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(h / 14));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawText(QRectF(0, h * 0.82, w * 0.97, h * 0.12), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Skytorq"));
    return image;
}

} // namespace art
