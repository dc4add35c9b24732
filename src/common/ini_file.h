#pragma once
// INI text as the bench's files use it: sections in square brackets, key=value lines, keys found
// without regard to case, and the order of first writes kept. Lines starting with ";" or "#" are
// comments; of a key written twice in a section the first counts (as Windows reads INI files).
// Reading takes UTF-8, or Windows-1252 when the bytes are not UTF-8; writing is always UTF-8 with
// CR LF, and replaces the file atomically. A value never holds a line break: one given to setValue
// is written as a space, so the next reader sees the same keys.

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/text_file.h"

class IniFile {
public:
    // Parses INI text; lines that are neither a section nor a key=value pair are dropped.
    static IniFile fromText(const QString& text);
    // The file's content, or an empty INI when it is missing or unreadable.
    static IniFile load(const QString& path);

    // Lines of the text that are neither blank, a comment, a section nor a key=value pair inside a
    // section (garbage, a cut line, binary bytes): a file with any is not what a writer left.
    const QStringList& unreadableLines() const { return unreadable_; }
    bool empty() const { return sections_.empty(); }
    QStringList sectionNames() const;
    // The keys of a section in file order (a duplicate key only once, as first written).
    QStringList keys(const QString& section) const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

    QString toText() const; // CR LF line ends
    WriteResult save(const QString& path) const;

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
    QStringList unreadable_;
};
