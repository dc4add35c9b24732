#pragma once
// The captions of a window in the program's languages. A window is built with its Italian texts,
// which are the source texts of the translation files (context "Skytorq"). record() notes every
// caption, hint, page title, menu item, grid heading, list entry and chart title once, right after
// the window is built; apply() shows them in the language installed at that moment. A control whose
// text a handler has replaced since (a value, "Riprendi") keeps that text.

#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

#include "common/phrase.h"

class QWidget;

class Captions {
public:
    static constexpr const char* context = "Skytorq";
    // A control with this property set to true shows names, never translated.
    static constexpr const char* keep = "keepsItsTexts";
    // `italian` in the installed language; itself when that language has no text for it. `which`
    // (a control's name) tells apart the same Italian text in two meanings ("Data": date, data).
    static QString translated(const QString& italian, const QString& which = QString());
    // A core library's phrase in the installed language, its numbers written as that language
    // writes them.
    static QString translated(const Phrase& phrase);
    // Counts the language changes, so that a translation kept for a text said again and again
    // (a warning every frame) is known to be stale; Languages tells of each change.
    static int languageChanges() { return languageChanges_; }
    static void languageChanged() { ++languageChanges_; }
    // The Italian text of a caption with two meanings, marked with QT_TRANSLATE_NOOP3 so that
    // lupdate files it under the control's name: italianOf(QT_TRANSLATE_NOOP3(context, "Data", "LinkData")).
    struct TwoMeanings {
        const char* source;
        const char* which;
    };
    static QString italianOf(TwoMeanings text) { return QString::fromUtf8(text.source); }

    // Every caption under `root` (its menus and actions too).
    void record(QWidget* root);
    // A caption the walk cannot see (a model's titles).
    void add(QObject* owner, std::function<QString()> get, std::function<void(const QString&)> set);
    void apply();
    // The Italian texts recorded, each once.
    QStringList sources() const;

private:
    static inline int languageChanges_ = 0;
    struct Entry {
        QPointer<QObject> owner;
        std::function<QString()> get;
        std::function<void(const QString&)> set;
        QString source;
        QString shown;
    };
    std::vector<Entry> entries_;
};
