#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the upload tests: it records every request whole and
// answers with what the test set (status, headers, body), or never answers. With a certificate and
// key it speaks TLS only.

#include <map>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <vector>

class QTcpServer;
class QTcpSocket;

struct ReceivedRequest {
    QByteArray method, target;
    std::map<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// The fields of an "application/x-www-form-urlencoded" body, decoded ("+" is a space).
std::map<QString, QByteArray> formFields(const QByteArray& body);

class LocalHttpServer : public QObject {
public:
    LocalHttpServer();
    ~LocalHttpServer() override;
    // Plain HTTP; or TLS with the PEM certificate and key files.
    bool listen();
    bool listenTls(const QString& certificatePem, const QString& keyPem);
    quint16 port() const;
    QString url() const; // "http://127.0.0.1:port/" or "https://..."

    int status = 200;
    QByteArray reason = "OK";
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool silent = false; // reads requests, never answers

    std::vector<ReceivedRequest> requests;

private:
    void accept();
    void read(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> server_;
    bool tls_ = false;
    std::map<QTcpSocket*, QByteArray> pending_;
};
