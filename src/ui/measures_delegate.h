#pragma once
// Draws each cell of the measurement grid with its own text and background colour from the
// grid's colour tables, in the grid's usual way otherwise.

#include "ui/widgets/grid_cell_delegate.h"

#include "measure/measure_state.h"

class MeasuresDelegate : public GridCellDelegate {
public:
    MeasuresDelegate(const measure::CellColours& colours, QObject* parent)
        : GridCellDelegate(parent), colours_(colours) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const measure::CellColours& colours_;
};
