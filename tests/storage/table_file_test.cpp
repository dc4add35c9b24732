// The table file (.skt) and the CSV export of the history.

#include <gtest/gtest.h>
#include <memory>

#include "storage/table_file.h"
#include "support/qt_print.h"

namespace {

QStringList row(int i) {
    return {QStringLiteral("12/02/2018 15:%1").arg(i),
            QString::number(i),
            "-1200",
            "3",
            "4",
            "12100",
            "6100",
            "73,8",
            "120",
            "7,1",
            "1,2",
            QStringLiteral("Forza Z")};
}

std::unique_ptr<HistoryModel> historyOf(const std::vector<QStringList>& rows) {
    auto h = std::make_unique<HistoryModel>();
    for (const QStringList& r : rows)
        h->appendRow(r);
    return h;
}

std::vector<QStringList> rowsOf(const tablefile::Table& t) {
    HistoryModel h;
    h.replaceRows(t.rows);
    std::vector<QStringList> out;
    for (int r = 1; r <= h.dataRowCount(); ++r)
        out.push_back(h.rowTexts(r));
    return out;
}

TEST(TableFile, EveryRowIsWrittenAndReadBackWhateverItsCells) {
    // An empty seconds cell and an empty row must neither end the file nor drop later rows.
    QStringList noSeconds = row(2);
    noSeconds[1].clear();
    const std::vector<QStringList> rows = {row(1),
                                           noSeconds,
                                           QStringList(12, QString()),
                                           row(4),
                                           {"à", "1", "", "", "", "", "", "", "", "", "", "Rumorosità"}};
    const auto h = historyOf(rows);
    const QByteArray bytes = tablefile::write("/c/Prova.skt", *h, 5);
    const QList<QByteArray> lines = bytes.split('\n');
    EXPECT_EQ(lines[0], "Tabella dati Skytorq\r");
    EXPECT_EQ(lines[1], "Nome file: /c/Prova.skt\r");
    EXPECT_EQ(lines[2], "Numero righe: 6\r"); // rows + 1: readers that take P - 1 rows read them all
    EXPECT_EQ(lines[3], "12/02/2018 15:1\t1\t-1200\t3\t4\t12100\t6100\t73,8\t120\t7,1\t1,2\tForza Z\t\r");
    EXPECT_EQ(lines.size(), 3 + 5 + 1);
    const tablefile::Table t = tablefile::read(bytes);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    std::vector<QStringList> expected = rows;
    expected[2] = QStringList(12, QString());
    EXPECT_EQ(rowsOf(t), expected);
}

// Found by fuzzing the export: a cell holding a line break split its row into two lines.
TEST(TableFile, ACellWithALineBreakStaysOneLineInBothFiles) {
    QStringList broken = row(1);
    broken[11] = "Nota\r\nseconda riga";
    broken[0] = "12/02/2018\n15:30";
    const auto h = historyOf({broken, row(2)});
    const QList<QByteArray> csv = tablefile::csv(*h).split('\n');
    ASSERT_EQ(csv.size(), 4);
    EXPECT_EQ(csv[1].split('\t').size(), 12);
    EXPECT_TRUE(csv[1].endsWith("Nota  seconda riga\r"));
    const tablefile::Table t = tablefile::read(tablefile::write("Prova.skt", *h, 2));
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(rowsOf(t)[0][0], "12/02/2018 15:30");
    EXPECT_EQ(rowsOf(t)[1], row(2));
}

// A foreign file holding as many rows as it announces, at the largest count: the history keeps
// what it can hold, as the older readers did.
TEST(TableFile, AFileBeyondTheHistoryLoadsWhatTheHistoryHolds) {
    QByteArray bytes = "Tabella dati Skytorq\r\nNome file: x\r\nNumero righe: 65535\r\n";
    for (int r = 1; r <= 65535; ++r)
        bytes += QByteArray::number(r) + "\t\t\t\t\t\t\t\t\t\t\tDTempo\t\r\n";
    const tablefile::Table t = tablefile::read(bytes);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    ASSERT_EQ(t.rows.size(), size_t(HistoryModel::MaxDataRows));
    EXPECT_TRUE(t.rows.back().startsWith("65534\t"));
}

TEST(TableFile, FilesOfOlderProgramsLoadWhole) {
    // P on line 3 and P - 1 rows; LF or CR LF; a last cell without its TAB; a short row.
    const QByteArray old = "Tabella dati Skytorq\r\nNome file: C:\\x\\A.skt\r\nNumero righe: 4\r\n"
                           "a\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\tForza Z\t\r\n"
                           "b\t2\t2\t3\t4\t5\t6\t7\t8\t9\t10\tTempo\n"
                           "c\t3\r\n";
    const tablefile::Table t = tablefile::read(old);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    const auto rows = rowsOf(t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][11], "Forza Z");
    EXPECT_EQ(rows[1][11], "Tempo"); // the rest of the line, CR stripped
    EXPECT_EQ(rows[2], (QStringList{"c", "3", "", "", "", "", "", "", "", "", "", ""}));
    // A last cell with TABs inside keeps them as spaces instead of shifting cells.
    const tablefile::Table tabs = tablefile::read(
        "Tabella dati Skytorq\nx\nNumero righe: 2\n0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\tA\tB\tC\t\n");
    EXPECT_EQ(rowsOf(tabs).at(0)[11], "A B C");
}

TEST(TableFile, DamagedFilesAreRefused) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"another first line", "Tabella dati\r\nx\r\nNumero righe: 1\r\n"},
        {"empty", ""},
        {"no count", "Tabella dati Skytorq\r\nx\r\n"},
        {"count not a number", "Tabella dati Skytorq\r\nx\r\nNumero righe: tre\r\n"},
        {"count 0", "Tabella dati Skytorq\r\nx\r\nNumero righe: 0\r\n"},
        {"huge count", "Tabella dati Skytorq\r\nx\r\nNumero righe: 2000000000\r\na\r\n"},
        {"count beyond 16 bits", "Tabella dati Skytorq\r\nx\r\nNumero righe: 65536\r\n"},
        {"fewer rows than announced", "Tabella dati Skytorq\r\nx\r\nNumero righe: 4\r\na\t1\r\nb\t2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tablefile::Table t = tablefile::read(c.bytes);
        EXPECT_FALSE(t.error.isEmpty());
        EXPECT_TRUE(t.rows.empty());
    }
    // A count of 1: a file without rows.
    const tablefile::Table none = tablefile::read("Tabella dati Skytorq\r\nx\r\nNumero righe: 1\r\n");
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_TRUE(none.rows.empty());
}

TEST(TableFile, CsvHasTheTitlesAndOneLinePerRow) {
    EXPECT_EQ(tablefile::csv(HistoryModel()),
              "Data e ora\tSec\tForza Z\tForza X\tForza Y\tTensione\tCorrente\t"
              "Potenza\tPot.spec.\tSKI\tPerdite\tCausa\r\n");
    const QByteArray csv = tablefile::csv(*historyOf({row(1), row(2)}));
    const QList<QByteArray> lines = csv.split('\n');
    ASSERT_EQ(lines.size(), 4); // three lines and the end
    EXPECT_EQ(lines[2], "12/02/2018 15:2\t2\t-1200\t3\t4\t12100\t6100\t73,8\t120\t7,1\t1,2\tForza Z\r");
}

} // namespace
