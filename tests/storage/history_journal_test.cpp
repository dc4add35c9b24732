// The journal of an unsaved test's history rows: the writer on a real file, the reader on what a
// crash or a power cut may leave.

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "storage/history_journal.h"
#include "support/qt_print.h"
#include "testrun/history_model.h"

namespace {

// Tests the history journal. JournalWriter writes numbered rows under a fixed header line; a row
// number written again replaces the row that had it, and row 1 starts the file over.
// historyjournal::read turns bytes back into rows, counts damaged lines, and sets an error for
// bytes that are not a journal. packed() builds one twelve-cell row through HistoryModel::packRow,
// and varies the cause and seconds so that rows can be told apart. fileBytes() returns "(missing)"
// when the file cannot be opened.
QByteArray packed(const QString& cause, int second) {
    return HistoryModel::packRow({"12/02/2018 15:30", QString::number(second), "-1200", "3", "4", "12100",
                                  "6100", "73,8", "120", "7,1", "1,2", cause});
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

TEST(HistoryJournal, TheWriterKeepsTheHistoryAsTheGridDoes) {
    QTemporaryDir dir;
    const QString path = historyjournal::pathIn(dir.path());
    JournalWriter w;
    ASSERT_TRUE(w.start(path)) << w.error().toStdString();
    EXPECT_TRUE(w.append(1, packed("Start", 0)));
    EXPECT_TRUE(w.append(2, packed("DTempo", 5)));
    EXPECT_TRUE(w.append(3, packed("Pause", 7)));
    // The operator deleted row 3: the next row takes its place.
    EXPECT_TRUE(w.append(3, packed("Resume", 9)));
    w.waitSynced();
    historyjournal::Journal j = historyjournal::read(fileBytes(path));
    EXPECT_EQ(j.error, "");
    EXPECT_EQ(j.damagedLines, 0);
    // Row 3 "Pause" was replaced by "Resume", so three rows remain.
    EXPECT_EQ(j.rows,
              (std::vector<QByteArray>{packed("Start", 0), packed("DTempo", 5), packed("Resume", 9)}));
    // The header line comes first, then each row as its number, a tab and the row's cells.
    EXPECT_TRUE(fileBytes(path).startsWith("Giornale storico Skytorq\r\n1\t12/02/2018 15:30\t0\t"));

    // A new test starts a new history: the file starts over instead of growing with old tests.
    EXPECT_TRUE(w.append(1, packed("Start", 0)));
    j = historyjournal::read(fileBytes(path));
    EXPECT_EQ(j.rows, std::vector<QByteArray>{packed("Start", 0)});
    // Two line ends: the header and the one row.
    EXPECT_EQ(fileBytes(path).count('\n'), 2);

    // A recovered journal goes on where it stopped.
    JournalWriter later;
    // resume keeps the file's rows, so appending row 2 gives two rows, not one.
    ASSERT_TRUE(later.resume(path));
    EXPECT_TRUE(later.append(2, packed("End", 3)));
    EXPECT_EQ(historyjournal::read(fileBytes(path)).rows.size(), 2u);

    later.discard();
    // discard deletes the file and leaves the writer inactive; a later append fails and does not
    // create the file again.
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(later.active());
    EXPECT_FALSE(later.append(3, packed("End", 4))) << "nothing is written after the discard";
    EXPECT_FALSE(QFile::exists(path));
}

TEST(HistoryJournal, AFolderThatCannotHoldItIsNamed) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/Skytorq.journal");
    JournalWriter w;
    EXPECT_FALSE(w.start(path));
    EXPECT_FALSE(w.active());
    // The error message starts with the path that could not be used.
    EXPECT_TRUE(w.error().startsWith(path)) << w.error().toStdString();
    EXPECT_FALSE(w.append(1, packed("Start", 0)));
}

TEST(HistoryJournal, WhatACrashLeavesIsReadForWhatItHolds) {
    const QByteArray h = "Giornale storico Skytorq\r\n";
    const QByteArray r1 = "1\t" + packed("Start", 0) + "\r\n";
    const QByteArray r2 = "2\t" + packed("DTempo", 5) + "\r\n";
    // A line cut at the end is dropped without counting as damaged. In "a row too few cells", row
    // 1 is bad, and row 2 is then also damaged because it jumps past a missing row 1, so there are
    // 0 rows and 2 damaged lines. In "a row number that jumps", row 5 is skipped and row 2 still
    // follows row 1.
    struct Case {
        const char* name;
        QByteArray bytes;
        size_t rows;
        int damaged;
        bool error;
    } cases[] = {
        {"whole", h + r1 + r2, 2, 0, false},
        {"LF line ends", QByteArray(h + r1 + r2).replace("\r\n", "\n"), 2, 0, false},
        {"the last line cut by the power cut", h + r1 + r2.first(20), 1, 0, false},
        {"the last line cut before its LF", h + r1 + r2.chopped(1), 1, 0, false},
        {"only the header", h, 0, 0, false},
        {"a header cut", h.first(10), 0, 0, true},
        {"empty", "", 0, 0, true},
        {"another file", "[Bench]\r\n" + r1, 0, 0, true},
        {"a row too few cells", h + "1\tStart\r\n" + r2, 0, 2, false},
        {"a row number that jumps", h + r1 + "5\t" + packed("x", 1) + "\r\n" + r2, 2, 1, false},
        {"row numbers that are not numbers", h + "x\t" + packed("x", 1) + "\r\n" + r1, 1, 1, false},
        {"a row number beyond the history", h + r1 + "70000\t" + packed("x", 1) + "\r\n", 1, 1, false},
        {"row zero", h + "0\t" + packed("x", 1) + "\r\n" + r1, 1, 1, false},
        {"binary garbage among rows", h + r1 + QByteArray("\x00\xff\x10\n", 4) + r2, 2, 1, false},
    };
    for (const Case& c : cases) {
        const historyjournal::Journal j = historyjournal::read(c.bytes);
        EXPECT_EQ(j.rows.size(), c.rows) << c.name;
        EXPECT_EQ(j.damagedLines, c.damaged) << c.name;
        EXPECT_EQ(!j.error.isEmpty(), c.error) << c.name;
        // Whenever there is an error, no rows are returned, not even the readable ones.
        if (c.error) {
            EXPECT_TRUE(j.rows.empty()) << c.name;
        }
    }
}

} // namespace
