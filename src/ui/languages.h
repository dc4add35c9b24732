#pragma once
// The program's languages: Italian, in which the program is written, and one more for each
// translation file built into the program (":/i18n/skytorq_<code>.qm"). Index 0 is Italian, 1
// English, then the others by their code: a new language is a new translation file and nothing more.

#include <memory>
#include <QString>
#include <QStringList>
#include <QTranslator>

class Languages {
public:
    Languages();
    ~Languages();

    int count() const { return int(codes_.size()); }
    bool has(int index) const { return index >= 0 && index < count(); }
    // "it", "en", "de" ...
    QString code(int index) const { return codes_.value(index); }
    // The language's name in that language ("Deutsch").
    QString nativeName(int index) const;
    // Installs the translator of `index` (none for Italian); false for an index without a language.
    bool install(int index);

private:
    QStringList codes_;
    std::unique_ptr<QTranslator> translator_;
};
