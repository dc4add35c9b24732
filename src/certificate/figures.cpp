/*
 * Holds the form's grid defaults and turns the form's texts into the measure state's constants and
 * limits and the head's parameter image. calculate runs numbered steps in order and records in
 * Result::stepsDone the last step it finished. A ConversionError stops it and is kept in failure.
 * applyResult then copies into the form and state only what belongs to steps that were reached, so
 * a run that fails part way still applies what came before. inputsOf prepares the Inputs that
 * calculate reads, and calibrationConstants reads the calibration grid into the constants by
 * itself.
 */
#include "certificate/figures.h"

#include <algorithm>
#include <cmath>

#include "common/averaging.h"
#include "common/conversions.h"
#include "measure/force_resolution.h"

namespace figures {

namespace {} // namespace

// Columns outer, rows inner (g[col][row]), every cell an empty string.
GridTexts Form::emptyGrid(int columns, int rows) {
    GridTexts g(static_cast<size_t>(columns));
    for (QStringList& c : g)
        c.resize(rows);
    return g;
}

GridTexts Form::cablesGrid() {
    // Only rows 1..5 of column 4 get the value; row 0 and the other columns stay empty.
    GridTexts g = emptyGrid(6, 6);
    for (int row = 1; row <= 5; ++row)
        g[4][row] = QStringLiteral("0.0168"); // copper, ohm mm2/m
    return g;
}

GridTexts Form::calibrationGrid() {
    // In columns 1..3, row 6 starts at 1 and rows 7 and 8 at 0. Rows 6 and 8 are the ones
    // calibrationConstants reads.
    GridTexts g = emptyGrid(5, 13);
    for (int c = 1; c <= 3; ++c) {
        g[static_cast<size_t>(c)][6] = QStringLiteral("1");
        g[static_cast<size_t>(c)][7] = QStringLiteral("0");
        g[static_cast<size_t>(c)][8] = QStringLiteral("0");
    }
    return g;
}

// Grows the grid rather than failing: writing column 5, row 7 into a 6 × 6 grid extends column 5
// to 8 rows. A negative index is ignored.
void setCellOf(GridTexts& g, int col, int row, const QString& text) {
    if (col < 0 || row < 0) return;
    if (col >= static_cast<int>(g.size())) g.resize(static_cast<size_t>(col) + 1);
    QStringList& c = g[static_cast<size_t>(col)];
    if (row >= c.size()) c.resize(row + 1);
    c[row] = text;
}

// Copies the form, then adds the numbers calculate needs from the measure state, the current and
// voltage factors turned into text by general.
Inputs inputsOf(const Form& form, const measure::MeasureState& m, const Regional& regional) {
    Inputs in;
    static_cast<Form&>(in) = form;
    const measure::Constants& k = m.constants;
    in.tn0current = general(k.OFFSETCORRENTE, regional);
    in.tmcurrent = general(k.MCORRENTE, regional);
    in.tmvoltage = general(k.MTENSIONE, regional);
    in.tmfv = general(k.MF4, regional);
    in.tn0fv = general(k.N0F4, regional);
    in.VPESO = m.zeroing.VPESO;
    in.OFFSTRAIN1 = k.OFFSTRAIN1;
    in.OFFSTRAIN2 = k.OFFSTRAIN2;
    in.OFFSTRAIN3 = k.OFFSTRAIN3;
    in.MAXFORZACELLE = k.MAXFORZACELLE;
    return in;
}

std::optional<ConversionError> calibrationConstants(const Form& form, const Readers& read,
                                                    measure::Constants& k, const Regional& regional) {
    const auto cal = [&](int c, int row) { return read.real(cellOf(form.TCalibrazione, c, row)); };
    k.OFFSTRAIN1 = cal(1, 8);
    k.OFFSTRAIN2 = cal(2, 8);
    k.OFFSTRAIN3 = cal(3, 8);
    k.MSTRAIN1 = cal(1, 6);
    k.MSTRAIN2 = cal(2, 6);
    k.MSTRAIN3 = cal(3, 6);
    const int32_t force = read.integer(form.ForzaStrainGauge);
    // Never its low 16 bits: 70000 would become 4464.
    if (auto refusal = cellForceRefusal(form.ForzaStrainGauge, regional)) return refusal;
    k.MAXFORZACELLE = static_cast<uint16_t>(force);
    return std::nullopt;
}

void applyResult(const Result& r, Form& form, measure::MeasureState& m, int32_t& FILTER) {
    // A block applies only when calculate reached its step, so values of a step that did not
    // finish are never copied.
    const auto done = [&](int step) { return r.stepsDone >= step; };
    if (done(2)) {
        m.zeroing.VTESTA = r.VTESTA;
        m.zeroing.VTARA = r.VTARA;
        form.pesotara = r.pesotara;
        form.Tptesta = r.Tptesta;
    }
    if (done(3)) FILTER = r.FILTER;
    if (done(5)) m.limits = r.limits;
    if (done(7)) m.constants.RESTESTA = r.RESTESTA;
    if (done(8)) {
        for (int row = 1; row <= 5; ++row)
            setCellOf(form.PerditeDrone, 5, row, r.cableR[static_cast<size_t>(row)]);
        m.constants.RESCAVI = r.RESCAVI;
    }
    if (done(9)) {
        for (int row = 1; row <= 5; ++row)
            setCellOf(form.PerditeDrone1, 5, row, r.connectorR[static_cast<size_t>(row)]);
        m.constants.RESCONN = r.RESCONN;
    }
    if (done(13)) m.constants.ATTTESTA = r.ATTTESTA;
    if (done(15))
        for (const auto& cell : r.alarmCells)
            setCellOf(form.ALLARMPAR, cell.col, cell.row, cell.text);
    if (done(16))
        for (int row = 1; row <= 24; ++row) {
            const QString& hex = r.param[static_cast<size_t>(row)][1];
            // Rows 1..19 always take the computed text. Rows 20..24 take it only when it is
            // non-empty, which happens only where the form had none, so existing text there is
            // kept.
            if (row <= 19 || !hex.isEmpty()) form.paramHex[static_cast<size_t>(row)] = hex;
        }
}

double thousandths(double v) {
    const double x = v * 1000.0;
    const double nearest = std::round(x);
    if (std::abs(x - nearest) <= 1e-9 * std::max(1.0, std::abs(x))) return nearest;
    return std::trunc(x);
}

namespace {

// Low 16 bits of a truncated value, as the head's words carry them.
QString word16(double v) {
    const double t = std::trunc(v);
    // Wraps into 0..65535: 70000 gives 4464 and -1 gives 65535.
    double m = std::fmod(t, 65536.0);
    if (m < 0) m += 65536.0;
    return hex4(static_cast<int64_t>(m));
}

// A value that must fit a word as it is; a negative one gets its 64-bit two's-complement text.
QString wordAsIs(double v) {
    return hex4(static_cast<int64_t>(std::trunc(v)));
}

} // namespace

Result calculate(const Inputs& in, const Readers& read, const Regional& regional) {
    Result r;
    try {

        const auto fx = [&](double v, int d) { return fixed(v, d, regional); };

        // Tare and head weight.
        r.VTESTA = read.integer(in.pesotesta);
        // The tare is the three offsets summed, minus the head weight read from its text.
        r.VTARA = in.OFFSTRAIN2 + in.OFFSTRAIN1 + in.OFFSTRAIN3 - r.VTESTA;
        r.pesotara = fx(r.VTARA, 0);
        r.Ttara = r.pesotara;
        r.Tptesta = in.pesotesta;

        // Step 2 is marked only after all four tare fields are set, so applyResult never sees half
        // of them.
        r.stepsDone = 2;

        r.FILTER = averagingLength(read.integer(in.sfilter));

        r.stepsDone = 3;

        // Battery.
        const double vb = (in.nvbatt + 1) * 4.23;
        // The product is taken in 64 bits so two large integers do not overflow before the
        // division: 5000 and 20 give 100.
        const double ip = static_cast<double>(static_cast<int64_t>(read.integer(in.tcapbattdrone)) *
                                              static_cast<int64_t>(read.integer(in.tbattc))) /
                          1000.0;
        r.tvbattdrone = fx(vb, 0);
        r.tspuntobattdrone = fx(ip, 0);

        r.stepsDone = 4;

        // The alarm table as it stands before this run rewrites its limits.
        const auto alarm = [&](int c, int row) { return read.real(cellOf(in.ALLARMPAR, c, row)); };
        measure::Limits& l = r.limits;
        l.DELTATENSIONE = alarm(1, 1);
        l.DELTACORRENTE = alarm(1, 2);
        l.DELTAFORZAX = alarm(1, 4);
        l.DELTAFORZAY = alarm(1, 5);
        l.DELTAFORZA = alarm(1, 6);
        l.DELTATEMPO = alarm(1, 7);
        l.AFORZAX = alarm(3, 4);
        l.AFORZAY = alarm(3, 5);
        l.AFORZAZMAX = alarm(3, 6);
        l.AFORZAZMIN = alarm(2, 6);
        l.ACORRENTE = alarm(3, 2);
        l.ATENSIONEMAX = alarm(3, 1);
        l.ATENSIONEMIN = alarm(2, 1);

        r.stepsDone = 5;

        // Only the certifier's parts that say something: "Skytorq" alone when all are empty.
        QStringList parts;
        if (!in.tnomecertificatore.trimmed().isEmpty()) parts << in.tnomecertificatore.trimmed();
        if (!in.Ttelefonocertificatore.trimmed().isEmpty())
            parts << QStringLiteral("tel.:") + in.Ttelefonocertificatore.trimmed();
        if (!in.TMailCertificatore.trimmed().isEmpty())
            parts << QStringLiteral("mail: ") + in.TMailCertificatore.trimmed();
        // Parts are joined with three spaces after a fixed prefix; when every part is blank, the
        // prefix alone is used.
        r.caption = parts.isEmpty() ? QStringLiteral("Skytorq")
                                    : QStringLiteral("Skytorq - ") + parts.join(QStringLiteral("   "));
        r.operatorPanel = QStringLiteral(" ") + in.toperatore;

        r.stepsDone = 6;

        r.RESTESTA = read.real(in.tResTesta);
        r.stepsDone = 7;

        // Wiring: cables from length, cross-section, count and resistivity; connectors from count and R.
        for (int row = 1; row <= 5; ++row) {
            const double L = read.real(cellOf(in.PerditeDrone, 1, row));
            const double S = read.real(cellOf(in.PerditeDrone, 2, row));
            const double N = read.real(cellOf(in.PerditeDrone, 3, row));
            const double ro = read.real(cellOf(in.PerditeDrone, 4, row));
            // R = N·ro·L / (S·1000), and a cross-section of zero or less gives 0 instead of
            // dividing by it. For example, L 500, S 1, N 2 and ro 0.0168 give 0.0168.
            const double R = S > 0 ? N * ro * L / (S * 1000.0) : 0.0;
            r.cableR[static_cast<size_t>(row)] = fx(R, 5);
            r.RESCAVI += R;
        }
        r.rcab = fx(r.RESCAVI, 5);
        r.stepsDone = 8;
        for (int row = 1; row <= 5; ++row) {
            const double R =
                read.real(cellOf(in.PerditeDrone1, 3, row)) * read.real(cellOf(in.PerditeDrone1, 4, row));
            r.connectorR[static_cast<size_t>(row)] = fx(R, 5);
            r.RESCONN += R;
        }
        r.rcab1 = fx(r.RESCONN, 5);
        r.stepsDone = 9;

        // Propellers over the head.
        const double R1 = read.integer(in.DiaTesta) * 0.5;
        const int32_t N = read.integer(in.tneliche);
        const double D = read.integer(in.tdiamin) * 0.5;
        const double R2 = read.integer(in.tdiaeliche) * 0.5;
        r.tdiamax = fx((R2 + D) * 2, 1);
        double RR = measure::AttenuazioneTesta(R1, R2, D, N);
        bool geometryFailed = false;
        // A negative result marks bad geometry: -10 gets one message, any other negative the
        // other. RR is then set to 0, so ATTTESTA is never negative.
        if (RR < 0) {
            geometryFailed = true;
            if (RR == -10) {
                r.geometryMessage =
                    Message{QT_TRANSLATE_NOOP("Skytorq", "Dati geometrici del drone incongruenti!"), {}};
                r.propOnHead = QStringLiteral("Error");
            } else {
                r.geometryMessage =
                    Message{QT_TRANSLATE_NOOP("Skytorq", "Dati geometrici del drone mancanti!"), {}};
                r.propOnHead = QStringLiteral("No data");
            }
            RR = 0;
        }
        if (RR > 0) {
            r.geometryMessage = Message{
                QT_TRANSLATE_NOOP("Skytorq", "Calcolata sovrapposizione delle eliche sulla testa di misura"),
                QT_TRANSLATE_NOOP("Skytorq", "verrà calcolata la riduzione dell'effetto delle eliche")};
            r.showDisAttenuazione = true;
        }
        r.ATTTESTA = RR;
        // A positive attenuation shows 100 − 100 × ATTTESTA, so 0.25 gives 75.0. A failed geometry
        // keeps its "Error" or "No data" text.
        if (r.ATTTESTA > 0)
            r.propOnHead = fx(100 - r.ATTTESTA * 100, 1);
        else if (!geometryFailed)
            r.propOnHead = QStringLiteral("0");

        r.stepsDone = 13;

        // With a frame thickness of 20 and R2 100, the share is 20 / 314, shown as about 6.4
        // percent. An R2 of zero or less gives 0.
        const double share = R2 > 0 ? read.integer(in.tframespess) / (R2 * 3.14) : 0.0;
        r.TperditeFrame = fx(share * 100, 1);

        r.stepsDone = 14;

        // Limits that follow from the battery and the drone.
        const int cells = in.nvbatt + 1;
        // With nvbatt 5 there are 6 cells, so cell (2,1) becomes 22200 and cell (3,1) is 22200 ×
        // 1.2 = 26640.
        r.alarmCells.push_back({2, 1, QString::number(cells * 3700)});
        r.alarmCells.push_back({3, 1, fx(cells * 3700 * 1.2, 0)});
        // The current and weight limits are written only when their source is positive; otherwise
        // applyResult leaves those cells as the form has them.
        if (ip > 0) r.alarmCells.push_back({3, 2, fx(ip * 1000, 0)});
        if (in.VPESO > 0) r.alarmCells.push_back({3, 6, fx((r.VTESTA + in.VPESO + r.VTARA) * 0.8, 0)});

        r.stepsDone = 15;

        // The image of the head's 24 parameter words.
        const auto cal = [&](int c, int row) { return cellOf(in.TCalibrazione, c, row); };
        for (int row = 1; row <= 24; ++row)
            r.param[static_cast<size_t>(row)][0] = QString::number(row);
        const auto set = [&](int row, const QString& hex, const QString& dec) {
            r.param[static_cast<size_t>(row)][1] = hex;
            r.param[static_cast<size_t>(row)][2] = dec;
        };
        // Rows 1..3 carry the offsets as written, and rows 4..6 carry the gains in thousandths.
        for (int c = 1; c <= 3; ++c)
            set(c, TxtToHex(cal(c, 8), regional), cal(c, 8));
        for (int c = 1; c <= 3; ++c)
            set(3 + c, wordAsIs(thousandths(read.real(cal(c, 6)))), cal(c, 6));
        set(7, wordAsIs(read.real(in.DiaTesta)), in.DiaTesta);
        set(8, wordAsIs(read.real(in.pesotesta)), in.pesotesta);
        // Inputs' MAXFORZACELLE comes from the state, not from the form text, so the form text is
        // checked here. An out-of-range force ends the run at step 15 with no parameter image.
        if (auto refusal = cellForceRefusal(in.ForzaStrainGauge, regional)) throw *refusal;
        set(9, hex4(in.MAXFORZACELLE), in.ForzaStrainGauge);
        set(10, wordAsIs(read.real(in.tmaxportata)), in.tmaxportata);
        set(11, wordAsIs(thousandths(read.real(in.tResTesta))), in.tResTesta);
        // The zero is a count of the head's word: its fraction is dropped without a word.
        set(12, word16(read.real(in.tn0current)), in.tn0current);
        set(13, word16(thousandths(read.real(in.tmcurrent))), in.tmcurrent);
        set(14, word16(thousandths(read.real(in.tmvoltage))), in.tmvoltage);
        set(15, word16(read.integer(in.pesobraccetti)), in.pesobraccetti);
        set(16, word16(read.integer(in.LBraccio)), in.LBraccio);
        set(17, word16(thousandths(read.real(in.tmfv))), in.tmfv);
        set(18, word16(read.real(in.tn0fv)), in.tn0fv);
        set(19, word16(thousandths(read.real(in.tRecupero))), in.tRecupero);
        // Rows 20..24 get their own number as a word only where the form has no text.
        for (int row = 20; row <= 24; ++row) {
            const bool empty = in.paramHex[static_cast<size_t>(row)].isEmpty();
            r.param[static_cast<size_t>(row)][1] = empty ? hex4(row) : QString();
            r.param[static_cast<size_t>(row)][2] = QString(); // the Dec column stays as it is
        }

        r.stepsDone = 16;

        // Summed in 64 bits, with pesobraccetti, PesoMolla and PesoCatena each counted three
        // times. A total of 12345 is shown as 12.345.
        const int64_t total = static_cast<int64_t>(read.integer(in.pesotesta)) + read.integer(r.pesotara) +
                              3LL * read.integer(in.pesobraccetti) + read.integer(in.PesoBanco) +
                              3LL * read.integer(in.PesoMolla) + 3LL * read.integer(in.PesoCatena);
        r.PesoTotaleBanco = fx(static_cast<double>(total) / 1000.0, 3);

        r.stepsDone = 17;

        // Only types 0, 1 and 2 set a value; any other leaves tpesodronemax as Result holds it.
        switch (in.TipoTesta) {
        case 0:
            r.tpesodronemax = QStringLiteral("1000");
            break;
        case 1:
            r.tpesodronemax = QStringLiteral("4000");
            break;
        case 2:
            r.tpesodronemax = QStringLiteral("15000");
            break;
        default:
            break;
        }
        r.stepsDone = 18;

    } catch (const ConversionError& e) {
        r.failure = e;
    }
    return r;
}

std::optional<ConversionError> cellForceRefusal(const QString& text, const Regional& regional) {
    // Text that is not a number gives no refusal here.
    const auto v = parseDecimal(text, regional.decimal, regional.thousands);
    if (!v) return std::nullopt;
    // Only the whole part is checked, so -0.5 truncates to 0 and passes.
    const double whole = std::trunc(*v);
    if (whole >= 0 && whole <= kMaxCellForce) return std::nullopt;
    return ConversionError(
        text, Phrase(QT_TRANSLATE_NOOP("Skytorq", "Massima forza sensore (ForzaStrainGauge): %1 è fuori "
                                                  "dall'intervallo 0..%2 della testa: i parametri della "
                                                  "testa non sono stati aggiornati"),
                     {text.trimmed(), int(kMaxCellForce)}));
}

} // namespace figures
