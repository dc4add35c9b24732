#pragma once
// INI text as the bench's files use it: sections in square brackets, key=value lines, keys found
// without regard to case, and the order of first writes kept. Writing replaces the file atomically.

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

class IniFile {
public:
    // Parses INI text; lines that are neither a section nor a key=value pair are dropped.
    static IniFile fromText(const QString& text);
    // The file's content, or an empty INI when it is missing or unreadable.
    static IniFile load(const QString& path);

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QString toText() const; // CR LF line ends
    bool save(const QString& path) const;

private:
    struct Entry {
        QString key, value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section& section(const QString& name);
    std::vector<Section> sections_;
};
