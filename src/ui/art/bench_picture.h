#pragma once
// The bench seen from above: the measuring head with its three arms and load cells, the level
// target where the bubbles move, and an inset for the lower load cell. The marks and bubbles of
// the left column are placed in this picture's own pixels, so the geometry lives here.

#include <QImage>
#include <QPoint>
#include <QSize>

namespace art {

struct BenchPicture {
    static constexpr QSize size{310, 345};
    // Centre of the head: the bubbles rest here and move 10 px per degree, at most 100 px.
    static constexpr QPoint centre{156, 232};
    static constexpr int levelRadius = 100;
    // Load cells 1..3 sit at the end of the arms, cell 4 (the lower one) in the inset.
    static constexpr int armLength = 126;
    static QPoint cell(int number);
};

QImage benchPicture();

} // namespace art
