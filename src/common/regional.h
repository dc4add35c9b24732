#pragma once
// The system's regional settings that number and date texts follow.

#include <QChar>
#include <QLocale>
#include <QString>

struct Regional {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
    QString shortDate = QStringLiteral("dd/MM/yyyy");
    QString shortTime = QStringLiteral("HH:mm");
    QString longTime = QStringLiteral("HH:mm:ss");

    static Regional fromLocale(const QLocale& locale);
    static Regional italian();
    static Regional english();
};
