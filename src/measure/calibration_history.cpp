/*
 * Writes and reads the TAB-separated calibration history: a header, one flattened line per entry,
 * an append that rereads and rewrites the whole file, and a scan for each group's latest date.
 * Writer and reader both rely on the date in column 0 and the group name in column 1.
 */
#include "measure/calibration_history.h"

#include <QFileInfo>

namespace calibration {

namespace {
const QChar kTab = QLatin1Char('\t');

// A field never breaks the line's columns.
QString field(const QString& text) {
    QString t = text;
    // Tabs, carriage returns and newlines all become spaces, so "a\tb\nc" is written as "a b c"
    // and a split on TAB still finds eight columns.
    t.replace(kTab, QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t.replace(QLatin1Char('\n'), QLatin1Char(' '));
}
} // namespace

QString historyHeader() {
    return QStringLiteral("Data\tGruppo\tm prima\tn0 prima\tm nuovo\tn0 nuovo\tLetture\tRiferimenti");
}

QString historyLine(const HistoryEntry& e) {
    return QStringList{field(e.when),    groupName(e.group), field(e.oldGain),  field(e.oldZero),
                       field(e.newGain), field(e.newZero),   field(e.readings), field(e.references)}
        .join(kTab);
}

WriteResult appendHistory(const QString& path, const HistoryEntry& e) {
    QStringList lines;
    if (QFileInfo::exists(path)) {
        const auto read = readTextLines(path);
        if (!read) return WriteResult::failed(QStringLiteral("%1: impossibile leggere il file").arg(path));
        lines = *read;
        // Blank lines at the end are dropped so the new entry follows the last one directly.
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    // A missing file, or one holding only blank lines, starts with the header.
    if (lines.isEmpty()) lines << historyHeader();
    lines << historyLine(e);
    return writeTextLines(path, lines);
}

std::array<QString, kGroups> lastCalibrations(const QStringList& lines) {
    std::array<QString, kGroups> last;
    for (const QString& line : lines) {
        const QStringList f = line.split(kTab);
        if (f.size() < 2) continue;
        // Later lines overwrite earlier ones, so for lines in append order the last date of each
        // group wins.
        for (int g = 0; g < kGroups; ++g)
            if (f[1] == groupName(static_cast<Group>(g))) last[static_cast<size_t>(g)] = f[0];
    }
    return last;
}

} // namespace calibration
