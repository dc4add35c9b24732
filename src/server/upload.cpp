/*
 * Runs the two upload paths to the web service. Each path checks its input, reads the file as
 * base64, finds the endpoint from ServerUrl, builds the form body and posts it through the
 * Services' poster. `pending_` is passed as the poster's context, so answers arriving after this
 * object is gone are never handled. SendToServer reports through its `done` callback;
 * SendDataClick reports to the operator through progress and dialogs.
 */
#include "server/upload.h"

#include <QFileInfo>

#include "common/conversions.h"
#include "shell/shell.h"

using upload::Outcome;

// On failure, `reason` says either that ServerUrl is blank or that it is not an http or https
// address. Which one is decided from the trimmed text.
std::optional<QUrl> Upload::endpoint(QString& reason) const {
    const QString& base = bench_.app.ServerUrl;
    const auto url = upload::endpoint(base);
    if (url) return url;
    reason = base.trimmed().isEmpty()
                 ? tr("Nessun indirizzo del servizio: ServerUrl nella sezione [Server] di Skytorq.ini")
                 : tr("L'indirizzo del servizio non è un indirizzo http o https: %1").arg(base.trimmed());
    return std::nullopt;
}

// Returns an empty string for an Ok file, so callers test the state, not the text.
QString Upload::fileProblem(const upload::FileData& file, const QString& path) const {
    switch (file.state) {
    case upload::FileData::Missing:
        return tr("File: %1 non trovato").arg(path);
    case upload::FileData::Empty:
        return tr("Il file %1 è vuoto: non c'è niente da inviare").arg(path);
    case upload::FileData::TooLarge:
        return tr("Il file %1 supera i 20 MB: non viene inviato").arg(path);
    case upload::FileData::Unreadable:
        return tr("Impossibile leggere il file %1: %2").arg(path, file.error);
    case upload::FileData::Ok:
        break;
    }
    return QString();
}

void Upload::SendToServer(const QString& folder, const QString& path, Done done) {
    // Any non-zero code ends the call at once. Only FileMissing also shows the progress message.
    // The codes without a case here, such as NoPath and NoFolder, reach `done` with an empty
    // reason.
    const int32_t check = upload::checkSendToServer(folder, path);
    if (check != 0) {
        QString reason;
        switch (check) {
        case upload::FileMissing:
            reason = tr("File: %1 non trovato").arg(path);
            shell_.ShowProgress(100, reason, QString(), 3);
            break;
        case upload::BadFileName:
            reason = tr("Il nome del file %1 contiene caratteri non ammessi").arg(QFileInfo(path).fileName());
            break;
        case upload::BadFolder:
            reason = tr("La cartella %1 non è ammessa").arg(folder);
            break;
        default:
            break;
        }
        done({check, reason});
        return;
    }
    const upload::FileData file = upload::FileToBase64(path);
    if (file.state != upload::FileData::Ok) {
        // Every file state other than Ok maps to the single code NoData; the reason tells the
        // states apart.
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
    // `done` is moved into the answer handler, so it is called exactly once, after the post, or
    // not at all if `pending_` is destroyed first.
    s_.http->post(*url, body, &pending_, [this, done = std::move(done)](const HttpAnswer& a) {
        // The message callback lets resultOf tell the operator when the service's answer is not
        // read as a number.
        done(upload::resultOf(a, s_.clock->regional(), [this](const QString& m) { s_.dialogs->message(m); }));
    });
}

void Upload::SendDataClick() {
    const figures::Form& f = bench_.form;
    // With no customer name there is no folder to send into, so nothing is asked of the operator.
    if (f.tnomcliente.isEmpty()) {
        shell_.ShowProgress(100, tr("Inserire il nominativo del cliente"), QString(), 3);
        return;
    }
    // The service's folder of this customer; the job's own customer code stays as it is.
    const QString folder =
        DateToStrF(f.tnomcliente + QStringLiteral("MMMMMMMM"), s_.clock->now()).customerCode;
    // Refused before a file is chosen, so the operator is not asked for a file that cannot be
    // sent.
    if (!upload::safeFolder(folder)) {
        s_.dialogs->message(tr("Il nome del cliente non può diventare una cartella del servizio (%1): "
                               "non deve contenere \"/\", \"\\\" o \"..\" né iniziare con \".\"")
                                .arg(folder),
                            Dialogs::Icon::Warning);
        return;
    }
    const auto chosen = s_.dialogs->openFile(tr("Invio file al server"), bench_.app.CURRENTDIR, QString());
    // A cancelled dialog ends the click silently.
    if (!chosen) return;
    const QString path = *chosen;
    const QString name = QFileInfo(path).fileName();
    // The file is read before the address is checked, so a file problem is reported even when
    // ServerUrl is also wrong.
    const upload::FileData file = upload::FileToBase64(path);
    if (file.state != upload::FileData::Ok) {
        s_.dialogs->message(fileProblem(file, path), Dialogs::Icon::Warning);
        return;
    }
    QString reason;
    const auto url = endpoint(reason);
    if (!url) {
        s_.dialogs->message(tr("Invio di %1 non riuscito: %2").arg(name, reason), Dialogs::Icon::Warning);
        return;
    }
    const QByteArray body = upload::requestBody(f.User, f.passw, name, folder, file.base64);
    // The same Italian as the menu item, in English a progress ("Sending").
    shell_.ShowProgress(50, tr("Invio file al server", "progress"), name, 0);
    s_.http->post(*url, body, &pending_, [this, name](const HttpAnswer& a) {
        shell_.ShowProgress(100, tr("Invio file al server", "progress"), name, 0);
        // The answer is shown, not read as a number: nothing to report about its form.
        const Outcome o = upload::resultOf(a, s_.clock->regional(), [](const QString&) {});
        if (!o.reason.isEmpty()) {
            s_.dialogs->message(tr("Invio di %1 non riuscito: %2").arg(name, o.reason),
                                Dialogs::Icon::Warning);
            return;
        }
        // The answer is trimmed and may be cut short with "..." before it is shown.
        const QString answer = upload::answerText(a.body);
        s_.dialogs->message(tr("%1 inviato. Risposta del servizio:\n\n%2")
                                .arg(name, answer.isEmpty() ? tr("(nessun testo)") : answer),
                            Dialogs::Icon::Information);
    });
}
