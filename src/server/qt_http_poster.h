#pragma once
// The web service's poster on QNetworkAccessManager: asynchronous, a time-out over the whole
// request, certificates checked, redirects never followed (a 3xx comes back as it is, so the
// credentials in the body never reach another host and the POST never turns into a GET).

#include <QNetworkAccessManager>

#include "common/services.h"
#include "server/upload_request.h"

class QtHttpPoster : public HttpPoster {
public:
    explicit QtHttpPoster(int timeoutMs = upload::kDefaultTimeoutMs) : timeoutMs_(timeoutMs) {}
    void post(const QUrl& url, const QByteArray& formBody, QObject* context,
              std::function<void(const HttpAnswer&)> done) override;
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }

private:
    QNetworkAccessManager manager_; // its replies, and so the pending answers, die with it
    int timeoutMs_;
};
