#pragma once
// Draws a grid's plain text cells itself: the background, then the text laid out once per distinct
// text and font and kept. The style's own drawing lays every cell's text out twice each time it is
// painted, and the live grids repaint their changed cells with every showing. Cells with anything
// more (a selection, focus, an icon, a check box, a text wider than the cell) are the style's.

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Laid {
        QFont font;
        QStaticText text;
    };
    const QStaticText& laidOut(const QString& text, const QFont& font) const;
    mutable QHash<QString, Laid> laid_;
};
