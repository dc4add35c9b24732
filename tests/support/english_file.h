#pragma once
// The English of skytorq_en.ts read straight from the file, without a window or a translator: a
// core test sees a phrase as an English desk will show it, from the same entries.

#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include "common/phrase.h"

inline QString englishOf(const char* italian) {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        QFile file(QStringLiteral(SKYTORQ_I18N "/skytorq_en.ts"));
        if (!file.open(QIODevice::ReadOnly)) return t;
        QXmlStreamReader xml(&file);
        QString source, comment, translation;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
                source.clear();
                comment.clear();
                translation.clear();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
                translation = xml.readElementText();
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && comment.isEmpty() &&
                       !translation.isEmpty()) {
                t.insert(source, translation);
            }
        }
        return t;
    }();
    return table.value(QString::fromUtf8(italian), QString::fromUtf8(italian));
}

// A core phrase in English: its texts from the file, its numbers with a decimal point.
inline QString inEnglish(const Phrase& phrase) {
    return phrase.in(englishOf, Regional::english());
}
