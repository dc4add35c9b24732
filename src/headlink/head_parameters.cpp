/*
 * Decides how each of the 24 parameter rows carries its value in a 16-bit word and turns a
 * received word into that value. It also builds the "[s" write command from the rows' hex cell
 * texts, with a checksum, and phrases the reason when a cell stops it.
 */
#include "headlink/head_parameters.h"

WordCoding parameterCoding(int row) {
    switch (row) {
    case 1:
    case 2:
    case 3:
    case 12:
    case 18:
        return WordCoding::Signed;
    case 4:
    case 5:
    case 6:
    case 11:
    case 13:
    case 14:
    case 17:
        return WordCoding::UnsignedThousandths;
    case 19:
        return WordCoding::SignedThousandths;
    default:
        return WordCoding::Unsigned;
    }
}

double decodeParameterWord(int row, uint16_t word) {
    const double u = word;
    // The two's-complement reading of the word: 65535 gives -1 and 40000 gives -25536.
    const double s = word > 32767 ? u - 65536.0 : u;
    switch (parameterCoding(row)) {
    case WordCoding::Signed:
        return s;
    case WordCoding::Unsigned:
        return u;
    // 1500 gives 1.5.
    case WordCoding::UnsignedThousandths:
        return u / 1000.0;
    case WordCoding::SignedThousandths:
        return s / 1000.0;
    }
    // Reached only by a coding outside the four cases; the word is then read unsigned.
    return u;
}

namespace {
int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}
} // namespace

std::variant<ParameterWrite, ParameterWriteError> buildParameterWrite(const QStringList& hexCells) {
    using Reason = ParameterWriteError::Reason;
    // The row count is checked first; for this reason the row field carries the count found.
    if (hexCells.size() != 24)
        return ParameterWriteError{Reason::WrongRowCount, static_cast<int>(hexCells.size()), QString()};
    ParameterWrite w;
    // 2 for "[s", 96 for the 24 four-digit words, 4 for the checksum and 1 for "]": 103 bytes.
    w.command.reserve(2 + 24 * 4 + 4 + 1);
    w.command += "[s";
    uint32_t sum = 0;
    for (int row = 1; row <= 24; ++row) {
        const QString& cell = hexCells[row - 1];
        if (cell.isEmpty()) return ParameterWriteError{Reason::Empty, row, cell};
        uint32_t value = 0;
        for (QChar c : cell) {
            const int d = hexDigit(c);
            if (d < 0) return ParameterWriteError{Reason::NotHex, row, cell};
            // The 20-bit mask keeps an over-long cell from overflowing. Digits are checked before
            // the length, so "12G4" is NotHex and "123" is NotFourDigits.
            value = (value << 4 | static_cast<uint32_t>(d)) & 0xFFFFFu;
        }
        if (cell.size() != 4) return ParameterWriteError{Reason::NotFourDigits, row, cell};
        // Modulo 65536: FFFF plus 0002 gives 0001.
        sum = (sum + value) & 0xFFFFu;
        // The cell goes out as written, lower-case digits included; only the checksum is made
        // upper case.
        w.command += cell.toLatin1();
    }
    w.checksum = static_cast<uint16_t>(sum);
    // Pads to four digits: 0x1F becomes "001F".
    w.command += QByteArray::number(w.checksum, 16).toUpper().rightJustified(4, '0');
    w.command += ']';
    return w;
}

Phrase ParameterWriteError::message() const {
    switch (reason) {
    case Reason::Empty:
        return {QT_TRANSLATE_NOOP("Skytorq",
                                  "Parametro %1: la cella Hex è vuota, nulla è stato inviato alla testa"),
                {row}};
    case Reason::NotHex:
        return {QT_TRANSLATE_NOOP(
                    "Skytorq",
                    "Parametro %1: '%2' non è un numero esadecimale, nulla è stato inviato alla testa"),
                {row, text}};
    case Reason::NotFourDigits:
        return {QT_TRANSLATE_NOOP(
                    "Skytorq",
                    "Parametro %1: '%2' non è di 4 cifre esadecimali, nulla è stato inviato alla testa"),
                {row, text}};
    case Reason::WrongRowCount:
        // Here %1 is the count found, carried in row.
        return {QT_TRANSLATE_NOOP("Skytorq", "Servono 24 parametri, ne sono stati trovati %1"), {row}};
    }
    return {};
}
