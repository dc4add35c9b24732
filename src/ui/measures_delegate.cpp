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
    // A silent head's grid is disabled: its values grey, whatever their colour tables say.
    const bool live = option->state & QStyle::State_Enabled;
    option->palette.setColor(QPalette::Text, live ? bgr(paint.text) : QColor(0x9a, 0x9a, 0x9a));
    // A selected row would hide its alarm colour under the highlight: the colours always win.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
}
