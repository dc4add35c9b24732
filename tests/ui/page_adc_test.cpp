// The page "ADC" as the window starts: the strain gauge grid and the detail of the weighing.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageAdc = WindowTest;

TEST_F(PageAdc, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    // The link label and switch start with the flag false, yet the switch starts checked, as
    // LinkSwitchStartsOn shows; tRecupero is the one field of this page given as editable.
    checkControls(w, {
                         // ADC (link switch hidden until the debug view is on)
                         {"LLINK", Kind::Label, "Flusso dati:", false},
                         {"link1", Kind::Check, "Link", false},
                         {"SKMEASURES1", Kind::Grid, nullptr, true},
                         {"Panel7", Kind::Panel, "Dettaglio pesata", true},
                         {"TF3m", Kind::Field, "Forza verticale 3 molle", true, Access::ReadOnly},
                         {"TF1m", Kind::Field, "Forza reazione molla", true, Access::ReadOnly},
                         {"Tptesta", Kind::Field, "Peso testa di misura", true, Access::ReadOnly},
                         {"Ttara", Kind::Field, "Tara (Offset)", true, Access::ReadOnly},
                         {"tpesocrudo", Kind::Field, "Peso sulla testa ", true, Access::ReadOnly},
                         {"tks", Kind::Field, "Sommatoria sensori forza ", true, Access::ReadOnly},
                         {"tRecupero", Kind::Field, "Recupero errori ", true, Access::Editable},
                         {"Trisultante", Kind::Field, "Peso risultante [g] ", true, Access::ReadOnly},
                     });
}

TEST_F(PageAdc, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    // Four columns and eleven rows: "    3" at column 3 is the last header and keeps its leading
    // spaces, and row 10 is the last row title; cell (1,2) is a data cell that starts at "0".
    checkGrids(w, {
                      {"SKMEASURES1",
                       4,
                       11,
                       1,
                       1,
                       false,
                       {{0, 0, "Strain Gage"},
                        {3, 0, "    3"},
                        {0, 1, "Forza ortogonale al trasduttore [gr]"},
                        {0, 6, "Inclinazione strain gage [°]"},
                        {0, 10, "Forza orizzontale sulla testa [gr]"},
                        {1, 2, "0"}}},
                  });
}

TEST_F(PageAdc, LinkSwitchStartsOn) {
    TFSkytorq& w = start();
    // The first test expects this switch hidden at start, so this checks a state that cannot be
    // seen until the debug view is on.
    EXPECT_TRUE(w.ui.link1->isChecked());
}

} // namespace
