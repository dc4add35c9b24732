#pragma once
// The journal of the history rows of a test that is not saved yet: each row is appended to a file
// beside the configuration as it is written, so a power cut or a crash loses none. A saved record
// or a clean exit removes it; a journal found at start-up is a test that was interrupted.
//
// Text, CR LF lines: the header "Giornale storico Skytorq", then one line per history row: its
// grid row number, TAB, its 12 cells joined by TAB (as HistoryModel packs them). A row number
// repeats the history's own rule: row r replaces rows r and below (rows deleted in the grid are
// written over). A line cut by the power cut (no line end) is not a row.

#include <condition_variable>
#include <mutex>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <thread>
#include <vector>

namespace historyjournal {

inline const QString kFileName = QStringLiteral("Skytorq.journal");
inline const QByteArray kHeader = QByteArrayLiteral("Giornale storico Skytorq");

// The journal's file in the folder of the configuration.
QString pathIn(const QString& folder);

// One row's line, line end included.
QByteArray line(int row, const QByteArrayView packedRow);

struct Journal {
    std::vector<QByteArray> rows; // packed as HistoryModel keeps them
    int damagedLines = 0;         // lines that are not a row (a cut last line is not counted)
    QString error;                // not a journal at all
};
Journal read(QByteArrayView bytes);

} // namespace historyjournal

// Appends rows to a journal file. Each row reaches the file with one write (a killed program
// leaves whole lines); the file's data then goes to the disk from a thread of its own, so the
// caller never waits for the disk.
class JournalWriter {
public:
    JournalWriter();
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    // A new, empty journal at `path` (an old one there is replaced). False with error() when the
    // file cannot be created.
    bool start(const QString& path);
    // Continues the journal at `path` as it is (a recovered test).
    bool resume(const QString& path);
    // Appends row `row`; row 1 starts the journal over, as it starts a new history.
    bool append(int row, QByteArrayView packedRow);
    // Stops and deletes the journal.
    void discard();

    bool active() const { return fd_ >= 0; }
    const QString& path() const { return path_; }
    const QString& error() const { return error_; }
    // Returns once every row appended so far is on the disk.
    void waitSynced();

private:
    bool open(const QString& path, bool truncate);
    bool writeAll(QByteArrayView bytes);
    void close();
    void syncLoop();

    int fd_ = -1;
    QString path_;
    QString error_;
    std::mutex mutex_;
    std::condition_variable wake_, synced_;
    uint64_t written_ = 0, syncedUpTo_ = 0;
    bool stop_ = false;
    std::thread syncer_;
};
