#pragma once
// The rose of the centre-of-gravity page: bearings clockwise from +Y (load cell 1) and rings
// every 100 gf of horizontal unbalance, one pixel per gram-force around the centre.

#include <QImage>
#include <QPoint>
#include <QSize>

namespace art {

struct CompassRose {
    static constexpr QSize size{840, 836};
    static constexpr QPoint centre{419, 424};
    // Outer ring: the unbalance marker is held within 400 gf of the centre.
    static constexpr int radius = 400;
    static constexpr int gfPerRing = 100;
};

QImage compassRose();
// The same rose drawn `scale` times as large onto an image of `size`.
QImage compassRose(QSize size, double scale);

} // namespace art
