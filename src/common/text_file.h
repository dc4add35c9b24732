#pragma once
// Whole-file text reads and atomic writes: a failed write leaves the previous file as it was.

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>
#include <QStringList>

// The outcome of a write: true when every byte reached the file; otherwise error() names the
// file and the reason, for the message the operator sees.
class WriteResult {
public:
    WriteResult() = default;
    static WriteResult failed(const QString& error) {
        WriteResult r;
        r.error_ = error;
        return r;
    }
    explicit operator bool() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    QString error_;
};

// Text as the bench's files hold it: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252 (files written by older programs of the bench and by Windows editors). Never
// turns a byte into U+FFFD.
QString decodeText(QByteArrayView bytes);

// The lines of a text file (CR LF or LF), decoded by decodeText, or nothing when it is missing or
// unreadable.
std::optional<QStringList> readTextLines(const QString& path);

// Writes all bytes to path through a temporary file that replaces it only when every byte is on
// disk; a failure (full disk, missing or read-only folder) leaves the previous file untouched.
// With `permissions` the new file has exactly those (a file that holds a password: owner only).
WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Lines joined with CR LF (and a final CR LF), UTF-8, written atomically.
WriteResult writeTextLines(const QString& path, const QStringList& lines);
