#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "headlink/frame_decoder.h"
#include "measure/live_cycle.h"
#include "support/english_file.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

constexpr uint32_t ROSSO = 0x7847FA;
constexpr uint32_t VERDE = 0xB7E089;

// A bench with unit gains: channel counts read directly as mV, mA and gf. The drone stands on a
// level, preloaded head (1000 gf on each cell) and draws nothing.
class Cycle : public ::testing::Test {
protected:
    Cycle() {
        Constants& k = s.constants;
        k.MTENSIONE = 1;
        k.MCORRENTE = 1;
        k.MSTRAIN1 = k.MSTRAIN2 = k.MSTRAIN3 = 1;
        k.MF4 = 1;
        k.MAXFORZACELLE = 10000;
        FieldTexts& t = s.inputs.texts;
        t.tRecupero = QStringLiteral("1");
        t.kmolla = QStringLiteral("50");
        t.Tptesta = QStringLiteral("0");
        t.LBraccio = QStringLiteral("300");
        t.RaggioBanco = QStringLiteral("330");
        t.Lmolla = QStringLiteral("38");
        t.lunghezzacatena = QStringLiteral("38");
        s.inputs.F4en = false;
        cells(1000, 1000, 1000);
        ctx.ROSSO = ROSSO;
        ctx.VERDE = VERDE;
    }
    void cells(double F1, double F2, double F3) {
        MISURE[3] = F1;
        MISURE[4] = F2;
        MISURE[5] = F3;
    }
    void supply(double mV, double mA) {
        MISURE[19] = mV;
        MISURE[20] = mA;
    }
    const CycleResult& run() { return cycle.run(s, MISURE, 1, ctx); }
    QString live(int row) const { return cycle.display().text(liveSlot(row)); }
    QString text(Slot slot) const { return cycle.display().text(slot); }

    MeasureState s;
    std::array<double, 26> MISURE{};
    CycleContext ctx;
    LiveCycle cycle;
};

TEST_F(Cycle, LargeDisplaysShowWhatTheGridShows) {
    supply(12345, 2500);
    run();
    EXPECT_EQ(live(1), QStringLiteral("12.3"));
    EXPECT_EQ(text(Slot::DisplayVolt), QStringLiteral("12.3"));
    EXPECT_EQ(live(2), QStringLiteral("2.5"));
    EXPECT_EQ(text(Slot::DisplayCorrente), live(2));
    EXPECT_EQ(live(3), QStringLiteral("31"));
    EXPECT_EQ(text(Slot::DisplayPot), live(3));
    EXPECT_EQ(live(22), QStringLiteral("3.00"));
    EXPECT_EQ(text(Slot::DisplaySpinta), live(23));

    cycle.setRegional(Regional::italian());
    run();
    EXPECT_EQ(text(Slot::DisplayVolt), QStringLiteral("12,3"));
}

TEST_F(Cycle, TemperatureFollowsTheUnitSystem) {
    MISURE[15] = 25;
    run();
    EXPECT_EQ(live(8), QStringLiteral("25.0"));
    s.inputs.UM = 1;
    run();
    EXPECT_EQ(live(8), QStringLiteral("77.0"));
}

TEST_F(Cycle, PowerButtonFollowsTheRelayBit) {
    for (const auto& [state, colour] : {std::pair{1.0, ROSSO}, {0.0, VERDE}, {3.0, ROSSO}, {2.0, VERDE}}) {
        MISURE[22] = state;
        EXPECT_EQ(run().powerColour, colour) << state;
    }
}

TEST_F(Cycle, GridShowsTheFirstRuleWhileTheVariablesKeepTheSecond) {
    supply(10000, 10000);   // 100 W
    s.zeroing.VPESO = 3045; // thrust -45 gf: above 40, not above 50
    s.live.CORRENTEMAX = 20000;
    const CycleResult& r = run();
    EXPECT_FALSE(r.snapshotMax);
    EXPECT_EQ(live(13), QStringLiteral("0"));
    EXPECT_EQ(live(14), QStringLiteral("4")); // 4.41
    EXPECT_NEAR(s.live.POTENZASPECIFICA, 2222.222, 1e-3);
    EXPECT_NEAR(s.live.INDICESK, 4.41, 1e-9);

    // A new current maximum freezes the second rule's values into the live column first.
    s.live.CORRENTEMAX = 0;
    const CycleResult& max = run();
    EXPECT_TRUE(max.snapshotMax);
    EXPECT_EQ(live(13), QStringLiteral("2222"));
    EXPECT_EQ(live(14), QStringLiteral("4"));
    EXPECT_EQ(s.live.CORRENTEMAX, 10000);
}

TEST_F(Cycle, OneHistoryRowPerCycleNamedAfterTheLastCause) {
    ctx.test.active = true;
    ctx.test.T = 40;
    ctx.test.LASTREC = {0, 0, 0, 0, 0, 20}; // everything moved, the period is over
    s.limits.DELTATEMPO = 10;
    supply(12000, 5000);
    const CycleResult& r = run();
    EXPECT_TRUE(r.addStorico);
    EXPECT_EQ(r.cause(), QStringLiteral("I max"));

    ctx.test.LASTREC = {3000, 0, 0, 12000, 5000, 40}; // a row was just written
    EXPECT_FALSE(run().addStorico);
    EXPECT_EQ(cycle.result().cause(), QString());

    // Without a running test the event is still found, but no row is asked for.
    ctx.test.active = false;
    supply(12000, 6000);
    const CycleResult& idle = run();
    EXPECT_EQ(idle.event, Event::IMax);
    EXPECT_FALSE(idle.addStorico);
    EXPECT_EQ(idle.cause(), QString());
}

TEST_F(Cycle, FieldThatIsNotANumberIsReportedOnceAndTheCycleGoesOn) {
    s.inputs.texts.kmolla = QStringLiteral("5O");
    const CycleResult& r = run();
    ASSERT_TRUE(r.status3);
    EXPECT_EQ(r.status3->italian(), QStringLiteral("Campo K molla: \"5O\" non è un numero, si usa 0"));
    EXPECT_EQ(live(22), QStringLiteral("3.00"));
    EXPECT_FALSE(run().status3);

    // A bad length makes the geometry invalid; its own report stands in for the general warning.
    s.inputs.texts.kmolla = QStringLiteral("50");
    s.inputs.texts.Lmolla = QStringLiteral("3 8");
    EXPECT_EQ(inEnglish(*run().status3),
              QStringLiteral("Field Spring length: \"3 8\" is not a number, 0 is used"));
    EXPECT_FALSE(run().status3);
    EXPECT_EQ(s.forces.ALFA, 0);
}

TEST_F(Cycle, InvalidGeometryWarnsInEveryCycle) {
    s.inputs.texts.RaggioBanco = QStringLiteral("400");
    for (int i = 0; i < 3; ++i) {
        const CycleResult& r = run();
        ASSERT_TRUE(r.status3);
        EXPECT_EQ(r.status3->italian(), QStringLiteral("Impostare correttamente la geometria del banco"));
    }
    EXPECT_EQ(text(Slot::tangolomolle), QStringLiteral("0"));
    s.inputs.texts.RaggioBanco = QStringLiteral("330");
    EXPECT_FALSE(run().status3);
    EXPECT_EQ(text(Slot::tangolomolle), QStringLiteral("67"));
}

TEST_F(Cycle, CapacityReadouts) {
    s.zeroing.VTARA = 286;
    s.zeroing.VPESO = 1500;
    s.zeroing.VTESTA = 1920;
    s.inputs.TipoTesta = 1;
    run();
    EXPECT_EQ(text(Slot::tpesodronemax), QStringLiteral("4000"));
    EXPECT_EQ(text(Slot::tpayloadmax), QStringLiteral("3706"));

    s.inputs.TipoTesta = 3; // the empty entry leaves the maximum as it was
    cycle.display().takeChanged([](Slot, const QString&) {});
    run();
    EXPECT_FALSE(cycle.display().isChanged(Slot::tpesodronemax));
    EXPECT_EQ(text(Slot::tpesodronemax), QStringLiteral("4000"));

    // With the lower cell the sum of the sensors decides.
    s.inputs.F4en = true;
    MISURE[2] = 1000; // KS = 1000 x 1.73205 + 3000
    run();
    EXPECT_EQ(text(Slot::tks), QStringLiteral("4732"));
    EXPECT_EQ(text(Slot::tpesodronemax), QStringLiteral("4732"));
    EXPECT_EQ(text(Slot::tpayloadmax), QStringLiteral("2732"));
}

TEST_F(Cycle, CellAlarmTexts) {
    cells(150, 1000, 1000);
    const CycleResult& low = run();
    EXPECT_EQ(low.alarm.code, CellAlarm::ThrustTooHigh);
    EXPECT_EQ(low.cellText[0], QStringLiteral("150grf"));
    EXPECT_EQ(englishOf(low.alarmTitle.toUtf8().constData()), QStringLiteral("Allarm"));
    EXPECT_EQ(englishOf(low.alarmMessage.toUtf8().constData()), QStringLiteral("Thrust too high"));

    cells(1000, 5000, 1000);
    s.constants.MAXFORZACELLE = 4000;
    s.inputs.texts.RaggioBanco = QStringLiteral("400"); // no spring angle: the full rated force
    const CycleResult& over = run();
    EXPECT_EQ(over.alarm.code, CellAlarm::CellOverload);
    EXPECT_EQ(over.cellText[1], QStringLiteral("5000gf"));

    cells(1000, 1000, 1000);
    EXPECT_EQ(run().alarm.code, CellAlarm::None);
}

TEST_F(Cycle, UnchangedValuesAreNotSentAgain) {
    s.zeroing.VPESO = 3000; // no thrust: specific power and index stay 0
    supply(12345, 2500);
    run();
    EXPECT_TRUE(cycle.display().anyChanged());
    cycle.display().takeChanged([](Slot, const QString&) {});
    run();
    EXPECT_FALSE(cycle.display().anyChanged());
    supply(12400, 2500);
    run();
    int changes = 0;
    cycle.display().takeChanged([&](Slot, const QString&) { ++changes; });
    // Voltage row, its large display, Label23 and Label24; the power row stays at 31 W.
    EXPECT_EQ(changes, 4);
}

TEST_F(Cycle, PayloadAndHoveringSnapshots) {
    s.zeroing.VPESO = 3000;
    cells(967, 967, 966); // 2900 gf: the drone lifts 100 gf of its weight
    s.zeroing.OFFSETF1 = s.zeroing.OFFSETF2 = s.zeroing.OFFSETF3 = 1000;
    const CycleResult& r = run();
    ASSERT_TRUE(r.tpayload);
    EXPECT_EQ(*r.tpayload, QStringLiteral("-100"));
    EXPECT_TRUE(r.snapshotMax);
    EXPECT_EQ(s.zeroing.VCARICO, -100);

    cells(1005, 1005, 1000); // 10 gf on the head, thrust -2990 gf
    supply(12000, 2500);
    s.live.CORRENTEMAX = 1e9;
    const CycleResult& h = run();
    EXPECT_TRUE(h.snapshotNom);
    EXPECT_FALSE(h.snapshotMax);
    EXPECT_FALSE(h.tpayload);
    EXPECT_EQ(h.event, Event::Hovering);
}

TEST_F(Cycle, MarkersFollowTheUnbalance) {
    cells(1000, 1000, 2000); // BFX 1000, BFY -500
    const CycleResult& r = run();
    EXPECT_EQ(r.bolla1, (Marker{767, 593})); // on the ring, in the direction of the unbalance
    EXPECT_EQ(r.bolla2, (Marker{248, 324}));
    EXPECT_EQ(r.bolla, (Marker{148, 224}));
    EXPECT_EQ(live(21), QStringLiteral("117"));
}

TEST_F(Cycle, ThrustDisplayTurnsRedWhenTheDroneLifts) {
    s.zeroing.VPESO = 3000;
    EXPECT_FALSE(run().spintaNegative); // exactly the weight
    cells(900, 1000, 1000);
    EXPECT_TRUE(run().spintaNegative);
    EXPECT_EQ(live(23), QStringLiteral("-0.10"));
}

// Frames straight from the decoder into the cycle: whatever one bad frame carried, the next good
// frames give finite readings again.
TEST_F(Cycle, NoFieldPoisonsTheAveragesForGood) {
    s.constants.RESTESTA = 50;
    s.constants.RESCAVI = 10;
    s.constants.RESCONN = 5;
    ChannelArray MISURE1{}, cleanMISURE1{};
    std::array<double, 26> avg{}, clean{}; // clean: the same stream without the bad frames
    constexpr int32_t FILTER = 10;
    const auto frame = [](int field, const std::string& text) {
        std::string f = "[M";
        for (int k = 1; k <= 22; ++k) {
            if (k > 1) f += '\t';
            f += k == field ? text : (k >= 4 && k <= 6 ? "1000" : k == 20 ? "12000" : k == 21 ? "3000" : "1");
        }
        return f + "]";
    };
    const auto feed = [&](const std::string& f) {
        const DecodedFrame d = decodeFrame(f);
        ASSERT_TRUE(std::holds_alternative<MeasurementFrame>(d));
        if (applyMeasurement(std::get<MeasurementFrame>(d), MISURE1, avg, FILTER))
            cycle.run(s, avg, FILTER, ctx);
    };
    const auto finite = [&] {
        const LiveSet& l = s.live;
        for (double v :
             {l.CORRENTE, l.POTENZA, l.TENSIONEDRONE, l.PERDITETESTAV, l.PERDITETESTAW, l.PERDITECAVI,
              l.PERDITECONNETTORI, l.F1, l.F2, l.F3, l.BFX, l.BFY, l.BFXY, l.XG, l.YG, l.ZG, l.SPINTA})
            if (!std::isfinite(v)) return false;
        return true;
    };
    struct Bad {
        int field;
        const char* text;
    };
    const Bad bad[] = {{21, "1e308"}, {21, "-1e308"}, {4, "1e308"},
                       {5, "1e200"},  {7, "1e308"},   {20, "1e400"},
                       {21, "inf"},   {21, "nan"},    {6, "99999999999999999999"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::string(b.text) + " in field " + std::to_string(b.field));
        feed(frame(b.field, b.text));
        EXPECT_TRUE(finite());
        for (int i = 0; i < 3; ++i) {
            feed(frame(0, ""));
            applyMeasurement(std::get<MeasurementFrame>(decodeFrame(frame(0, ""))), cleanMISURE1, clean,
                             FILTER);
        }
        EXPECT_TRUE(finite());
        EXPECT_EQ(avg, clean) << "the bad frame left no trace in the averages";
    }
    // Cells as large as a field may be: the resultant still has a size.
    MISURE[3] = 1e9;
    MISURE[4] = -1e9;
    run();
    EXPECT_TRUE(std::isfinite(s.live.BFXY));
}

TEST_F(Cycle, ANegativeFilterAveragesLikeNoFilter) {
    MISURE[6] = 100; // accelerometer X
    for (int i = 0; i < 200; ++i)
        cycle.run(s, MISURE, -10, ctx);
    EXPECT_DOUBLE_EQ(s.live.XG, 100);
    cycle.run(s, MISURE, 0, ctx);
    EXPECT_DOUBLE_EQ(s.live.XG, 100);
}

} // namespace
