#pragma once
// Pictures the program supplies when the operator has not chosen his own: the logo
// ("marchio.jpg") and the background of the fair display ("FieraScreen.jpg").

#include <QImage>
#include <QSize>

namespace art {

QImage marchio(const QSize& size = QSize(480, 180));
QImage fieraScreen(const QSize& size = QSize(1920, 1080));

} // namespace art
