/*
 * Joins the regional short date, the long time and the text, with two spaces between each.
 */
#include "common/log_line.h"

QString logLine(const QDateTime& when, const Regional& regional, const QString& text) {
    return when.date().toString(regional.shortDate) + QStringLiteral("  ") +
           when.time().toString(regional.longTime) + QStringLiteral("  ") + text;
}
