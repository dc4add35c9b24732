#include "measure/calibration.h"

#include <cmath>

#include "common/conversions.h"

namespace calibration {

namespace {

// Readings in the operator's own language: a comma in Italian, a point in English.
QString it(double v) {
    return general(v, Regional::italian());
}
QString en(double v) {
    return general(v, Regional());
}

Refusal notice(const QString& italian, const QString& english) {
    return Refusal{Refusal::Shown::Notice, italian, english, {}, {}, false};
}
Refusal box(const QString& italian, const QString& english) {
    return Refusal{Refusal::Shown::Box, italian, english, {}, {}, false};
}

// The second line of a refusal: the two readings it was made from.
Refusal& naming(Refusal& r, const QString& italianWhat, const QString& englishWhat, double a, double b,
                const QString& unit = QString()) {
    r.detailItalian = QStringLiteral("%1 1 = %2%4, %1 2 = %3%4").arg(italianWhat, it(a), it(b), unit);
    r.detailEnglish = QStringLiteral("%1 1 = %2%4, %1 2 = %3%4").arg(englishWhat, en(a), en(b), unit);
    return r;
}

Refusal outOfRange(const QString& field, double value, double low, double high) {
    Refusal r = box(QStringLiteral("%1: %2 è fuori dall'intervallo %3..%4 della testa: nessun parametro "
                                   "è stato scritto sulla testa")
                        .arg(field, it(value), it(low), it(high)),
                    QStringLiteral("%1: %2 is outside the head's range %3..%4: no parameter was written "
                                   "to the head")
                        .arg(field, en(value), en(low), en(high)));
    r.wordRange = true;
    return r;
}

double thousandthsRounded(double v) {
    return std::round(v * 1000.0) / 1000.0;
}

// The line through two points as the head keeps it: the gain in thousandths, then the whole
// zero count that puts both points nearest to it.
Line keptLine(double m, double N1, double value1, double N2, double value2) {
    Line l;
    l.m = thousandthsRounded(m);
    const double a = N1 - value1 / l.m, b = N2 - value2 / l.m;
    l.n0 = std::round((a + b) / 2);
    return l;
}

std::optional<Refusal> lineRefusal(const QString& gainField, const QString& zeroField, const Line& l,
                                   double exactGain) {
    if (auto r = gainRefusal(gainField, exactGain)) return r;
    if (auto r = zeroRefusal(zeroField, l.n0)) return r;
    return std::nullopt;
}

} // namespace

std::optional<Refusal> gainRefusal(const QString& field, double gain) {
    const double kept = thousandthsRounded(gain);
    if (std::isfinite(gain) && kept >= kMinGain && kept <= kMaxGain) return std::nullopt;
    return outOfRange(field, std::isfinite(gain) ? kept : gain, kMinGain, kMaxGain);
}

std::optional<Refusal> zeroRefusal(const QString& field, double zero) {
    if (std::isfinite(zero) && zero >= kMinZero && zero <= kMaxZero) return std::nullopt;
    return outOfRange(field, zero, kMinZero, kMaxZero);
}

std::optional<Refusal> armWeightRefusal(const std::array<double, 3>& P, bool second) {
    for (double p : P)
        if (p <= 0)
            return second ? notice(QStringLiteral("Inserire il peso letto sui vari sensori"),
                                   QStringLiteral("Insert the  weight on the 3 sensors"))
                          : notice(QStringLiteral("Inserire dati di peso sui vari sensori"),
                                   QStringLiteral("Insert the weight of the 3 sensors"));
    return std::nullopt;
}

std::variant<std::array<Line, 3>, Refusal> armCells(const ArmReadings& r) {
    if (auto refusal = armWeightRefusal(r.P1, false)) return *refusal;
    if (auto refusal = armWeightRefusal(r.P2, true)) return *refusal;
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (std::abs(r.N2[i] - r.N1[i]) < kMinCountStep) {
            Refusal refusal =
                notice(QStringLiteral("La differenza di acquisizione del sensore %1 è < di 5: controllare!")
                           .arg(c + 1),
                       QStringLiteral(
                           "The difference of two acquisitions of the sensor %1 is less than 5: check it!")
                           .arg(c + 1));
            return naming(refusal, QStringLiteral("Acq."), QStringLiteral("Acq."), r.N1[i], r.N2[i]);
        }
    }
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        if (std::abs(r.P2[i] - r.P1[i]) < kMinWeightStep) {
            Refusal refusal = notice(
                QStringLiteral("Effettuare le due acquisizione mettendo sul piatto una differenza di "
                               "peso maggiore a 5 gr"),
                QStringLiteral("Do the two acquisitions with a difference of weight more than 5 grams"));
            return naming(refusal, QStringLiteral("Sens.%1: peso").arg(c + 1),
                          QStringLiteral("Sens.%1: weight").arg(c + 1), r.P1[i], r.P2[i],
                          QStringLiteral(" g"));
        }
    }
    std::array<Line, 3> lines{};
    for (int c = 0; c < 3; ++c) {
        const size_t i = static_cast<size_t>(c);
        const double m = (r.P1[i] - r.P2[i]) / (r.N1[i] - r.N2[i]);
        lines[i] = keptLine(m, r.N1[i], r.P1[i], r.N2[i], r.P2[i]);
        if (auto refusal = lineRefusal(QStringLiteral("new m Sens.%1").arg(c + 1),
                                       QStringLiteral("new n0 Sens.%1").arg(c + 1), lines[i], m))
            return *refusal;
    }
    return lines;
}

std::variant<Line, Refusal> lowerCell(double N1, double N2, double M1, double M2) {
    if (std::abs(N2 - N1) < kMinCountStep) {
        Refusal r = box(QStringLiteral("Error"), QStringLiteral("Error"));
        return naming(r, QStringLiteral("Acquisizione"), QStringLiteral("Acquisition"), N1, N2);
    }
    if (std::abs(M2 - M1) < kMinWeightStep) {
        Refusal r = box(QStringLiteral("Error"), QStringLiteral("Error"));
        return naming(r, QStringLiteral("Peso"), QStringLiteral("Weight"), M1, M2, QStringLiteral(" g"));
    }
    const double M = (M2 - M1) / (N2 - N1);
    const Line l = keptLine(M, N1, M1, N2, M2);
    if (auto r = lineRefusal(QStringLiteral("tmf4"), QStringLiteral("tn0f4"), l, M)) return *r;
    return l;
}

std::variant<Line, Refusal> current(double N1, double N2, double I1, double I2) {
    if (N1 == N2) {
        Refusal r =
            box(QStringLiteral("Modificare la corrente assorbita tra una acquisizione e la successiva"),
                QStringLiteral("Modify the current absorbtion between the 2 acquisition"));
        return naming(r, QStringLiteral("Acquisizione"), QStringLiteral("Acquisition"), N1, N2);
    }
    if (std::abs(I2 - I1) < 1000) {
        Refusal r = box(QStringLiteral("Valori troppo ravvicinati della corrente assorbita, almeno 1 ampere"),
                        QStringLiteral("Values too near of the current absorbtion, minimum 1 amper"));
        return naming(r, QStringLiteral("Corrente"), QStringLiteral("Current"), I1, I2,
                      QStringLiteral(" mA"));
    }
    const double M = (I2 - I1) / (N2 - N1);
    const Line l = keptLine(M, N1, I1, N2, I2);
    if (auto r = lineRefusal(QStringLiteral("tmcurrent1"), QStringLiteral("tn0current1"), l, M)) return *r;
    return l;
}

std::variant<double, Refusal> voltage(double N2, double V2) {
    if (N2 == 0) return box(QStringLiteral("Modificare la tensione"), QStringLiteral("Modify the voltage"));
    if (N2 < 0 || N2 > kMaxVoltageCount)
        return box(QStringLiteral("Acquisizione tensione %1 fuori dall'intervallo 1..65535").arg(it(N2)),
                   QStringLiteral("Voltage acquisition %1 outside the range 1..65535").arg(en(N2)));
    if (std::abs(V2) < 1000)
        return box(QStringLiteral("Errore: acquisizioni troppo ravvicinate, almeno 1 volt"),
                   QStringLiteral("Error: acquisitions too close, minimum 1 volt"));
    const double M = V2 / N2;
    if (auto r = gainRefusal(QStringLiteral("tmvoltage1"), M)) return *r;
    return thousandthsRounded(M);
}

std::variant<double, Refusal> recovery(double known, double onHead) {
    if (!(onHead > 0))
        return box(
            QStringLiteral("Peso sulla testa %1 g: serve un peso noto maggiore di 0").arg(it(onHead)),
            QStringLiteral("Weight on the head %1 g: a known weight above 0 is needed").arg(en(onHead)));
    const double factor = known / onHead;
    const double kept = thousandthsRounded(factor);
    if (!(kept >= kMinRecovery && kept <= kMaxRecovery))
        return box(QStringLiteral("Fattore di recupero %1 (%2 g / %3 g) fuori dall'intervallo %4..%5")
                       .arg(it(kept), it(known), it(onHead), it(kMinRecovery), it(kMaxRecovery)),
                   QStringLiteral("Recovery factor %1 (%2 g / %3 g) outside the range %4..%5")
                       .arg(en(kept), en(known), en(onHead), en(kMinRecovery), en(kMaxRecovery)));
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
    return QString();
}

} // namespace calibration
