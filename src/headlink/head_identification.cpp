/*
 * Cuts serial, version, head type and date from a text containing "Seriale:", splitting at "#"
 * signs. Each later section is searched within a 40-character window after the previous "#". A
 * missing key or "#" returns what was found so far.
 */
#include "headlink/head_identification.h"

namespace {
constexpr qsizetype kWindow = 40;
const QString kSerialKey = QStringLiteral("Seriale:");
const QString kVersionKey = QStringLiteral("Versione:");
} // namespace

std::optional<HeadIdentification> cutIdentification(const QString& text, IdentificationLayout layout) {
    const qsizetype key = text.indexOf(kSerialKey);
    if (key < 0) return std::nullopt;
    const bool list = layout == IdentificationLayout::ParameterList;
    HeadIdentification id;

    // Serial: up to the first "#" after it.
    const qsizetype serialStart = key + kSerialKey.size() + (list ? 0 : 1);
    const qsizetype hash1 = text.indexOf(QLatin1Char('#'), serialStart);
    if (hash1 < 0) return id;
    id.serial = text.mid(serialStart, hash1 - serialStart);

    // Version section, within the 40 characters after the first "#".
    const QString section2 = text.mid(hash1 + 1, kWindow);
    const qsizetype vkey = section2.indexOf(kVersionKey);
    if (vkey < 0) return id;
    const qsizetype afterKey = vkey + kVersionKey.size();
    const qsizetype hash2 = section2.indexOf(QLatin1Char('#'), afterKey);
    if (hash2 < 0) return id;
    qsizetype versionStart = afterKey;
    if (list) {
        // In the list layout, the first character after "Versione:" is skipped and the second is
        // the head type.
        if (afterKey + 1 < hash2) id.headType = section2.at(afterKey + 1);
        versionStart = afterKey + 2;
    }
    id.version = versionStart < hash2 ? section2.mid(versionStart, hash2 - versionStart) : QString();

    // Date: from the 8th character of the 40 after the second "#", up to the next "#".
    const QString section3 = text.mid(hash1 + 1 + hash2 + 1, kWindow);
    const qsizetype hash3 = section3.indexOf(QLatin1Char('#'));
    if (hash3 < 0) return id;
    // Characters 0..6 are skipped. With the next "#" at 17 the date is characters 7..16, and a "#"
    // at 7 or earlier gives an empty date.
    id.date = hash3 > 7 ? section3.mid(7, hash3 - 7) : QString();
    return id;
}

int headTypeIndex(QChar letter) {
    switch (letter.unicode()) {
    case 'L':
        return 0;
    case 'S':
        return 1;
    case 'B':
        return 2;
    default:
        return -1;
    }
}
