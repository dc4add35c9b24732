/*
 * Reads the tail of the log book by walking back from the end of the file in 64 KiB chunks,
 * counting line ends until enough lines lie behind the start. Only those bytes are then read again
 * and decoded line by line. Appending writes after the old end and cuts the file back to its old
 * length when any write or the flush fails.
 */
#include "common/log_book_file.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>

#include "common/text_file.h"

namespace {
constexpr qint64 kChunk = 64 * 1024;
// The walk stops after this many bytes, whatever the line lengths.
constexpr qint64 kMaxTailBytes = 16 * 1024 * 1024;
} // namespace

LogBookTail readLogBookTail(const QString& path, int maxLines) {
    LogBookTail tail;
    if (maxLines <= 0) return tail;
    QFile f(path);
    if (!f.exists()) return tail;
    if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
        tail.unreadable = true;
        tail.error = QStringLiteral("%1: %2").arg(
            path, QFileInfo(path).isDir() ? QStringLiteral("is a folder") : f.errorString());
        return tail;
    }
    const qint64 size = f.size();
    // Walk back chunk by chunk until maxLines line ends lie behind the start (a final line end
    // closes the last line and does not count).
    qint64 start = size;
    qint64 ends = 0;
    QByteArray chunk;
    bool enough = false;
    // The loop ends at the start of the file, once enough line ends are found, or after the byte
    // cap.
    while (start > 0 && !enough && size - start < kMaxTailBytes) {
        const qint64 from = std::max<qint64>(0, start - kChunk);
        if (!f.seek(from)) break;
        chunk = f.read(start - from);
        if (chunk.size() != start - from) {
            tail.unreadable = true;
            tail.error = QStringLiteral("%1: %2").arg(path, f.errorString());
            return tail;
        }
        for (qint64 i = chunk.size() - 1; i >= 0; --i) {
            // The file's final LF only closes the last line and is not counted.
            if (chunk[i] != '\n' || from + i == size - 1) continue;
            // With maxLines 3, the third counted LF from the end closes a line that is not kept,
            // so the kept text starts just after it.
            if (++ends > maxLines - 1) { // the line that ends here is one too many
                start = from + i + 1;
                enough = true;
                break;
            }
        }
        // This chunk held too few line ends, so the whole chunk is taken and the walk goes on
        // before it.
        if (!enough) start = from;
    }
    if (!f.seek(start)) {
        tail.unreadable = true;
        tail.error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return tail;
    }
    QByteArray bytes = f.read(size - start);
    if (bytes.size() != size - start) {
        tail.unreadable = true;
        tail.error = QStringLiteral("%1: %2").arg(path, f.errorString());
        return tail;
    }
    qsizetype pos = 0;
    // Stopped by the byte cap in the middle of a line: that line is not whole.
    if (!enough && start > 0) {
        const qsizetype nl = bytes.indexOf('\n');
        pos = nl < 0 ? bytes.size() : nl + 1;
    }
    // The final LF is chopped so that it does not produce an empty last line.
    if (bytes.endsWith('\n')) bytes.chop(1);
    // `<=` makes the text after the last LF a line too; empty bytes give one empty line, which is
    // cleared below.
    while (pos <= bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', pos);
        if (nl < 0) nl = bytes.size();
        QByteArrayView line(bytes.constData() + pos, nl - pos);
        // The CR of a CR LF end is dropped before decoding.
        if (line.endsWith('\r')) line.chop(1);
        tail.lines.append(decodeText(line));
        pos = nl + 1;
    }
    if (size == 0 || (tail.lines.size() == 1 && tail.lines.first().isEmpty() && bytes.isEmpty()))
        tail.lines.clear();
    // Keeps only the last maxLines lines when more were read.
    if (tail.lines.size() > maxLines) tail.lines = tail.lines.mid(tail.lines.size() - maxLines);
    return tail;
}

LogBookWrite appendLogBook(const QString& path, const QStringList& lines, bool unreadAtStart) {
    LogBookWrite result;
    result.unreadAtStart = unreadAtStart;
    if (lines.isEmpty()) return result;
    QFile f(path);
    const auto fail = [&](const QString& why) {
        result.error = QStringLiteral("%1: %2").arg(path, why);
        return result;
    };
    if (QFileInfo(path).isDir()) return fail(QStringLiteral("is a folder"));
    // ReadWrite creates a missing file; Unbuffered hands each write straight to the system, so a
    // failure shows at once.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return fail(f.errorString());
    const qint64 oldSize = f.size();
    QByteArray bytes;
    if (oldSize > 0) {
        if (!f.seek(oldSize - 1)) return fail(f.errorString());
        char last = 0;
        if (f.read(&last, 1) != 1) return fail(f.errorString());
        if (last != '\n') bytes += "\r\n"; // an unfinished last line stays on its own
    }
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // Writing at the old end instead of opening in append mode lets resize cut the file back to
    // exactly oldSize.
    if (!f.seek(oldSize)) return fail(f.errorString());
    qint64 done = 0;
    // write may take fewer bytes than given, so the loop goes on until every byte is written or a
    // write fails.
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString why = f.errorString();
            f.resize(oldSize); // no half line left behind
            return fail(why);
        }
        done += n;
    }
    // A failed flush also cuts the file back, so no part of this run's lines stays.
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        const QString why = f.errorString();
        f.resize(oldSize);
        return fail(why);
    }
    return result;
}
