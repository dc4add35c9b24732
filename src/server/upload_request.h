#pragma once
// The web service's upload: the checks before a post, the form body, and what the answer means.
// Plain functions: the handler (server/upload.h) runs them and does the posting.

#include <cstdint>
#include <functional>
#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>

#include "common/http_answer.h"
#include "common/regional.h"

namespace upload {

// Results of SendToServer that are not the service's own answer.
enum Code : int32_t {
    FileMissing = -1, // the file does not exist (the only one with a message of its own)
    NoAnswer = -2,    // no usable answer: no address, no connection, time-out, TLS, non-2xx status
    NoData = -3,      // the file is empty, unreadable or too large
    BadFileName = -4, // the file name holds a byte outside "-" to "~"
    NoPath = -5,
    NoFolder = -6,
    BadFolder = -7, // a byte outside "-" to "z", or a name that would leave the customer's folder
};

// Files above this are refused before they are read: the body would hold them whole, a third larger.
constexpr qint64 kMaxFileBytes = 20LL * 1024 * 1024;

// How long an upload may take by default, and how much of an answer is shown.
constexpr int kDefaultTimeoutMs = 10000;
constexpr int kShownAnswerChars = 500;

// Byte by byte: "*-.0-9@A-Z_a-z" copied, a space as "+", any other byte as "%XX" (upper case).
QByteArray EncodeURL(QByteArrayView bytes);

// One form field's value: the UTF-8 text through EncodeURL, so "&", "=" or "+" in a password or
// name cannot shift the fields.
QByteArray formValue(const QString& text);

// A folder name the service can be told: no separators, no "..", no leading "." (a customer name
// like "../../x" must not lead outside the customer's folder).
bool safeFolder(const QString& folder);

// The checks of SendToServer before the file is read, in their order: 0 when all pass, else the
// code of the first that fails (NoPath, NoFolder, FileMissing, BadFileName, BadFolder).
int32_t checkSendToServer(const QString& folder, const QString& path);

struct FileData {
    enum State { Ok, Missing, Empty, TooLarge, Unreadable } state = Missing;
    QByteArray base64; // standard alphabet, "=" padding, no line breaks
    qint64 size = 0;   // bytes of the file
    QString error;     // the reason of Unreadable
};

// The file whole, in Base64. A file above `limit` bytes is refused without being read.
FileData FileToBase64(const QString& path, qint64 limit = kMaxFileBytes);

// "usern=...&passw=...&nome=...&nomecli=...&dati=..." with every value through formValue.
QByteArray requestBody(const QString& user, const QString& password, const QString& name,
                       const QString& folder, const QByteArray& base64);

// The service's address: the configured base with "send.asp" appended (a "/" between them when
// the base has none). Nothing when the base is empty or not an http or https address.
std::optional<QUrl> endpoint(const QString& serverUrl);

// The service's answer as it is shown: text, whitespace trimmed, cut to `maxChars` with "...".
QString answerText(const QByteArray& body, int maxChars = kShownAnswerChars);

struct Outcome {
    int32_t code = NoAnswer;
    QString reason; // why the code is NoAnswer; empty for an answer
};

// What an answer means: only a 2xx status is an answer, read with TxtToInt (an empty body is 0, a
// text that is not a number is reported through `inform` and is 0). Anything else is NoAnswer
// with its reason in the language installed at that moment.
Outcome resultOf(const HttpAnswer& answer, const Regional& regional,
                 const std::function<void(const QString&)>& inform);

} // namespace upload
