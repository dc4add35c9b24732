#pragma once
// The web service's two paths: SendToServer (a file into a named folder of the service; the log
// book at every exit) and "Invio file al server" (SendDataClick: the operator picks a file, it is
// posted, the answer is shown). Both post asynchronously: the window stays live meanwhile.

#include <functional>
#include <QCoreApplication>
#include <QObject>
#include <QString>

#include "bench/bench.h"
#include "common/services_set.h"
#include "server/upload_request.h"

class Shell;

class Upload {
    Q_DECLARE_TR_FUNCTIONS(Skytorq)

public:
    Upload(Bench& bench, Shell& shell, const Services& services)
        : bench_(bench), shell_(shell), s_(services) {}

    using Done = std::function<void(const upload::Outcome&)>;
    // Posts the file at `path` into `folder`; `done` gets the result code (upload::Code, or the
    // service's number) and, for a failure, the reason. Checks that fail answer at once.
    void SendToServer(const QString& folder, const QString& path, Done done);
    void SendDataClick();

private:
    // Why a file is not sent, for the operator.
    QString fileProblem(const upload::FileData& file, const QString& path) const;
    // The service's address, or the reason there is none.
    std::optional<QUrl> endpoint(QString& reason) const;

    Bench& bench_;
    Shell& shell_;
    Services s_;
    QObject pending_; // answers that arrive after the handler is gone are dropped
};
