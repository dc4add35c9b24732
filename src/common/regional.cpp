/*
 * Builds the separators and date and time formats from a QLocale, or gives fixed Italian or
 * English sets. english() is the struct's own defaults.
 */
#include "common/regional.h"

Regional Regional::fromLocale(const QLocale& locale) {
    Regional r;
    // The first character of each locale string is used. With no decimal point '.' is used; with
    // no group separator, a null QChar.
    r.decimal = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
    r.thousands = locale.groupSeparator().isEmpty() ? QChar() : locale.groupSeparator().at(0);
    r.shortDate = locale.dateFormat(QLocale::ShortFormat);
    r.shortTime = locale.timeFormat(QLocale::ShortFormat);
    r.longTime = locale.timeFormat(QLocale::LongFormat);
    // Long formats may carry a time zone name; a log line wants the bare clock time.
    r.longTime.remove(QLatin1Char('t')).replace(QStringLiteral("  "), QStringLiteral(" "));
    r.longTime = r.longTime.trimmed();
    return r;
}

Regional Regional::italian() {
    Regional r;
    r.decimal = QLatin1Char(',');
    r.thousands = QLatin1Char('.');
    r.shortDate = QStringLiteral("dd/MM/yy");
    r.shortTime = QStringLiteral("HH:mm");
    r.longTime = QStringLiteral("HH:mm:ss");
    return r;
}

Regional Regional::english() {
    return Regional{};
}
