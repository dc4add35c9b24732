#pragma once
// Draws each cell of the measurement grid with its own text and background colour from the
// grid's colour tables, in the grid's usual way otherwise.

#include <QStyledItemDelegate>

#include "measure/measure_state.h"

class MeasuresDelegate : public QStyledItemDelegate {
public:
    MeasuresDelegate(const measure::CellColours& colours, QObject* parent)
        : QStyledItemDelegate(parent), colours_(colours) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    const measure::CellColours& colours_;
};
