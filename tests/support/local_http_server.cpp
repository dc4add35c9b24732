/*
 * Runs a loopback HTTP server: listen() or listenTls() creates the server and routes new
 * connections to accept(), and read() splits each socket's bytes into requests and stores them in
 * requests. The tls_ flag set by listenTls() decides the scheme that url() reports. pending_ holds
 * a socket's unparsed bytes until that socket disconnects. The status, reason, headers and body
 * fields are read when an answer is written, so a test can change them between requests.
 */
#include "support/local_http_server.h"

#include <QFile>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

// Fields are split on '&'. A pair without '=' gets an empty value, and a repeated name keeps its
// last value. '+' becomes a space before percent-decoding, so an encoded %2B stays a plus.
std::map<QString, QByteArray> formFields(const QByteArray& body) {
    std::map<QString, QByteArray> fields;
    for (const QByteArray& pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        QByteArray name = pair.left(eq), value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        name.replace('+', ' ');
        value.replace('+', ' ');
        fields[QString::fromUtf8(QByteArray::fromPercentEncoding(name))] =
            QByteArray::fromPercentEncoding(value);
    }
    return fields;
}

LocalHttpServer::LocalHttpServer() = default;
LocalHttpServer::~LocalHttpServer() {
    // The open connections go with the server; what they would report about it comes too late.
    if (!server_) return;
    // The sockets are children of the server, so resetting it deletes them. Cutting their
    // connections to this first keeps their disconnected handlers from touching pending_ during
    // destruction.
    for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>())
        socket->disconnect(this);
    server_.reset();
}

bool LocalHttpServer::listen() {
    server_ = std::make_unique<QTcpServer>();
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
    return server_->listen(QHostAddress::LocalHost);
}

bool LocalHttpServer::listenTls(const QString& certificatePem, const QString& keyPem) {
    QFile cert(certificatePem), key(keyPem);
    if (!cert.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) return false;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(cert.readAll(), QSsl::Pem));
    config.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem));
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(config);
    tls_ = true;
    server_ = std::move(server);
    connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
    return server_->listen(QHostAddress::LocalHost);
}

quint16 LocalHttpServer::port() const {
    return server_ ? server_->serverPort() : 0;
}

QString LocalHttpServer::url() const {
    return QStringLiteral("%1://127.0.0.1:%2/")
        .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.erase(socket);
            socket->deleteLater();
        });
        // Bytes already buffered when the socket is taken are read at once rather than waiting for
        // a further readyRead.
        if (socket->bytesAvailable() > 0) read(socket);
    }
}

void LocalHttpServer::read(QTcpSocket* socket) {
    QByteArray& data = pending_[socket];
    data += socket->readAll();
    for (;;) {
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        ReceivedRequest r;
        const QList<QByteArray> lines = data.left(headEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        r.method = first.value(0);
        r.target = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                r.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length =
            r.headers.count("content-length") ? r.headers["content-length"].toLongLong() : 0;
        // The body must have arrived whole. With the blank line starting at byte 40 and
        // Content-Length 5, 49 bytes are needed (40 + 4 + 5); a missing length counts as 0.
        if (data.size() < headEnd + 4 + length) return;
        r.body = data.mid(headEnd + 4, length);
        data.remove(0, headEnd + 4 + length);
        requests.push_back(std::move(r));
        // A silent server keeps parsing further requests from the same buffer. An answering one
        // replies once, closes the connection and leaves any later bytes unread.
        if (silent) continue;
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
        for (const auto& [name, value] : headers)
            answer += name + ": " + value + "\r\n";
        answer +=
            "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        socket->write(answer);
        socket->disconnectFromHost();
        return;
    }
}
