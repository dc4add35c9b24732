/*
 * Parses INI text into sections kept in first-seen order, each holding its entries in order. Names
 * and keys are matched without regard to case. fromText is the only parser, and load decodes the
 * file's bytes before handing them to it. setValue adds sections and keys at the end, and toText
 * and save write them back in that order. Lines that cannot be placed are collected in unreadable_
 * instead of failing the parse.
 */
#include "common/ini_file.h"

#include <QFile>

#include "common/text_file.h"

namespace {
// Text files hold no control characters but TAB; binary bytes decode to them.
bool hasControl(const QString& line) {
    // TAB is the only character below 0x20 that a line may hold.
    for (const QChar c : line)
        if (c.unicode() < 0x20 && c != QLatin1Char('\t')) return true;
    return false;
}

// CR LF is replaced first, so it becomes one space rather than two.
QString oneLine(QString value) {
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}
} // namespace

IniFile IniFile::fromText(const QString& text) {
    IniFile ini;
    Section* current = nullptr;
    // Splitting on LF alone is enough, because trimmed() then removes the CR of a CR LF line end.
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated header reopens the existing section (matched without regard to case), so
            // its later entries join the earlier ones.
            current = &ini.section(line.mid(1, line.size() - 2));
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue; // blank or comment
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line that starts with '=' (eq 0), or has no '=' at all (eq -1), has no key.
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        if (!current || key.isEmpty() || hasControl(line)) {
            // Key lines that appear before any section header land here too; only the first 80
            // characters are kept.
            ini.unreadable_ << line.left(80);
            continue;
        }
        // A duplicate key is appended after the first; value() and setValue find only the first.
        current->entries.push_back({key, line.mid(eq + 1).trimmed()});
    }
    return ini;
}

IniFile IniFile::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return IniFile();
    // Files saved by the program are UTF-8; older ones, edited on Windows, are Windows-1252.
    return fromText(decodeText(f.readAll()));
}

IniFile::Section& IniFile::section(const QString& name) {
    for (Section& s : sections_)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return s;
    // A name not found is added at the end, which keeps sections in first-use order.
    sections_.push_back({name, {}});
    return sections_.back();
}

std::optional<QString> IniFile::value(const QString& sectionName, const QString& key) const {
    for (const Section& s : sections_) {
        if (s.name.compare(sectionName, Qt::CaseInsensitive) != 0) continue;
        for (const Entry& e : s.entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    }
    return std::nullopt;
}

QStringList IniFile::sectionNames() const {
    QStringList names;
    for (const Section& s : sections_)
        names << s.name;
    return names;
}

QStringList IniFile::keys(const QString& sectionName) const {
    QStringList names;
    for (const Section& s : sections_) {
        if (s.name.compare(sectionName, Qt::CaseInsensitive) != 0) continue;
        for (const Entry& e : s.entries)
            if (!names.contains(e.key, Qt::CaseInsensitive)) names << e.key;
    }
    return names;
}

void IniFile::setValue(const QString& sectionName, const QString& key, const QString& text) {
    const QString value = oneLine(text);
    Section& s = section(sectionName);
    for (Entry& e : s.entries)
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    s.entries.push_back({key, value});
}

QString IniFile::toText() const {
    QString text;
    for (const Section& s : sections_) {
        // Names and keys are written with the case they had when first stored.
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
    }
    return text;
}

WriteResult IniFile::save(const QString& path) const {
    // The UTF-8 bytes are handed to writeFileAtomically, whose result is returned unchanged.
    return writeFileAtomically(path, toText().toUtf8());
}
