/*
 * Keeps an item in every cell, so setCell only compares and sets the text. styleItem gives fixed
 * cells the button background, bold in fixed rows, and makes other cells editable only while
 * setEditable allows it. Writes outside the grid are ignored, and resizing fills new cells at
 * once.
 */
#include "ui/widgets/string_grid.h"

#include <QHeaderView>

#include "ui/widgets/grid_cell_delegate.h"

StringGrid::StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows, QWidget* parent)
    : QTableWidget(rowCount, colCount, parent), fixedCols_(fixedCols), fixedRows_(fixedRows) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Row height follows the font: the font's height plus 6 pixels by default, and never less than
    // its height plus 2.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setMinimumSectionSize(fontMetrics().height() + 2);
    horizontalHeader()->setDefaultSectionSize(64);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setItemDelegate(new GridCellDelegate(this));
    ensureItems();
}

void StringGrid::ensureItems() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c)) {
                auto* it = new QTableWidgetItem;
                styleItem(it, c, r);
                setItem(r, c, it);
            }
}

QString StringGrid::cell(int col, int row) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::styleItem(QTableWidgetItem* it, int col, int row) const {
    // A cell is fixed when it lies in a fixed column or a fixed row. Only fixed rows make it bold,
    // so fixed columns below the title rows keep the normal weight.
    const bool fixedCell = col < fixedCols_ || row < fixedRows_;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_ && !fixedCell) flags |= Qt::ItemIsEditable;
    it->setFlags(flags);
    if (fixedCell) {
        it->setBackground(palette().button());
        QFont f = font();
        f.setBold(row < fixedRows_);
        it->setFont(f);
    }
}

void StringGrid::setCell(int col, int row, const QString& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return;
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        styleItem(it, col, row);
        setItem(row, col, it);
        return;
    }
    if (it->text() != text) it->setText(text);
}

void StringGrid::setColumnTexts(int col, int firstRow, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        setCell(col, firstRow + i, texts[i]);
}

void StringGrid::setRowTexts(int row, int firstCol, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i)
        setCell(firstCol + i, row, texts[i]);
}

void StringGrid::setColCount(int n) {
    setColumnCount(n);
    ensureItems();
}

void StringGrid::setRowCountKeepingFixed(int n) {
    // Never fewer rows than the fixed title rows: asking for 0 rows with 2 fixed rows leaves 2.
    setRowCount(std::max(n, fixedRows_));
    ensureItems();
}

void StringGrid::setEditable(bool editable) {
    editable_ = editable;
    setEditTriggers(editable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    // Existing items are restyled so that their editable flag follows the new setting, while fixed
    // cells stay read-only.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) styleItem(it, c, r);
}
