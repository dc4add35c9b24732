#pragma once
// A grid of text cells addressed as cell(column, row), both from 0, with fixed title rows and
// columns drawn as headers. Writing a cell with the text it already holds touches nothing.

#include <QTableWidget>

class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int colCount, int rowCount, int fixedCols, int fixedRows, QWidget* parent = nullptr);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    void setColumnTexts(int col, int firstRow, const QStringList& texts);
    void setRowTexts(int row, int firstCol, const QStringList& texts);

    int colCount() const { return columnCount(); }
    void setColCount(int n);
    void setRowCountKeepingFixed(int n);
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }
    void setEditable(bool editable);

private:
    void ensureItems();
    void styleItem(QTableWidgetItem* item, int col, int row) const;
    int fixedCols_;
    int fixedRows_;
    bool editable_ = false;
};
