/*
 * Paints plain grid cells itself by filling the background and then drawing the text from a
 * QStaticText that laidOut keeps per text. paint hands any cell that plain rejects, or whose
 * laid-out text is wider than the cell's inner area, back to QStyledItemDelegate::paint. The cache
 * is the mutable laid_ member, so the const paint can fill it.
 */
#include "ui/widgets/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

// Enough for every text the grids show at a time, and for values that come and go.
constexpr qsizetype kMaxLaid = 4096;

// True only when the option asks for no check box, icon or word wrap, and the cell is neither
// selected, focused nor being edited.
bool plain(const QStyleOptionViewItem& o) {
    constexpr auto extras = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                            QStyleOptionViewItem::WrapText;
    return !(o.features & extras) &&
           !(o.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing));
}

} // namespace

// Entries are keyed by text alone. A hit with a different font is laid out again, and insert
// replaces the entry. At kMaxLaid entries the whole cache is emptied rather than trimmed. The
// returned reference is good only until the next insert or clear.
const QStaticText& GridCellDelegate::laidOut(const QString& text, const QFont& font) const {
    auto it = laid_.find(text);
    if (it != laid_.end() && it->font == font) return it->text;
    if (laid_.size() >= kMaxLaid) laid_.clear();
    Laid l{font, QStaticText(text)};
    l.text.setTextFormat(Qt::PlainText);
    l.text.prepare(QTransform(), font);
    return laid_.insert(text, std::move(l))->text;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    if (!plain(o)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = o.rect.adjusted(margin, 0, -margin, 0);
    // An empty text gets no entry: the background is still filled, and then paint returns before
    // drawing.
    const QStaticText* text = o.text.isEmpty() ? nullptr : &laidOut(o.text, o.font);
    if (text && text->size().width() > area.width()) {
        QStyledItemDelegate::paint(painter, option, index); // the style elides it
        return;
    }
    if (o.backgroundBrush.style() != Qt::NoBrush) {
        painter->setBrushOrigin(o.rect.topLeft());
        painter->fillRect(o.rect, o.backgroundBrush);
    }
    if (!text) return;
    QPalette::ColorGroup group = o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(o.state & QStyle::State_Active)) group = QPalette::Inactive;
    // Placed as the style places a text line: the line's whole height aligned within the cell, the
    // text aligned along it to the fraction of a pixel.
    const QSizeF size = text->size();
    // visualAlignment turns leading and trailing into left and right for the cell's direction.
    // left stays fractional: an area 100 wide with a centred text 37.5 wide puts the text at
    // area.left() + 31.25.
    const Qt::Alignment along = QStyle::visualAlignment(o.direction, o.displayAlignment);
    const int top = QStyle::alignedRect(o.direction, o.displayAlignment & Qt::AlignVertical_Mask,
                                        QSize(area.width(), int(size.height())), area)
                        .top();
    qreal left = area.left();
    if (along & Qt::AlignRight)
        left += area.width() - size.width();
    else if (along & Qt::AlignHCenter)
        left += (area.width() - size.width()) / 2;
    painter->save();
    painter->setClipRect(o.rect, Qt::IntersectClip);
    painter->setFont(o.font);
    painter->setPen(o.palette.color(group, QPalette::Text));
    painter->drawStaticText(QPointF(left, top), *text);
    painter->restore();
}
