/*
 * Keeps the line-edit panels and frames of the proxied style as pixmaps, keyed by every field of
 * Key. Each is painted once at the origin of a transparent pixmap and then drawn at the option's
 * place. Other elements, empty or oversized rects, painters without a device and fractional pixel
 * ratios go straight to the base style.
 */
#include "ui/widgets/panel_cache_style.h"

#include <cmath>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// A window's worth of panels in every state; a palette change leaves old ones behind.
constexpr qsizetype kMaxPanels = 512;

} // namespace

size_t qHash(const PanelCacheStyle::Key& k, size_t seed) noexcept {
    return qHashMulti(seed, k.element, k.width, k.height, k.state, k.lineWidth, k.midLineWidth, k.ratio,
                      k.palette);
}

void PanelCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // A copy at a fractional pixel ratio would be scaled, and blurred.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Rects larger than 4096 by 1024 are drawn directly, so no cached pixmap exceeds that size.
    const bool cacheable = frame && (element == PE_PanelLineEdit || element == PE_FrameLineEdit) &&
                           !option->rect.isEmpty() && option->rect.width() <= 4096 &&
                           option->rect.height() <= 1024 && painter->device() && ratio == std::floor(ratio);
    if (!cacheable) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const Key key{int(element),
                  option->rect.width(),
                  option->rect.height(),
                  int(option->state),
                  frame->lineWidth,
                  frame->midLineWidth,
                  ratio,
                  option->palette.cacheKey()};
    auto it = panels_.constFind(key);
    if (it == panels_.constEnd()) {
        // At ratio 2, a 120 by 24 field gets a 240 by 48 pixmap that draws back at 120 by 24
        // logical pixels.
        QPixmap pixmap(option->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame at = *frame;
        at.rect.moveTo(0, 0);
        QPainter p(&pixmap);
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
        p.end();
        // The full clear comes after drawing and before the insert, so the new pixmap is kept and
        // returned.
        if (panels_.size() >= kMaxPanels) panels_.clear();
        it = panels_.insert(key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), *it);
}
