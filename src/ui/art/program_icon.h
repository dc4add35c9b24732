#pragma once
// The program's icon: the head with its three arms seen from above and the centre-of-gravity dot.

#include <QImage>

namespace art {

// Without its background the emblem can be laid over other pictures.
QImage programIcon(int size = 256, bool withBackground = true);

} // namespace art
