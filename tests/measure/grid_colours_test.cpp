/*
 * Tests the measurement grid's cell colours, the colour-text format, the freeze and clean buttons,
 * and the list of controls the colour scheme paints. Row colours are kept in CellColours arrays
 * indexed [column][row], changed by ColoreRiga and read back through cellPaint. The freeze tests
 * run the button handlers on a FakeGrid that starts with column 1 live, headers in row 0 and noise
 * values in row 24.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "fake_grid.h"
#include "measure/grid_colours.h"
#include "support/qt_print.h"

using namespace measure;

namespace {

// The scheme's text, window and form colours. Rows fall back to these when no state is flagged.
constexpr uint32_t kText = 0x44546A;
constexpr uint32_t kWindow = 0xFFFFFF;
constexpr uint32_t kForm = 0xF0F0F0;

class RowColours : public ::testing::Test {
protected:
    RowColours() { resetCellColours(c, kText, kWindow, kForm); }
    // Only columns 0 to 3 are checked, because those are the ones ColoreRiga paints.
    void expectRow(int row, uint32_t text, uint32_t background) {
        for (int col = 0; col <= 3; ++col) {
            EXPECT_EQ(c.COLORETESTOCELLA[col][row], text) << "column " << col;
            EXPECT_EQ(c.COLORESFONDOCELLA[col][row], background) << "column " << col;
        }
    }
    CellColours c;
};

TEST_F(RowColours, StatesDuringATest) {
    struct Case {
        uint8_t state;
        int row;
        uint32_t text, background;
    };
    // States 1 to 4 set fixed text and background pairs. State 0 restores the scheme text on the
    // row's own background: the form colour on odd rows and the window colour on even rows.
    const Case cases[] = {
        {1, 5, kBlack, kRed}, {2, 7, kGreen, kForm}, {3, 8, kRed, kWindow},
        {4, 9, kRed, kBlue},  {0, 7, kText, kForm},  {0, 8, kText, kWindow},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.state);
        ColoreRiga(c, cs.row, cs.state, true, kText);
        expectRow(cs.row, cs.text, cs.background);
    }
}

TEST_F(RowColours, StateOutsideTheTableLeavesTheRow) {
    ColoreRiga(c, 5, 1, true, kText);
    // State 7 is outside the table, so ColoreRiga returns false and row 5 keeps the black-on-red
    // it got from state 1.
    EXPECT_FALSE(ColoreRiga(c, 5, 7, true, kText));
    expectRow(5, kBlack, kRed);
}

TEST_F(RowColours, NothingChangesWithoutATest) {
    EXPECT_FALSE(ColoreRiga(c, 5, 1, false, kText));
    expectRow(5, kText, kForm); // row 5 is odd: the form colour
}

TEST_F(RowColours, FlaggedRowStaysUntilCleared) {
    ColoreRiga(c, 5, 1, true, kText);                // double click
    // State 0 on a row that isn't flagged returns false, and the flag on row 5 survives.
    EXPECT_FALSE(ColoreRiga(c, 12, 0, true, kText)); // a click elsewhere changes nothing there
    expectRow(5, kBlack, kRed);
    EXPECT_TRUE(ColoreRiga(c, 5, 0, true, kText)); // click on it
    expectRow(5, kText, kForm);
}

TEST_F(RowColours, SchemeResetCoversTheUsedCells) {
    ColoreRiga(c, 26, 1, true, kText);
    // Column 4 is written directly here to check that a reset leaves columns beyond the used four
    // untouched.
    c.COLORETESTOCELLA[4][0] = 0x123456; // beyond the used columns
    resetCellColours(c, 0x000001, 0x0000AA, 0x0000BB);
    EXPECT_EQ(cellPaint(c, 3, 26).background, 0x0000AAu);
    EXPECT_EQ(cellPaint(c, 3, 26).text, 0x000001u);
    EXPECT_EQ(cellPaint(c, 0, 1).background, 0x0000BBu);
    EXPECT_EQ(c.COLORETESTOCELLA[4][0], 0x123456u);
}

TEST(ColourText, DollarAndEightDigits) {
    // The text is a dollar sign and eight uppercase hex digits, zero-padded even for the 24-bit
    // value.
    EXPECT_EQ(colourText(0x7847FA), QStringLiteral("$007847FA"));
    EXPECT_EQ(colourText(0), QStringLiteral("$00000000"));
    EXPECT_EQ(colourText(0xFFFFFFFF), QStringLiteral("$FFFFFFFF"));
}

class FreezeButtons : public ::testing::Test {
protected:
    // Column 1 holds "live n" in every row. Rows 0 and 24 of columns 2 and 3 hold headers and
    // noise values, which the buttons must treat apart from the copied rows.
    FreezeButtons() {
        for (int row = 0; row <= 24; ++row)
            grid.setCell(1, row, QStringLiteral("live %1").arg(row));
        grid.setCell(2, 0, QStringLiteral("Nom."));
        grid.setCell(3, 0, QStringLiteral("Max"));
        grid.setCell(2, 24, QStringLiteral("65"));
        grid.setCell(3, 24, QStringLiteral("80"));
    }
    FakeGrid grid;
};

// Freeze 1 copies only rows 1 to 23 into column 2 and renames its header. Row 24 keeps the noise
// value and column 3 stays empty.
TEST_F(FreezeButtons, FreezeCopiesRowsOneTo23) {
    frz1Click(grid);
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("FREEZE 1"));
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("live 1"));
    EXPECT_EQ(grid.cell(2, 23), QStringLiteral("live 23"));
    EXPECT_EQ(grid.cell(2, 24), QStringLiteral("65")); // the noise row is not live
    EXPECT_EQ(grid.cell(3, 1), QString());

    frz2Click(grid);
    EXPECT_EQ(grid.cell(3, 0), QStringLiteral("FREEZE 2"));
    EXPECT_EQ(grid.cell(3, 17), QStringLiteral("live 17"));
}

// Clean blanks rows 1 to 23 of both freeze columns and leaves the headers as they are, so "FREEZE
// 1" stays rather than "Nom.". Row 24 and the live column are not touched.
TEST_F(FreezeButtons, CleanKeepsHeadersAndNoise) {
    frz1Click(grid);
    frz3Click(grid);
    EXPECT_EQ(grid.cell(2, 0), QStringLiteral("FREEZE 1")); // "Nom." does not come back
    EXPECT_EQ(grid.cell(3, 0), QStringLiteral("Max"));
    EXPECT_EQ(grid.cell(2, 5), QString());
    EXPECT_EQ(grid.cell(3, 23), QString());
    EXPECT_EQ(grid.cell(3, 24), QStringLiteral("80"));
    EXPECT_EQ(grid.cell(1, 5), QStringLiteral("live 5"));
}

TEST(SchemeControls, EveryControlIsPaintedOnceForItsBackground) {
    const SchemeControls& s = schemeControls();
    std::set<std::string> seen;
    // Inserting every name into one set proves that no control appears in two of the three lists.
    for (auto list : {s.background, s.readOnly, s.editable})
        for (const char* name : list)
            EXPECT_TRUE(seen.insert(name).second) << name;
    EXPECT_EQ(s.readOnly.size(), 22u);
    EXPECT_EQ(s.editable.size(), 70u);
    EXPECT_TRUE(seen.count(s.noTextColour));
    EXPECT_EQ(s.descriptionLabels.size(), 18u);
}

} // namespace
