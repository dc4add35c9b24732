/*
 * Gives the replay tool two views of a MeasureState. The first is a fixed list of column names
 * that liveColumns fills with values, matched to the names by position only. The second is
 * cycleSettings, a list of name and text pairs for the settings a cycle reads. Every number in
 * both views is written through replayNumber, so the same double always prints as the same text.
 * Adding or moving a live column means editing kLiveColumns and liveColumns in the same place, or
 * the names and values fall out of step.
 */
#include "measure/replay_fields.h"

#include <QLocale>

namespace measure {

// Entry i names value i of liveColumns. Because the array size is fixed, an extra name does not
// compile, while a missing name compiles and leaves a null pointer in the last slot.
const std::array<const char*, kLiveColumnCount> kLiveColumns = {"TENSIONEBANCO",
                                                                "CORRENTEBANCO",
                                                                "TENSIONEDRONE",
                                                                "NCORRENTE",
                                                                "CORRENTE",
                                                                "POTENZA",
                                                                "PERDITETESTAV",
                                                                "PERDITETESTAW",
                                                                "PERDITETESTAP",
                                                                "PERDITECAVI",
                                                                "PERDITECONNETTORI",
                                                                "PERDITEELETTRICHETOTALI",
                                                                "PRESSIONEARIA",
                                                                "STATO",
                                                                "XG",
                                                                "YG",
                                                                "ZG",
                                                                "BECCHEGGIO",
                                                                "ROLLIO",
                                                                "F1",
                                                                "F2",
                                                                "F3",
                                                                "F4",
                                                                "FF1",
                                                                "FF2",
                                                                "FF3",
                                                                "VFORZA",
                                                                "SPINTA",
                                                                "VFORZAX",
                                                                "VFORZAY",
                                                                "BFX",
                                                                "BFY",
                                                                "BFXY",
                                                                "BFXYDIREZIONE",
                                                                "POTENZASPECIFICA",
                                                                "INDICESK",
                                                                "CORRENTEMAX",
                                                                "VCARICO"};

// Builds the row in the same order as kLiveColumns. Most values come from the live set. FF1 to FF3
// and VFORZAX/VFORZAY come from the forces, and VCARICO comes from the zeroing. PRESSIONEARIA and
// STATO are cast because converting an integer to double inside a brace list is a narrowing
// conversion and would not compile.
std::array<double, kLiveColumnCount> liveColumns(const MeasureState& s) {
    const LiveSet& l = s.live;
    const Forces& f = s.forces;
    // Too few values would still compile: the missing last entries become 0.0 and quietly shift
    // nothing, but they do not match their names.
    return {l.TENSIONEBANCO,
            l.CORRENTEBANCO,
            l.TENSIONEDRONE,
            l.NCORRENTE,
            l.CORRENTE,
            l.POTENZA,
            l.PERDITETESTAV,
            l.PERDITETESTAW,
            l.PERDITETESTAP,
            l.PERDITECAVI,
            l.PERDITECONNETTORI,
            l.PERDITEELETTRICHETOTALI,
            static_cast<double>(l.PRESSIONEARIA),
            static_cast<double>(l.STATO),
            l.XG,
            l.YG,
            l.ZG,
            l.BECCHEGGIO,
            l.ROLLIO,
            l.F1,
            l.F2,
            l.F3,
            l.F4,
            f.FF1,
            f.FF2,
            f.FF3,
            l.VFORZA,
            l.SPINTA,
            f.VFORZAX,
            f.VFORZAY,
            l.BFX,
            l.BFY,
            l.BFXY,
            l.BFXYDIREZIONE,
            l.POTENZASPECIFICA,
            l.INDICESK,
            l.CORRENTEMAX,
            s.zeroing.VCARICO};
}

// QString::number ignores the locale, so the decimal mark is always '.'. With 'g' and
// FloatingPointShortest, trailing zeros are dropped and the text is only as long as a round trip
// needs: 3.0 gives "3" and 2.5 gives "2.5".
QString replayNumber(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The pairs come out in the order they are added here, which is the order the replay prints them.
// Numbers go through replayNumber; field texts are passed on exactly as they are.
std::vector<std::pair<QString, QString>> cycleSettings(const MeasureState& s, int32_t FILTER) {
    const Constants& k = s.constants;
    const Zeroing& z = s.zeroing;
    const Limits& a = s.limits;
    const CycleInputs& in = s.inputs;
    std::vector<std::pair<QString, QString>> out;
    // QLatin1String reads the name as Latin-1, so every name given to these helpers must be plain
    // ASCII text.
    auto num = [&out](const char* name, double v) { out.emplace_back(QLatin1String(name), replayNumber(v)); };
    auto txt = [&out](const char* name, const QString& v) { out.emplace_back(QLatin1String(name), v); };

    // The filter is the caller's value, not part of the state. An int32_t converts to double with
    // no loss.
    num("FILTER", FILTER);
    num("MTENSIONE", k.MTENSIONE);
    num("OFFSETCORRENTE", k.OFFSETCORRENTE);
    num("MCORRENTE", k.MCORRENTE);
    num("OFFSTRAIN1", k.OFFSTRAIN1);
    num("OFFSTRAIN2", k.OFFSTRAIN2);
    num("OFFSTRAIN3", k.OFFSTRAIN3);
    num("MSTRAIN1", k.MSTRAIN1);
    num("MSTRAIN2", k.MSTRAIN2);
    num("MSTRAIN3", k.MSTRAIN3);
    num("N0F4", k.N0F4);
    num("MF4", k.MF4);
    num("RESTESTA", k.RESTESTA);
    num("RESCAVI", k.RESCAVI);
    num("RESCONN", k.RESCONN);
    // Unlike its neighbours, this loss is read from the live set rather than from the constants.
    num("PERDITECENTRALINA", s.live.PERDITECENTRALINA);
    num("XXGOFFSET", k.XXGOFFSET);
    num("YYGOFFSET", k.YYGOFFSET);
    num("OFFSETF1", z.OFFSETF1);
    num("OFFSETF2", z.OFFSETF2);
    num("OFFSETF3", z.OFFSETF3);
    num("OFFSETF4", z.OFFSETF4);
    num("VPESO", z.VPESO);
    num("VTARA", z.VTARA);
    num("VTESTA", z.VTESTA);
    num("ATTTESTA", k.ATTTESTA);
    num("MAXFORZACELLE", k.MAXFORZACELLE);
    num("DELTATENSIONE", a.DELTATENSIONE);
    num("DELTACORRENTE", a.DELTACORRENTE);
    num("DELTAFORZAX", a.DELTAFORZAX);
    num("DELTAFORZAY", a.DELTAFORZAY);
    num("DELTAFORZA", a.DELTAFORZA);
    num("DELTATEMPO", a.DELTATEMPO);
    num("ATENSIONEMIN", a.ATENSIONEMIN);
    num("ATENSIONEMAX", a.ATENSIONEMAX);
    num("ACORRENTE", a.ACORRENTE);
    num("AFORZAX", a.AFORZAX);
    num("AFORZAY", a.AFORZAY);
    num("AFORZAZMIN", a.AFORZAZMIN);
    num("AFORZAZMAX", a.AFORZAZMAX);
    // The operator's field texts are kept unparsed, so a text that is not a number reaches the
    // replay unchanged.
    txt("tRecupero", in.texts.tRecupero);
    txt("kmolla", in.texts.kmolla);
    txt("Tptesta", in.texts.Tptesta);
    txt("LBraccio", in.texts.LBraccio);
    txt("RaggioBanco", in.texts.RaggioBanco);
    txt("Lmolla", in.texts.Lmolla);
    txt("lunghezzacatena", in.texts.lunghezzacatena);
    num("UM", in.UM);
    // Flags are written as 1 or 0.
    num("F4en", in.F4en ? 1 : 0);
    num("DisAttenuazione", in.DisAttenuazione ? 1 : 0);
    num("TipoTesta", in.TipoTesta);
    num("Bipenable", in.Bipenable ? 1 : 0);
    return out;
}

} // namespace measure
