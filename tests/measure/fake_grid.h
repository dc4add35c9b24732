#pragma once
// A string grid for the core tests: the cell(column, row) / setCell interface of the window's grids.

#include <map>
#include <QString>
#include <utility>

struct FakeGrid {
    std::map<std::pair<int, int>, QString> cells;
    QString cell(int col, int row) const {
        const auto it = cells.find({col, row});
        return it == cells.end() ? QString() : it->second;
    }
    void setCell(int col, int row, const QString& text) { cells[{col, row}] = text; }
};
