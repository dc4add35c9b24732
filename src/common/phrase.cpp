/*
 * Renders a phrase by looking up its Italian source through a text function and filling %1 to %9
 * in one left-to-right pass. italian() uses the source as it is and Italian number format.
 * Equality compares texts by content, not by pointer.
 */
#include "common/phrase.h"

#include <cstring>

#include "common/conversions.h"

Phrase::Value Phrase::Value::name(const char* italian) {
    Value v;
    v.name_ = italian;
    return v;
}

Phrase::Value Phrase::Value::number(double n) {
    Value v;
    v.number_ = n;
    v.isNumber_ = true;
    return v;
}

QString Phrase::in(const std::function<QString(const char*)>& text, const Regional& numbers) const {
    if (!source_) return {};
    const QString pattern = text(source_);
    QString out;
    out.reserve(pattern.size() + 16 * qsizetype(values_.size()));
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // Only one digit after '%' is read, so "%10" is %1 followed by "0". A '%' with no matching
        // value is copied as it is.
        const int n = c == QLatin1Char('%') && i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
        if (n < 1 || n > int(values_.size())) {
            out += c;
            continue;
        }
        const Value& v = values_[size_t(n - 1)];
        // Inserted text is not scanned again, so a value holding "%2" stays literal. A name goes
        // through the same lookup as the pattern, and a number uses general() with the language's
        // separator.
        out += v.name_ ? text(v.name_) : v.isNumber_ ? general(v.number_, numbers) : v.text_;
        // Skips the digit just used.
        ++i;
    }
    return out;
}

QString Phrase::italian() const {
    return in([](const char* s) { return QString::fromUtf8(s); }, Regional::italian());
}

namespace {
bool sameText(const char* a, const char* b) {
    // Equal when both are the same pointer or hold the same text; a null pointer equals only null.
    return a == b || (a && b && std::strcmp(a, b) == 0);
}
} // namespace

bool Phrase::Value::operator==(const Value& o) const {
    // number_ is compared only when both values are numbers.
    return isNumber_ == o.isNumber_ && (isNumber_ ? number_ == o.number_ : true) &&
           sameText(name_, o.name_) && text_ == o.text_;
}

bool Phrase::operator==(const Phrase& o) const {
    return sameText(source_, o.source_) && values_ == o.values_;
}
