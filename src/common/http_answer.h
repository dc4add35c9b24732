#pragma once
// What came back from one HTTP post: the status and body when the server answered, otherwise why
// nothing usable came back. Shared by the poster service and the code that reads the answer.

#include <QByteArray>
#include <QString>
#include <QUrl>

struct HttpAnswer {
    bool received = false; // a response arrived (any status)
    int status = 0;        // its HTTP status code
    QByteArray body;
    QUrl redirect;         // the Location of a 3xx answer, never followed
    bool timedOut = false; // nothing complete arrived within the poster's time-out
    QString error;         // why nothing arrived (the network layer's words); never holds the body
};
