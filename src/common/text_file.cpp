#include "common/text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page is Latin-1. The five bytes the code
// page leaves undefined keep their Latin-1 control characters, so every byte survives.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes) {
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return s;
}

} // namespace

QString decodeText(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return fromWindows1252(bytes);
}

std::optional<QStringList> readTextLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    QString text = decodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (text.isEmpty()) return QStringList();
    return text.split(QLatin1Char('\n'));
}

WriteResult writeFileAtomically(const QString& path, const QByteArray& bytes,
                                std::optional<QFileDevice::Permissions> permissions) {
    QSaveFile f(path);
    const auto failed = [&](const QString& why) {
        f.cancelWriting();
        return WriteResult::failed(QStringLiteral("%1: %2").arg(path, why));
    };
    // Unbuffered: a buffered write only fails when commit() flushes, and Qt 6.4 then still
    // renames the short temporary file over the old one (a full disk left 0-byte files).
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(f.errorString());
    // The temporary file gets them before it holds a byte, so the data is never readable by others.
    if (permissions && !f.setPermissions(*permissions)) return failed(f.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = f.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) return failed(f.errorString());
        done += n;
    }
    if (!f.flush() || f.error() != QFileDevice::NoError) return failed(f.errorString());
    if (!f.commit()) return WriteResult::failed(QStringLiteral("%1: %2").arg(path, f.errorString()));
    if (permissions && QFile::permissions(path) != *permissions && !QFile::setPermissions(path, *permissions))
        return WriteResult::failed(QStringLiteral("%1: cannot set the permissions").arg(path));
    return {};
}

WriteResult writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return writeFileAtomically(path, bytes);
}
