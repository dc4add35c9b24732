// The page "Calibrazione" as the window starts: the groups that calibrate the load cells, the
// current and voltage sensors, with their steps.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageCalibrazione = WindowTest;

// The coefficient labels, such as "15,601" and "-18", start with text that uses a comma as the
// decimal mark.
TEST_F(PageCalibrazione, EveryControlExistsOnceWithItsKindCaptionAndStartingState) {
    TFSkytorq& w = start();
    // The four calibration groups each list their entry fields, acquisition and confirm buttons,
    // then their read-only results and starting coefficient labels; the error recovery group, its
    // known weight field and its confirm button pass false, while SpeedButton5 and Salva pass
    // true.
    checkControls(w, {
                         {"GroupBox6", Kind::Group, "Calibrazione celle di carico sui bracci", true},
                         {"TCalibrazione", Kind::Grid, nullptr, true},
                         {"tpesobraccetto", Kind::Field, "Peso braccetto", true, Access::Editable},
                         {"SpeedButton1", Kind::Button, "Acquisizione 1", true},
                         {"SpeedButton2", Kind::Button, "Acquisizione 2", true},
                         {"CalcoloSG", Kind::Button, "CalcoloSG", true},
                         {"SpeedButton3", Kind::Button, "Conferma", true},
                         {"ListBox1", Kind::List, nullptr, true},
                         {"GroupBox7", Kind::Group, "Calibrazione cella di carico inferiore", true},
                         {"tpesov1", Kind::Field, "Peso 1 [g]", true, Access::Editable},
                         {"npesov1", Kind::Field, "Acquisizione 1", true, Access::Editable},
                         {"tpesov2", Kind::Field, "Peso 2 [g]", true, Access::Editable},
                         {"npesov2", Kind::Field, "Acquisizione 2", true, Access::Editable},
                         {"ac31", Kind::Button, "Acquisizione 1", true},
                         {"ac41", Kind::Button, "Acquisizione 2", true},
                         {"cf24", Kind::Button, "Conferma", true},
                         {"tmf4", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tn0f4", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tmfv", Kind::Label, "1", true},
                         {"tn0fv", Kind::Label, "0", true},
                         {"f4cal", Kind::Label, "0", true},
                         {"Label33", Kind::Label, "0 = ", true},
                         {"GroupBox9", Kind::Group, "Calibrazione sensore corrente", true},
                         {"tcu1", Kind::Field, "Corrente [mA]", true, Access::Editable},
                         {"ncu1", Kind::Field, "Acquisizione 1", true, Access::Editable},
                         {"tcu2", Kind::Field, "Corrente [mA]", true, Access::Editable},
                         {"ncu2", Kind::Field, "Acquisizione 2", true, Access::Editable},
                         {"ac1", Kind::Button, "Acquisizione 1", true},
                         {"ac2", Kind::Button, "Acquisizione 2", true},
                         {"cf1", Kind::Button, "Conferma", true},
                         {"tmcurrent1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tn0current1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tmcurrent", Kind::Label, "15,601", true},
                         {"tn0current", Kind::Label, "-18", true},
                         {"Label11", Kind::Label, "0 = ", true},
                         {"Label16", Kind::Label, "x(0 -", true},
                         {"GroupBox8", Kind::Group, "Calibrazione sensore tensione", true},
                         {"tvo", Kind::Field, "Tensione [mV]", true, Access::Editable},
                         {"nvo", Kind::Field, "Acquisizione", true, Access::Editable},
                         {"avv1", Kind::Button, "Acquisizione 1", true},
                         {"cfv1", Kind::Button, "Conferma", true},
                         {"tmvoltage1", Kind::PlainEdit, nullptr, true, Access::ReadOnly},
                         {"tmvoltage", Kind::Label, "1,083", true},
                         {"Label23", Kind::Label, "0 = ", true},
                         {"Label24", Kind::Label, "x(0", true},
                         {"SpeedButton5", Kind::Button, "Recupero errori", true},
                         {"disrecerrori", Kind::Group, "Recupero errori", false},
                         {"LabeledEdit1", Kind::Field, "Peso noto [g]", false, Access::Editable},
                         {"SpeedButton4", Kind::Button, "Conferma", false},
                         {"BitBtn1", Kind::Button, "Salva", true},
                     });
}

// TCalibrazione has 5 columns and 13 rows, so "Totale" at column 4 closes the header row and
// "forza gr" at row 12 is the last row; it passes true as its flag, unlike the grids of the status
// columns and the ADC page, which pass false.
TEST_F(PageCalibrazione, GridsHaveTheirSizeTitlesAndEditing) {
    TFSkytorq& w = start();
    // Cells are column first: (1,0) "Sens.1" heads a column, while (0,8) "n0" is a row title.
    checkGrids(w, {
                      {"TCalibrazione",
                       5,
                       13,
                       1,
                       1,
                       true,
                       {{1, 0, "Sens.1"},
                        {4, 0, "Totale"},
                        {0, 1, "Adc"},
                        {0, 2, "Peso 1 gr"},
                        {0, 8, "n0"},
                        {0, 12, "forza gr"}}},
                  });
}

TEST_F(PageCalibrazione, CalibrationStepsAreComplete) {
    TFSkytorq& w = start();
    // QListWidget::item returns nullptr past the last row, so the count is asserted before item(7)
    // is dereferenced; eight steps make index 7 the last.
    ASSERT_EQ(w.ui.ListBox1->count(), 8);
    EXPECT_EQ(w.ui.ListBox1->item(0)->text(), QStringLiteral("1. Pesare un braccetto ed inserire il peso"));
    // Step 3's text holds doubled spaces around "P1 P2 P3", which must be kept for the exact
    // comparison to pass.
    EXPECT_EQ(
        w.ui.ListBox1->item(2)->text(),
        QStringLiteral(
            "3. Leggere ed inserire i pesi letti dalle bilance in  P1 P2 P3  e premere acquisizione 1"));
    // The last entry is a single space, not an empty line, so an empty string there would fail.
    EXPECT_EQ(w.ui.ListBox1->item(7)->text(), QStringLiteral(" "));
}

} // namespace
