/*
 * Tests the conversion of raw cell readings into zeroed forces, tilt angles, vertical force,
 * thrust, unbalance and spring loads, plus the helpers for bearing, marker position, spring angle
 * and propeller-disc correction. The Resolve tests all run one full CalcolaFXYZ pass over shared
 * LiveSet, Forces, Constants, Zeroing and FieldValues members and read the results back from those
 * same structs. The free helpers are tested on their own with tables of cases. Angles in these
 * helpers use 3.14 for pi, so expected degrees are scaled by that value.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "measure/force_resolution.h"

using namespace measure;

namespace {

// Starts from a valid bench geometry: the offset |330 - 300| = 30 mm is shorter than spring plus
// chain, 38 + 38 = 76 mm. The recovery factor is 1 and the rated cell force is 10000 gf, so each
// test changes only what it needs.
class Resolve : public ::testing::Test {
protected:
    Resolve() {
        fields.RECERRORE = 1;
        fields.K = 50;
        // A geometry that holds: offset 30 mm against 76 mm of spring and chain.
        fields.LBraccio = 300;
        fields.RaggioBanco = 330;
        fields.Lmolla = 38;
        fields.lunghezzacatena = 38;
        k.MAXFORZACELLE = 10000;
    }
    // The bool returned is whether the spring geometry is valid, as SpringForcesFollowTheGeometry
    // shows.
    bool run() { return CalcolaFXYZ(live, f, k, z, fields, DisAttenuazione); }
    // The lower cell defaults to 0, so three-cell tests leave nothing on it.
    void cells(double F1, double F2, double F3, double F4 = 0) {
        live.F1 = F1;
        live.F2 = F2;
        live.F3 = F3;
        live.F4 = F4;
    }
    LiveSet live;
    Forces f;
    Constants k;
    Zeroing z;
    FieldValues fields;
    bool DisAttenuazione = false;
};

TEST_F(Resolve, LevelHeadTakesTheZeroedForcesAsTheyAre) {
    // The lower cell counts against the head: (300 - 30) is subtracted from the sum of the three
    // zeroed upper cells before the recovery factor of 1.021 multiplies it.
    cells(1120, 1095, 1101, 300);
    z.OFFSETF1 = 120;
    z.OFFSETF2 = 95;
    z.OFFSETF3 = 101.5; // zeroed forces are whole gf: 999.5 becomes 999
    z.OFFSETF4 = 30;
    fields.RECERRORE = 1.021;
    run();
    EXPECT_EQ(f.ALFA1, 0);
    EXPECT_EQ(f.ALFA2, 0);
    EXPECT_EQ(f.FF3, 999);
    EXPECT_EQ(f.FZ1, f.FF1);
    EXPECT_EQ(f.VFORZAX, 0);
    EXPECT_EQ(f.VFORZAY, 0);
    EXPECT_DOUBLE_EQ(live.VFORZA, (1000 + 1000 + 999 - 300 + 30) * 1.021);
}

TEST_F(Resolve, PitchedHeadSplitsForcesWithPiAs314) {
    // The pitch is given in degrees and turned into radians with 3.14, not the full value of pi.
    live.BECCHEGGIO = 10; // 10 x 3.14 / 180 rad
    cells(1000, 500, 0);
    run();
    EXPECT_DOUBLE_EQ(f.ALFA1, 10 * 3.14 / 180);
    // Cell 2 shares cell 1's angle and cell 3 takes the opposite sign, so the vertical and
    // horizontal parts split unevenly between the cells.
    EXPECT_NEAR(f.ALFA2, f.ALFA1, 1e-12);
    EXPECT_NEAR(f.ALFA3, -f.ALFA1, 1e-12);
    // sin(0.174444) = 0.173561; cos = 0.984823
    EXPECT_NEAR(live.VFORZA, 1523.11616, 1e-4);
    EXPECT_NEAR(f.VFORZAX, 75.15193, 1e-4);
    EXPECT_NEAR(f.VFORZAY, 130.17078, 1e-4);
}

TEST_F(Resolve, ThrustLessTheDroneDividedByTheOverlapCorrection) {
    struct Case {
        const char* name;
        double ATTTESTA;
        bool disabled;
        double SPINTA;
    };
    // With a correction of 0.6 the thrust is (2400 - 3000) / 0.6 = -1000. A zero or negative
    // value, or the switch being on, leaves the plain -600.
    const Case cases[] = {
        {"no correction", 0, false, -600},
        {"correction", 0.6, false, -1000},
        {"correction switched off", 0.6, true, -600},
        {"negative code is no correction", -10, false, -600},
    };
    // Each case reloads every input it reads, because the fixture's members carry over from one
    // pass of the loop to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cells(800, 800, 800);
        z.VPESO = 3000;
        k.ATTTESTA = c.ATTTESTA;
        DisAttenuazione = c.disabled;
        run();
        EXPECT_DOUBLE_EQ(live.VFORZA, 2400);
        EXPECT_NEAR(live.SPINTA, c.SPINTA, 1e-9);
    }
}

TEST_F(Resolve, UnbalanceAndItsBearingFromTheCells) {
    struct Case {
        const char* name;
        double FF1, FF2, FF3;
        double BFX, BFY, bearing;
    };
    // Cell 1 pushes +Y at full size. Cells 2 and 3 each give ±X at full size and -Y at half size,
    // so 2 and 3 together cancel in X. The bearing is measured clockwise from +Y.
    const Case cases[] = {
        {"cell 1 only", 100, 0, 0, 0, 100, 0},
        {"cell 2 only", 0, 100, 0, -100, -50, 243.42147},
        {"cells 2 and 3", 0, 100, 100, 0, -100, 180},
        {"cell 3 only", 0, 0, 100, 100, -50, 116.57853},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cells(c.FF1, c.FF2, c.FF3);
        run();
        EXPECT_EQ(live.BFX, c.BFX);
        EXPECT_EQ(live.BFY, c.BFY);
        EXPECT_DOUBLE_EQ(live.BFXY, std::hypot(c.BFX, c.BFY));
        EXPECT_NEAR(live.BFXYDIREZIONE, c.bearing, 1e-5);
    }
}

TEST(Bearing, ClockwiseFromPlusYInEveryQuadrant) {
    struct Case {
        const char* name;
        double BFX, BFY, bearing;
    };
    const double deg45 = 45 * 3.141592653589793 / 3.14; // arctan(1) in degrees of 3.14
    // A resultant below 20 gf gives bearing 0 in any quadrant, as the last two cases show: 19.9
    // and about 19.8.
    const Case cases[] = {
        {"east", 30, 0, 90},
        {"west", -30, 0, 270},
        {"north-east", 30, 30, 90 - deg45},
        {"south-east", 30, -30, 90 + deg45},
        {"south-west", -30, -30, 270 - deg45},
        {"north-west", -30, 30, 270 + deg45},
        {"north on the axis", 0, 30, 0},
        {"south on the axis", 0, -30, 180},
        {"too small to tell", 0, -19.9, 0},
        {"small off the axis", 14, 14, 0}, // 19.8 gf
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(bearing(c.BFX, c.BFY, std::hypot(c.BFX, c.BFY)), c.bearing, 1e-9);
    }
}

TEST(Markers, RestOnTheirPictureAndStopAtItsEdge) {
    struct Case {
        const char* name;
        double X, Y;
        Marker at;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each axis is offset from the rest point (148, 224) and clamped to ±100, with Y pointing up.
    // A NaN clamps to the lower bound on both axes, giving (48, 124). Positions are truncated, so
    // 148 - 0.5 becomes 147.
    const Case cases[] = {
        {"rest", 0, 0, {148, 224}},
        {"roll -3 degrees", -30, 0, {118, 224}},
        {"roll 12 degrees is clamped", 120, 0, {248, 224}},
        {"just inside", 99.9, -99.9, {247, 323}},
        {"at the edge", 100, 100, {248, 124}},
        {"left and down", -100, -100, {48, 324}},
        {"fractions truncate", -0.5, 0.5, {147, 223}},
        {"not a number", nan, nan, {48, 124}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(edgeMarker(c.X, c.Y), c.at);
    }
}

TEST(Markers, CentreOfGravityStopsOnTheRing) {
    // The ring's radius is 400 pixels about (410, 415). For (1000, 1000) the marker sits at 400/√2
    // ≈ 282.8 along each axis: 410 + 282.8 truncates to 692 and 415 - 282.8 to 132. A NaN X counts
    // as 0 and an infinite X lands at the ring's rightmost point.
    EXPECT_EQ(centreMarker(0, 0), (Marker{410, 415}));
    // Far out it stops on the ring, in its own direction, never in the page's corners.
    EXPECT_EQ(centreMarker(1000, 1000), (Marker{692, 132}));
    EXPECT_EQ(centreMarker(-1000, -1000), (Marker{127, 697}));
    EXPECT_EQ(centreMarker(5000, 0), (Marker{810, 415}));
    EXPECT_EQ(centreMarker(-0.5, 399.5), (Marker{409, 15}));
    EXPECT_EQ(centreMarker(std::numeric_limits<double>::infinity(), 1), (Marker{810, 414}));
    EXPECT_EQ(centreMarker(std::nan(""), 10), (Marker{410, 405}));
}

TEST(SpringAngle, OnlyForAGeometryThatCanBe) {
    struct Case {
        const char* name;
        uint16_t arm, radius, spring, chain;
        bool valid;
        double degrees;
    };
    // Valid only when every length is nonzero and the offset is strictly shorter than spring plus
    // chain. The arm beyond the radius gives 180.0913 - 66.78429 = 113.307. With no offset the
    // result is 90 × π / 3.14 = 90.04565.
    const Case cases[] = {
        {"offset shorter than spring and chain", 300, 330, 38, 38, true, 66.78429},
        {"arm beyond the radius", 330, 300, 38, 38, true, 113.30700},
        {"radius at the arm", 300, 300, 38, 38, true, 90.04565},
        {"offset longer than spring and chain", 380, 300, 38, 38, false, 0},
        {"offset equal to spring and chain", 300, 376, 38, 38, false, 0},
        {"a zero length", 300, 330, 0, 38, false, 0},
        {"no arm", 0, 30, 38, 38, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at -1 proves that an invalid geometry writes 0 into the angle rather than
        // leaving it untouched.
        double ALFA = -1;
        EXPECT_EQ(springAngle(c.arm, c.radius, c.spring, c.chain, ALFA), c.valid);
        EXPECT_NEAR(toDegrees(ALFA), c.degrees, 1e-5);
    }
}

TEST_F(Resolve, SpringForcesFollowTheGeometry) {
    cells(1000, 2000, 3000);
    EXPECT_TRUE(run());
    // With an offset of 30 against 76 mm, cos = 30/76. Each spring force is its cell force divided
    // by that cosine, and the deformation divides it by K × 1000.
    const double c = 30.0 / 76; // cos of the spring angle
    EXPECT_NEAR(f.FM1, 1000 / c, 1e-9);
    EXPECT_NEAR(f.D3, 3000 / c / 50000, 1e-12);
    // The permitted cell force shrinks with the spring angle: sin x 10000 = 9187.94
    EXPECT_EQ(f.FMAX, 9187);

    // The second pass reuses the same fixture, so the zeroed results also show that an invalid
    // geometry overwrites earlier values instead of keeping them.
    fields.RaggioBanco = 400; // 100 mm of offset against 76 mm
    EXPECT_FALSE(run());
    EXPECT_EQ(f.ALFA, 0);
    EXPECT_EQ(f.FM1, 0);
    EXPECT_EQ(f.D1, 0);
    EXPECT_EQ(f.FMAX, 10000);
}

TEST_F(Resolve, ZeroSpringConstantGivesInfiniteDeformation) {
    fields.K = 0;
    cells(1000, 0, 0);
    run();
    EXPECT_TRUE(std::isinf(f.D1));
    // The deformation is not guarded against K = 0, so cell 1 gives 1000/0 and cell 2 gives 0/0.
    EXPECT_TRUE(std::isnan(f.D2)); // 0 / 0: display only
}

TEST_F(Resolve, TareIsTakenBackWithTheDisplayRounding) {
    z.OFFSETF1 = 100.25;
    z.OFFSETF2 = 100.25;
    z.OFFSETF3 = 100;
    fields.PTESTA = 0;
    run();
    // The tare sums the offsets 100.25 + 100.25 + 100 = 300.5 and rounds the sum to a whole gram.
    EXPECT_EQ(f.PTARA, 301); // "301" on screen, not 300.5
    EXPECT_DOUBLE_EQ(f.KS, 0);
}

TEST_F(Resolve, FirstRuleOfSpecificPowerAndIndex) {
    struct Case {
        const char* name;
        double SPINTA, POTENZA;
        double specific, index;
    };
    // The specific power is |power| × 1000 / |thrust|, but only when |thrust| > 50; otherwise it
    // is 0. The index is |thrust| × 9.8 / |power|, but only when |power| > 20: 30 × 9.8 / 100 =
    // 2.94 and 1000 × 9.8 / 40 = 245.
    const Case cases[] = {
        {"thrust not above 50", -30, 100, 0, 2.94},
        {"thrust above 50", -51, 100, 100000.0 / 51, 4.998},
        {"power not above 20", -1000, 20, 20, 0},
        {"negative power counts by size", -1000, -40, 40, 245},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the live set so that the previous case's power and thrust don't leak into this
        // one.
        live = {};
        z.VPESO = -c.SPINTA; // nothing on the cells: thrust is minus the drone weight
        live.POTENZA = c.POTENZA;
        run();
        ASSERT_DOUBLE_EQ(live.SPINTA, c.SPINTA);
        EXPECT_NEAR(live.POTENZASPECIFICA, c.specific, 1e-9);
        EXPECT_NEAR(live.INDICESK, c.index, 1e-9);
    }
}

TEST(AttenuazioneTesta, CodesForBadInputLaterOnesWin) {
    struct Case {
        const char* name;
        double R1, R2, D;
        int32_t N;
        double result;
    };
    // Codes -1 (no propellers), -3 (no propeller radius) and -10 (a distance that doesn't fit)
    // come from checks made in order, so a later failing check overwrites an earlier code. A disc
    // that doesn't reach the head gives 0.
    const Case cases[] = {
        {"no propellers", 19, 127, 225, 0, -1},
        {"no distance with a propeller", 19, 127, 0, 4, -10},
        {"no distance and no propeller radius", 19, 0, 0, 4, -3},
        {"no propeller radius wins over no propellers", 19, 0, 225, 0, -3},
        {"propeller wider than its distance even without propellers", 19, 300, 225, 0, -10},
        {"disc does not reach the head", 19, 127, 225, 4, 0},
        {"negative intersection", 10, -5, -3, 4, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AttenuazioneTesta(c.R1, c.R2, c.D, c.N), c.result);
    }
}

TEST(AttenuazioneTesta, SharesOfADiscOverTheHead) {
    // Equal radii and distance 10: X0 = 5, Y0 = 8.660254, both angles 1.047198 rad;
    // lens = 100 x 1.047198 x 2 - 86.60254 = 122.83697; (314 - 122.83697) / 314 = 0.608799
    EXPECT_NEAR(AttenuazioneTesta(10, 10, 10, 4), 0.6087995, 1e-7);
    // A 38 mm head and 254 mm propellers 140 mm out: a sliver of 0.2 % over the head.
    EXPECT_NEAR(AttenuazioneTesta(19, 127, 140, 4), 0.9978594, 1e-7);
}

} // namespace
