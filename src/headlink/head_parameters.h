#pragma once
// The 24 parameter words stored in the head: how each row travels, and the write command.

#include <cstdint>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <variant>

#include "common/phrase.h"

// How a row's 16-bit word carries its value.
enum class WordCoding {
    Signed,              // offsets: above 32767 means value - 65536
    Unsigned,            // dimensions, weights, limits, aux words
    UnsignedThousandths, // gains and resistance, sent times 1000
    SignedThousandths,   // the correction coefficient
};

// Row 1..24 of the head's parameter table.
WordCoding parameterCoding(int row);
double decodeParameterWord(int row, uint16_t word);

struct ParameterWrite {
    QByteArray command; // "[s" + the 24 cell texts + 4 hex digits of checksum + "]"
    uint16_t checksum = 0;
};

// A cell that cannot go to the head; nothing is built or sent.
struct ParameterWriteError {
    enum class Reason { Empty, NotHex, NotFourDigits, WrongRowCount };
    Reason reason = Reason::NotHex;
    int row = 0;  // 1..24
    QString text; // the cell as found
    Phrase message() const;
};

// Builds the write command from the "Hex" cells of rows 1..24, in row order, each taken as
// written. A cell must be exactly 4 hexadecimal digits: an empty or non-hexadecimal cell, or one
// that would break the 4-digit layout, refuses the whole write. The checksum is the sum of the 24
// words modulo 65536.
std::variant<ParameterWrite, ParameterWriteError> buildParameterWrite(const QStringList& hexCells);
