#include "ui/measures_delegate.h"
#include "ui/colour.h"

#include "bench/bench.h"
#include "measure/grid_colours.h"

void MeasuresDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column(), row = index.row();
    if (column < 0 || row < 0 || column >= static_cast<int>(colours_.COLORETESTOCELLA.size()) ||
        row >= static_cast<int>(colours_.COLORETESTOCELLA[0].size()))
        return;
    const measure::CellPaint paint = measure::cellPaint(colours_, column, row);
    option->backgroundBrush = QBrush(bgr(paint.background));
    option->palette.setColor(QPalette::Text, bgr(paint.text));
    // A selected row would hide its alarm colour under the highlight: the colours always win.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
}
