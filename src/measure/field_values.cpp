/*
 * Turns the seven window field texts into the numbers each force-resolution cycle uses, without
 * throwing or asking the operator. FieldReader::update compares each text with the copy kept from
 * the last call and re-parses only the changed ones, or all of them when the decimal separator
 * changes. parse writes either the value or the fallback into values_ and sets invalid_. A text
 * that newly fails sets pending_; takeReport hands these out one field per call, and reportText
 * builds the status line from kFields and the kept text.
 */
#include "measure/field_values.h"

#include <cmath>

#include "common/conversions.h"

namespace measure {

namespace {

// Indexed by the Field value, so the rows must stay in the enum's order, and each fallback must
// match what parse writes on failure.
struct FieldInfo {
    const char* name;     // Italian, translated with the report
    const char* fallback; // the value used while the text is not a number
};
constexpr FieldInfo kFields[kFieldCount] = {
    {QT_TRANSLATE_NOOP("Skytorq", "Recupero errori"), "1"},
    {QT_TRANSLATE_NOOP("Skytorq", "K molla"), "0"},
    {QT_TRANSLATE_NOOP("Skytorq", "Peso testa di misura"), "0"},
    {QT_TRANSLATE_NOOP("Skytorq", "Braccio"), "0"},
    {QT_TRANSLATE_NOOP("Skytorq", "Raggio banco"), "0"},
    {QT_TRANSLATE_NOOP("Skytorq", "Lunghezza molla"), "0"},
    {QT_TRANSLATE_NOOP("Skytorq", "Lunghezza catena"), "0"},
};

// Maps a Field to its member of FieldTexts; the default branch serves lunghezzacatena.
const QString& textOf(const FieldTexts& t, Field f) {
    switch (f) {
    case Field::tRecupero:
        return t.tRecupero;
    case Field::kmolla:
        return t.kmolla;
    case Field::Tptesta:
        return t.Tptesta;
    case Field::LBraccio:
        return t.LBraccio;
    case Field::RaggioBanco:
        return t.RaggioBanco;
    case Field::Lmolla:
        return t.Lmolla;
    default:
        return t.lunghezzacatena;
    }
}

bool sameText(const QString& a, const QString& b) {
    // Two QStrings that share the same data and length are equal without a character comparison;
    // otherwise the full comparison decides.
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

// The tolerant reading, without the exception: empty and "-" read as 0.
std::optional<double> tolerant(const QString& s, const Regional& regional) {
    try {
        return TxtToFloat(s, regional);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// The integer reading of a length, without its information boxes: the whole part of the number,
// kept as the 16-bit unsigned the geometry uses.
std::optional<uint16_t> length(const QString& s, const Regional& regional) {
    // An empty length reads as 0 and is valid. Otherwise the fraction is cut toward zero, so
    // "12,7" with a comma decimal gives 12, and a whole part outside the 32-bit signed range
    // counts as not a number.
    if (s.isEmpty()) return uint16_t{0};
    const auto v = parseDecimal(s, regional.decimal, regional.thousands);
    if (!v) return std::nullopt;
    const double whole = std::trunc(*v);
    if (whole < -2147483648.0 || whole > 2147483647.0) return std::nullopt;
    return static_cast<uint16_t>(static_cast<uint32_t>(static_cast<int32_t>(whole)));
}

} // namespace

void FieldReader::update(const FieldTexts& texts, const Regional& regional) {
    // Only the decimal character is compared. A change of it re-reads every field, since the same
    // text can then read differently.
    const bool separatorChanged = regional.decimal != decimal_;
    decimal_ = regional.decimal;
    for (int i = 0; i < kFieldCount; ++i) {
        const Field f = static_cast<Field>(i);
        const QString& text = textOf(texts, f);
        if (seen_[i] && !separatorChanged && sameText(text, texts_[i])) continue;
        // True when the text is unchanged but was already not a number, so only the separator
        // changed: the field is parsed again but not reported a second time.
        const bool wasInvalid = seen_[i] && invalid_[i] && sameText(text, texts_[i]);
        texts_[i] = text;
        seen_[i] = true;
        parse(f, text, regional);
        // A field is reported once when it turns invalid, and its pending report is dropped as
        // soon as it reads as a number.
        if (invalid_[i] && !wasInvalid) pending_[i] = true;
        if (!invalid_[i]) pending_[i] = false;
    }
}

void FieldReader::parse(Field f, const QString& text, const Regional& regional) {
    const int i = static_cast<int>(f);
    bool ok = true;
    switch (f) {
    case Field::tRecupero: {
        const auto v = tolerant(text, regional);
        ok = v.has_value();
        values_.RECERRORE = ok ? *v : 1.0;
        break;
    }
    case Field::kmolla: {
        const auto v = tolerant(text, regional);
        ok = v.has_value();
        values_.K = ok ? *v : 0.0;
        break;
    }
    case Field::Tptesta: {
        // An empty field (nothing loaded yet) is no weight rather than an error.
        const auto v = text.isEmpty() ? std::optional<double>(0.0)
                                      : parseDecimal(text, regional.decimal, regional.thousands);
        ok = v.has_value();
        values_.PTESTA = ok ? *v : 0.0;
        break;
    }
    default: {
        const auto v = length(text, regional);
        ok = v.has_value();
        const uint16_t mm = ok ? *v : 0;
        if (f == Field::LBraccio)
            values_.LBraccio = mm;
        else if (f == Field::RaggioBanco)
            values_.RaggioBanco = mm;
        else if (f == Field::Lmolla)
            values_.Lmolla = mm;
        else
            values_.lunghezzacatena = mm;
        break;
    }
    }
    // Set after every branch, so isInvalid and lengthInvalid reflect the latest parse.
    invalid_[i] = !ok;
}

bool FieldReader::lengthInvalid() const {
    return isInvalid(Field::LBraccio) || isInvalid(Field::RaggioBanco) || isInvalid(Field::Lmolla) ||
           isInvalid(Field::lunghezzacatena);
}

// Returns pending fields lowest Field first and clears each one, so a call yields at most one
// report.
std::optional<Field> FieldReader::takeReport() {
    for (int i = 0; i < kFieldCount; ++i) {
        if (pending_[i]) {
            pending_[i] = false;
            return static_cast<Field>(i);
        }
    }
    return std::nullopt;
}

Phrase FieldReader::reportText(Field f) const {
    const FieldInfo& info = kFields[static_cast<int>(f)];
    return {
        QT_TRANSLATE_NOOP("Skytorq", "Campo %1: \"%2\" non è un numero, si usa %3"),
        {Phrase::Value::name(info.name), texts_[static_cast<int>(f)], QString::fromLatin1(info.fallback)}};
}

} // namespace measure
