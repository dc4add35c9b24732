#pragma once
// The log book file (Skytorq.log): it only ever grows. At start the window shows its tail; at
// exit the lines of this run are appended. The file is never rewritten, so a log that could not
// be read, or one longer than the window holds, loses nothing.

#include <QString>
#include <QStringList>

// Lines the window's log book holds: enough for weeks of work, light to show.
inline constexpr int kLogBookWindowLines = 10000;

struct LogBookTail {
    QStringList lines;       // the last lines of the file, oldest first
    bool unreadable = false; // the file is there but could not be read
    QString error;           // why, with the path
};

// The last maxLines lines of the file, without reading what lies before them (at most 16 MiB
// are read, whatever the line lengths). Each line is decoded like every text file (UTF-8, or
// Windows-1252 when not valid UTF-8), so a log written by older programs keeps its letters. A
// missing file is an empty log book, not an unreadable one.
LogBookTail readLogBookTail(const QString& path, int maxLines = kLogBookWindowLines);

// The outcome of appending: true when every line reached the file.
class LogBookWrite {
public:
    explicit operator bool() const { return error.isEmpty(); }
    QString error;              // the path and the reason when the lines could not be written
    bool unreadAtStart = false; // the file could not be read at start: it was appended to all the same
};

// Appends the lines, UTF-8, each ended by CR LF, after what the file holds (starting a new line
// when its last one is unfinished); creates the file when missing. A failed append (full disk)
// cuts the file back to its old length. `unreadAtStart` is passed through to the result.
LogBookWrite appendLogBook(const QString& path, const QStringList& lines, bool unreadAtStart = false);
