// Calibration arithmetic: the lines from two acquisitions, the refusals that keep a bad line out
// of the constants and out of the head's 16-bit words, and the calibration history file.

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "common/text_file.h"
#include "measure/calibration.h"
#include "measure/calibration_history.h"
#include "support/english_file.h"

using namespace calibration;

namespace {

// Returns the Refusal held by a result. When the result holds a value instead, it records a
// non-fatal failure and returns a default Refusal, so the caller's later checks still run.
template <class T> Refusal refusalOf(const std::variant<T, Refusal>& v) {
    const auto* r = std::get_if<Refusal>(&v);
    EXPECT_NE(r, nullptr) << "expected a refusal";
    return r ? *r : Refusal{};
}

// P1 and P2 are the two weights and N1 and N2 the two counts, copied to all three arm cells.
ArmReadings sameForAllCells(double P1, double N1, double P2, double N2) {
    ArmReadings r;
    r.P1.fill(P1);
    r.N1.fill(N1);
    r.P2.fill(P2);
    r.N2.fill(N2);
    return r;
}

// Weights 400 and 1400 at counts 1000 and 3000 give m = 1000/2000 = 0.5 gf per count. The zero is
// n0 = 1000 - 400/0.5 = 200, and q = -m·n0 = -100.
TEST(ArmCells, TwoLoadsGiveGainInterceptAndZero) {
    const auto v = armCells(sameForAllCells(400, 1000, 1400, 3000));
    ASSERT_TRUE((std::holds_alternative<std::array<Line, 3>>(v)));
    for (const Line& l : std::get<std::array<Line, 3>>(v)) {
        EXPECT_DOUBLE_EQ(l.m, 0.5);
        EXPECT_DOUBLE_EQ(l.q(), -100);
        EXPECT_DOUBLE_EQ(l.n0, 200);
    }
}

TEST(ArmCells, TheGainIsKeptInThousandthsAndTheZeroFitsBothPoints) {
    // True line 0.5119 gf/count through count 1250: the head keeps 0.512, and the zero chosen for
    // 0.512 leaves both points within a count instead of pivoting on the first one.
    ArmReadings r;
    // The counts lie 400/0.5119 and 2400/0.5119 above count 1250, so the exact gain is 0.5119. A
    // tolerance of m then allows one count's worth of force at each point.
    for (int c = 0; c < 3; ++c) {
        r.N1[c] = 1250 + 400 / 0.5119;
        r.N2[c] = 1250 + 2400 / 0.5119;
        r.P1[c] = 400;
        r.P2[c] = 2400;
    }
    const auto lines = std::get<std::array<Line, 3>>(armCells(r));
    EXPECT_DOUBLE_EQ(lines[0].m, 0.512);
    for (double N : {r.N1[0], r.N2[0]}) {
        const double P = N == r.N1[0] ? 400 : 2400;
        EXPECT_NEAR((N - lines[0].n0) * lines[0].m, P, lines[0].m) << "within one count at " << P << " gf";
    }
}

// Every refusal here is a Notice, not a word-range box. Cells are named from 1, so index 1 of
// closeCounts is sensor 2. The detail prints numbers with a decimal comma, as in 402,5.
TEST(ArmCells, RefusalsNameTheCellAndItsReadings) {
    struct Case {
        const char* name;
        ArmReadings in;
        QString italian, english, detailItalian;
    };
    ArmReadings closeCounts = sameForAllCells(400, 1000, 1400, 3000);
    closeCounts.N2[1] = 1003;
    ArmReadings closeWeights = sameForAllCells(400, 1000, 1400, 3000);
    closeWeights.P2[2] = 402.5;
    // A weight of 0 at the first load and -1 at the second are refused with different messages and
    // no detail.
    ArmReadings noWeight = sameForAllCells(400, 1000, 1400, 3000);
    noWeight.P1[0] = 0;
    ArmReadings noSecond = sameForAllCells(400, 1000, 1400, 3000);
    noSecond.P2[2] = -1;
    const Case cases[] = {
        {"counts 1000 and 1003 on cell 2", closeCounts,
         "La differenza di acquisizione del sensore 2 è < di 5: controllare!",
         "The difference of two acquisitions of the sensor 2 is less than 5: check it!",
         "Acq. 1 = 1000, Acq. 2 = 1003"},
        {"weights 2.5 g apart on cell 3", closeWeights,
         "Effettuare le due acquisizione mettendo sul piatto una differenza di peso maggiore a 5 gr",
         "Do the two acquisitions with a difference of weight more than 5 grams",
         "Sens.3: peso 1 = 400 g, Sens.3: peso 2 = 402,5 g"},
        {"no weight at the first load", noWeight, "Inserire dati di peso sui vari sensori",
         "Insert the weight of the 3 sensors", ""},
        {"no weight at the second load", noSecond, "Inserire il peso letto sui vari sensori",
         "Insert the  weight on the 3 sensors", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal r = refusalOf(armCells(c.in));
        EXPECT_EQ(r.shown, Refusal::Shown::Notice);
        EXPECT_EQ(r.text.italian(), c.italian);
        EXPECT_EQ(inEnglish(r.text), c.english);
        EXPECT_EQ(r.detail.italian(), c.detailItalian);
        EXPECT_FALSE(r.wordRange);
    }
}

// The gain range 0,001..65,535 is a 16-bit word in thousandths, and the zero must fit a signed
// word. Falling counts give -0.5. Counts 40400 and 42400 give n0 = 40400 - 400/0.5 = 39600.
// Weights 400 and 410 over 59000 counts give 10/59000 ≈ 0.00017.
TEST(ArmCells, ALineTheHeadCannotKeepIsRefusedWithTheFieldAndItsRange) {
    struct Case {
        const char* name;
        ArmReadings in;
        const char* field;
        const char* range;
    };
    ArmReadings steep = sameForAllCells(400, 1000, 1400, 3000);
    steep.P2[0] = 400 + 70 * 2000.0; // 70 gf per count
    ArmReadings falling = sameForAllCells(400, 3000, 1400, 1000);
    ArmReadings farZero = sameForAllCells(400, 40400, 1400, 42400); // zero at count 39600
    ArmReadings tiny = sameForAllCells(400, 1000, 410, 60000);      // 0.00017 gf per count
    const Case cases[] = {
        {"gain of 70", steep, "new m Sens.1", "0,001..65,535"},
        {"negative gain", falling, "new m Sens.1", "0,001..65,535"},
        {"zero past 32767", farZero, "new n0 Sens.1", "-32768..32767"},
        {"gain below a thousandth", tiny, "new m Sens.1", "0,001..65,535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal r = refusalOf(armCells(c.in));
        EXPECT_TRUE(r.wordRange);
        EXPECT_EQ(r.shown, Refusal::Shown::Box);
        EXPECT_TRUE(r.text.italian().startsWith(QLatin1String(c.field))) << r.text.italian().toStdString();
        EXPECT_TRUE(r.text.italian().contains(QLatin1String(c.range))) << r.text.italian().toStdString();
        EXPECT_TRUE(
            r.text.italian().contains(QStringLiteral("nessun parametro è stato scritto sulla testa")));
        EXPECT_TRUE(inEnglish(r.text).contains(QStringLiteral("no parameter was written to the head")));
    }
}

// lowerCell takes the two counts, then the two weights: counts 100 and 1100 with 0 and 1000 g give
// m = 1 and n0 = 100. When both the counts and the weights are equal, the count message is the one
// returned.
TEST(LowerCell, CountsAreCheckedBeforeWeights) {
    const Line l = std::get<Line>(lowerCell(100, 1100, 0, 1000));
    EXPECT_DOUBLE_EQ(l.m, 1);
    EXPECT_DOUBLE_EQ(l.n0, 100);

    const Refusal sameCounts = refusalOf(lowerCell(500, 500, 0, 0));
    EXPECT_EQ(sameCounts.text.italian(), "Error");
    EXPECT_EQ(sameCounts.detail.italian(), "Acquisizione 1 = 500, Acquisizione 2 = 500");
    EXPECT_EQ(sameCounts.shown, Refusal::Shown::Box);

    const Refusal sameWeights = refusalOf(lowerCell(500, 900, 250, 250));
    EXPECT_EQ(sameWeights.text.italian(), "Error");
    EXPECT_EQ(inEnglish(sameWeights.detail), "Weight 1 = 250 g, Weight 2 = 250 g");
}

// Counts 100 and 300 for 0 and 2000 mA give m = 2000/200 = 10 and n0 = 100. The refusals cover
// equal counts, currents under 1000 mA apart, a gain of 2000 from a single count, and a zero of
// 40000 outside the signed word.
TEST(Current, TwoCurrentsGiveGainAndZero) {
    const Line l = std::get<Line>(current(100, 300, 0, 2000));
    EXPECT_DOUBLE_EQ(l.m, 10);
    EXPECT_DOUBLE_EQ(l.n0, 100);

    struct Case {
        const char* name;
        double N1, N2, I1, I2;
        QString italian;
    };
    const Case cases[] = {
        {"same count", 200, 200, 0, 2000,
         "Modificare la corrente assorbita tra una acquisizione e la successiva"},
        {"less than 1 A apart", 100, 300, 0, 900,
         "Valori troppo ravvicinati della corrente assorbita, almeno 1 ampere"},
        {"gain of 2000 mA per count", 100, 101, 0, 2000,
         "tmcurrent1: 2000 è fuori dall'intervallo 0,001..65,535"},
        {"zero past the signed word", 40000, 40200, 0, 2000, "tn0current1: 40000 è fuori dall'intervallo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Refusal r = refusalOf(current(c.N1, c.N2, c.I1, c.I2));
        EXPECT_TRUE(r.text.italian().startsWith(c.italian)) << r.text.italian().toStdString();
    }
    EXPECT_EQ(refusalOf(current(200, 200, 0, 2000)).detail.italian(),
              "Acquisizione 1 = 200, Acquisizione 2 = 200");
}

// One acquisition fixes a line through zero with m = mV / count, kept in thousandths, so
// 16000/65535 ≈ 0.24414 becomes 0.244. The count must lie in 1..65535 and the voltage must reach
// 1000 mV. A negative voltage gives a gain of -1, which is refused.
TEST(Voltage, OnePointThroughZeroWithinTheHeadsWord) {
    EXPECT_DOUBLE_EQ(std::get<double>(voltage(12000, 12000)), 1.0);
    EXPECT_DOUBLE_EQ(std::get<double>(voltage(65535, 16000)), 0.244);

    struct Case {
        const char* name;
        double N2, V2;
        QString italian;
    };
    const Case cases[] = {
        {"count 0", 0, 12000, "Modificare la tensione"},
        {"negative count", -5, 12000, "Acquisizione tensione -5 fuori dall'intervallo 1..65535"},
        {"count past 16 bits", 70000, 12000, "Acquisizione tensione 70000 fuori dall'intervallo 1..65535"},
        {"900 mV", 12000, 900, "Errore: acquisizioni troppo ravvicinate, almeno 1 volt"},
        {"negative voltage", 12000, -12000, "tmvoltage1: -1 è fuori dall'intervallo 0,001..65,535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(refusalOf(voltage(c.N2, c.V2)).text.italian().startsWith(c.italian))
            << refusalOf(voltage(c.N2, c.V2)).text.italian().toStdString();
    }
}

// The factor is the known weight over the head reading, rounded so that 1000/980 ≈ 1.0204 becomes
// 1.02. The bounds 0.5 and 2 are accepted. A head reading of 0 or below is refused first, and a
// known weight of 0 gives factor 0, outside the range.
TEST(Recovery, OnlyAPositiveWeightAndAPlausibleFactor) {
    EXPECT_DOUBLE_EQ(std::get<double>(recovery(1000, 980)), 1.02);
    EXPECT_DOUBLE_EQ(std::get<double>(recovery(1000, 2000)), 0.5);
    EXPECT_DOUBLE_EQ(std::get<double>(recovery(1000, 500)), 2.0);

    struct Case {
        const char* name;
        double known, onHead;
        QString english;
    };
    const Case cases[] = {
        {"nothing on the head", 1000, 0, "Weight on the head 0 g: a known weight above 0 is needed"},
        {"a negative reading", 1000, -40, "Weight on the head -40 g: a known weight above 0 is needed"},
        {"factor 2.5", 1000, 400, "Recovery factor 2.5 (1000 g / 400 g) outside the range 0.5..2"},
        {"factor 0.4", 400, 1000, "Recovery factor 0.4 (400 g / 1000 g) outside the range 0.5..2"},
        {"zero known weight", 0, 1000, "Recovery factor 0 (0 g / 1000 g) outside the range 0.5..2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inEnglish(refusalOf(recovery(c.known, c.onHead)).text), c.english);
    }
}

// The first append also writes the header. Each entry then takes one line of eight tab-separated
// columns, and a tab inside a field adds no column. lastCalibrations keeps the last time of each
// group, so the second Corrente line wins, and a group with no line stays empty.
TEST(CalibrationHistory, LinesAreAppendedAndTheLastDateOfEachGroupFound) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(kHistoryFile);
    HistoryEntry e{"2026-01-10 09:00:00", Group::Corrente,      "15,601", "-18", "15,500", "-20",
                   "N1 -27; N2 374",      "I1 0 mA; I2 6100 mA"};
    ASSERT_TRUE(appendHistory(path, e));
    e.when = "2026-02-11 10:00:00";
    e.group = Group::Celle;
    e.readings = "N1 1000\t2000"; // a tab never splits a column
    ASSERT_TRUE(appendHistory(path, e));
    e.when = "2026-03-12 11:00:00";
    e.group = Group::Corrente;
    ASSERT_TRUE(appendHistory(path, e));

    const QStringList lines = readTextLines(path).value();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], historyHeader());
    EXPECT_EQ(lines[1],
              "2026-01-10 09:00:00\tcorrente\t15,601\t-18\t15,500\t-20\tN1 -27; N2 374\tI1 0 mA; I2 6100 mA");
    EXPECT_EQ(lines[2].split('\t').size(), 8);
    const auto last = lastCalibrations(lines);
    EXPECT_EQ(last[static_cast<size_t>(Group::Celle)], "2026-02-11 10:00:00");
    EXPECT_EQ(last[static_cast<size_t>(Group::Corrente)], "2026-03-12 11:00:00");
    EXPECT_TRUE(last[static_cast<size_t>(Group::Tensione)].isEmpty());
}

// A path in a directory that does not exist makes the write fail with an error text, and no file
// is created.
TEST(CalibrationHistory, AFailedWriteLeavesNoFileBehind) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("missing/" + kHistoryFile);
    const WriteResult w = appendHistory(path, HistoryEntry{});
    EXPECT_FALSE(w);
    EXPECT_FALSE(w.error().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
