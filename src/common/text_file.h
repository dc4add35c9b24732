#pragma once
// Whole-file text reads and atomic writes: a failed write leaves the previous file as it was.

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines of a UTF-8 text file (CR LF or LF), or nothing when it is missing or unreadable.
std::optional<QStringList> readTextLines(const QString& path);

// Writes all bytes to path through a temporary file that replaces it only when complete.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);

// Lines joined with CR LF (and a final CR LF), UTF-8, written atomically.
bool writeTextLines(const QString& path, const QStringList& lines);
