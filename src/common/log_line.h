#pragma once

#include <QDateTime>
#include <QString>

#include "common/regional.h"

// One log book line: date, two spaces, time, two spaces, text.
QString logLine(const QDateTime& when, const Regional& regional, const QString& text);
