/*
 * Covers the self-contained steps of an upload to the web service. EncodeURL form-escapes bytes,
 * and requestBody joins the five fields in a fixed order with each value escaped.
 * checkSendToServer and safeFolder vet the file and folder name before anything is sent, and
 * FileToBase64 reads the file into one Base64 line with a state. endpoint turns the configured
 * base address into the send.asp URL, resultOf maps an HTTP answer to an Outcome code and reason,
 * and answerText prepares an answer for display.
 */
#include "server/upload_request.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/qt_print.h"

using namespace upload;

// Letters, digits and "*-.@_" are copied and a space becomes '+'. Every other byte becomes '%' and
// two uppercase hex digits, '~' and bytes above 127 included. Worked example: "a+b/c= d" gives
// "a%2Bb%2Fc%3D+d".
TEST(UploadRequest, EncodeURLCopiesItsSetAndEscapesEveryOtherByte) {
    struct Case {
        const char* name;
        QByteArray in, out;
    } cases[] = {
        {"worked example", "a+b/c= d", "a%2Bb%2Fc%3D+d"},
        {"tilde is escaped", "~", "%7E"},
        {"byte above 127", QByteArray(1, char(224)), "%E0"},
        {"empty", "", ""},
        {"Base64 letters and digits pass", "QUJDRGVmZ2gxMjM0", "QUJDRGVmZ2gxMjM0"},
        {"Base64 specials", "+/=", "%2B%2F%3D"},
        {"copied punctuation", "*-.@_", "*-.@_"},
        {"form separators", "&=?#%", "%26%3D%3F%23%25"},
        {"control and NUL bytes", QByteArray("\r\n\0\x7f", 4), "%0D%0A%00%7F"},
        {"lowest and highest byte", QByteArray("\x01\xff", 2), "%01%FF"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE labels any failure with the case name, since all cases share one EXPECT.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeURL(c.in), c.out);
    }
    // Exactly the 67 characters of the set come through unchanged.
    int copied = 0;
    for (int b = 0; b < 256; ++b)
        copied += EncodeURL(QByteArray(1, char(b))).size() == 1 && b != ' ';
    EXPECT_EQ(copied, 67);
}

TEST(UploadRequest, EveryFieldIsEncodedSoNoValueCanShiftTheFields) {
    // The field order is usern, passw, nome, nomecli, dati. Because '&' and '=' inside a value are
    // escaped, a password holding "&usern=" cannot add a second usern field. The '=' padding of
    // the Base64 data also becomes %3D.
    EXPECT_EQ(requestBody("ops", "p&w=1 2", "log.txt", "RossiMMMM", "aGk="),
              "usern=ops&passw=p%26w%3D1+2&nome=log.txt&nomecli=RossiMMMM&dati=aGk%3D");
    // Names as UTF-8 bytes, each escaped.
    EXPECT_EQ(requestBody(QStringLiteral("è"), "x&usern=evil", "a b&c=d.bin", "log", "//6AeA=="),
              "usern=%C3%A8&passw=x%26usern%3Devil&nome=a+b%26c%3Dd.bin&nomecli=log&dati=%2F%2F6AeA%3D%3D");
}

// Each mixed case pairs two faults to show which code wins. An empty path beats an empty folder, a
// missing file beats a bad folder, and a bad file name beats a bad folder. A '~' is allowed in a
// file name but not in a folder name, and ".." is rejected even inside a folder name.
TEST(UploadRequest, ChecksComeInTheirOrderAndFolderNamesStayInsideTheCustomersFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes a one-byte file, so the file counts as present and not empty for the checks.
    const auto file = [&](const QString& name) {
        const QString p = QDir(dir.path()).filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return p;
    };
    const QString log = file("Skytorq.log");
    const QString spaced = file("a b.txt");
    const QString tilde = file("a~b.txt");
    const QString accented = file(QStringLiteral("però.txt"));
    // This path is never created, so the FileMissing case has no file behind it.
    const QString missing = QDir(dir.path()).filePath("none.txt");
    struct Case {
        const char* name;
        QString folder, path;
        int32_t code;
    } cases[] = {
        {"all fine", "log", log, 0},
        {"path empty before folder empty", "", "", NoPath},
        {"folder empty", "", log, NoFolder},
        {"missing file before a bad name", "a~", missing, FileMissing},
        {"space in the file name", "log", spaced, BadFileName},
        {"accented file name", "log", accented, BadFileName},
        {"tilde allowed in a file name", "log", tilde, 0},
        {"bad file name before bad folder", "{", spaced, BadFileName},
        {"tilde in the folder", "a~", log, BadFolder},
        {"brace in the folder", "a{", log, BadFolder},
        {"accented folder", QStringLiteral("ClièntMMM"), log, BadFolder},
        {"space in the folder", "a b", log, BadFolder},
        {"slash in the folder", "a/b", log, BadFolder},
        {"backslash in the folder", "a\\b", log, BadFolder},
        {"parent folder", "..", log, BadFolder},
        {"parent inside a name", "a..b", log, BadFolder},
        {"leading dot", ".hidden", log, BadFolder},
        {"dot inside is fine", "a.b", log, 0},
        {"lowest and highest folder bytes", "-z", log, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkSendToServer(c.folder, c.path), c.code);
    }
    // Separators, a leading dot and ".." anywhere, including at the end, are all rejected. An
    // apostrophe passes, as in a customer name cut to nine characters.
    for (const char* unsafe : {"../../x", "a/b", "a\\b", ".x", "x.."})
        EXPECT_FALSE(safeFolder(unsafe)) << unsafe;
    EXPECT_TRUE(safeFolder("Dell'Acqu"));
}

TEST(UploadRequest, FilesAreReadWholeUnlessEmptyMissingOrTooLarge) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file is resized past its written bytes when size is larger, so a size limit can be
    // reached without writing the bytes.
    const auto write = [&](const QString& name, qint64 size, const QByteArray& bytes = {}) {
        const QString p = QDir(dir.path()).filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        if (size > bytes.size()) {
            EXPECT_TRUE(f.resize(size)); // sparse: no real 20 MB written
        }
        return p;
    };
    // High bytes, a NUL and CR LF check that binary data passes unaltered. The length 7 is given
    // explicitly because the embedded NUL would otherwise end the literal.
    const QByteArray bytes("\xff\xfe\x80x\x00\r\n", 7);
    const FileData ok = FileToBase64(write("ok.bin", 0, bytes));
    EXPECT_EQ(ok.state, FileData::Ok);
    EXPECT_EQ(ok.base64, bytes.toBase64());
    EXPECT_EQ(QByteArray::fromBase64(ok.base64), bytes);
    // The Base64 text must be a single line, with no line breaks inserted.
    EXPECT_FALSE(ok.base64.contains('\n'));

    EXPECT_EQ(FileToBase64(write("empty", 0)).state, FileData::Empty);
    EXPECT_EQ(FileToBase64(QDir(dir.path()).filePath("missing")).state, FileData::Missing);
    // A folder exists but cannot be read as a file, so it gives Unreadable rather than Missing.
    EXPECT_EQ(FileToBase64(dir.path()).state, FileData::Unreadable); // a folder
    const FileData big = FileToBase64(write("big", kMaxFileBytes + 1));
    EXPECT_EQ(big.state, FileData::TooLarge);
    EXPECT_TRUE(big.base64.isEmpty());
    // The limit is inclusive: exactly kMaxFileBytes is Ok and reports that size, while one byte
    // more is TooLarge and carries no data.
    const FileData limit = FileToBase64(write("limit", kMaxFileBytes));
    EXPECT_EQ(limit.state, FileData::Ok);
    EXPECT_EQ(limit.size, kMaxFileBytes);
}

TEST(UploadRequest, TheEndpointIsTheConfiguredBaseWithSendAsp) {
    struct Case {
        const char* base;
        const char* url; // "" when none
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"ftp://host/", ""},
        {"host/upload", ""},
        {"http://", ""},
        {"http://host", "http://host/send.asp"},
        {" http://host/ ", "http://host/send.asp"},
        {"http://host/api", "http://host/api/send.asp"},
        {"https://host:8443/a/b/", "https://host:8443/a/b/send.asp"},
        {"HTTPS://Host/", "https://host/send.asp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        const auto url = endpoint(QString::fromUtf8(c.base));
        // An empty result is compared as an empty string, matching the "" rows of the table.
        EXPECT_EQ(url ? url->toString() : QString(), QString::fromUtf8(c.url));
    }
}

TEST(UploadRequest, OnlyA2xxAnswerIsReadAsTheResult) {
    // The helper marks the answer as received; the refused and late answers below are never
    // received, and they carry an error text or a time-out instead.
    const auto answer = [](int status, QByteArray body) {
        HttpAnswer a;
        a.received = true;
        a.status = status;
        a.body = std::move(body);
        return a;
    };
    HttpAnswer refused;
    refused.error = "Connection refused";
    HttpAnswer late;
    late.timedOut = true;
    HttpAnswer moved = answer(302, "");
    moved.redirect = QUrl("http://elsewhere.example/send.asp");
    struct Case {
        const char* name;
        HttpAnswer a;
        int32_t code;
        const char* reasonHas; // part of the reason; "" when the answer counts
        const char* informed;  // the conversion's message, "" for none
    } cases[] = {
        {"number", answer(200, "42"), 42, "", ""},
        {"negative number of the service", answer(200, "-9"), -9, "", ""},
        {"number with line end", answer(201, "12\r\n"), 12, "", ""},
        {"empty body", answer(204, ""), 0, "", ""},
        {"not a number", answer(200, "abc"), 0, "", "Il numero abc non è un numero valido"},
        {"decimal is truncated", answer(200, "12,7"), 12, "",
         "Del numero 12,7 è stata presa la parte intera"},
        {"no connection", refused, NoAnswer, "Connection refused", ""},
        {"time-out", late, NoAnswer, "non ha risposto in tempo", ""},
        {"redirect", moved, NoAnswer, "http://elsewhere.example/send.asp", ""},
        {"server error with a number", answer(500, "42"), NoAnswer, "500", ""},
        {"not found", answer(404, ""), NoAnswer, "404", ""},
        {"informational", answer(199, "1"), NoAnswer, "199", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList said;
        const Outcome o = resultOf(c.a, Regional::italian(), [&](const QString& m) { said << m; });
        EXPECT_EQ(o.code, c.code);
        // An empty reasonHas means the answer counted, so the reason must then be empty.
        if (*c.reasonHas) {
            EXPECT_TRUE(o.reason.contains(QString::fromUtf8(c.reasonHas))) << o.reason.toStdString();
        } else {
            EXPECT_TRUE(o.reason.isEmpty()) << o.reason.toStdString();
        }
        EXPECT_EQ(said, *c.informed ? QStringList{QString::fromUtf8(c.informed)} : QStringList());
    }
}

TEST(UploadRequest, ShownAnswersAreTrimmedAndCut) {
    // Surrounding spaces and line ends are trimmed. A text longer than the limit is cut to it and
    // gets "...", while a text exactly at the limit (500) is kept whole. Markup is passed through
    // as plain text.
    EXPECT_EQ(answerText("  ok\r\n"), "ok");
    EXPECT_EQ(answerText(QByteArray(600, 'x'), 500), QString(500, 'x') + "...");
    EXPECT_EQ(answerText(QByteArray(500, 'x'), 500), QString(500, 'x'));
    EXPECT_EQ(answerText("<b>bold</b>"), "<b>bold</b>"); // as text, never as markup
}
