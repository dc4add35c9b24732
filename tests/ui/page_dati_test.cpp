// The page "Certif.dati" of a started main window: customer, drone, battery, losses and bill of
// materials, every control where the handlers look for it, announced by its caption.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageDati = WindowTest;

// Each walk entry pairs a MainUi member with the object name it must carry and the kind expected,
// plus a caption where one is given; entries such as tframedia, tbattcmax and the grids give none.
TEST_F(PageDati, CertificateDataPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    // Progressivo, tdiamax, TperditeFrame, tvbattdrone and tspuntobattdrone are expected as
    // read-only, the other fields as plain edits.
    walk(w, {
                {u.PannelloDatiCertificato, "PannelloDatiCertificato", Kind::Panel},
                {u.GruppoCliente, "GruppoCliente", Kind::Group, "Cliente"},
                {u.tnomcliente, "tnomcliente", Kind::Edit, "Nominativo"},
                {u.tindcliente, "tindcliente", Kind::Edit, "Indirizzo e città"},
                {u.tcapcliente, "tcapcliente", Kind::Edit, "CAP"},
                {u.ttelcliente, "ttelcliente", Kind::Edit, "Telefono"},
                {u.tmailcliente, "tmailcliente", Kind::Edit, "Mail"},
                {u.Progressivo, "Progressivo", Kind::ReadOnly, "Codice cliente"},
                {u.GruppoDrone, "GruppoDrone", Kind::Group, "Drone"},
                {u.tmarcadrone, "tmarcadrone", Kind::Edit, "Marca"},
                {u.tmodellodrone, "tmodellodrone", Kind::Edit, "Modello"},
                {u.tseriale, "tseriale", Kind::Edit, "Seriale"},
                {u.tneliche, "tneliche", Kind::Edit, "Num.eliche"},
                {u.tdiamin, "tdiamin", Kind::Edit, "Dia assi rot."},
                {u.tdiaeliche, "tdiaeliche", Kind::Edit, "Dia eliche"},
                {u.tframedia, "tframedia", Kind::Edit},
                {u.tframespess, "tframespess", Kind::Edit, "Frame spess."},
                {u.tdiamax, "tdiamax", Kind::ReadOnly, "Ingom. max"},
                {u.TperditeFrame, "TperditeFrame", Kind::ReadOnly, "Perdite frame"},
                {u.lperditeframe, "lperditeframe", Kind::Label},
                {u.BottoneCalcola, "BottoneCalcola", Kind::Button, "Calcola"},
                {u.GruppoAccessoriDrone, "GruppoAccessoriDrone", Kind::Group},
                {u.tbatttype, "tbatttype", Kind::Edit, "Tipo batteria"},
                {u.nvbatt, "nvbatt", Kind::Combo},
                {u.tcapbattdrone, "tcapbattdrone", Kind::Edit, "Batt.cap."},
                {u.tbattc, "tbattc", Kind::Edit, "Batt.C"},
                {u.tbattcmax, "tbattcmax", Kind::Edit},
                {u.batteryweight, "batteryweight", Kind::Edit},
                {u.tvbattdrone, "tvbattdrone", Kind::ReadOnly, "Batt.voltage"},
                {u.tspuntobattdrone, "tspuntobattdrone", Kind::ReadOnly, "Batt.spunto"},
                {u.PageControl2, "PageControl2", Kind::Tabs},
                {u.TabSheet10, "TabSheet10", Kind::Page, "Foto"},
                {u.TabSheet11, "TabSheet11", Kind::Page, "Dettaglio"},
                {u.Glistafoto, "Glistafoto", Kind::Group},
                {u.ListaFoto, "ListaFoto", Kind::Grid},
                {u.Image4, "Image4", Kind::Label},
                {u.GruppoCaviBatteria, "GruppoCaviBatteria", Kind::Group},
                {u.PerditeDrone, "PerditeDrone", Kind::Grid},
                {u.rcab, "rcab", Kind::Edit},
                {u.Label31, "Label31", Kind::Label},
                {u.GruppoCaviBatteria1, "GruppoCaviBatteria1", Kind::Group},
                {u.PerditeDrone1, "PerditeDrone1", Kind::Grid},
                {u.rcab1, "rcab1", Kind::Edit},
                {u.Label32, "Label32", Kind::Label},
                {u.BomDrone, "BomDrone", Kind::Grid},
            });
    // The unit labels beside the fields.
    for (QLabel* l : {u.UMN26, u.UMN27, u.UMN28, u.UMN29, u.UMN30, u.UMN31, u.UMN32, u.UMN33, u.UMN34,
                      u.UMN35, u.UMN36, u.UMN37, u.UMN38, u.UMN39, u.UMN42}) {
        // ASSERT rather than EXPECT, since the next lines dereference the label and a null member
        // would crash the test instead of failing it.
        ASSERT_NE(l, nullptr);
        // The trace names the label in any failure below, as all fifteen labels share one loop.
        SCOPED_TRACE(l->objectName().toStdString());
        // The prefix ties each member to an object of the UMN series, so a member bound to some
        // other label fails here.
        EXPECT_TRUE(l->objectName().startsWith(QStringLiteral("UMN")));
        // Each unit label must start with some text beside its field.
        EXPECT_FALSE(l->text().isEmpty());
    }
    // The photo tab, TabSheet10, is the page shown when the window starts.
    EXPECT_EQ(u.PageControl2->currentWidget(), u.TabSheet10);
}

TEST_F(PageDati, CombosHoldTheirDesignItems) {
    TFSkytorq& w = start();
    // The six battery choices step one cell at a time, 3.7 V per cell: 1S is 3.7V and 6S is 6 ×
    // 3.7 = 22.2V; each string keeps its double space.
    checkCombos({
        {w.ui.nvbatt, {"1S  3.7V", "2S  7.4V", "3S  11.1V", "4S  14.8V", "5S  18.5V", "6S  22.2V"}},
    });
}

// Grid entries give the name, columns, rows, two further counts, a flag and title cells as column,
// row, text; the loss and component grids pass true, ListaFoto false.
TEST_F(PageDati, GridsHaveTheirSizesAndTitles) {
    TFSkytorq& w = start();
    // ListaFoto has 2 columns and 10 rows, with (0,0) and (1,9) its first and last cells, both
    // empty; both loss grids have 6 columns and 6 rows, and PerditeDrone holds "0.0168", written
    // with a dot, at column 4 of rows 1 and 5; BomDrone's 16 rows end at row 15.
    checkGrids(w, {
                      {"ListaFoto", 2, 10, 0, 0, false, {{0, 0, ""}, {1, 9, ""}}},
                      {"PerditeDrone",
                       6,
                       6,
                       1,
                       1,
                       true,
                       {{0, 0, "Cavi"},
                        {3, 0, "Qtà"},
                        {5, 0, "R [ohm]"},
                        {0, 1, "Cavi motore"},
                        {0, 2, "Cavi batteria"},
                        {4, 1, "0.0168"},
                        {4, 5, "0.0168"},
                        {1, 1, ""}}},
                      {"PerditeDrone1",
                       6,
                       6,
                       1,
                       1,
                       true,
                       {{0, 0, "Connettori"},
                        {4, 0, "R[ohm]"},
                        {5, 0, "R[ohm]"},
                        {0, 2, "Conn. batteria"},
                        {4, 1, ""}}},
                      // Rows 10 to 15 are free lines for further components.
                      {"BomDrone",
                       4,
                       16,
                       1,
                       1,
                       true,
                       {{0, 0, "Componenti"},
                        {3, 0, "Versione"},
                        {0, 1, "Batteria"},
                        {0, 9, "Telecomando"},
                        {0, 15, ""}}},
                  });
}

TEST_F(PageDati, FieldsStartWithTheirDesignTexts) {
    TFSkytorq& w = start();
    // Only the customer name is checked here, and it must start empty.
    checkFieldTexts({
        {w.ui.tnomcliente, ""},
    });
}

} // namespace
