// The web service's upload in the window, against a real HTTP server on 127.0.0.1.

#include <optional>
#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTest>

#include "common/text_file.h"
#include "support/local_http_server.h"
#include "support/window_fixture.h"

using upload::Outcome;

namespace {
// The password holds '&', '=' and a space, so it only reaches the server intact if escaped.
// expectPasswordNowhere also searches the visible texts for it.
const char kPassword[] = "s3gr&ta=x y";
}

// WindowTest plus a local HTTP server that starts listening in SetUp, before any test calls
// started().
class UploadWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(server.listen());
    }
    TFSkytorq& started() {
        // Each test starts through here, so every post goes to the local server with the same user
        // and password unless a case overrides them.
        TFSkytorq& w = start();
        w.bench.app.ServerUrl = server.url();
        w.bench.form.User = QStringLiteral("banco1");
        w.bench.form.passw = QString::fromUtf8(kPassword);
        return w;
    }
    QString file(const QString& name, const QByteArray& bytes) {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The write is checked to have stored every byte, so a short file cannot pass as the
        // intended content.
        EXPECT_EQ(f.write(bytes), bytes.size());
        return path(name);
    }
    // SendToServer, waited for through the event loop.
    Outcome send(TFSkytorq& w, const QString& folder, const QString& filePath) {
        std::optional<Outcome> got;
        w.upload.SendToServer(folder, filePath, [&](const Outcome& o) { got = o; });
        // Waiting through qWaitFor runs the event loop, so the network reply can arrive. If the
        // callback never fires, the 1234 outcome makes the code checks fail instead of reading an
        // empty optional.
        EXPECT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 20000));
        return got.value_or(Outcome{1234, QStringLiteral("no result")});
    }
    // "Invio file al server" with the file picked, until its answer is shown.
    void sendData(TFSkytorq& w, const std::optional<QString>& picked) {
        // One scripted answer for the file dialog; nullopt stands for a cancelled dialog.
        ts.dialogs.fileAnswers = {picked};
        // The message count is noted so the wait below ends only when a new box has appeared.
        const qsizetype before = ts.dialogs.messages.size();
        const size_t requests = server.requests.size();
        w.ui.MenuItem30->trigger();
        // A cancelled pick shows no box, so there is nothing to wait for.
        if (picked) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return ts.dialogs.messages.size() > before; }, 20000));
        }
        // Whatever was posted has been answered by now.
        EXPECT_LE(server.requests.size(), requests + 1);
    }
    // Looks in every message box, the log book memo and the captions of the wait panel and Panel6.
    void expectPasswordNowhere(TFSkytorq& w) {
        const QString secret = QString::fromUtf8(kPassword);
        for (const QString& m : ts.dialogs.messages)
            EXPECT_FALSE(m.contains(secret)) << m.toStdString();
        EXPECT_FALSE(w.ui.MemoLogbook->toPlainText().contains(secret));
        EXPECT_FALSE(w.ui.PannelloAttesa->caption().contains(secret));
        EXPECT_FALSE(w.ui.Panel6->caption().contains(secret));
    }

    LocalHttpServer server;
};

// Each case changes the credentials and the file, then checks the one request: a POST to
// /send.asp, form-encoded, with the body compared byte for byte. Decoding the dati field back
// through formFields must give the content's Base64, which shows the escaping round trips. The
// answer "7" becomes code 7.
TEST_F(UploadWindow, SendToServerPostsEveryFieldEncodedInItsPlace) {
    TFSkytorq& w = started();
    server.body = "7";
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        const char* fileName;
        QByteArray content;
        const char* folder;
        const char* body;
    } cases[] = {
        {"plain", "banco1", "pw", "Skytorq.log", "hi", "log",
         "usern=banco1&passw=pw&nome=Skytorq.log&nomecli=log&dati=aGk%3D"},
        {"separators and spaces in the credentials", "op erator", "a=b&c d", "Skytorq.log", "hi", "log",
         "usern=op+erator&passw=a%3Db%26c+d&nome=Skytorq.log&nomecli=log&dati=aGk%3D"},
        {"bytes above 127 and line ends", "è", "%41", "dati-1.txt", QByteArray("\xc3\xa8\r\n\xe0 >?", 8),
         "Cliente_1", "usern=%C3%A8&passw=%2541&nome=dati-1.txt&nomecli=Cliente_1&dati=w6gNCuAgPj8%3D"},
        {"Base64 plus and slash", "u", "p", "x~y.bin", QByteArray("\xfb\xff\xbf", 3), "log",
         "usern=u&passw=p&nome=x%7Ey.bin&nomecli=log&dati=%2B%2F%2B%2F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.bench.form.User = QString::fromUtf8(c.user);
        w.bench.form.passw = QString::fromUtf8(c.password);
        // Cleared per case, so exactly one request belongs to each case.
        server.requests.clear();
        const Outcome o =
            send(w, QString::fromUtf8(c.folder), file(QString::fromUtf8(c.fileName), c.content));
        EXPECT_EQ(o.code, 7);
        ASSERT_EQ(server.requests.size(), 1u);
        const ReceivedRequest& r = server.requests.front();
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/send.asp");
        EXPECT_EQ(r.headers.at("content-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(formFields(r.body).at("dati"), c.content.toBase64());
    }
}

// The customer name becomes the folder, padded with 'M' or cut to nine characters. A 5-character
// name gets four Ms, a 14-character name keeps its first 9, and a 6-character name with 'ü' gets
// three Ms, with the 'ü' escaped as UTF-8. The success message names the file and shows the
// service's answer.
TEST_F(UploadWindow, SendDataClickPostsThePickedFileIntoTheCustomersFolder) {
    TFSkytorq& w = started();
    server.body = "1";
    struct Case {
        const char* name;
        const char* customer;
        const char* password;
        const char* fileName; // no name checks on this path
        QByteArray content;
        const char* body;
    } cases[] = {
        {"short customer name filled with M", "Rossi", "p&w=1 2", "log.txt", "hi",
         "usern=banco1&passw=p%26w%3D1+2&nome=log.txt&nomecli=RossiMMMM&dati=aGk%3D"},
        {"spaces, ampersand, equals", "Dell'Acqua & C", "x&usern=evil", "a b&c=d.bin",
         QByteArray("\xff\xfe\x80x", 4),
         "usern=banco1&passw=x%26usern%3Devil&nome=a+b%26c%3Dd.bin&nomecli=Dell%27Acqu&dati=%2F%2F6AeA%3D%"
         "3D"},
        {"accented customer", "Müller", "pw", "foto.jpg", "hi",
         "usern=banco1&passw=pw&nome=foto.jpg&nomecli=M%C3%BCllerMMM&dati=aGk%3D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.bench.form.tnomcliente = QString::fromUtf8(c.customer);
        w.bench.form.passw = QString::fromUtf8(c.password);
        // Set before the click to show that building the folder does not write into Progressivo.
        w.bench.form.Progressivo = QStringLiteral("JOB-17");
        server.requests.clear();
        sendData(w, file(QString::fromUtf8(c.fileName), c.content));
        ASSERT_EQ(server.requests.size(), 1u);
        EXPECT_EQ(server.requests.front().body, c.body);
        // The folder is built for the post; the job's customer code is left alone.
        EXPECT_EQ(w.bench.form.Progressivo, "JOB-17");
        EXPECT_EQ(ts.dialogs.messages.last(),
                  QString::fromUtf8(c.fileName) + QStringLiteral(" inviato. Risposta del servizio:\n\n1"));
    }
}

// The codes run from -1 (missing file) and -2 (no answer, a 500 included) through -3 (empty or
// over kMaxFileBytes) and -4 (bad file name) to -5 (no path), -6 (no folder) and -7 (bad folder).
// Only answers that pass every check are posted, and a number from the service comes back as it
// is.
TEST_F(UploadWindow, EveryResultCode) {
    TFSkytorq& w = started();
    const QString log = file("Skytorq.log", "riga\r\n");
    const QString empty = file("vuoto.txt", "");
    const QString spaced = file("a b.txt", "x");
    const QString big = path("grande.bin");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(upload::kMaxFileBytes + 1)); // sparse
    }
    struct Case {
        const char* name;
        QString folder, path;
        int status;
        QByteArray answer;
        int32_t code;
        bool posted;
        const char* message; // a message box, "" for none
    } cases[] = {
        {"missing file", "log", path("manca.log"), 200, "1", -1, false, ""},
        {"server error", "log", log, 500, "1", -2, true, ""},
        {"empty file", "log", empty, 200, "1", -3, false, ""},
        {"file above 20 MB", "log", big, 200, "1", -3, false, ""},
        {"space in the file name", "log", spaced, 200, "1", -4, false, ""},
        {"no path", "log", "", 200, "1", -5, false, ""},
        {"no folder", "", log, 200, "1", -6, false, ""},
        {"folder with a brace", "a{", log, 200, "1", -7, false, ""},
        {"folder leading outside", "../../x", log, 200, "1", -7, false, ""},
        {"a number", "log", log, 200, "42", 42, true, ""},
        {"not a number", "log", log, 200, "abc", 0, true, "Il numero abc non è un numero valido"},
        {"empty answer", "log", log, 200, "", 0, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.requests.clear();
        // The server's status and body are set per case; cases stopped before posting never read
        // them.
        server.status = c.status;
        server.body = c.answer;
        ts.dialogs.messages.clear();
        const Outcome o = send(w, c.folder, c.path);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(server.requests.size(), c.posted ? 1u : 0u);
        EXPECT_EQ(ts.dialogs.messages,
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // An empty path or folder may come back without a reason; every other negative code must
        // carry one.
        if (c.code < 0 && c.code != -5 && c.code != -6) {
            EXPECT_FALSE(o.reason.isEmpty());
        }
    }
    // Only the missing file has a message of its own, on the wait panel.
    QStringList shown;
    // Records each wait as "caption|ms", so both the wait panel's text and its 3000 ms duration
    // are checked.
    ts.delay.onWait = [&](int ms) {
        shown << QStringLiteral("%1|%2").arg(w.ui.PannelloAttesa->caption()).arg(ms);
    };
    send(w, "log", path("manca.log"));
    EXPECT_EQ(shown, QStringList{"File: " + path("manca.log") + " non trovato|3000"});
    // Runs after every case above, so no message from any of them may contain the password.
    expectPasswordNowhere(w);
}

TEST_F(UploadWindow, WithoutAnAddressNothingIsSentAndTheAnswerComesAtOnce) {
    TFSkytorq& w = started();
    const QString log = file("Skytorq.log", "riga");
    // Neither an empty address nor an ftp one gives an endpoint. The callback therefore runs
    // inside SendToServer, with -2 and a reason.
    for (const QString& address : {QString(), QStringLiteral("ftp://127.0.0.1/")}) {
        SCOPED_TRACE(address.toStdString());
        w.bench.app.ServerUrl = address;
        std::optional<Outcome> got;
        w.upload.SendToServer("log", log, [&](const Outcome& o) { got = o; });
        ASSERT_TRUE(got.has_value()); // no event loop needed: nothing was posted
        EXPECT_EQ(got->code, -2);
        EXPECT_FALSE(got->reason.isEmpty());
    }
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(UploadWindow, NoServerListeningGivesNoAnswer) {
    TFSkytorq& w = started();
    QTcpServer closed;
    // Listening and then closing leaves a local port with nothing behind it, so the connection is
    // refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    w.bench.app.ServerUrl = QStringLiteral("http://127.0.0.1:%1/").arg(port);
    const Outcome o = send(w, "log", file("Skytorq.log", "riga"));
    EXPECT_EQ(o.code, -2);
    EXPECT_TRUE(o.reason.contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << o.reason.toStdString();
}

TEST_F(UploadWindow, AServerThatNeverAnswersGivesNoAnswerAfterTheTimeOut) {
    TFSkytorq& w = started();
    // The silent server accepts the request but never answers. The 200 ms time-out keeps the wait
    // short while the request is still counted.
    server.silent = true;
    ts.http.setTimeoutMs(200);
    const Outcome o = send(w, "log", file("Skytorq.log", "riga"));
    EXPECT_EQ(o.code, -2);
    EXPECT_EQ(o.reason, QStringLiteral("Il servizio non ha risposto in tempo"));
    EXPECT_EQ(server.requests.size(), 1u); // it was sent, and waited for
}

TEST_F(UploadWindow, ARedirectIsNotFollowed) {
    TFSkytorq& w = started();
    LocalHttpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen());
    elsewhere.body = "1";
    // Every redirect status gives -2, with the Location target in the reason, and the server at
    // that target never sees a request.
    for (const int status : {301, 302, 307, 308}) {
        SCOPED_TRACE(status);
        server.requests.clear();
        server.status = status;
        server.headers = {{"Location", (elsewhere.url() + "send.asp").toUtf8()}};
        const Outcome o = send(w, "log", file("Skytorq.log", "riga"));
        EXPECT_EQ(o.code, -2);
        EXPECT_TRUE(o.reason.contains(elsewhere.url() + "send.asp")) << o.reason.toStdString();
        EXPECT_EQ(server.requests.size(), 1u);
    }
    EXPECT_TRUE(elsewhere.requests.empty()); // the credentials never reached the other host
}

TEST_F(UploadWindow, HttpsChecksTheCertificate) {
    // Two servers with the same self-signed certificate (each address keeps its own connection).
    LocalHttpServer untrusted, trusted;
    // Both servers listen with TLS using the same key pair and answer "42", so only the trust
    // setting differs between the two sends.
    for (LocalHttpServer* tls : {&untrusted, &trusted}) {
        ASSERT_TRUE(tls->listenTls(SKYTORQ_SERVER_FIXTURES "/self_signed.crt",
                                   SKYTORQ_SERVER_FIXTURES "/self_signed.key"));
        tls->body = "42";
    }
    TFSkytorq& w = started();
    const QString log = file("Skytorq.log", "riga");

    w.bench.app.ServerUrl = untrusted.url();
    const Outcome refused = send(w, "log", log);
    EXPECT_EQ(refused.code, -2);
    // The self-signed certificate is refused by default, and the reason mentions SSL.
    EXPECT_TRUE(refused.reason.contains(QStringLiteral("SSL"))) << refused.reason.toStdString();
    EXPECT_TRUE(untrusted.requests.empty()); // nothing of the body went out

    // With that certificate trusted the post goes through TLS and is answered: the refusal above
    // was the certificate check, nothing else.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    ASSERT_TRUE(trusting.addCaCertificates(SKYTORQ_SERVER_FIXTURES "/self_signed.crt"));
    QSslConfiguration::setDefaultConfiguration(trusting);
    w.bench.app.ServerUrl = trusted.url();
    const Outcome answered = send(w, "log", log);
    // The default is restored right after the send and before any assertion, so a failing check
    // cannot leave the trust in place for later tests.
    QSslConfiguration::setDefaultConfiguration(before);
    EXPECT_EQ(answered.code, 42) << answered.reason.toStdString();
    ASSERT_EQ(trusted.requests.size(), 1u);
    // The nome field read from the TLS request shows the whole form arrived.
    EXPECT_EQ(formFields(trusted.requests.front().body).at("nome"), "Skytorq.log");
}

TEST_F(UploadWindow, SendDataClickStopsWithAClearMessageOnBadInput) {
    TFSkytorq& w = started();
    const QString ok = file("ok.txt", "x");
    QStringList shown;
    // Records each wait as "caption|ms" to check what the wait panel says and for how long.
    ts.delay.onWait = [&](int ms) {
        shown << QStringLiteral("%1|%2").arg(w.ui.PannelloAttesa->caption()).arg(ms);
    };

    // No customer: said on the wait panel, no file asked for.
    w.bench.form.tnomcliente.clear();
    // No dialog answer is given because none should be asked for.
    sendData(w, std::nullopt);
    EXPECT_EQ(shown, QStringList{"Inserire il nominativo del cliente|3000"});
    EXPECT_TRUE(ts.dialogs.fileDialogs.isEmpty());

    struct Case {
        const char* name;
        const char* customer;
        std::optional<QString> picked;
        const char* messageHas; // "" for no message at all
    } cases[] = {
        {"customer name leading outside", "../../x", ok, "../../xMM"},
        {"customer name with a slash", "a/b", ok, "a/bMMMMMM"},
        {"cancelled", "Rossi", std::nullopt, ""},
        {"empty file", "Rossi", file("vuoto.txt", ""), "vuoto.txt è vuoto"},
        {"missing file", "Rossi", path("manca.txt"), "manca.txt non trovato"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.bench.form.tnomcliente = QString::fromUtf8(c.customer);
        w.bench.form.Progressivo = QStringLiteral("JOB-17");
        ts.dialogs.messages.clear();
        ts.dialogs.fileAnswers = {c.picked};
        w.ui.MenuItem30->trigger();
        if (*c.messageHas) {
            ASSERT_EQ(ts.dialogs.messages.size(), 1);
            EXPECT_TRUE(ts.dialogs.messages.front().contains(QString::fromUtf8(c.messageHas)))
                << ts.dialogs.messages.front().toStdString();
        } else {
            EXPECT_TRUE(ts.dialogs.messages.isEmpty());
        }
        EXPECT_EQ(w.bench.form.Progressivo, "JOB-17");
    }
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(UploadWindow, SendDataClickShowsFailuresAsClearlyAsAnswers) {
    TFSkytorq& w = started();
    w.bench.form.tnomcliente = QStringLiteral("Rossi");
    const QString ok = file("ok.txt", "x");
    struct Case {
        const char* name;
        int status;
        QByteArray answer;
        QString shown;
    } cases[] = {
        {"answer", 200, "  Ricevuto\r\n", "ok.txt inviato. Risposta del servizio:\n\nRicevuto"},
        {"empty answer", 200, "", "ok.txt inviato. Risposta del servizio:\n\n(nessun testo)"},
        {"long markup answer", 200, "<html>" + QByteArray(1000, 'x'),
         "ok.txt inviato. Risposta del servizio:\n\n<html>" + QString(494, 'x') + "..."},
        {"server error", 500, "<h1>Internal error</h1>",
         "Invio di ok.txt non riuscito: Il servizio ha risposto con lo stato HTTP 500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.status = c.status;
        server.body = c.answer;
        sendData(w, ok);
        ASSERT_FALSE(ts.dialogs.messages.isEmpty());
        EXPECT_EQ(ts.dialogs.messages.last(), c.shown);
    }
    // Without a connection the operator hears of it too.
    server.silent = true;
    // The silent server with a 200 ms time-out gives a failure without a connection error, and it
    // must be shown the same way.
    ts.http.setTimeoutMs(200);
    sendData(w, ok);
    EXPECT_EQ(ts.dialogs.messages.last(),
              QStringLiteral("Invio di ok.txt non riuscito: Il servizio non ha risposto in tempo"));
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w)); // the sending notice is gone
    expectPasswordNowhere(w);
}

TEST_F(UploadWindow, TheExitSendsTheLogBookByteForByte) {
    TFSkytorq& w = started();
    server.body = "0";
    // The accented characters check that the log book reaches the server byte for byte.
    w.shell.AddLogBook(QStringLiteral("Pesata: 1250 g, però più leggera"));
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    w.ui.MenuItem16->trigger();
    // Exit ends by recording a code, which comes only after the post has been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ts.processExit.codes.empty(); }, 20000));
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    ASSERT_EQ(server.requests.size(), 1u);
    const auto fields = formFields(server.requests.front().body);
    QFile log(path("Skytorq.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    // The closing line is already in the file that was posted, so the log is written before it is
    // sent.
    EXPECT_TRUE(bytes.contains("Termine programma"));
    EXPECT_EQ(QByteArray::fromBase64(fields.at("dati")), bytes);
    EXPECT_EQ(fields.at("nome"), "Skytorq.log");
    EXPECT_EQ(fields.at("nomecli"), "log");
    EXPECT_EQ(fields.at("usern"), "banco1");
    // The password goes in the post but must not be written to the log file.
    EXPECT_EQ(fields.at("passw"), kPassword);
    EXPECT_FALSE(bytes.contains(kPassword));
    // The four waits come in this order: saving configuration, saving the log, connecting, and the
    // closing greeting.
    EXPECT_EQ(shown, (QStringList{"Salvataggio file di configurazione", "Salvataggio file di log",
                                  "Connessione al server", "Grazie di aver lavorato con me"}));
    expectPasswordNowhere(w);
}

TEST_F(UploadWindow, TheExitWaitsAtMostTheTimeOutThenQuits) {
    TFSkytorq& w = started();
    server.silent = true;
    ts.http.setTimeoutMs(200);
    QStringList shown;
    // Each wait records the wait panel, Panel6 and the duration, so the failure text and its
    // reason are seen together.
    ts.delay.onWait = [&](int ms) {
        shown
            << QStringLiteral("%1|%2|%3").arg(w.ui.PannelloAttesa->caption(), w.ui.Panel6->caption()).arg(ms);
    };
    w.ui.MenuItem16->trigger();
    // While the log book travels the window says so, and has not quit.
    EXPECT_EQ(w.ui.PannelloAttesa->caption(), QStringLiteral("Invio del file di log al server"));
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    EXPECT_TRUE(ts.processExit.codes.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ts.processExit.codes.empty(); }, 20000));
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_EQ(server.requests.size(), 1u);
    // Of the five waits, the fourth reports -2 with the time-out reason for 3000 ms, and the last
    // is the greeting; the exit code is still 0.
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[3], "Problemi di connessione al server -2|Il servizio non ha risposto in tempo|3000");
    EXPECT_TRUE(shown[4].startsWith("Grazie di aver lavorato con me|"));
}
