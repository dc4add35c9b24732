#pragma once
// The window fields that force resolution reads in every cycle. A cycle must never stop or open a
// dialog over a field's text, so each text is parsed once when it changes; a text that is not a
// number is reported once and the cycle goes on with 0 for it (1 for the recovery factor).

#include <array>
#include <cstdint>
#include <optional>
#include <QString>

#include "common/phrase.h"
#include "common/regional.h"
#include "measure/measure_state.h"

namespace measure {

enum class Field : uint8_t {
    tRecupero,
    kmolla,
    Tptesta,
    LBraccio,
    RaggioBanco,
    Lmolla,
    lunghezzacatena,
    Count
};
constexpr int kFieldCount = static_cast<int>(Field::Count);

// The numbers of this cycle.
struct FieldValues {
    double RECERRORE = 0; // tRecupero, tolerant reading
    double K = 0;         // kmolla, tolerant reading
    double PTESTA = 0;    // Tptesta, strict reading with the system's separator
    // lengths in mm, whole numbers kept as 16-bit unsigned
    uint16_t LBraccio = 0, RaggioBanco = 0, Lmolla = 0, lunghezzacatena = 0;
};

class FieldReader {
public:
    // Parses the texts that differ from the ones read last time.
    void update(const FieldTexts& texts, const Regional& regional);

    const FieldValues& values() const { return values_; }
    bool isInvalid(Field f) const { return invalid_[static_cast<int>(f)]; }
    // True while one of the four lengths holds a text that is not a number.
    bool lengthInvalid() const;

    // The next field whose new text is not a number, each new text once.
    std::optional<Field> takeReport();

    // Status bar text for a field that is not a number.
    Phrase reportText(Field f) const;

private:
    void parse(Field f, const QString& text, const Regional& regional);

    FieldValues values_;
    std::array<QString, kFieldCount> texts_;
    std::array<bool, kFieldCount> seen_{};
    std::array<bool, kFieldCount> invalid_{};
    std::array<bool, kFieldCount> pending_{};
    QChar decimal_;
};

} // namespace measure
