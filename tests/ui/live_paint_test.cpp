// The cheaper drawing of the live controls looks exactly like the style's own: the line edits'
// panels copied from a cache, and the grids' plain cells drawn by their delegate.

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QStyleFactory>

#include "ui/widgets/grid_cell_delegate.h"
#include "ui/widgets/panel_cache_style.h"
#include "ui/widgets/string_grid.h"

namespace {

QImage rendered(QWidget& w) {
    QImage image(w.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w.render(&image);
    return image;
}

// The largest difference of one colour channel between two pictures of one size. A copied
// antialiased edge may round one level apart from the same edge drawn in place.
int difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return most;
}

TEST(LivePaint, CachedPanelsAreThePanelsTheStyleDraws) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    PanelCacheStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    const struct {
        const char* name;
        QSize size;
        bool readOnly, enabled, frame;
        QColor base; // invalid: the style's own
    } cases[] = {
        {"a live display", {180, 44}, true, true, true, {}},
        {"an editable field", {90, 24}, false, true, true, {}},
        {"a silent head's display", {180, 44}, true, false, true, {}},
        {"an alarm colour", {90, 24}, true, true, true, QColor(0xff, 0xc0, 0xc0)},
        {"no frame", {90, 24}, true, true, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit edit(QStringLiteral("12,3"));
        edit.resize(c.size);
        edit.setReadOnly(c.readOnly);
        edit.setEnabled(c.enabled);
        edit.setFrame(c.frame);
        if (c.base.isValid()) {
            QPalette p = edit.palette();
            p.setColor(QPalette::Base, c.base);
            edit.setPalette(p);
        }
        edit.setStyle(fusion.get());
        const QImage expected = rendered(edit);
        edit.setStyle(&cached);
        const QImage first = rendered(edit);
        EXPECT_LE(difference(first, expected), 1) << "drawn into the cache";
        EXPECT_EQ(rendered(edit), first) << "copied from the cache";
        // Another colour is another panel, not the one kept.
        QPalette p = edit.palette();
        p.setColor(QPalette::Base, QColor(0x20, 0x60, 0xa0));
        edit.setPalette(p);
        const QImage recoloured = rendered(edit);
        edit.setStyle(fusion.get());
        EXPECT_LE(difference(recoloured, rendered(edit)), 1);
        EXPECT_GT(difference(recoloured, expected), 100);
    }
}

TEST(LivePaint, GridCellsAreTheCellsTheStyleDraws) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    StringGrid grid(3, 5, 1, 1);
    grid.setStyle(fusion.get());
    grid.resize(260, 170);
    grid.setColumnWidth(1, 60);
    grid.setCell(0, 0, QStringLiteral("Misure"));
    grid.setCell(1, 0, QStringLiteral("Live"));
    grid.setCell(0, 1, QStringLiteral("Tensione: [V]"));
    grid.setCell(1, 1, QStringLiteral("16,2"));
    grid.setCell(1, 2, QStringLiteral("-0,000"));
    grid.setCell(1, 3, QStringLiteral("a text much wider than its cell")); // elided by the style
    grid.item(4, 1)->setBackground(QColor(0xff, 0x40, 0x40));
    grid.setCell(1, 4, QStringLiteral("297"));
    grid.item(4, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid.setCell(2, 2, QStringLiteral("1012,0"));
    grid.setCurrentCell(2, 2); // selected and current: the style's

    grid.setItemDelegate(new QStyledItemDelegate(&grid));
    const QImage expected = rendered(grid);
    grid.setItemDelegate(new GridCellDelegate(&grid));
    const QImage first = rendered(grid);
    EXPECT_LE(difference(first, expected), 1);
    EXPECT_EQ(rendered(grid), first) << "with the texts laid out before";
    grid.setEnabled(false);
    const QImage disabled = rendered(grid);
    grid.setItemDelegate(new QStyledItemDelegate(&grid));
    EXPECT_LE(difference(disabled, rendered(grid)), 1);
    // The comparison can tell: one text moved is far beyond that.
    grid.item(4, 1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_GT(difference(disabled, rendered(grid)), 100);
}

} // namespace
