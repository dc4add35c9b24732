#pragma once
// The table file of a test record (.skt) and the tab-separated export (.csv) of the measurement
// history.
//
// Table file, CR LF lines: "Tabella dati Skytorq", "Nome file: " + name, "Numero righe: " + the
// row count plus one, then one line per history row: its 12 cells each followed by TAB. A reader
// that takes (line 3) - 1 rows, as older programs of the bench do, reads every row; files of those
// programs (P on line 3 and P - 1 rows) load here too.

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

#include "testrun/history_model.h"

namespace tablefile {

inline const QString kHeader = QStringLiteral("Tabella dati Skytorq");

// The file's bytes for rows 1..rows of the history (every row, whatever its cells).
QByteArray write(const QString& fileName, const HistoryModel& history, int rows);

// The rows of a table file, packed as HistoryModel keeps them, or the reason it was refused.
struct Table {
    std::vector<QByteArray> rows;
    QString error; // empty when the file was read
};
Table read(QByteArrayView bytes);

// The export: the titles, then every history row; cells joined by TAB, CR LF lines, UTF-8.
QByteArray csv(const HistoryModel& history);
QStringList csvTitles();

} // namespace tablefile
