/*
 * Builds and judges the service's requests. It runs the name and size checks on the file and
 * folder, reads the file into base64 within a size limit, percent-encodes the form body and finds
 * the endpoint from the server address. resultOf then turns the poster's HttpAnswer into a result
 * code and a reason. These functions read no state of their own, and their only side effect is
 * reading the file.
 */
#include "server/upload_request.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "common/conversions.h"

namespace upload {

namespace {

// Letters, digits and "*-.@_" pass through unchanged. Space becomes "+" in EncodeURL, and every
// other byte is percent-encoded.
bool copiedAsIs(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '*' ||
           c == '-' || c == '.' || c == '@' || c == '_';
}

// Every byte of `bytes` lies in [lo, hi].
bool bytesWithin(const QByteArray& bytes, unsigned char lo, unsigned char hi) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < lo || b > hi) return false;
    }
    return true;
}

} // namespace

// Works byte by byte, so text must already be UTF-8: "a b/é" becomes "a+b%2F%C3%A9". The reserve
// covers the worst case, in which every byte becomes three.
QByteArray EncodeURL(QByteArrayView bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (copiedAsIs(c)) {
            out.append(c);
        } else if (c == ' ') {
            out.append('+');
        } else {
            const auto b = static_cast<unsigned char>(c);
            out.append('%');
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 0xF]);
        }
    }
    return out;
}

QByteArray formValue(const QString& text) {
    return EncodeURL(text.toUtf8());
}

// Rejects "a/b", "a\\b", "x..y" and ".hidden"; an empty name passes this test.
bool safeFolder(const QString& folder) {
    return !folder.contains(QLatin1Char('/')) && !folder.contains(QLatin1Char('\\')) &&
           !folder.contains(QLatin1String("..")) && !folder.startsWith(QLatin1Char('.'));
}

// The checks run in order and the first failure decides the code. Name bytes must lie between '-'
// (45) and '~' (126), so a space or any non-ASCII byte fails: "a b.txt" gives BadFileName. Folder
// bytes stop at 'z' (122), which also rejects "{|}~".
int32_t checkSendToServer(const QString& folder, const QString& path) {
    if (path.isEmpty()) return NoPath;
    if (folder.isEmpty()) return NoFolder;
    if (!QFileInfo::exists(path)) return FileMissing;
    if (!bytesWithin(QFileInfo(path).fileName().toUtf8(), 45, 126)) return BadFileName;
    if (!bytesWithin(folder.toUtf8(), 45, 122) || !safeFolder(folder)) return BadFolder;
    return 0;
}

FileData FileToBase64(const QString& path, qint64 limit) {
    FileData d;
    const QFileInfo info(path);
    // A path that does not exist returns the FileData as it was default-built.
    if (!info.exists()) return d;
    d.size = info.size();
    if (d.size > limit) {
        d.state = FileData::TooLarge;
        return d;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        d.state = FileData::Unreadable;
        d.error = f.errorString();
        return d;
    }
    // Bounded even when the size on disk says little (a device, a file that grows meanwhile).
    const QByteArray bytes = f.read(limit + 1);
    if (f.error() != QFileDevice::NoError) {
        d.state = FileData::Unreadable;
        d.error = f.errorString();
        return d;
    }
    d.size = bytes.size();
    if (bytes.size() > limit) {
        d.state = FileData::TooLarge;
        return d;
    }
    if (bytes.isEmpty()) {
        d.state = FileData::Empty;
        return d;
    }
    d.state = FileData::Ok;
    d.base64 = bytes.toBase64();
    return d;
}

// The base64 text is encoded too, so its "+", "/" and "=" become %2B, %2F and %3D.
QByteArray requestBody(const QString& user, const QString& password, const QString& name,
                       const QString& folder, const QByteArray& base64) {
    return "usern=" + formValue(user) + "&passw=" + formValue(password) + "&nome=" + formValue(name) +
           "&nomecli=" + formValue(folder) + "&dati=" + EncodeURL(base64);
}

std::optional<QUrl> endpoint(const QString& serverUrl) {
    const QString base = serverUrl.trimmed();
    if (base.isEmpty()) return std::nullopt;
    QUrl url(base, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("send.asp"));
    return url;
}

// The "..." is added after the cut, so the result can be up to three characters longer than
// maxChars.
QString answerText(const QByteArray& body, int maxChars) {
    QString text = QString::fromUtf8(body).trimmed();
    if (text.size() > maxChars) text = text.left(maxChars) + QStringLiteral("...");
    return text;
}

// The checks run in order: no answer, then a redirect, then any other non-2xx status. Each of
// these gives NoAnswer with its own reason. Only a 2xx answer has its body read as the result
// code.
Outcome resultOf(const HttpAnswer& a, const Regional& regional,
                 const std::function<void(const QString&)>& inform) {
    if (!a.received) {
        if (a.timedOut)
            return {NoAnswer, QCoreApplication::translate("Skytorq", "Il servizio non ha risposto in tempo")};
        return {NoAnswer,
                QCoreApplication::translate("Skytorq", "Connessione non riuscita: %1").arg(a.error)};
    }
    if (a.status >= 300 && a.status < 400) {
        const QString target =
            a.redirect.isEmpty() ? QStringLiteral("?") : a.redirect.toDisplayString(QUrl::RemoveUserInfo);
        return {NoAnswer,
                QCoreApplication::translate("Skytorq", "Il servizio rimanda a %1: l'invio non segue i rinvii")
                    .arg(target)};
    }
    if (a.status < 200 || a.status >= 300)
        return {NoAnswer,
                QCoreApplication::translate("Skytorq", "Il servizio ha risposto con lo stato HTTP %1")
                    .arg(a.status)};
    // The trimmed, length-limited body is parsed; `inform` receives what TxtToInt reports.
    return {TxtToInt(answerText(a.body), regional, inform), QString()};
}

} // namespace upload
