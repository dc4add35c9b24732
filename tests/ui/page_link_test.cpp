// The page "Link" as the window starts: the data from the measuring head and its parameters.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageLink = WindowTest;

// The rows repeat, in the same order, the Link rows of the controls table in pages_a_test.cpp, so
// a change to this page's design must be made in both files; there Firmware1 is the one control of
// this page not visible at start.
TEST_F(PageLink, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    checkControls(w, {
                         {"GroupBox2", Kind::Group, "Dati dalla testa di misura", true},
                         {"StringGrid2", Kind::Grid, nullptr, true},
                         {"GroupBox3", Kind::Group, "Parametri della testa di misura", true},
                         {"ParamTesta", Kind::Grid, nullptr, true},
                         {"LeggiTesta", Kind::Button, "Leggi", true},
                         {"ScriviTesta", Kind::Button, "Scrivi", true},
                         {"Firmware1", Kind::Panel, "Firmware", false},
                     });
}

// Each row reads as name, columns, rows, fixed columns, fixed rows, editable and title cells, like
// the Grid rows of pages_a_test.cpp: StringGrid2 is 2 by 23 and ParamTesta 4 by 26, both with one
// fixed row and one fixed column and both closed to editing. Cells are given column first, so {3,
// 25, ""} is the last row of the Parametro column, which must start empty.
TEST_F(PageLink, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    checkGrids(w, {
                      {"StringGrid2",
                       2,
                       23,
                       1,
                       1,
                       false,
                       {{0, 1, "Umidità"},
                        {0, 3, "Strain4"},
                        {0, 4, "Strain1"},
                        {0, 16, "Temp.aria"},
                        {0, 22, "Stato"}}},
                      {"ParamTesta",
                       4,
                       26,
                       1,
                       1,
                       false,
                       {{0, 0, "#EE"},
                        {1, 0, "Hex"},
                        {2, 0, "Dec"},
                        {3, 0, "Parametro"},
                        {0, 1, "1"},
                        {0, 24, "24"},
                        {3, 1, "Offset cella di carico 1"},
                        {3, 11, "Resistenza testa (mOhm]"},
                        {3, 19, "Coefficiente correttivo"},
                        {3, 24, "aux"},
                        {3, 25, ""}}},
                  });
}

} // namespace
