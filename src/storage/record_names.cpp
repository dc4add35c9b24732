/*
 * Checks and cuts the names of records and photos. recordNameRefusal runs its tests in a fixed
 * order (blank, bad character, dot, edge spaces) and returns the first refusal. recordOfPick and
 * photoName keep only the last path component after either separator, and badChar serves both the
 * refusal and the photo check.
 */
#include "storage/record_names.h"

#include <QCoreApplication>

namespace recordnames {

namespace {
// Refused by Windows file systems or meaning a folder anywhere.
bool badChar(QChar c) {
    // Code points below 0x20 are the control characters, which the refusal text shows as "?"
    // instead.
    return c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
}
} // namespace

std::optional<Refusal> recordNameRefusal(const QString& name) {
    if (name.trimmed().isEmpty())
        return Refusal{QCoreApplication::translate("Skytorq", "Specificare il nome file")};
    for (const QChar c : name)
        if (badChar(c))
            return Refusal{QCoreApplication::translate(
                               "Skytorq", "Il nome \"%1\" contiene il carattere non ammesso '%2': usare un "
                                          "nome semplice, senza cartelle")
                               .arg(name, c.unicode() < 0x20 ? QStringLiteral("?") : QString(c))};
    if (name.contains(QLatin1Char('.')))
        return Refusal{QCoreApplication::translate(
                           "Skytorq", "Il nome \"%1\" contiene un punto: usare un nome senza punti")
                           .arg(name)};
    if (name != name.trimmed())
        return Refusal{
            QCoreApplication::translate("Skytorq", "Il nome \"%1\" inizia o finisce con uno spazio")
                .arg(name)};
    return std::nullopt;
}

QString recordOfPick(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so +1 keeps the whole string;
    // "C:\dir/b.skr" keeps "b.skr".
    QString name =
        path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    for (const QString& ext : {QStringLiteral(".skr"), QStringLiteral(".skt")})
        if (name.endsWith(ext, Qt::CaseInsensitive)) {
            name.chop(ext.size());
            break;
        }
    return name;
}

QString photoName(const QString& path) {
    const QString name =
        path.mid(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    // A path ending in a separator leaves an empty name, and names starting with a dot give the
    // empty result too.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name == QStringLiteral("..")) return QString();
    for (const QChar c : name)
        if (badChar(c)) return QString();
    return name;
}

} // namespace recordnames
