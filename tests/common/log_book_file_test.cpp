// The log book file: the window reads its tail, the exit appends, nothing is ever cut.

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

#include "common/log_book_file.h"

namespace {

// Each test gets its own temporary folder holding Skytorq.log. write replaces the whole file, and
// contents returns "<missing>" when the file cannot be opened, so a comparison fails with a
// visible value.
class LogBookFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // dir is declared first, so it already exists when this path is built from it.
    QString path = dir.filePath("Skytorq.log");
    void write(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray contents() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

// Builds lines "riga N" with a chosen line end, CRLF by default. numbered gives the same lines as
// the tail returns them, without ends.
QByteArray numberedLines(int from, int to, const char* end = "\r\n") {
    QByteArray b;
    for (int i = from; i <= to; ++i)
        b += "riga " + QByteArray::number(i) + end;
    return b;
}

QStringList numbered(int from, int to) {
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QStringLiteral("riga %1").arg(i);
    return l;
}

TEST_F(LogBookFile, TheTailHoldsTheLastLinesWhateverTheLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int maxLines;
        QStringList expected;
    };
    // The last maxLines lines come back in file order, with CRLF or LF alike stripped and a final
    // unterminated line counted. With lines "a", blank, "b", the blank middle line is one of the
    // two kept.
    const std::vector<Case> cases = {
        {"empty file", "", 3, {}},
        {"fewer lines than asked", numberedLines(1, 2), 3, numbered(1, 2)},
        {"exactly as many", numberedLines(1, 3), 3, numbered(1, 3)},
        {"more: the last ones", numberedLines(1, 10), 3, numbered(8, 10)},
        {"LF only", numberedLines(1, 10, "\n"), 4, numbered(7, 10)},
        {"no final line end", numberedLines(1, 9) + "riga 10", 2, numbered(9, 10)},
        {"empty lines count", "a\r\n\r\nb\r\n", 2, {"", "b"}},
        {"one line", "solo\r\n", 1, {"solo"}},
        // Beyond one read chunk: the walk back crosses chunk borders.
        {"many lines", numberedLines(1, 50000), 10000, numbered(40001, 50000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        const LogBookTail tail = readLogBookTail(path, c.maxLines);
        EXPECT_FALSE(tail.unreadable);
        EXPECT_EQ(tail.lines, c.expected);
    }
}

// Both lines come out identical, so each line is decoded on its own. Bytes that are not valid
// UTF-8, such as 0xE0 and 0x80, are read as Windows-1252, while valid UTF-8 stays UTF-8.
TEST_F(LogBookFile, LettersKeepTheirBytesInEitherEncoding) {
    // An old log in Windows-1252, then this program's lines in UTF-8, in one file.
    write("01/01/18  10:00:00  Modalit\xe0 prova \x80\r\n"
          "12/02/18  15:30:05  Modalit\xc3\xa0 prova \xe2\x82\xac\r\n");
    const LogBookTail tail = readLogBookTail(path);
    EXPECT_EQ(tail.lines, (QStringList{QStringLiteral("01/01/18  10:00:00  Modalità prova €"),
                                       QStringLiteral("12/02/18  15:30:05  Modalità prova €")}));
    for (const QString& line : tail.lines)
        EXPECT_FALSE(line.contains(QChar(0xFFFD)));
}

// A missing file is simply empty, not an error. A folder at the path is unreadable, with an error
// naming the path.
TEST_F(LogBookFile, AMissingFileIsEmptyAndAFolderIsUnreadable) {
    const LogBookTail missing = readLogBookTail(path);
    EXPECT_FALSE(missing.unreadable);
    EXPECT_TRUE(missing.lines.isEmpty());

    ASSERT_TRUE(QDir(dir.path()).mkdir("Skytorq.log"));
    const LogBookTail folder = readLogBookTail(path);
    EXPECT_TRUE(folder.unreadable);
    EXPECT_TRUE(folder.error.contains(path));
}

TEST_F(LogBookFile, AppendingKeepsEverythingThatWasThere) {
    write(numberedLines(1, 20000));
    const LogBookWrite w = appendLogBook(path, {"nuova 1", "nuova 2"});
    ASSERT_TRUE(w) << w.error.toStdString();
    EXPECT_EQ(contents(), numberedLines(1, 20000) + "nuova 1\r\nnuova 2\r\n");
}

// When the file ends without a line end, CRLF is written first so the new line starts on its own.
// An empty list leaves the file byte for byte as it was.
TEST_F(LogBookFile, AppendingCreatesAMissingFileAndFinishesAnOpenLine) {
    ASSERT_TRUE(appendLogBook(path, {"prima"}));
    EXPECT_EQ(contents(), QByteArray("prima\r\n"));
    write("senza fine riga");
    ASSERT_TRUE(appendLogBook(path, {"dopo"}));
    EXPECT_EQ(contents(), QByteArray("senza fine riga\r\ndopo\r\n"));
    ASSERT_TRUE(appendLogBook(path, {}));
    EXPECT_EQ(contents(), QByteArray("senza fine riga\r\ndopo\r\n"));
}

TEST_F(LogBookFile, AFileUnreadAtStartIsStillOnlyAppendedToAndTheResultSaysSo) {
    write("riga che non si era potuta leggere\r\n");
    // true records that the file could not be read at start. The result carries that flag, while
    // the append still keeps the old bytes.
    const LogBookWrite w = appendLogBook(path, {"questa sessione"}, true);
    EXPECT_TRUE(w);
    EXPECT_TRUE(w.unreadAtStart);
    EXPECT_EQ(contents(), QByteArray("riga che non si era potuta leggere\r\nquesta sessione\r\n"));
}

TEST_F(LogBookFile, AFailedAppendLeavesTheFileAsItWas) {
    write(numberedLines(1, 10));
    const QByteArray before = contents();
    LogBookWrite w;
    {
        // A full disk, as a file size limit: the write stops part way.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        // The limit is the current size plus 10 bytes, too small for the hundred lines. SIGXFSZ is
        // ignored so the write fails with an error rather than killing the process, and both are
        // restored before any assertion runs.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(before.size() + 10);
        setrlimit(RLIMIT_FSIZE, &small);
        w = appendLogBook(path, QStringList(100, QStringLiteral("una riga troppo lunga per il disco")));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
    }
    EXPECT_FALSE(w);
    EXPECT_TRUE(w.error.contains(path)) << w.error.toStdString();
    // Whatever was written before the limit is gone: the file equals what it held before.
    EXPECT_EQ(contents(), before);
}

TEST_F(LogBookFile, TheTailOfAHugeSingleLineIsBounded) {
    // A corrupt log without line ends: the read stops at its cap instead of taking the file whole.
    write(QByteArray(20 * 1024 * 1024, 'x') + "\r\nultima\r\n");
    // The 20 MiB line is dropped, not cut, even though three lines were asked for. Only the line
    // after it comes back.
    const LogBookTail tail = readLogBookTail(path, 3);
    EXPECT_FALSE(tail.unreadable);
    EXPECT_EQ(tail.lines, QStringList{"ultima"});
}

} // namespace
