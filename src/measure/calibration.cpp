/*
 * Turns calibration readings into the values the head keeps, or into a Refusal that says why not.
 * Each computation checks its inputs in a fixed order and returns at the first failure. It then
 * fits a line with keptLine, which rounds the gain to thousandths before it chooses the zero. The
 * result passes through gainRefusal and zeroRefusal, so no value outside the head's word ranges is
 * returned. naming adds the readings that caused a refusal as a second line.
 */
#include "measure/calibration.h"

#include <cmath>

#include "common/conversions.h"

namespace calibration {

namespace {

// A refusal shown as a timed notice, with no second line and wordRange unset.
Refusal notice(Phrase text) {
    return Refusal{Refusal::Shown::Notice, std::move(text), {}, false};
}
// The message-box form of notice; callers add a second line with naming when they have readings to
// show.
Refusal box(Phrase text) {
    return Refusal{Refusal::Shown::Box, std::move(text), {}, false};
}

// The second line of a refusal: the two readings it was made from, `pattern` naming them (%1 and
// %2 the readings, %3 a number of the name).
Refusal& naming(Refusal& r, const char* pattern, double a, double b, int n = 0) {
    // Both readings go in as numbers, so they follow the language's decimal separator; n fills %3,
    // the cell number in armCells' weight message.
    r.detail = Phrase(pattern, {Phrase::Value::number(a), Phrase::Value::number(b), n});
    return r;
}

// Readings are numbers of the phrase: a comma in Italian, a point in English.
Phrase::Value num(double v) {
    return Phrase::Value::number(v);
}

// This is the only builder here that sets wordRange, so only gain and zero refusals are marked as
// not fitting a head word.
Refusal outOfRange(const QString& field, double value, double low, double high) {
    Refusal r = box({QT_TRANSLATE_NOOP("Skytorq", "%1: %2 è fuori dall'intervallo %3..%4 della testa: nessun "
                                                  "parametro è stato scritto sulla testa"),
                     {field, num(value), num(low), num(high)}});
    r.wordRange = true;
    return r;
}

// Example: 0.4996 becomes 0.5, and 65.5356 becomes 65.536, which gainRefusal then refuses.
double thousandthsRounded(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// The line through two points as the head keeps it: the gain in thousandths, then the whole
// zero count that puts both points nearest to it.
Line keptLine(double m, double N1, double value1, double N2, double value2) {
    Line l;
    l.m = thousandthsRounded(m);
    // Each point gives its own zero, its count minus its value over the kept gain, and n0 is their
    // mean rounded. Example: m 0.5 and points (1000, 100) and (3000, 1100) give 800 and 800, so n0
    // = 800 and q() = -400.
    const double a = N1 - value1 / l.m, b = N2 - value2 / l.m;
    l.n0 = std::round((a + b) / 2);
    return l;
}

std::optional<Refusal> lineRefusal(const QString& gainField, const QString& zeroField, const Line& l,
                                   double exactGain) {
    // The gain is checked first. A gain that rounds to 0 makes keptLine divide by zero and leaves
    // n0 infinite or NaN, and this order reports that as a gain out of range rather than as a
    // zero.
    if (auto r = gainRefusal(gainField, exactGain)) return r;
    if (auto r = zeroRefusal(zeroField, l.n0)) return r;
    return std::nullopt;
}

} // namespace

std::optional<Refusal> gainRefusal(const QString& field, double gain) {
    const double kept = thousandthsRounded(gain);
    // The range test uses the rounded gain, the one the head would keep; a non-finite gain is
    // shown as it came.
    if (std::isfinite(gain) && kept >= kMinGain && kept <= kMaxGain) return std::nullopt;
    return outOfRange(field, std::isfinite(gain) ? kept : gain, kMinGain, kMaxGain);
}

std::optional<Refusal> zeroRefusal(const QString& field, double zero) {
    // No rounding here, because keptLine already makes n0 a whole count: -32768 passes and 32768
    // is refused.
    if (std::isfinite(zero) && zero >= kMinZero && zero <= kMaxZero) return std::nullopt;
    return outOfRange(field, zero, kMinZero, kMaxZero);
}

std::optional<Refusal> armWeightRefusal(const std::array<double, 3>& P, bool second) {
    // Any weight of zero or less refuses the whole set, and the first cell found stops the check;
    // the two texts differ only in which load is missing.
    for (double p : P)
        if (p <= 0)
            return second ? notice(QT_TRANSLATE_NOOP("Skytorq", "Inserire il peso letto sui vari sensori"))
                          : notice(QT_TRANSLATE_NOOP("Skytorq", "Inserire dati di peso sui vari sensori"));
    return std::nullopt;
}

std::variant<std::array<Line, 3>, Refusal> armCells(const ArmReadings& r) {
    if (auto refusal = armWeightRefusal(r.P1, false)) return *refusal;
    if (auto refusal = armWeightRefusal(r.P2, true)) return *refusal;
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        // The counts of each cell must move by at least kMinCountStep (5); a cell that moved 4
        // counts is named with both acquisitions. This also keeps the divisor of m away from zero.
        if (std::abs(r.N2[i] - r.N1[i]) < kMinCountStep) {
            Refusal refusal =
                notice({QT_TRANSLATE_NOOP(
                            "Skytorq", "La differenza di acquisizione del sensore %1 è < di 5: controllare!"),
                        {c + 1}});
            return naming(refusal, QT_TRANSLATE_NOOP("Skytorq", "Acq. 1 = %1, Acq. 2 = %2"), r.N1[i],
                          r.N2[i]);
        }
    }
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        // The weights of each cell must differ by at least kMinWeightStep; the detail names the
        // cell through %3.
        if (std::abs(r.P2[i] - r.P1[i]) < kMinWeightStep) {
            Refusal refusal =
                notice(QT_TRANSLATE_NOOP("Skytorq", "Effettuare le due acquisizione mettendo sul "
                                                    "piatto una differenza di peso maggiore a 5 gr"));
            return naming(refusal,
                          QT_TRANSLATE_NOOP("Skytorq", "Sens.%3: peso 1 = %1 g, Sens.%3: peso 2 = %2 g"),
                          r.P1[i], r.P2[i], c + 1);
        }
    }
    std::array<Line, 3> lines{};
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        // Example: P from 100 to 1100 gf while N goes from 1000 to 3000 gives m = -1000 / -2000 =
        // 0.5.
        const double m = (r.P1[i] - r.P2[i]) / (r.N1[i] - r.N2[i]);
        lines[i] = keptLine(m, r.N1[i], r.P1[i], r.N2[i], r.P2[i]);
        // A refusal for any cell returns no lines at all, so the three cells are adopted together
        // or not at all.
        if (auto refusal = lineRefusal(QStringLiteral("new m Sens.%1").arg(c + 1),
                                       QStringLiteral("new n0 Sens.%1").arg(c + 1), lines[i], m))
            return *refusal;
    }
    return lines;
}

std::variant<Line, Refusal> lowerCell(double N1, double N2, double M1, double M2) {
    if (std::abs(N2 - N1) < kMinCountStep) {
        Refusal r = box(QT_TRANSLATE_NOOP("Skytorq", "Error"));
        return naming(r, QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1 = %1, Acquisizione 2 = %2"), N1, N2);
    }
    if (std::abs(M2 - M1) < kMinWeightStep) {
        Refusal r = box(QT_TRANSLATE_NOOP("Skytorq", "Error"));
        return naming(r, QT_TRANSLATE_NOOP("Skytorq", "Peso 1 = %1 g, Peso 2 = %2 g"), M1, M2);
    }
    // Example: 500 g at count 2000 and 1500 g at count 4000 give M = 0.5 g per count.
    const double M = (M2 - M1) / (N2 - N1);
    const Line l = keptLine(M, N1, M1, N2, M2);
    if (auto r = lineRefusal(QStringLiteral("tmf4"), QStringLiteral("tn0f4"), l, M)) return *r;
    return l;
}

std::variant<Line, Refusal> current(double N1, double N2, double I1, double I2) {
    // Only exact equality is refused here, so counts 1000 and 1001 pass; unlike the other lines,
    // the step asked for is 1000 mA of current.
    if (N1 == N2) {
        Refusal r = box(QT_TRANSLATE_NOOP(
            "Skytorq", "Modificare la corrente assorbita tra una acquisizione e la successiva"));
        return naming(r, QT_TRANSLATE_NOOP("Skytorq", "Acquisizione 1 = %1, Acquisizione 2 = %2"), N1, N2);
    }
    if (std::abs(I2 - I1) < 1000) {
        Refusal r = box(QT_TRANSLATE_NOOP(
            "Skytorq", "Valori troppo ravvicinati della corrente assorbita, almeno 1 ampere"));
        return naming(r, QT_TRANSLATE_NOOP("Skytorq", "Corrente 1 = %1 mA, Corrente 2 = %2 mA"), I1, I2);
    }
    const double M = (I2 - I1) / (N2 - N1);
    const Line l = keptLine(M, N1, I1, N2, I2);
    if (auto r = lineRefusal(QStringLiteral("tmcurrent1"), QStringLiteral("tn0current1"), l, M)) return *r;
    return l;
}

std::variant<double, Refusal> voltage(double N2, double V2) {
    // A zero count gets its own message, and counts below 0 or past 65535 are refused before the
    // division.
    if (N2 == 0) return box(QT_TRANSLATE_NOOP("Skytorq", "Modificare la tensione"));
    if (N2 < 0 || N2 > kMaxVoltageCount)
        return box({QT_TRANSLATE_NOOP("Skytorq", "Acquisizione tensione %1 fuori dall'intervallo 1..65535"),
                    {num(N2)}});
    if (std::abs(V2) < 1000)
        return box(QT_TRANSLATE_NOOP("Skytorq", "Errore: acquisizioni troppo ravvicinate, almeno 1 volt"));
    // The line runs through count 0 at 0 mV, so only a gain is computed. Example: 12000 mV at
    // count 4000 gives 3.000.
    const double M = V2 / N2;
    if (auto r = gainRefusal(QStringLiteral("tmvoltage1"), M)) return *r;
    return thousandthsRounded(M);
}

std::variant<double, Refusal> recovery(double known, double onHead) {
    // Written as a negation so that a NaN weight is refused as well.
    if (!(onHead > 0))
        return box({QT_TRANSLATE_NOOP("Skytorq", "Peso sulla testa %1 g: serve un peso noto maggiore di 0"),
                    {num(onHead)}});
    const double factor = known / onHead;
    // Example: known 500 g read as 400 g gives 1.25, which is kept; read as 1100 g it gives 0.455,
    // below 0.5, and is refused.
    const double kept = thousandthsRounded(factor);
    if (!(kept >= kMinRecovery && kept <= kMaxRecovery))
        return box({QT_TRANSLATE_NOOP("Skytorq",
                                      "Fattore di recupero %1 (%2 g / %3 g) fuori dall'intervallo %4..%5"),
                    {num(kept), num(known), num(onHead), num(kMinRecovery), num(kMaxRecovery)}});
    return kept;
}

QString groupName(Group g) {
    switch (g) {
    case Group::Celle:
        return QStringLiteral("celle");
    case Group::Inferiore:
        return QStringLiteral("cella inferiore");
    case Group::Corrente:
        return QStringLiteral("corrente");
    case Group::Tensione:
        return QStringLiteral("tensione");
    }
    // Reached only for a value outside the enumeration, and gives an empty name.
    return QString();
}

} // namespace calibration
