#pragma once
// A message made by a core library, before it takes a language. Its text is Italian, the source
// text of the translation files (marked where it is written with QT_TRANSLATE_NOOP("Skytorq", ...)),
// and its values fill %1, %2 ... in one pass, so a value that holds "%2" stays as it is. A core
// library never translates: the window shows a phrase in the language installed at that moment
// (Captions::translated), the log book and the tools read it in Italian.

#include <functional>
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "common/regional.h"

class Phrase {
public:
    // One value: a text as it is, the Italian name of something (translated with the phrase), or a
    // number written with the decimal separator of the phrase's language.
    class Value {
    public:
        Value(QString text) : text_(std::move(text)) {}
        Value(int n) : text_(QString::number(n)) {}
        static Value name(const char* italian);
        static Value number(double v);

        bool operator==(const Value& o) const;

    private:
        friend class Phrase;
        Value() = default;
        QString text_;
        const char* name_ = nullptr;
        double number_ = 0;
        bool isNumber_ = false;
    };

    Phrase() = default;
    Phrase(const char* italian, std::vector<Value> values = {})
        : source_(italian), values_(std::move(values)) {}

    bool isEmpty() const { return !source_; }
    const char* source() const { return source_; }
    // The phrase in a language: `text` gives that language's text of an Italian source, `numbers`
    // its decimal separator.
    QString in(const std::function<QString(const char*)>& text, const Regional& numbers) const;
    QString italian() const;

    // The same text with the same values (said again, it reads the same).
    bool operator==(const Phrase& o) const;

private:
    const char* source_ = nullptr;
    std::vector<Value> values_;
};
