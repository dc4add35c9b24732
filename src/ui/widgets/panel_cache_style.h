#pragma once
// Fusion, except that the panels and frames of line edits are painted once per size, colours and
// state and then copied. Fusion draws them as antialiased rounded rectangles, and the live
// displays repaint with every showing; a copy of the same pixels costs a fraction of drawing them
// again. Only for Fusion, which draws them from the style option alone, without animations.

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

class PanelCacheStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    // Everything a panel's pixels depend on (the palette's cache key changes with any colour).
    struct Key {
        int element, width, height, state, lineWidth, midLineWidth;
        qreal ratio;
        qint64 palette;
        bool operator==(const Key&) const = default;
    };

private:
    mutable QHash<Key, QPixmap> panels_;
};

size_t qHash(const PanelCacheStyle::Key& k, size_t seed = 0) noexcept;
