// The middle column as the window starts: the measures grid, the drone and payload weights, the
// freeze buttons, the serial port choice and the power button.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using MiddleColumn = WindowTest;

// Each entry gives the object name, the kind expected, the caption (nullptr where the entry names
// none) and a starting flag, with an access mode for fields; the list runs through the middle
// column in its design order.
TEST_F(MiddleColumn, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    // The check state of DisAttenuazione is tested on its own, in PortListIsComplete.
    checkControls(w, {
                         {"Panel8", Kind::Panel, "Skytorq status", true},
                         {"SKMEASURES", Kind::Grid, nullptr, true},
                         {"GroupBox4", Kind::Group, "Peso drone", true},
                         {"tpesodrone", Kind::Field, "Peso [g]", true, Access::ReadOnly},
                         {"tpesodronemax", Kind::Field, "Peso max", true, Access::ReadOnly},
                         {"Bcatturapeso", Kind::Button, "Cattura", true},
                         {"Bazzerapeso", Kind::Button, "Azzera", true},
                         {"GroupBox5", Kind::Group, "Payload", true},
                         {"tpayload", Kind::Field, "Payload [g]", true, Access::ReadOnly},
                         {"tpayloadmax", Kind::Field, "Payload max", true, Access::ReadOnly},
                         {"Bazzerapeso1", Kind::Button, "Azzera", true},
                         {"frz1", Kind::Button, "Freeze 1", true},
                         {"frz2", Kind::Button, "Freeze 2", true},
                         {"frz3", Kind::Button, "Clean", true},
                         {"DisAttenuazione", Kind::Check, "Disabilita attenuazione", false},
                         {"Panel13", Kind::Panel, "", true},
                         {"SerialChannel", Kind::Combo, nullptr, true},
                         {"lfrequenzarx", Kind::Panel, "RX: 0 s/s", true},
                         {"endtest2", Kind::Button, "Zero", true},
                         {"SendData", Kind::Button, "Invia dati", false},
                         {"Power", Kind::Button, "Power", true},
                     });
}

// Grid entries give the name, column and row counts, two further counts, a flag and title cells as
// column, row, text; here 4 columns and 25 rows make "Max" at column 3 the last header and row 23
// the last row listed.
TEST_F(MiddleColumn, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    // Row 17 is listed with an empty title, so the blank line between "Rollio [gradi]:" and "Delta
    // Forza X [kgf]:" is part of the check.
    checkGrids(w, {
                      {"SKMEASURES",
                       4,
                       25,
                       0,
                       0,
                       false,
                       {{0, 0, "Misure"},
                        {1, 0, "Live"},
                        {2, 0, "Nom."},
                        {3, 0, "Max"},
                        {0, 1, "Tensione: [V]"},
                        {0, 5, "Capacità [mAh]:"},
                        {0, 16, "Rollio [gradi]:"},
                        {0, 17, ""},
                        {0, 18, "Delta Forza X [kgf]:"},
                        {0, 23, "Spinta Z [kgf]:"}}},
                  });
}

TEST_F(MiddleColumn, PortListIsComplete) {
    TFSkytorq& w = start();
    // ASSERT stops the test on a wrong count, so the two ends are read only from a list of exactly
    // 40 ports, with Com1 at index 0 and Com40 at index 39.
    ASSERT_EQ(w.ui.SerialChannel->count(), 40);
    EXPECT_EQ(w.ui.SerialChannel->itemText(0), QStringLiteral("Com1"));
    EXPECT_EQ(w.ui.SerialChannel->itemText(39), QStringLiteral("Com40"));
    EXPECT_FALSE(w.ui.DisAttenuazione->isChecked());
}

} // namespace
