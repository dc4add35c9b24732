/*
 * Turns field texts into numbers and numbers back into texts. parseDecimal is the one parser:
 * TxtToFloat first rewrites every '.' as ',' and parses with ',', while StrToFloat and TxtToInt
 * parse with the regional decimal separator. Readers that fail throw ConversionError carrying the
 * offending text, except TxtToInt, which reports through `inform` and returns 0. fixed and general
 * write numbers back with the regional separator.
 */
#include "common/conversions.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <QFile>
#include <QFileInfo>

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid number").arg(text).toStdString()), text_(text) {}

ConversionError::ConversionError(const QString& text, const QString& message)
    : std::runtime_error(message.toStdString()), text_(text), message_(message) {}

ConversionError::ConversionError(const QString& text, Phrase message)
    : std::runtime_error(message.italian().toStdString()), text_(text), message_(message.italian()),
      phrase_(std::move(message)) {}

// The message given to a constructor wins; the text-only constructor leaves it empty, so the
// generic sentence is rebuilt from the stored text.
QString ConversionError::message() const {
    if (!message_.isEmpty()) return message_;
    return QStringLiteral("'%1' is not a valid number").arg(text_);
}

std::optional<double> parseDecimal(const QString& input, QChar sep, QChar thousands) {
    const QString s = input.trimmed();
    if (s.isEmpty()) return std::nullopt;
    // A thousands separator is refused rather than skipped, unless it equals the decimal
    // separator: with sep ',' and thousands '.', "1.234,5" reads as no number.
    if (!thousands.isNull() && thousands != sep && s.contains(thousands)) return std::nullopt;
    // With any separator other than '.', a '.' also rejects the text even when no thousands
    // separator is set: sep ',' makes "1.5" no number.
    if (sep != QLatin1Char('.') && s.contains(QLatin1Char('.'))) return std::nullopt;

    std::string ascii;
    ascii.reserve(static_cast<size_t>(s.size()));
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Indexing is safe because the trimmed text is not empty here. A '+' is dropped and a '-'
    // copied, since the ASCII form is what from_chars reads.
    if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')) {
        if (s[i] == QLatin1Char('-')) ascii.push_back('-');
        ++i;
    }
    int digits = 0;
    bool seenSep = false;
    // Only the first separator is taken as the decimal point: in "1,2,3" the loop stops at the
    // second ',' and the leftover check below rejects the text.
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ascii.push_back(static_cast<char>(c.unicode()));
            ++digits;
        } else if (c == sep && !seenSep) {
            ascii.push_back('.');
            seenSep = true;
        } else {
            break;
        }
    }
    // A sign or separator alone, such as "-" or ",", has no digit and is not a number.
    if (digits == 0) return std::nullopt;
    // An exponent needs at least one digit, so "1e" and "1e+" are refused.
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ascii.push_back('e');
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
            ascii.push_back(static_cast<char>(s[i].unicode()));
            ++i;
        }
        int expDigits = 0;
        for (; i < n && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9'); ++i, ++expDigits)
            ascii.push_back(static_cast<char>(s[i].unicode()));
        if (expDigits == 0) return std::nullopt;
    }
    // Anything left unread, as in "12abc" or "1e5x", rejects the whole text.
    if (i != n) return std::nullopt;

    double value = 0;
    // The rebuilt text may begin with "." or "-." (for ",5" or "-,5"); an overflowing exponent
    // such as "1e400" gives an error code, and the finite check refuses anything that is not
    // finite.
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

double TxtToFloat(const QString& s, const Regional& regional) {
    // These two texts read as 0 instead of throwing.
    if (s.isEmpty() || s == QLatin1String("-")) return 0.0;
    QString t = s;
    // Both separators become ',': "3.5" reads as 3.5. A trailing one is then dropped: "3." becomes
    // "3," and then "3".
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    const auto v = parseDecimal(t, QLatin1Char(','), regional.thousands);
    if (!v) throw ConversionError(s);
    return *v;
}

double StrToFloat(const QString& s, const Regional& regional) {
    const auto v = parseDecimal(s, regional.decimal, regional.thousands);
    if (!v) throw ConversionError(s);
    return *v;
}

int32_t TxtToInt(const QString& s, const Regional& regional,
                 const std::function<void(const QString&)>& inform) {
    if (s.isEmpty()) return 0;
    const auto v = parseDecimal(s, regional.decimal, regional.thousands);
    // The value is cut toward zero: "-3,7" gives -3, and the check below then reports that the
    // integer part was taken.
    const double truncated = v ? std::trunc(*v) : 0.0;
    // A number beyond the 32-bit range cannot be returned as it is: treat it like any other invalid text.
    if (!v || truncated < -2147483648.0 || truncated > 2147483647.0) {
        inform(QStringLiteral("Il numero %1 non è un numero valido").arg(s));
        return 0;
    }
    // A whole number passes silently; a fractional one is still returned as its integer part,
    // after one message.
    if (truncated != *v) inform(QStringLiteral("Del numero %1 è stata presa la parte intera").arg(s));
    return static_cast<int32_t>(truncated);
}

// Digits are read from the right with a weight that grows by 16 at every position. '0' and any
// invalid character add nothing but still move the weight: "1G" gives 16.
int32_t HexToDec(const QString& s) {
    const QString u = s.toUpper();
    uint32_t result = 0;
    uint32_t weight = 1;
    for (qsizetype i = u.size() - 1; i >= 0; --i) {
        const QChar c = u[i];
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            result += static_cast<uint32_t>(c.unicode() - '0') * weight;
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            result += static_cast<uint32_t>(c.unicode() - 'A' + 10) * weight;
        weight *= 16u;
    }
    return static_cast<int32_t>(result);
}

QString hex4(int64_t v) {
    // Four is only the minimum width: 0x12345 prints as "12345".
    return QStringLiteral("%1").arg(static_cast<qulonglong>(v), 4, 16, QLatin1Char('0')).toUpper();
}

QString TxtToHex(const QString& s, const Regional& regional) {
    // fmod keeps the sign, so -1 stays -1 and is lifted by 65536 to 65535, which prints as "FFFF".
    double m = std::fmod(std::trunc(TxtToFloat(s, regional)), 65536.0);
    if (m < 0) m += 65536.0;
    return hex4(static_cast<int64_t>(m));
}

QString SecToTime(int32_t n) {
    // Any value under 60, negatives included, prints as seconds. Otherwise 3725 gives m = 62 and s
    // = 5, which prints as "62:05".
    if (n < 60) return QString::number(n) + QStringLiteral(" Sec");
    const int32_t m = n / 60;
    const int32_t s = n - 60 * m;
    return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(s, 2, 10, QLatin1Char('0'));
}

FileStem DateToStrF(const QString& prefix, const QDateTime& now) {
    QString p = prefix;
    p.remove(QLatin1Char(' '));
    // Spaces are removed before the cut to 9 characters. The stem adds the four-digit year and
    // MMddHHmm; the customer code is the shortened prefix alone.
    p.truncate(9);
    return {p + QString::number(now.date().year()) + now.toString(QStringLiteral("MMddHHmm")), p};
}

int32_t ReadFileSize(const QString& fileName) {
    QFile f(fileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return 0;
    // Integer division drops a partial block: 1000 bytes make 7 blocks, which is 896 bytes and 0
    // KB; 300000 bytes make 2343 blocks and 299 KB.
    const qint64 blocks = f.size() / 128;
    return static_cast<int32_t>(blocks * 128 / 1000);
}

QString fixed(double value, int decimals, const Regional& regional) {
    QString t = QString::number(value, 'f', decimals);
    // A small negative value can round to "-0.00". The sign is dropped only when every other
    // character is '0' or '.'.
    if (t.startsWith(QLatin1Char('-'))) {
        bool allZero = true;
        for (qsizetype i = 1; i < t.size() && allZero; ++i)
            allZero = t[i] == QLatin1Char('0') || t[i] == QLatin1Char('.');
        if (allZero) t.remove(0, 1);
    }
    if (regional.decimal != QLatin1Char('.')) t.replace(QLatin1Char('.'), regional.decimal);
    return t;
}

QString general(double value, const Regional& regional) {
    // With 15 significant digits, large or tiny values come out in exponent form, such as "1e+20";
    // only the '.' is localised.
    QString t = QString::number(value, 'g', 15);
    if (regional.decimal != QLatin1Char('.')) t.replace(QLatin1Char('.'), regional.decimal);
    return t;
}
