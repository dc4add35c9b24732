#pragma once
// The measurement history behind the grid `Gstorico`: 12 text columns, addressed like a string grid
// where row 0 is the title row and data row r is grid row r. A test can collect tens of thousands
// of rows, so each row is kept as one UTF-8 byte array with TAB-separated fields (about 120 bytes a
// row) and split only when a cell is read.

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>
#include <vector>

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Columns = 12;
    // The table file counts rows in 16 bits, plus one: a history holds at most 65534 rows.
    static constexpr int MaxDataRows = 65534;

    explicit HistoryModel(QObject* parent = nullptr);

    // Titles of the columns: the texts of grid row 0.
    static QStringList italianTitles();
    QStringList titles() const { return titles_; }
    void setTitles(const QStringList& titles);

    // Grid addressing: row 0 holds the titles, rows 1.. the data.
    int gridRowCount() const { return static_cast<int>(rows_.size()) + 1; }
    // Cuts or extends the history to n grid rows (n - 1 data rows); new rows are empty.
    void setGridRowCount(int n);
    QString cell(int col, int row) const;
    // Writing outside the grid does nothing. A TAB, CR or LF in the text becomes a space, since TAB
    // separates the fields of a row and CR LF ends it, here, in the table file and in the export.
    void setCell(int col, int row, const QString& text);
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList& texts);

    // Appends a data row (missing cells are empty, extra ones dropped); returns its grid row.
    int appendRow(const QStringList& texts);
    // Removes grid row r (r >= 1); the rows below move up. Returns false when r is not a data row.
    bool removeGridRow(int row);
    // Empties the history: only the title row remains.
    void clear();

    // Data row r (1..) as stored: its 12 cells in UTF-8 joined by TAB, for writing files without
    // splitting cells.
    const QByteArray& packedRow(int row) const { return rows_[static_cast<size_t>(row - 1)]; }
    // Every data row replaced at once; each row holds its 12 cells in UTF-8 joined by TAB (no more
    // than 11 TABs: `packRow` makes such rows).
    void replaceRows(std::vector<QByteArray> rows);
    // Every data row as stored (a copy shares the bytes).
    const std::vector<QByteArray>& packedRows() const { return rows_; }
    static QByteArray packRow(const QStringList& texts) { return pack(texts); }

    int dataRowCount() const { return static_cast<int>(rows_.size()); }
    // Bytes held by the row texts, for keeping an eye on large histories.
    qsizetype storedBytes() const;

    // Item model: model row i is grid row i + 1; the titles are the horizontal header.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    static QByteArray pack(const QStringList& texts);
    static QByteArray field(const QByteArray& row, int col);
    bool isDataCell(int col, int row) const;

    std::vector<QByteArray> rows_;
    QStringList titles_;
};
