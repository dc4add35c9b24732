#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "measure/conversion.h"

using namespace measure;

namespace {

struct Channels {
    std::array<double, 26> MISURE{};
};

class Convert : public ::testing::Test {
protected:
    Convert() {
        k.MTENSIONE = 1;
        k.MCORRENTE = 1;
        k.MSTRAIN1 = k.MSTRAIN2 = k.MSTRAIN3 = 1;
        k.MF4 = 1;
    }
    void run(bool F4en = true) { convertChannels(c.MISURE, FILTER, k, z, live, F4en); }
    // Drone voltage (mV) and current (mA) with unit gains and no zero.
    void supply(double mV, double mA) {
        c.MISURE[19] = mV;
        c.MISURE[20] = mA;
    }
    Channels c;
    int32_t FILTER = 1;
    Constants k;
    Zeroing z;
    LiveSet live;
};

TEST_F(Convert, CurrentAndPowerFromTheirChannels) {
    k.MTENSIONE = 1.083;
    k.OFFSETCORRENTE = -18;
    k.MCORRENTE = 15.601;
    c.MISURE[19] = 11168; // 12094.944 mV
    c.MISURE[20] = 382;   // (382 + 18) x 15.601 = 6240.4 mA
    run();
    EXPECT_DOUBLE_EQ(live.TENSIONEDRONE, 1.083 * 11168);
    EXPECT_DOUBLE_EQ(live.CORRENTE, 400 * 15.601);
    EXPECT_DOUBLE_EQ(live.POTENZA, 400 * 15.601 * (1.083 * 11168) / 1000000);
}

TEST_F(Convert, LossesCountOnlyAbove30W) {
    k.RESTESTA = 5.21; // milliohm
    k.RESCAVI = 0.01;  // ohm
    k.RESCONN = 0.002;
    struct Case {
        const char* name;
        double mV, mA;
        bool computed;
    };
    const Case cases[] = {
        {"exactly 30 W", 12000, 2500, false},
        {"just above 30 W", 12000, 2500.01, true},
        {"idle", 12000, 100, false},
        {"negative power", 12000, -5000, false},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        supply(cs.mV, cs.mA);
        live.PERDITECAVI = 99; // whatever was left from an earlier frame
        run();
        if (!cs.computed) {
            EXPECT_EQ(live.PERDITETESTAV, 0);
            EXPECT_EQ(live.PERDITETESTAW, 0);
            EXPECT_EQ(live.PERDITETESTAP, 0);
            EXPECT_EQ(live.PERDITECAVI, 0);
            EXPECT_EQ(live.PERDITECONNETTORI, 0);
        } else {
            // 2.5 A through 5.21 mOhm: 13.03 mV and 32.6 mW, 0.109 % of 30 W; cables 2.5^2 x 0.01 = 0.0625 W
            EXPECT_NEAR(live.PERDITETESTAV, 0.0130250521, 1e-9);
            EXPECT_NEAR(live.PERDITETESTAW, 0.0325627605, 1e-9);
            EXPECT_NEAR(live.PERDITETESTAP, 0.1085421008, 1e-9);
            EXPECT_NEAR(live.PERDITECAVI, 0.0625005, 1e-7);
            EXPECT_NEAR(live.PERDITECONNETTORI, 0.0125001, 1e-7);
        }
    }
}

TEST_F(Convert, PitchAndRollAreTruncatedTowardZero) {
    struct Case {
        double count; // averaged accelerometer count, level zero 0
        double degrees;
    };
    // 50 x 0.5173 = 25.865; -50 gives -25; 1 count is not yet a degree.
    for (const Case cs : {Case{50, 25}, Case{-50, -25}, Case{1, 0}, Case{-1, 0}, Case{194, 100}}) {
        SCOPED_TRACE(cs.count);
        live = {};
        c.MISURE[6] = cs.count;
        c.MISURE[7] = cs.count;
        run();
        EXPECT_EQ(live.ROLLIO, cs.degrees);
        EXPECT_EQ(live.BECCHEGGIO, cs.degrees);
    }
    // The level zero is subtracted before the scaling.
    live = {};
    k.YYGOFFSET = 100;
    c.MISURE[7] = 150;
    run();
    EXPECT_EQ(live.BECCHEGGIO, 25);
}

TEST_F(Convert, InertialCountsAreTruncatedAndAveragedAgain) {
    FILTER = 4;
    live.levelAveraged = true; // a reading came before: this one is averaged in
    c.MISURE[6] = 100.9;
    c.MISURE[8] = -3.7;
    run();
    EXPECT_EQ(live.GY85[0], 100);
    EXPECT_EQ(live.GY85[2], -3);
    EXPECT_DOUBLE_EQ(live.XG, 25);
    run();
    EXPECT_DOUBLE_EQ(live.XG, 43.75);
    run();
    EXPECT_DOUBLE_EQ(live.XG, 57.8125);
    EXPECT_DOUBLE_EQ(live.ZG, (3 * (3 * (-3.0 / 4) - 3) / 4 - 3) / 4);
}

// After the link (re)opens the level starts from its first reading, not from zero.
TEST_F(Convert, TheLevelStartsFromItsFirstReading) {
    FILTER = 10;
    c.MISURE[6] = 100.9;
    c.MISURE[7] = -40;
    run();
    EXPECT_DOUBLE_EQ(live.XG, 100);
    EXPECT_DOUBLE_EQ(live.YG, -40);
    c.MISURE[6] = 110;
    run();
    EXPECT_DOUBLE_EQ(live.XG, 101); // then averaged as before
}

TEST_F(Convert, StateBytePressureAndBenchSupply) {
    c.MISURE[22] = 257.9; // low 8 bits of 257
    c.MISURE[16] = 1013.7;
    c.MISURE[17] = 12500;
    c.MISURE[18] = 350;
    c.MISURE[15] = 25;
    run();
    EXPECT_EQ(live.STATO, 1);
    EXPECT_TRUE(relayOn(live));
    EXPECT_EQ(live.PRESSIONEARIA, 1013u);
    EXPECT_EQ(live.TENSIONEBANCO, 12500);
    EXPECT_EQ(live.CORRENTEBANCO, 350);
    EXPECT_DOUBLE_EQ(displayedTemperature(live, 0), 25.0);
    EXPECT_DOUBLE_EQ(displayedTemperature(live, 1), 77.0);

    c.MISURE[22] = 254;
    run();
    EXPECT_FALSE(relayOn(live));
}

TEST_F(Convert, CellForcesAndTheLowerCellSwitch) {
    k.OFFSTRAIN1 = 100;
    k.MSTRAIN1 = 2;
    k.N0F4 = 50;
    k.MF4 = 0.5;
    c.MISURE[3] = 600;
    c.MISURE[2] = 450;
    z.OFFSETF4 = 33;
    run(true);
    EXPECT_DOUBLE_EQ(live.F1, 1000);
    EXPECT_DOUBLE_EQ(live.F4, 200);
    EXPECT_EQ(z.OFFSETF4, 33);

    run(false);
    EXPECT_EQ(live.F4, 0);
    EXPECT_EQ(z.OFFSETF4, 0); // the lower cell's zero is discarded, so switching it on starts from 0
}

TEST_F(Convert, ExtremeChannelValuesStayDefined) {
    for (double v : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        c.MISURE.fill(v);
        run(); // no undefined conversion (the sanitizer build checks this)
    }
    c.MISURE.fill(0);
    c.MISURE[22] = 1e300;
    run();
    EXPECT_EQ(live.STATO, 0xFF); // saturated at the 64-bit end, low byte all ones
    EXPECT_EQ(truncInt(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(truncInt(-2.9), -2);
}

TEST(TotalLosses, AddTheControlUnitToCablesAndConnectors) {
    LiveSet live;
    live.PERDITECAVI = 1.5;
    live.PERDITECONNETTORI = 0.25;
    live.PERDITECENTRALINA = 3;
    totalLosses(live);
    EXPECT_DOUBLE_EQ(live.PERDITEELETTRICHETOTALI, 4.75);
}

} // namespace
