// The history rows behind `Gstorico`, addressed like the string grid the program's code expects:
// row 0 the titles, data row r at grid row r.

#include <gtest/gtest.h>

#include "testrun/history_model.h"

namespace {

// A full twelve-cell row with fixed values. Only the seconds (column 1) and the cause (column 11)
// vary, and the tests read those back.
QStringList row(const QString& cause, const QString& seconds = QStringLiteral("0")) {
    return {"15:30:05", seconds, "1160", "-3", "4", "12,1", "13,6", "164,6", "210", "5,10", "3", cause};
}

// Counts the change notifications a view relies on.
struct Signals {
    // Each handler stores the signal's arguments so tests can compare exact view-row ranges, not
    // only counts.
    explicit Signals(HistoryModel& m) {
        QObject::connect(&m, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int first, int last) {
                             inserted.push_back({first, last});
                         });
        QObject::connect(&m, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) {
                             removed.push_back({first, last});
                         });
        QObject::connect(&m, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex& b) {
                             changed.push_back({a, b});
                         });
        QObject::connect(&m, &QAbstractItemModel::headerDataChanged,
                         [this](Qt::Orientation, int first, int last) {
                             headers.push_back({first, last});
                         });
        QObject::connect(&m, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    std::vector<std::pair<int, int>> inserted, removed, headers;
    std::vector<std::pair<QModelIndex, QModelIndex>> changed;
    int resets = 0;
};

TEST(HistoryModel, TitleRowIsRowZeroAndTheHeader) {
    HistoryModel m;
    const QStringList titles = {"Data ora", "Secondi", "Forza Z",   "Forza X", "Forza Y", "Tensione",
                                "Corrente", "Potenza", "Pot.spec.", "Isk",     "Perd.",   "Causa"};
    EXPECT_EQ(m.columnCount(), 12);
    // gridRowCount counts the title row but rowCount, the view's count, does not: a fresh model
    // gives 1 and 0.
    EXPECT_EQ(m.gridRowCount(), 1);
    EXPECT_EQ(m.rowCount(), 0);
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(m.cell(c, 0), titles[c]);
        EXPECT_EQ(m.headerData(c, Qt::Horizontal).toString(), titles[c]);
    }

    Signals s(m);
    // Writing grid row 0 changes a title and shows as a header change for column 0 only. The
    // repeat with the same text emits nothing, so headers ends with a single {0, 0}.
    m.setCell(0, 0, QStringLiteral("Time"));
    m.setCell(0, 0, QStringLiteral("Time")); // same text: no notification
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Time"));
    EXPECT_EQ(s.headers, (std::vector<std::pair<int, int>>{{0, 0}}));
    // Two names fill columns 0 and 1, and the other ten titles read empty.
    m.setTitles({"A", "B"}); // titles missing from the list become empty
    EXPECT_EQ(m.cell(1, 0), QStringLiteral("B"));
    EXPECT_EQ(m.cell(11, 0), QString());
}

TEST(HistoryModel, DataRowRIsGridRowR) {
    HistoryModel m;
    Signals s(m);
    // appendRow returns the grid row it filled, 1 then 2, while the inserts are reported as view
    // rows 0 and 1.
    EXPECT_EQ(m.appendRow(row("Start")), 1);
    EXPECT_EQ(m.appendRow(row("DTempo", "10")), 2);
    EXPECT_EQ(m.gridRowCount(), 3);
    EXPECT_EQ(m.rowCount(), 2);
    EXPECT_EQ(m.cell(11, 1), QStringLiteral("Start"));
    EXPECT_EQ(m.cell(1, 2), QStringLiteral("10"));
    EXPECT_EQ(m.cell(5, 2), QStringLiteral("12,1"));
    // The view's row i is the grid's row i + 1.
    EXPECT_EQ(m.index(1, 11).data().toString(), QStringLiteral("DTempo"));
    EXPECT_EQ(m.rowTexts(2), row("DTempo", "10"));
    EXPECT_EQ(s.inserted, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
}

TEST(HistoryModel, ShortAndLongRowsAreCutToTwelveCells) {
    HistoryModel m;
    // A two-cell row is padded with empty cells and a thirteen-cell row loses its extra cell, so
    // both read back exactly twelve cells.
    m.appendRow({"15:30:05", "3"});
    QStringList longRow = row("End");
    longRow << "extra";
    m.appendRow(longRow);
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("3"));
    EXPECT_EQ(m.cell(11, 1), QString());
    EXPECT_EQ(m.rowTexts(1).size(), 12);
    EXPECT_EQ(m.cell(11, 2), QStringLiteral("End"));
    EXPECT_EQ(m.rowTexts(2).size(), 12);
}

TEST(HistoryModel, WritingACellChangesOnlyThatCell) {
    HistoryModel m;
    m.appendRow(row("Start"));
    m.appendRow(row("Pause"));
    Signals s(m);
    // Grid cell (2,1) is view index (0,2). One dataChanged pair names just that cell, and its
    // neighbours keep their texts.
    m.setCell(2, 1, QStringLiteral("-250"));
    EXPECT_EQ(m.cell(2, 1), QStringLiteral("-250"));
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("0"));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("-3"));
    EXPECT_EQ(m.cell(2, 2), QStringLiteral("1160"));
    ASSERT_EQ(s.changed.size(), 1u);
    EXPECT_EQ(s.changed[0].first, m.index(0, 2));
    m.setCell(2, 1, QStringLiteral("-250")); // unchanged text: no notification
    EXPECT_EQ(s.changed.size(), 1u);
    // An empty cell in the middle keeps the columns after it in place.
    m.setCell(6, 2, QString());
    EXPECT_EQ(m.cell(6, 2), QString());
    EXPECT_EQ(m.cell(7, 2), QStringLiteral("164,6"));
}

TEST(HistoryModel, TabsInATextCannotShiftTheColumns) {
    HistoryModel m;
    // Each tab becomes one space, both on append and on setCell, so "a\tb" reads "a b" and the row
    // still has twelve cells.
    m.appendRow(row("a\tb"));
    m.setCell(0, 1, QStringLiteral("x\ty"));
    EXPECT_EQ(m.cell(11, 1), QStringLiteral("a b"));
    EXPECT_EQ(m.cell(0, 1), QStringLiteral("x y"));
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("0"));
    EXPECT_EQ(m.rowTexts(1).size(), 12);
}

// A line break typed or pasted into a cell would split the row in the table file and the export.
TEST(HistoryModel, LineBreaksInATextCannotSplitTheRow) {
    // Each of \n, \r and \t turns into one space. So "\r\n" gives two spaces and the
    // three-character case gives three, while text without them is kept unchanged.
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {
        {"a\nb", "a b"}, {"a\rb", "a b"}, {"a\r\nb", "a  b"}, {"\t\n\r", "   "}, {"Forza Z", "Forza Z"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HistoryModel m;
        m.appendRow(row(QString::fromLatin1(c.text)));
        m.setCell(0, 1, QString::fromLatin1(c.text));
        EXPECT_EQ(m.cell(11, 1), QString::fromLatin1(c.kept));
        EXPECT_EQ(m.cell(0, 1), QString::fromLatin1(c.kept));
        // The packed form of the row holds no line break, so one row stays one line in the table
        // file.
        EXPECT_FALSE(m.packedRow(1).contains('\n') || m.packedRow(1).contains('\r'));
        EXPECT_EQ(m.rowTexts(1).size(), 12);
    }
}

TEST(HistoryModel, TextOutsideAsciiSurvives) {
    HistoryModel m;
    // Non-ASCII characters such as the accented letter, degree sign and euro sign come back
    // unchanged, and writing column 10 leaves column 11 intact.
    m.appendRow(row(QStringLiteral("Rumorosità 45°")));
    EXPECT_EQ(m.cell(11, 1), QStringLiteral("Rumorosità 45°"));
    m.setCell(10, 1, QStringLiteral("€"));
    EXPECT_EQ(m.cell(10, 1), QStringLiteral("€"));
    EXPECT_EQ(m.cell(11, 1), QStringLiteral("Rumorosità 45°"));
}

TEST(HistoryModel, AddressesOutsideTheGridReadEmptyAndWriteNothing) {
    HistoryModel m;
    m.appendRow(row("Start"));
    Signals s(m);
    // The cases are columns -1 and 12, data row 2 of a one-row grid, row -1, and title-row columns
    // out of range. Reads give an empty string, and writes neither notify nor grow the grid.
    const struct { int col, row; } outside[] = {{-1, 1}, {12, 1}, {0, 2}, {0, -1}, {12, 0}, {-1, 0}};
    for (const auto& o : outside) {
        SCOPED_TRACE(testing::Message() << o.col << "," << o.row);
        EXPECT_EQ(m.cell(o.col, o.row), QString());
        m.setCell(o.col, o.row, QStringLiteral("x"));
    }
    EXPECT_TRUE(s.changed.empty());
    EXPECT_TRUE(s.headers.empty());
    EXPECT_EQ(m.gridRowCount(), 2);
    EXPECT_EQ(m.rowTexts(1), row("Start"));
    // rowTexts of a missing row is empty, and setRowTexts on it adds nothing: the grid stays at 2
    // rows.
    EXPECT_TRUE(m.rowTexts(5).isEmpty());
    m.setRowTexts(5, row("x"));
    EXPECT_EQ(m.gridRowCount(), 2);
}

TEST(HistoryModel, RowCountCutsOrExtendsLikeTheGrid) {
    HistoryModel m;
    for (int i = 0; i < 5; ++i)
        m.appendRow(row("DTempo", QString::number(i)));
    Signals s(m);
    // A grid of 3 keeps the titles and data rows 1 and 2, so view rows 2 to 4 go in one removal.
    // Row 2 keeps seconds "1" from the second append.
    m.setGridRowCount(3); // rows below 2 are dropped
    EXPECT_EQ(m.gridRowCount(), 3);
    EXPECT_EQ(m.cell(1, 2), QStringLiteral("1"));
    EXPECT_EQ(s.removed, (std::vector<std::pair<int, int>>{{2, 4}}));
    // Growing to 5 adds two rows of twelve empty cells.
    m.setGridRowCount(5); // new rows are empty
    EXPECT_EQ(m.gridRowCount(), 5);
    EXPECT_EQ(m.rowTexts(4), QStringList(12, QString()));
    m.setCell(11, 4, QStringLiteral("Hovering"));
    EXPECT_EQ(m.cell(11, 4), QStringLiteral("Hovering"));
    EXPECT_EQ(m.cell(11, 3), QString()); // the empty rows do not share their text
    m.setGridRowCount(1);
    EXPECT_EQ(m.rowCount(), 0);
    m.setGridRowCount(0); // never below the title row
    EXPECT_EQ(m.gridRowCount(), 1);
    // The titles survive shrinking to the title row and the request for 0.
    EXPECT_EQ(m.cell(0, 0), QStringLiteral("Data ora"));
}

TEST(HistoryModel, RemovingARowMovesTheRowsBelowUp) {
    HistoryModel m;
    for (const char* c : {"Start", "Pause", "Resume", "End"})
        m.appendRow(row(QString::fromLatin1(c)));
    // Grid row 0 (titles) and row 5 (past the last of four data rows) are refused with false.
    EXPECT_FALSE(m.removeGridRow(0)); // the titles stay
    EXPECT_FALSE(m.removeGridRow(5));
    // Removing grid row 2 drops "Pause", and the rows below move up one.
    EXPECT_TRUE(m.removeGridRow(2));
    EXPECT_EQ(m.gridRowCount(), 4);
    EXPECT_EQ(m.cell(11, 1), QStringLiteral("Start"));
    EXPECT_EQ(m.cell(11, 2), QStringLiteral("Resume"));
    EXPECT_EQ(m.cell(11, 3), QStringLiteral("End"));
    EXPECT_TRUE(m.removeGridRow(3)); // the last row
    EXPECT_EQ(m.gridRowCount(), 3);
}

TEST(HistoryModel, ClearKeepsOnlyTheTitles) {
    HistoryModel m;
    // clear keeps the title row even after a title was changed and signals one model reset. A
    // second clear on an empty grid signals nothing, and appending starts again at row 1.
    m.setCell(11, 0, QStringLiteral("Reason"));
    m.appendRow(row("Start"));
    m.appendRow(row("End"));
    Signals s(m);
    m.clear();
    EXPECT_EQ(m.gridRowCount(), 1);
    EXPECT_EQ(m.cell(11, 0), QStringLiteral("Reason"));
    EXPECT_EQ(m.cell(11, 1), QString());
    EXPECT_EQ(s.resets, 1);
    m.clear(); // already empty: nothing to tell
    EXPECT_EQ(s.resets, 1);
    EXPECT_EQ(m.appendRow(row("Start")), 1);
}

TEST(HistoryModel, ViewEditsGoThroughTheSameCells) {
    HistoryModel m;
    m.appendRow(row("Start"));
    // Column 0 is the fixed column of the grid: shown, not edited.
    EXPECT_FALSE(m.flags(m.index(0, 0)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(m.flags(m.index(0, 1)).testFlag(Qt::ItemIsEditable));
    // setData with the default edit role writes grid cell (3,1). A DisplayRole write is refused
    // and leaves "7", and the model gives no tooltip.
    EXPECT_TRUE(m.setData(m.index(0, 3), QStringLiteral("7")));
    EXPECT_EQ(m.cell(3, 1), QStringLiteral("7"));
    EXPECT_FALSE(m.setData(m.index(0, 3), QStringLiteral("8"), Qt::DisplayRole));
    EXPECT_EQ(m.index(0, 3).data(Qt::EditRole).toString(), QStringLiteral("7"));
    EXPECT_FALSE(m.index(0, 3).data(Qt::ToolTipRole).isValid());
}

TEST(HistoryModel, ManyRowsStayAddressable) {
    HistoryModel m;
    // 65535 data rows plus the titles make 65536 grid rows. The first, the 32768th and the last
    // rows must each read back their own seconds.
    for (int i = 1; i <= 65535; ++i)
        m.appendRow(row(QStringLiteral("DTempo"), QString::number(i)));
    EXPECT_EQ(m.gridRowCount(), 65536);
    EXPECT_EQ(m.cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(m.cell(1, 32768), QStringLiteral("32768"));
    EXPECT_EQ(m.cell(1, 65535), QStringLiteral("65535"));
    EXPECT_EQ(m.cell(11, 65535), QStringLiteral("DTempo"));
}

} // namespace
