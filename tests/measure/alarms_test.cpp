/*
 * Checks the measure alarm logic against fixed inputs: ShowMeasureError's code and cell marks, the
 * banner texts in both languages, ControlloValori's step events, maxima, hovering, specific-power
 * rule, beeps and grid colours, and Button2Click filling the limits grid. The Monitor fixture
 * builds a bench whose live values equal its last recorded row, so each test moves only the fields
 * it checks. ControlloValori writes back into the fixture's members, since CORRENTEMAX, VCARICO
 * and the colours are read after a run, so a stored maximum carries from one run() to the next
 * within a test.
 */
#include <gtest/gtest.h>
#include <vector>

#include "fake_grid.h"
#include "measure/alarms.h"
#include "measure/grid_colours.h"
#include "support/english_file.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

// The cases pin the ranking. A force of 200 counts as preloaded, while 199 or 150 is marked. A
// force above FMAX is overloaded, but exactly FMAX is not, and an overload (code 3) wins over a
// lifted cell. A lifted cell gives code 2 with the lower cell disabled and code 1 with it enabled.
TEST(ShowMeasureError, MarksCellsAndNamesTheWorstCondition) {
    // shown and overload hold cells 1 to 4, the last being F4. A shorter brace list leaves the
    // rest false, so {true} marks only cell 1 and {} marks none.
    struct Case {
        const char* name;
        double F1, F2, F3, F4, FMAX;
        bool F4en;
        std::array<bool, 4> shown, overload;
        int code;
    };
    // With F4en false a lower force of 0 is not marked, yet an overloaded lower cell is still
    // marked and named with code 3.
    const Case cases[] = {
        {"all preloaded", 400, 400, 400, 400, 4000, true, {}, {}, 0},
        {"cell 1 lifted, lower cell off", 150, 400, 400, 0, 4000, false, {true}, {}, 2},
        {"cell 1 and lower cell lifted", 150, 400, 400, 0, 4000, true, {true, false, false, true}, {}, 1},
        {"lower cell alone", 400, 400, 400, 199, 4000, true, {false, false, false, true}, {}, 1},
        {"preload of exactly 200", 200, 200, 200, 200, 4000, true, {}, {}, 0},
        {"cell 2 overloaded", 400, 5000, 400, 400, 4000, true, {false, true}, {false, true}, 3},
        {"overload outranks a lifted cell",
         150,
         400,
         5000,
         0,
         4000,
         true,
         {true, false, true, true},
         {false, false, true, false},
         3},
        {"exactly the rated force", 4000, 400, 400, 400, 4000, true, {}, {}, 0},
        {"lower cell overloaded while off",
         400,
         400,
         400,
         5000,
         4000,
         false,
         {false, false, false, true},
         {false, false, false, true},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CellAlarm a = ShowMeasureError(c.F1, c.F2, c.F3, c.F4, c.FMAX, c.F4en);
        EXPECT_EQ(a.code, c.code);
        EXPECT_EQ(a.shown, c.shown);
        EXPECT_EQ(a.overload, c.overload);
    }
}

// englishOf looks up the English text of an Italian one. Code 0 means no alarm and has an empty
// message.
TEST(ShowMeasureError, BannerTextsInBothLanguages) {
    const auto english = [](const QString& italian) { return englishOf(italian.toUtf8().constData()); };
    EXPECT_EQ(alarmTitle(), QStringLiteral("Allarme"));
    EXPECT_EQ(english(alarmTitle()), QStringLiteral("Allarm"));
    EXPECT_EQ(alarmMessage(1), QStringLiteral("Sovraccarico testa di misura"));
    EXPECT_EQ(english(alarmMessage(1)), QStringLiteral("Measure head overload"));
    EXPECT_EQ(alarmMessage(2), QStringLiteral("Spinta troppo elevata"));
    EXPECT_EQ(english(alarmMessage(2)), QStringLiteral("Thrust too high"));
    EXPECT_EQ(alarmMessage(3), QStringLiteral("Sovraccarico cella di carico"));
    EXPECT_EQ(english(alarmMessage(3)), QStringLiteral("Load cell overload"));
    EXPECT_EQ(alarmMessage(0), QString());
}

// A quiet bench in a running test: nothing moved since the last row, every limit respected.
class Monitor : public ::testing::Test {
protected:
    // LASTREC holds, in order, vertical force, force X, force Y, voltage, current and time,
    // matching live and f here, so no step fires. With the recorded time 20 and DELTATEMPO 10, the
    // period event needs T to reach 30.
    Monitor() {
        lim.DELTATENSIONE = 100;
        lim.DELTACORRENTE = 100;
        lim.DELTAFORZAX = 10;
        lim.DELTAFORZAY = 10;
        lim.DELTAFORZA = 20;
        lim.DELTATEMPO = 10;
        lim.ATENSIONEMIN = 11100;
        lim.ATENSIONEMAX = 14400;
        lim.ACORRENTE = 50000;
        lim.AFORZAX = 100;
        lim.AFORZAY = 100;
        lim.AFORZAZMAX = 2000;
        live.TENSIONEDRONE = 12000;
        live.CORRENTE = 0.5;
        live.VFORZA = 500;
        test.active = true;
        test.T = 25;
        test.LASTREC = {500, 0, 0, 12000, 0.5, 20};
        resetCellColours(colours, kText, 0xFFFFFF, 0xF0F0F0);
    }
    MonitorResult run() { return ControlloValori(live, z, f, lim, test, Bipenable, colours, kText); }
    // Both read column 0. Row 1 is the voltage, 2 the current, 18 and 19 forces X and Y, and 22
    // the vertical force.
    uint32_t background(int row) const { return colours.COLORESFONDOCELLA[0][row]; }
    uint32_t text(int row) const { return colours.COLORETESTOCELLA[0][row]; }

    static constexpr uint32_t kText = 0x44546A;
    LiveSet live;
    Zeroing z;
    Forces f;
    Limits lim;
    TestView test;
    bool Bipenable = true;
    CellColours colours;
};

TEST_F(Monitor, QuietBenchNamesNoEvent) {
    const MonitorResult r = run();
    EXPECT_EQ(r.event, Event::None);
    EXPECT_EQ(r.beepCount, 0);
}

// Value steps are strict and the time step is inclusive. VFORZA 521 is 21 above 500 and fires,
// while 520 is exactly DELTAFORZA and does not. Voltage 11899 is 101 below. T 30 is 10 after the
// recorded 20 and fires, but 29 does not.
TEST_F(Monitor, EachStepEventAlone) {
    struct Case {
        const char* name;
        void (*apply)(LiveSet&, Forces&, TestView&);
        Event event;
    };
    // The current case raises CORRENTEMAX to 1000 so that 100.6 is no new maximum, which would
    // otherwise rename the event IMax.
    const Case cases[] = {
        {"vertical force", [](LiveSet& l, Forces&, TestView&) { l.VFORZA = 521; }, Event::Dforza},
        {"vertical force at the step", [](LiveSet& l, Forces&, TestView&) { l.VFORZA = 520; }, Event::None},
        {"force X down", [](LiveSet&, Forces& f, TestView&) { f.VFORZAX = -11; }, Event::DforzaX},
        {"force Y", [](LiveSet&, Forces& f, TestView&) { f.VFORZAY = 10.5; }, Event::DforzaY},
        {"voltage", [](LiveSet& l, Forces&, TestView&) { l.TENSIONEDRONE = 11899; }, Event::Dtensione},
        {"current", [](LiveSet& l, Forces&, TestView&) { l.CORRENTE = 100.6, l.CORRENTEMAX = 1000; },
         Event::Dcorrente},
        {"period reached exactly", [](LiveSet&, Forces&, TestView& t) { t.T = 30; }, Event::DTempo},
        {"period one second short", [](LiveSet&, Forces&, TestView& t) { t.T = 29; }, Event::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LiveSet savedLive = live;
        Forces savedForces = f;
        TestView savedTest = test;
        c.apply(live, f, test);
        EXPECT_EQ(run().event, c.event);
        live = savedLive;
        f = savedForces;
        test = savedTest;
    }
}

// When several conditions hold in one run, the event names the last one met in the check order:
// voltage, current, time, new current maximum, hovering.
TEST_F(Monitor, LastConditionNamesTheRow) {
    live.CORRENTEMAX = 1000;
    live.CORRENTE = 200;        // current step
    live.TENSIONEDRONE = 12500; // voltage step, earlier in the order
    EXPECT_EQ(run().event, Event::Dcorrente);

    test.T = 30; // the time step comes after both
    EXPECT_EQ(run().event, Event::DTempo);

    // 1200 exceeds the stored 1000, so IMax replaces DTempo although the time step still holds.
    live.CORRENTE = 1200; // and a new current maximum after that
    EXPECT_EQ(run().event, Event::IMax);

    // Hovering is the last check of all.
    live.CORRENTE = 1300;
    live.VFORZA = 10;
    live.SPINTA = -150;
    live.POTENZA = 30;
    const MonitorResult r = run();
    EXPECT_TRUE(r.newCurrentMax);
    EXPECT_TRUE(r.hovering);
    EXPECT_EQ(r.event, Event::Hovering);
    EXPECT_EQ(eventName(r.event), QStringLiteral("Hovering"));
}

// Currents up to exactly 1.0 never record a maximum, so CORRENTEMAX stays 0. After 1.2 is
// recorded, only a strictly larger current is a new maximum.
TEST_F(Monitor, CurrentMaximumNeedsMoreThanOneMilliampere) {
    for (double mA : {0.5, 0.7, 0.9, 1.0}) {
        live.CORRENTE = mA;
        EXPECT_FALSE(run().newCurrentMax) << mA;
    }
    EXPECT_EQ(live.CORRENTEMAX, 0);
    live.CORRENTE = 1.2;
    EXPECT_TRUE(run().newCurrentMax);
    EXPECT_EQ(live.CORRENTEMAX, 1.2);
    EXPECT_FALSE(run().newCurrentMax); // the same current is no new maximum
    live.CORRENTE = 1.1;
    EXPECT_FALSE(run().newCurrentMax);
    EXPECT_EQ(live.CORRENTEMAX, 1.2);
}

// With VPESO 0 nothing is recorded. With 1500, the vertical force -100 is stored as VCARICO and
// names SpintaMax, while -90, a smaller lift, leaves it at -100.
TEST_F(Monitor, PayloadMaximumOnlyWithAWeighedDrone) {
    live.VFORZA = -100;
    EXPECT_FALSE(run().newPayload); // VPESO 0
    z.VPESO = 1500;
    const MonitorResult r = run();
    EXPECT_TRUE(r.newPayload);
    EXPECT_EQ(r.event, Event::SpintaMax);
    EXPECT_EQ(z.VCARICO, -100);
    live.VFORZA = -90;
    EXPECT_FALSE(run().newPayload);
    EXPECT_EQ(z.VCARICO, -100);
}

// A vertical force of 10 is inside the window, while 0 and 20 are outside. Thrust magnitude 150 is
// inside and 100 outside. Power magnitude 30 is inside and 20 outside. The row with thrust 150 and
// power -30 shows that signs do not matter.
TEST_F(Monitor, HoveringWindow) {
    struct Case {
        double VFORZA, SPINTA, POTENZA;
        bool hovering;
    };
    const Case cases[] = {
        {10, -150, 30, true},  {0, -150, 30, false}, {20, -150, 30, false},
        {10, -100, 30, false}, {10, 150, -30, true}, {10, -150, 20, false},
    };
    for (const auto& c : cases) {
        live.VFORZA = c.VFORZA;
        live.SPINTA = c.SPINTA;
        live.POTENZA = c.POTENZA;
        EXPECT_EQ(run().hovering, c.hovering) << c.VFORZA << " " << c.SPINTA << " " << c.POTENZA;
    }
}

// Specific power is 1000 times power over thrust, in magnitude: 100 over 45 gives 100000/45, and
// 50 over 1000 gives 50. Both values become 0 unless thrust exceeds 40 and power exceeds 20, so
// exactly 40 or exactly 20 yields 0. Seeding 99 shows the rule always overwrites.
TEST_F(Monitor, SecondRuleOfSpecificPowerAndIndex) {
    struct Case {
        const char* name;
        double SPINTA, POTENZA;
        double specific, index;
    };
    const Case cases[] = {
        {"thrust above 40", -45, 100, 100000.0 / 45, 4.41},
        {"thrust of exactly 40", -40, 100, 0, 0},
        {"power of exactly 20", -500, 20, 0, 0},
        {"both above", 1000, -50, 50, 196},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        live.SPINTA = c.SPINTA;
        live.POTENZA = c.POTENZA;
        live.POTENZASPECIFICA = live.INDICESK = 99; // the first rule's values
        run();
        EXPECT_NEAR(live.POTENZASPECIFICA, c.specific, 1e-9);
        EXPECT_NEAR(live.INDICESK, c.index, 1e-9);
    }
}

// Voltage 15000 is above 14400, force X 150 above 100, and a vertical force of -2500 beyond 2000.
// LASTREC matches, so no step event joins these. The requests come in the order X, voltage, Z.
TEST_F(Monitor, LimitsBeepOnlyWhenAllowed) {
    live.TENSIONEDRONE = 15000; // above the maximum
    f.VFORZAX = 150;
    live.VFORZA = -2500; // lift beyond the Z maximum
    test.LASTREC = {-2500, 150, 0, 15000, 0.5, 20};
    MonitorResult r = run();
    ASSERT_EQ(r.beepCount, 3);
    EXPECT_EQ(r.beeps[0], (BeepRequest{1000, 30}));  // force X
    EXPECT_EQ(r.beeps[1], (BeepRequest{2000, 300})); // voltage
    EXPECT_EQ(r.beeps[2], (BeepRequest{1000, 30}));  // force Z
    Bipenable = false;
    EXPECT_EQ(run().beepCount, 0);
}

TEST_F(Monitor, ZeroLimitsSwitchOffOnlyVoltageAndVerticalForce) {
    lim = {};
    lim.DELTATEMPO = 1000;
    test.LASTREC = {500, 0, 0, 12000, 0.5, 20};
    live.TENSIONEDRONE = 12000;
    live.VFORZA = 500;
    const MonitorResult r = run();
    // X, Y and current with a 0 limit are always exceeded; voltage and Z are not tested.
    EXPECT_EQ(r.beepCount, 3);
    EXPECT_EQ(background(18), kRed);
    EXPECT_EQ(background(19), kRed);
    EXPECT_EQ(background(2), kRed);
    EXPECT_EQ(text(1), kText);
    EXPECT_EQ(background(22), 0xFFFFFFu); // green text on the even row background
    EXPECT_EQ(text(22), kGreen);
}

// Voltage 11000 is below 11100, so row 1 turns black on red. The second identical run reports no
// change, so coloursChanged flags only a difference from the stored colours. A force of 2500 above
// AFORZAZMIN 2000 then turns row 22 red.
TEST_F(Monitor, RowStatesDuringATest) {
    live.VFORZA = 0;
    live.TENSIONEDRONE = 11000; // below the minimum
    test.LASTREC = {0, 0, 0, 11000, 0.5, 20};
    const MonitorResult r = run();
    EXPECT_TRUE(r.coloursChanged);
    EXPECT_EQ(text(1), kBlack);
    EXPECT_EQ(background(1), kRed);
    EXPECT_EQ(text(22), kRed); // zero vertical force: red on blue
    EXPECT_EQ(background(22), kBlue);
    EXPECT_EQ(text(23), kText);
    EXPECT_EQ(background(23), 0xF0F0F0u);
    EXPECT_EQ(text(18), kText);
    EXPECT_FALSE(run().coloursChanged); // the same states again change nothing

    live.VFORZA = 2500; // above a Z minimum
    lim.AFORZAZMIN = 2000;
    run();
    EXPECT_EQ(background(22), kRed);
}

// With no test running the colours stay, yet current 60000 over 50000 and voltage 15000 over 14400
// still beep, and both maxima are still recorded.
TEST_F(Monitor, WithoutATestNoColoursButBeepsAndSnapshots) {
    test.active = false;
    const CellColours before = colours;
    live.TENSIONEDRONE = 15000;
    live.CORRENTE = 60000;
    live.VFORZA = -10;
    live.SPINTA = -150;
    z.VPESO = 100;
    const MonitorResult r = run();
    EXPECT_EQ(colours.COLORETESTOCELLA, before.COLORETESTOCELLA);
    EXPECT_EQ(colours.COLORESFONDOCELLA, before.COLORESFONDOCELLA);
    EXPECT_FALSE(r.coloursChanged);
    EXPECT_EQ(r.beepCount, 2); // current and voltage
    EXPECT_TRUE(r.newCurrentMax);
    EXPECT_TRUE(r.newPayload);
}

// Cells are (column, row). Column 0 keeps its captions while Button2Click writes the defaults into
// columns 1 to 3. A cell whose default is 0 is left empty, as the 123 at (2,2) shows.
TEST(AlarmDefaults, FillTheTableLikeTheDefaultButton) {
    FakeGrid grid;
    grid.setCell(0, 1, QStringLiteral("Tensione [mV]"));
    grid.setCell(2, 2, QStringLiteral("123"));
    Button2Click(grid);
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("Tensione [mV]")); // captions stay
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("100"));
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("11100"));
    EXPECT_EQ(grid.cell(3, 1), QStringLiteral("14400"));
    EXPECT_EQ(grid.cell(2, 2), QString()); // an empty cell reads as 0
    EXPECT_EQ(grid.cell(3, 2), QStringLiteral("50000"));
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("1"));
    EXPECT_EQ(grid.cell(3, 6), QStringLiteral("2000"));
    EXPECT_EQ(grid.cell(1, 7), QStringLiteral("10"));
    EXPECT_EQ(grid.cell(3, 7), QString());
}

} // namespace
