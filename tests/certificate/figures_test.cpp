/*
 * Checks figures::calculate, which turns the bench form's texts and grids into a Result of derived
 * texts, alarm cells, limits, resistances, weights, a window caption and a parameter image,
 * reading numbers through the Readers it is given. The fixture fills one set of inputs; each test
 * edits a few and calls run() again, so later cases in a test start from the edits made before
 * them. Work goes in numbered steps: a bad value stops at its step, records a failure and
 * stepsDone, and keeps what earlier steps produced. thousandths is checked on its own as the way
 * back from a head word's three-decimal display.
 */
#include <gtest/gtest.h>

#include "certificate/figures.h"
#include "common/conversions.h"
#include "support/english_file.h"
#include "support/qt_print.h"

namespace {

using figures::GridTexts;

// Indexing is grid[column][row]: cols lists, each of rows empty strings, so grid(4, 8) accepts
// ALLARMPAR[3][7] but not ALLARMPAR[4][0].
GridTexts grid(int cols, int rows) {
    return GridTexts(static_cast<size_t>(cols), QStringList(QList<QString>(rows)));
}

// A typical drone on the bench: 4 cells, 2200 mAh, 25 C, no overlap.
struct FiguresTest : ::testing::Test {
    FiguresTest() {
        in.pesotesta = "1920";
        in.sfilter = "10";
        in.nvbatt = 3;
        in.tcapbattdrone = "2200";
        in.tbattc = "25";
        in.tResTesta = "5.21";
        in.ALLARMPAR = grid(4, 8);
        in.PerditeDrone = grid(6, 6);
        in.PerditeDrone1 = grid(6, 6);
        in.TCalibrazione = grid(5, 13);
        in.DiaTesta = "38";
        in.tneliche = "4";
        in.tdiamin = "450";
        in.tdiaeliche = "254";
        in.tframespess = "10";
        in.pesobraccetti = "207";
        in.PesoBanco = "12000";
        in.PesoMolla = "10";
        in.PesoCatena = "60";
        in.TipoTesta = 1;
        in.ForzaStrainGauge = "10000";
        in.MAXFORZACELLE = 10000;
    }
    // Each call recomputes from the current inputs with English regional settings, so a test may
    // change inputs between calls and see only the new result.
    figures::Result run() { return figures::calculate(in, read, Regional::english()); }

    figures::Inputs in;
    QStringList told;
    // Integers go through TxtToInt, whose complaints pile up in told; floats go through
    // TxtToFloat.
    figures::Readers read{[this](const QString& s) {
                              return TxtToInt(s, Regional::english(),
                                              [this](const QString& m) { told << m; });
                          },
                          [](const QString& s) { return TxtToFloat(s); }};
};

// Returns <untouched> when no alarm cell was written at that position, so a cell left alone is
// told apart from one written with empty text.
QString alarmCell(const figures::Result& r, int col, int row) {
    for (const auto& c : r.alarmCells)
        if (c.col == col && c.row == row) return c.text;
    return QStringLiteral("<untouched>");
}

TEST_F(FiguresTest, BatteryAndTheLimitsThatFollowFromIt) {
    const auto r = run();
    EXPECT_EQ(r.tvbattdrone, "17");
    // 2200 mAh at 25 C is 55000 mA, shown here as 55 and written to alarm cell (3, 2).
    EXPECT_EQ(r.tspuntobattdrone, "55");
    EXPECT_EQ(alarmCell(r, 2, 1), "14800");
    EXPECT_EQ(alarmCell(r, 3, 1), "17760");
    EXPECT_EQ(alarmCell(r, 3, 2), "55000");
    EXPECT_EQ(alarmCell(r, 3, 6), "<untouched>"); // no drone weight captured yet

    // With VPESO still zero the cell (3, 6) stayed untouched; a nonzero VPESO is what makes it
    // written.
    in.VPESO = 1000;
    in.OFFSTRAIN1 = 1000;
    in.OFFSTRAIN2 = 1000;
    in.OFFSTRAIN3 = 1000;                      // tare 3000 - 1920 = 1080
    EXPECT_EQ(alarmCell(run(), 3, 6), "3200"); // (1920 + 1000 + 1080) x 0.8

    // A zero C rating leaves the current alarm cell alone instead of writing zero into it.
    in.tbattc = "0";
    EXPECT_EQ(alarmCell(run(), 3, 2), "<untouched>");
}

TEST_F(FiguresTest, AlarmGlobalsAreReadBeforeTheLimitsAreRewritten) {
    in.ALLARMPAR[1][1] = "500";
    // Cell (2, 1) is rewritten with 14800 during the run, yet the limit keeps the 9000 it held on
    // entry, which shows the limits are taken first.
    in.ALLARMPAR[2][1] = "9000";
    in.ALLARMPAR[3][1] = "12600";
    in.ALLARMPAR[1][7] = "5";
    in.ALLARMPAR[3][2] = "40000";
    in.ALLARMPAR[2][6] = "-100";
    const auto r = run();
    EXPECT_DOUBLE_EQ(r.limits.DELTATENSIONE, 500);
    EXPECT_DOUBLE_EQ(r.limits.ATENSIONEMIN, 9000); // the old limit, not the 14800 written now
    EXPECT_DOUBLE_EQ(r.limits.ATENSIONEMAX, 12600);
    EXPECT_DOUBLE_EQ(r.limits.DELTATEMPO, 5);
    EXPECT_DOUBLE_EQ(r.limits.ACORRENTE, 40000);
    EXPECT_DOUBLE_EQ(r.limits.AFORZAZMIN, -100);
}

TEST_F(FiguresTest, CableAndConnectorResistances) {
    in.PerditeDrone[1][1] = "200";
    in.PerditeDrone[2][1] = "1.5";
    in.PerditeDrone[3][1] = "2";
    in.PerditeDrone[4][1] = "0.0168";
    in.PerditeDrone[1][2] = "100";
    in.PerditeDrone[2][2] = "0"; // no cross-section: 0, not an error
    in.PerditeDrone[3][2] = "2";
    in.PerditeDrone[4][2] = "0.0168";
    in.PerditeDrone1[3][1] = "8";
    in.PerditeDrone1[4][1] = "0.0005";
    const auto r = run();
    // The second row's zero cross-section yields 0.00000, so RESCAVI and rcab agree with the first
    // row's 0.00448 alone.
    EXPECT_EQ(r.cableR[1], "0.00448");
    EXPECT_EQ(r.cableR[2], "0.00000");
    EXPECT_DOUBLE_EQ(r.RESCAVI, 0.00448);
    EXPECT_EQ(r.rcab, "0.00448");
    EXPECT_EQ(r.connectorR[1], "0.00400");
    EXPECT_EQ(r.rcab1, "0.00400");
    EXPECT_DOUBLE_EQ(r.RESTESTA, 5.21);
}

TEST_F(FiguresTest, PropellerGeometry) {
    struct Case {
        const char* name;
        const char* propellers;
        const char* axes;
        const char* dia;
        const char* count;
        const char* cell;
        bool show;
        const char* message;
    } cases[] = {
        {"disc does not reach the head", "254", "450", "38", "4", "0", false, nullptr},
        {"no propellers", "254", "450", "38", "", "No data", false, "Dati geometrici del drone mancanti!"},
        {"zero propellers", "254", "450", "38", "0", "No data", false, "Dati geometrici del drone mancanti!"},
        {"propeller larger than the arm", "500", "450", "38", "0", "Error", false,
         "Dati geometrici del drone incongruenti!"},
        {"overlap", "254", "254", "300", "4", nullptr, true,
         "Calcolata sovrapposizione delle eliche sulla testa di misura"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        in.tdiaeliche = c.propellers;
        in.tdiamin = c.axes;
        in.DiaTesta = c.dia;
        in.tneliche = c.count;
        const auto r = run();
        // A null cell leaves propOnHead unchecked by text; the overlap case checks it below
        // against ATTTESTA instead.
        if (c.cell) {
            EXPECT_EQ(r.propOnHead, c.cell);
        }
        EXPECT_EQ(r.showDisAttenuazione, c.show);
        if (c.message) {
            ASSERT_TRUE(r.geometryMessage.has_value());
            EXPECT_EQ(r.geometryMessage->text.italian(), c.message);
        } else {
            EXPECT_FALSE(r.geometryMessage.has_value());
        }
        // Every case without overlap, the error ones included, must leave ATTTESTA at exactly 0.
        if (c.show) {
            EXPECT_GT(r.ATTTESTA, 0);
            EXPECT_LT(r.ATTTESTA, 1);
            EXPECT_EQ(r.propOnHead, fixed(100 - r.ATTTESTA * 100, 1));
        } else {
            EXPECT_EQ(r.ATTTESTA, 0);
        }
    }
    // Runs on the inputs the last case left behind: propellers 254 over axes 254 and a head of
    // 300.
    EXPECT_EQ(run().tdiamax, "508.0");
}

TEST_F(FiguresTest, FilterTareFrameAndBenchWeight) {
    in.sfilter = "0";
    in.OFFSTRAIN1 = 1000;
    in.OFFSTRAIN2 = 900;
    in.OFFSTRAIN3 = 1100;
    const auto r = run();
    EXPECT_EQ(r.FILTER, 1);
    EXPECT_DOUBLE_EQ(r.VTESTA, 1920);
    // VTARA is the three offsets 1000 + 900 + 1100 = 3000 minus the head's 1920.
    EXPECT_DOUBLE_EQ(r.VTARA, 1080);
    EXPECT_EQ(r.pesotara, "1080");
    EXPECT_EQ(r.Ttara, "1080");
    EXPECT_EQ(r.Tptesta, "1920");
    EXPECT_EQ(r.TperditeFrame, fixed(10 / (127 * 3.14) * 100, 1));
    // 1920 + 1080 + 3 x 207 + 12000 + 3 x 10 + 3 x 60
    EXPECT_EQ(r.PesoTotaleBanco, "15.831");
}

TEST_F(FiguresTest, MaximumDroneWeightByHeadType) {
    const std::pair<int, const char*> cases[] = {{0, "1000"}, {1, "4000"}, {2, "15000"}};
    for (const auto& [type, text] : cases) {
        in.TipoTesta = type;
        // Types 0 to 2 each map to a maximum drone weight; type 3 below yields no value at all
        // rather than a default.
        EXPECT_EQ(run().tpesodronemax, std::optional<QString>(text));
    }
    in.TipoTesta = 3;
    EXPECT_FALSE(run().tpesodronemax.has_value());
}

TEST_F(FiguresTest, CaptionAndOperatorPanel) {
    in.tnomecertificatore = "Lab Srl";
    in.Ttelefonocertificatore = "0123";
    in.TMailCertificatore = "lab@x.it";
    in.toperatore = "Mario";
    const auto r = run();
    // Name, telephone and mail follow the bare title, joined by three spaces; the operator panel
    // keeps a leading space before the name.
    EXPECT_EQ(r.caption, "Skytorq - Lab Srl   tel.:0123   mail: lab@x.it");
    EXPECT_EQ(r.operatorPanel, " Mario");

    // Parts that say nothing are left out of the window title.
    const struct {
        const char *name, *tel, *mail, *caption;
    } cases[] = {
        {"", "", "", "Skytorq"},
        {"  ", "", "", "Skytorq"},
        {"Lab Srl", "", "", "Skytorq - Lab Srl"},
        {"", "0123", "", "Skytorq - tel.:0123"},
        {"Lab Srl", "", "lab@x.it", "Skytorq - Lab Srl   mail: lab@x.it"},
    };
    // A part that is empty or only spaces is dropped together with its label; with nothing left
    // the title stands alone, without a dash.
    for (const auto& c : cases) {
        in.tnomecertificatore = c.name;
        in.Ttelefonocertificatore = c.tel;
        in.TMailCertificatore = c.mail;
        EXPECT_EQ(run().caption, c.caption) << c.caption;
    }
}

TEST_F(FiguresTest, HeadParameterImage) {
    // Negative words are stored as 16-bit two's complement: −1 is FFFF, −32768 is 8000, −18 is
    // FFEE.
    in.TCalibrazione[1][8] = "-1";
    in.TCalibrazione[2][8] = "-32768";
    in.TCalibrazione[3][8] = "120.7";
    // Rows 4 to 6 and decimal inputs such as tResTesta go out as truncated thousandths: 1.0005 →
    // 1000 = 03E8, 65.535 → 65535 = FFFF, 5.21 → 5210 = 145A; row 3 drops the fraction instead,
    // 120.7 → 120 = 0078.
    in.TCalibrazione[1][6] = "1.0005";
    in.TCalibrazione[2][6] = "0.25";
    in.TCalibrazione[3][6] = "65.535";
    in.tmaxportata = "4000";
    in.tn0current = "-18";
    in.tmcurrent = "15.601";
    in.tmvoltage = "1.083";
    in.LBraccio = "70000"; // beyond a word: its low 16 bits
    in.tmfv = "2.5";
    in.tn0fv = "-5";
    in.tRecupero = "1.021";
    in.paramHex[21] = "ABCD";
    const auto r = run();
    const struct {
        int row;
        const char* hex;
        const char* dec;
    } rows[] = {
        {1, "FFFF", "-1"},      {2, "8000", "-32768"}, {3, "0078", "120.7"},  {4, "03E8", "1.0005"},
        {5, "00FA", "0.25"},    {6, "FFFF", "65.535"}, {7, "0026", "38"},     {8, "0780", "1920"},
        {9, "2710", "10000"},   {10, "0FA0", "4000"},  {11, "145A", "5.21"},  {12, "FFEE", "-18"},
        {13, "3CF1", "15.601"}, {14, "043B", "1.083"}, {15, "00CF", "207"},   {16, "1170", "70000"},
        {17, "09C4", "2.5"},    {18, "FFFB", "-5"},    {19, "03FD", "1.021"}, {20, "0014", ""},
        {21, "", ""},           {24, "0018", ""},
    };
    // Rows 7, 8, 9 and 15 come from the fixture's DiaTesta, pesotesta, ForzaStrainGauge and
    // pesobraccetti; row 16 keeps 70000 − 65536 = 4464 = 1170; rows 20 and 24 carry their own
    // number with empty decimal text.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        EXPECT_EQ(r.param[static_cast<size_t>(row.row)][0], QString::number(row.row));
        EXPECT_EQ(r.param[static_cast<size_t>(row.row)][1], row.hex);
        EXPECT_EQ(r.param[static_cast<size_t>(row.row)][2], row.dec);
    }
}

} // namespace

namespace {

TEST(Thousandths, EveryWordReadFromTheHeadSurvivesTheWayBack) {
    // The head sends k; the field shows k / 1000 with 3 decimals; the write must send k again.
    for (int k = 0; k <= 65535; ++k) {
        // Italian formatting writes k / 1000 with a decimal comma, so TxtToFloat must read that
        // comma back for the word to return unchanged.
        const QString shown = fixed(k / 1000.0, 3, Regional::italian());
        ASSERT_EQ(figures::thousandths(TxtToFloat(shown)), k) << shown.toStdString();
    }
    EXPECT_EQ(figures::thousandths(1.0005), 1000); // more precision than the head keeps: truncated
    // Truncation is toward zero: −1.5 thousandths gives −1, not −2.
    EXPECT_EQ(figures::thousandths(-0.0015), -1);
}

} // namespace

namespace {

TEST_F(FiguresTest, ABadCellStopsAtItsStepAndKeepsTheStepsBefore) {
    // Two bad cells sit in the same grid; the failure names 'due' from [1][1], so that cell is
    // read before [2][1].
    in.PerditeDrone[2][1] = "1,5,";
    in.PerditeDrone[1][1] = "due";
    const auto r = run();
    ASSERT_TRUE(r.failure.has_value());
    EXPECT_EQ(r.failure->message(), "'due' is not a valid number");
    EXPECT_EQ(r.stepsDone, 7); // the cable resistances did not complete
    // The battery and head results, from steps done before, survive the failure while rcab stays
    // empty.
    EXPECT_EQ(r.tvbattdrone, "17");
    EXPECT_DOUBLE_EQ(r.RESTESTA, 5.21);
    EXPECT_EQ(r.rcab, "");
}

TEST_F(FiguresTest, ANegativeFilterCountsAsOne) {
    for (const auto& [text, filter] :
         std::vector<std::pair<QString, int32_t>>{{"-10", 1}, {"0", 1}, {"1", 1}, {"7", 7}}) {
        SCOPED_TRACE(text.toStdString());
        in.sfilter = text;
        EXPECT_EQ(run().FILTER, filter);
    }
}

// Word 9 carries the load cells' rated force; a value that does not fit is refused, never cut to
// its low 16 bits.
TEST_F(FiguresTest, ACellForceThatDoesNotFitTheHeadIsRefused) {
    struct Case {
        const char* text;
        const char* hex; // nullptr: refused
    };
    const Case cases[] = {{"70000", nullptr}, {"65536", nullptr}, {"-1", nullptr},  {"1e6", nullptr},
                          {"65535", "FFFF"},  {"0", "0000"},      {"10000", "2710"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        in.ForzaStrainGauge = c.text;
        // MAXFORZACELLE gets what a 16-bit cut would leave, so if ForzaStrainGauge were cut
        // instead of refused the image would still be built and the failure check below would
        // catch it.
        in.MAXFORZACELLE = static_cast<uint16_t>(QString(c.text).toDouble()); // what a cut would give
        const auto r = run();
        if (c.hex) {
            EXPECT_FALSE(r.failure);
            EXPECT_EQ(r.param[9][1], QString::fromLatin1(c.hex));
            continue;
        }
        ASSERT_TRUE(r.failure);
        EXPECT_EQ(r.stepsDone, 15) << "no parameter image is built";
        // Italian as the core writes it, English as an English desk shows it.
        for (const QString& m : {r.failure->message(), inEnglish(r.failure->phrase())}) {
            EXPECT_TRUE(m.contains(QStringLiteral("ForzaStrainGauge"))) << m.toStdString();
            EXPECT_TRUE(m.contains(QStringLiteral("0..65535"))) << m.toStdString();
            EXPECT_TRUE(m.contains(QString::fromLatin1(c.text))) << m.toStdString();
        }
        EXPECT_TRUE(r.failure->message().contains(QStringLiteral("fuori")));
        EXPECT_TRUE(inEnglish(r.failure->phrase()).contains(QStringLiteral("outside")));
    }
}

} // namespace
