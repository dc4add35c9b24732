#pragma once
// The program's own conversions between field texts and numbers. Every field of the window is
// read through these, so their rules (accepted separators, empty text, messages) hold everywhere.

#include <cstdint>
#include <functional>
#include <optional>
#include <QDateTime>
#include <QString>
#include <stdexcept>

#include "common/phrase.h"
#include "common/regional.h"

// A text that should have been a number and is not. Handlers let it travel to the handler guard,
// which shows it and abandons the handler.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    // A number that reads but cannot be used, with the message that says why.
    ConversionError(const QString& text, const QString& message);
    // A number that reads but cannot be used, with a message the window shows in its language.
    ConversionError(const QString& text, Phrase message);
    const QString& text() const { return text_; }
    // The message in Italian (a phrase's source language).
    QString message() const;
    // Empty unless the message is a phrase.
    const Phrase& phrase() const { return phrase_; }

private:
    QString text_;
    QString message_;
    Phrase phrase_;
};

// Decimal parse with separator `sep`: optional sign, digits with at most one separator, optional
// exponent; surrounding spaces ignored. Empty optional when the text is not a number.
std::optional<double> parseDecimal(const QString& s, QChar sep, QChar thousands);

// Tolerant reader: "." and "," both separate decimals, a trailing separator is dropped,
// "" and "-" read as 0. Throws ConversionError.
double TxtToFloat(const QString& s, const Regional& regional = Regional());

// Strict reader: the system's decimal separator only, nothing else. Throws ConversionError.
double StrToFloat(const QString& s, const Regional& regional);

// Integer reader that tells the user what it did. `inform` shows an (Italian) information box.
int32_t TxtToInt(const QString& s, const Regional& regional,
                 const std::function<void(const QString&)>& inform);

// Hexadecimal reader of the head's words: invalid characters count as digit 0; never fails.
int32_t HexToDec(const QString& s);

// A number text as the 4-digit upper-case hexadecimal of its low 16 bits (two's complement).
QString TxtToHex(const QString& s, const Regional& regional = Regional());

// hex4(v): at least 4 upper-case hexadecimal digits, zero-padded.
QString hex4(int64_t v);

// "45 Sec" below a minute, otherwise minutes:seconds with two digits each ("62:05").
QString SecToTime(int32_t seconds);

struct FileStem {
    QString stem;         // prefix + yyyyMMddhhmm
    QString customerCode; // what goes into the customer code field
};
FileStem DateToStrF(const QString& prefix, const QDateTime& now);

// File size in kilobytes counted in whole 128-byte blocks; 0 when missing or unreadable.
int32_t ReadFileSize(const QString& fileName);

// The general number text: the shortest form with up to 15 significant digits, regional separator.
QString general(double value, const Regional& regional = Regional());

// fixed(P, D): the number rounded to `decimals`, plain fixed-point, regional separator, and no sign
// on a value that rounds to zero.
QString fixed(double value, int decimals, const Regional& regional = Regional());
