/*
 * Writes and parses the history journal. read walks the bytes line by line: it checks the header,
 * then accepts each row line whose number is valid and drops every row from that number on before
 * storing it. JournalWriter writes each line on the caller's thread with plain POSIX writes and
 * counts the completed writes in written_. Its own thread runs syncLoop, which calls fdatasync and
 * advances syncedUpTo_. waitSynced and close wait on synced_ until the two counters meet. mutex_
 * guards fd_, written_, syncedUpTo_ and stop_. start or resume must succeed before append does
 * anything.
 */
#include "storage/history_journal.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <unistd.h>

#include "testrun/history_model.h"

namespace historyjournal {

QString pathIn(const QString& folder) {
    return QDir(folder).filePath(kFileName);
}

QByteArray line(int row, const QByteArrayView packedRow) {
    QByteArray out = QByteArray::number(row);
    // Three extra bytes are reserved for the TAB and the CR LF: line(7, "a\tb") gives
    // "7\ta\tb\r\n".
    out.reserve(out.size() + packedRow.size() + 3);
    out += '\t';
    out += packedRow;
    out += "\r\n";
    return out;
}

Journal read(QByteArrayView bytes) {
    Journal j;
    qsizetype start = 0;
    bool first = true;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        // Trailing bytes with no line end are dropped and not counted in damagedLines.
        if (end < 0) break; // cut by the power cut: not a row
        QByteArrayView text = bytes.sliced(start, end - start);
        start = end + 1;
        // The CR is removed if present, so lines ending in LF only are accepted too.
        if (text.endsWith('\r')) text.chop(1);
        if (first) {
            first = false;
            if (text != kHeader) {
                j.error = QStringLiteral("not a history journal: the first line is not \"%1\"")
                              .arg(QString::fromLatin1(kHeader));
                return j;
            }
            continue;
        }
        const qsizetype tab = text.indexOf('\t');
        // The TAB must sit at position 1 to 5, so the row number has between 1 and 5 characters;
        // an empty number fails.
        bool ok = tab > 0 && tab <= 5;
        const int row = ok ? text.first(tab).toInt(&ok) : 0;
        const QByteArrayView cells = ok ? text.sliced(tab + 1) : QByteArrayView();
        // A row may be at most one past the rows read so far, so gaps are rejected. With 3 rows
        // read, row 5 is damaged, while row 2 keeps row 1 and replaces the rest. The cells must
        // contain exactly Columns - 1 TABs.
        if (!ok || row < 1 || row > HistoryModel::MaxDataRows || size_t(row) > j.rows.size() + 1 ||
            cells.count('\t') != HistoryModel::Columns - 1) {
            ++j.damagedLines;
            continue;
        }
        j.rows.resize(size_t(row - 1));
        j.rows.emplace_back(cells.toByteArray());
    }
    // If first is still set, not even one whole line was read, so an empty file and a cut header
    // are both reported as empty.
    if (first) j.error = QStringLiteral("the history journal is empty");
    return j;
}

} // namespace historyjournal

// syncer_ is declared last, so the mutex, the condition variables and the counters exist before
// the thread starts running syncLoop.
JournalWriter::JournalWriter() : syncer_([this] { syncLoop(); }) {}

JournalWriter::~JournalWriter() {
    // close waits for any pending sync. stop_ is then set under the mutex and the thread is woken,
    // so its wait ends and join returns.
    close();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    syncer_.join();
}

bool JournalWriter::start(const QString& path) {
    if (!open(path, true)) return false;
    // If writing the header fails, start returns false even though the file was created.
    return writeAll(historyjournal::kHeader + "\r\n");
}

bool JournalWriter::resume(const QString& path) {
    return open(path, false);
}

bool JournalWriter::open(const QString& path, bool truncate) {
    close();
    path_ = path;
    error_.clear();
    const QByteArray name = QFile::encodeName(path);
    // With O_APPEND every write lands at the current end, including after append truncates the
    // file. The 0600 mode applies only when the file is created.
    const int fd =
        ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0600);
    if (fd < 0) {
        error_ = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // fd_ is published under the mutex because syncLoop reads it.
    std::lock_guard lock(mutex_);
    fd_ = fd;
    return true;
}

bool JournalWriter::append(int row, QByteArrayView packedRow) {
    if (!active()) return false;
    if (row == 1) {
        // A new history: the old rows go, the header stays.
        if (::ftruncate(fd_, 0) != 0) {
            error_ = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        if (!writeAll(historyjournal::kHeader + "\r\n")) return false;
    }
    return writeAll(historyjournal::line(row, packedRow));
}

bool JournalWriter::writeAll(QByteArrayView bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // The loop retries until every byte is written, so a partial write is finished; EINTR is
        // retried and any other failure sets error_.
        const ssize_t n = ::write(fd_, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error_ = QStringLiteral("%1: %2").arg(path_, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        done += n;
    }
    {
        std::lock_guard lock(mutex_);
        // written_ counts completed writes, not bytes; syncLoop syncs whenever it runs ahead of
        // syncedUpTo_.
        ++written_;
    }
    wake_.notify_one();
    return true;
}

void JournalWriter::waitSynced() {
    std::unique_lock lock(mutex_);
    // The wait also ends once no file is open, so it cannot wait forever after close.
    synced_.wait(lock, [this] { return syncedUpTo_ >= written_ || fd_ < 0; });
}

void JournalWriter::close() {
    std::unique_lock lock(mutex_);
    if (fd_ < 0) return;
    // The thread may be syncing this descriptor: wait for it to finish before closing.
    synced_.wait(lock, [this] { return syncedUpTo_ >= written_; });
    ::close(fd_);
    fd_ = -1;
    // This wakes waitSynced callers, which also return once fd_ is -1.
    synced_.notify_all();
}

void JournalWriter::discard() {
    close();
    // path_ survives close so discard can still delete the file.
    if (!path_.isEmpty()) QFile::remove(path_);
    path_.clear();
}

void JournalWriter::syncLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || syncedUpTo_ < written_; });
        if (stop_) return;
        // written_ is read before unlocking. Writes that arrive during the fdatasync raise
        // written_ again, and the loop runs another round for them. The lock is released so that
        // appends never wait on the disk.
        const uint64_t upTo = written_;
        const int fd = fd_;
        lock.unlock();
        if (fd >= 0) ::fdatasync(fd);
        lock.lock();
        syncedUpTo_ = upTo;
        synced_.notify_all();
    }
}
