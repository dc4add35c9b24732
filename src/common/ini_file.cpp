#include "common/ini_file.h"

#include <QFile>

#include "common/text_file.h"

IniFile IniFile::fromText(const QString& text) {
    IniFile ini;
    Section* current = nullptr;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &ini.section(line.mid(1, line.size() - 2));
            continue;
        }
        if (line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue; // comment
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0) continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) continue;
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

void IniFile::setValue(const QString& sectionName, const QString& key, const QString& value) {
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
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
    }
    return text;
}

WriteResult IniFile::save(const QString& path) const {
    return writeFileAtomically(path, toText().toUtf8());
}
