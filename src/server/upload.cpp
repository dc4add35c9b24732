#include "server/upload.h"

#include <QFileInfo>

#include "common/conversions.h"
#include "shell/shell.h"

using upload::Outcome;

QString Upload::tr2(const char* italian, const char* english) const {
    return shell_.tr2(QString::fromUtf8(italian), QString::fromUtf8(english));
}

std::optional<QUrl> Upload::endpoint(QString& reason) const {
    const QString& base = bench_.app.ServerUrl;
    const auto url = upload::endpoint(base);
    if (url) return url;
    reason = base.trimmed().isEmpty()
                 ? tr2("Nessun indirizzo del servizio: ServerUrl nella sezione [Server] di Skytorq.ini",
                       "No service address: ServerUrl in section [Server] of Skytorq.ini")
                 : tr2("L'indirizzo del servizio non è un indirizzo http o https: ",
                       "The service address is not an http or https address: ") +
                       base.trimmed();
    return std::nullopt;
}

QString Upload::fileProblem(const upload::FileData& file, const QString& path) const {
    switch (file.state) {
    case upload::FileData::Missing:
        return tr2("File: %1 non trovato", "File: %1 not found").arg(path);
    case upload::FileData::Empty:
        return tr2("Il file %1 è vuoto: non c'è niente da inviare",
                   "The file %1 is empty: there is nothing to send")
            .arg(path);
    case upload::FileData::TooLarge:
        return tr2("Il file %1 supera i 20 MB: non viene inviato",
                   "The file %1 is larger than 20 MB: it is not sent")
            .arg(path);
    case upload::FileData::Unreadable:
        return tr2("Impossibile leggere il file %1: ", "Cannot read the file %1: ").arg(path) + file.error;
    case upload::FileData::Ok:
        break;
    }
    return QString();
}

void Upload::SendToServer(const QString& folder, const QString& path, Done done) {
    const int32_t check = upload::checkSendToServer(folder, path);
    if (check != 0) {
        QString reason;
        switch (check) {
        case upload::FileMissing:
            reason = tr2("File: %1 non trovato", "File: %1 not found").arg(path);
            shell_.ShowProgress(100, reason, QString(), 3);
            break;
        case upload::BadFileName:
            reason = tr2("Il nome del file %1 contiene caratteri non ammessi",
                         "The file name %1 holds characters that are not allowed")
                         .arg(QFileInfo(path).fileName());
            break;
        case upload::BadFolder:
            reason = tr2("La cartella %1 non è ammessa", "The folder %1 is not allowed").arg(folder);
            break;
        default:
            break;
        }
        done({check, reason});
        return;
    }
    const upload::FileData file = upload::FileToBase64(path);
    if (file.state != upload::FileData::Ok) {
        done({upload::NoData, fileProblem(file, path)});
        return;
    }
    QString reason;
    const auto url = endpoint(reason);
    if (!url) {
        done({upload::NoAnswer, reason});
        return;
    }
    const QByteArray body = upload::requestBody(bench_.form.User, bench_.form.passw,
                                                QFileInfo(path).fileName(), folder, file.base64);
    s_.http->post(*url, body, &pending_, [this, done = std::move(done)](const HttpAnswer& a) {
        done(upload::resultOf(
            a, s_.clock->regional(), [this](const QString& m) { s_.dialogs->message(m); },
            bench_.app.TIPOLINGUA == 1));
    });
}

void Upload::SendDataClick() {
    const figures::Form& f = bench_.form;
    if (f.tnomcliente.isEmpty()) {
        shell_.ShowProgress(100,
                            tr2("Inserire il nominativo del cliente", "Before save insert the customer name"),
                            QString(), 3);
        return;
    }
    // The service's folder of this customer; the job's own customer code stays as it is.
    const QString folder =
        DateToStrF(f.tnomcliente + QStringLiteral("MMMMMMMM"), s_.clock->now()).customerCode;
    if (!upload::safeFolder(folder)) {
        s_.dialogs->message(tr2("Il nome del cliente non può diventare una cartella del servizio (%1): "
                                "non deve contenere \"/\", \"\\\" o \"..\" né iniziare con \".\"",
                                "The customer name cannot become a folder of the service (%1): it must "
                                "not contain \"/\", \"\\\" or \"..\" nor start with \".\"")
                                .arg(folder),
                            Dialogs::Icon::Warning);
        return;
    }
    const auto chosen = s_.dialogs->openFile(tr2("Invio file al server", "Send file to server"),
                                             bench_.app.CURRENTDIR, QString());
    if (!chosen) return;
    const QString path = *chosen;
    const QString name = QFileInfo(path).fileName();
    const upload::FileData file = upload::FileToBase64(path);
    if (file.state != upload::FileData::Ok) {
        s_.dialogs->message(fileProblem(file, path), Dialogs::Icon::Warning);
        return;
    }
    QString reason;
    const auto url = endpoint(reason);
    if (!url) {
        s_.dialogs->message(tr2("Invio di %1 non riuscito: ", "Sending %1 failed: ").arg(name) + reason,
                            Dialogs::Icon::Warning);
        return;
    }
    const QByteArray body = upload::requestBody(f.User, f.passw, name, folder, file.base64);
    shell_.ShowProgress(50, tr2("Invio file al server", "Sending file to server"), name, 0);
    s_.http->post(*url, body, &pending_, [this, name](const HttpAnswer& a) {
        shell_.ShowProgress(100, tr2("Invio file al server", "Sending file to server"), name, 0);
        // The answer is shown, not read as a number: nothing to report about its form.
        const Outcome o = upload::resultOf(
            a, s_.clock->regional(), [](const QString&) {}, bench_.app.TIPOLINGUA == 1);
        if (!o.reason.isEmpty()) {
            s_.dialogs->message(tr2("Invio di %1 non riuscito: ", "Sending %1 failed: ").arg(name) + o.reason,
                                Dialogs::Icon::Warning);
            return;
        }
        const QString answer = upload::answerText(a.body);
        s_.dialogs->message(
            tr2("%1 inviato. Risposta del servizio:\n\n", "%1 sent. The service answered:\n\n").arg(name) +
                (answer.isEmpty() ? tr2("(nessun testo)", "(no text)") : answer),
            Dialogs::Icon::Information);
    });
}
