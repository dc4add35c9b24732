#pragma once
// The calibration history "calibrazioni.csv" beside the configuration: one TAB-separated line
// per confirmed calibration (when, group, old and new gain and zero, the readings and the
// reference values used), appended and never rewritten otherwise, for the lab's audits.

#include <array>
#include <QString>
#include <QStringList>

#include "common/text_file.h"
#include "measure/calibration.h"

namespace calibration {

inline const QString kHistoryFile = QStringLiteral("calibrazioni.csv");

struct HistoryEntry {
    QString when; // "yyyy-MM-dd HH:mm:ss"
    Group group = Group::Celle;
    QString oldGain, oldZero, newGain, newZero, readings, references;
};

QString historyHeader();
QString historyLine(const HistoryEntry& e);

// Adds one line, writing the whole file anew through a temporary file: a failed write leaves the
// history as it was. A history that exists but cannot be read is never replaced.
WriteResult appendHistory(const QString& path, const HistoryEntry& e);

// When each group was last calibrated, from the history's lines (empty for a group never seen).
std::array<QString, kGroups> lastCalibrations(const QStringList& lines);

} // namespace calibration
