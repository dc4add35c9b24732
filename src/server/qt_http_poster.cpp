/*
 * Sends a form-encoded POST and arms a single-shot deadline that aborts the reply when it expires.
 * When the reply finishes, it is turned into an HttpAnswer that holds either the status, body and
 * redirect target, or a reason for the failure. A shared flag lets the finished handler tell an
 * abort caused by the deadline apart from any other error. `done` runs once per finished reply,
 * unless a non-null context was destroyed first.
 */
#include "server/qt_http_poster.h"

#include <memory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace {

// The network layer's reason, without credentials that an address may carry.
QString reasonOf(const QNetworkReply& reply, const QUrl& url) {
    // errorString may contain the address either decoded or percent-encoded, so both forms are
    // replaced with the address stripped of its user info.
    QString reason = reply.errorString();
    if (!url.userInfo().isEmpty()) {
        const QString bare = url.toString(QUrl::RemoveUserInfo);
        reason.replace(url.toString(), bare);
        reason.replace(QString::fromUtf8(url.toEncoded()), bare);
    }
    return reason;
}

// Errors that still carry a complete HTTP answer (4xx and 5xx statuses); the others mean the
// exchange broke off.
bool statusError(QNetworkReply::NetworkError e) {
    // Relies on the statuses being contiguous ranges in QNetworkReply::NetworkError: the 4xx
    // errors run from ContentAccessDenied to UnknownContentError, and the 5xx errors from
    // InternalServerError to UnknownServerError.
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
           (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}

} // namespace

void QtHttpPoster::post(const QUrl& url, const QByteArray& formBody, QObject* context,
                        std::function<void(const HttpAnswer&)> done) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    // With the manual policy, a 3xx answer finishes the reply itself and its target is reported
    // rather than followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = manager_.post(request, formBody);

    // One deadline over connection, sending and answer: a server that trickles bytes cannot hold
    // the caller longer than a silent one.
    auto timedOut = std::make_shared<bool>(false);
    // The timer is a child of the reply, so it is deleted with it; the finished handler stops it
    // first.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);

    // A null context means the answer is always delivered. Otherwise the QPointer becomes null
    // once the context is destroyed, and the answer is dropped.
    const bool watched = context != nullptr;
    QPointer<QObject> alive(context);
    QObject::connect(
        reply, &QNetworkReply::finished, reply,
        [reply, deadline, url, watched, alive, timedOut, done = std::move(done)] {
            reply->deleteLater();
            deadline->stop();
            HttpAnswer a;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            const QNetworkReply::NetworkError e = reply->error();
            a.timedOut = *timedOut;
            // An answer counts as received only if it carries an HTTP status and either succeeded
            // or failed with an HTTP error status. A timeout never counts, even if some headers
            // had already arrived.
            a.received = !a.timedOut && status.isValid() && (e == QNetworkReply::NoError || statusError(e));
            if (a.received) {
                a.status = status.toInt();
                a.body = reply->readAll();
                a.redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
                // A relative Location such as "/x" is resolved against the request address.
                if (!a.redirect.isEmpty()) a.redirect = url.resolved(a.redirect);
            } else {
                a.error = reasonOf(*reply, url);
            }
            if (!watched || alive) done(a);
        });
}
