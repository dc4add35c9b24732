// The page "Impostazioni" of a started main window: the bench configuration, the operator and
// certifier, the thresholds and the options, every control where the handlers look for it.

#include <gtest/gtest.h>

#include "support/page_checks.h"

namespace {

using namespace page_checks;
using PageSettings = WindowTest;

// Each row pairs the MainUi member with the name it must carry, its kind and, where given, its
// caption. The rows match PagesB.SettingsPage in pages_b_test.cpp, where a trailing false means
// the control is hidden by its own state or a container's even while the page shows; here that
// holds for the Server group with its address, port and connect panel, and for the five colour
// fields.
TEST_F(PageSettings, SettingsPage) {
    TFSkytorq& w = start();
    const MainUi& u = w.ui;
    walk(w, {
                {u.GruppoConfigurazioneBanco, "GruppoConfigurazioneBanco", Kind::Group},
                {u.TipoTesta, "TipoTesta", Kind::Combo},
                {u.DiaTesta, "DiaTesta", Kind::Edit, "Dia testa [mm]"},
                {u.pesotesta, "pesotesta", Kind::Edit, "Peso testa [gr]"},
                {u.pesotara, "pesotara", Kind::Edit, "Peso tara [gr]"},
                {u.pesobraccetti, "pesobraccetti", Kind::Edit, "Peso braccetti [gr]"},
                {u.LBraccio, "LBraccio", Kind::Edit, "Braccio [mm]"},
                {u.tResTesta, "tResTesta", Kind::Edit, "Res.[mohm]"},
                {u.ForzaStrainGauge, "ForzaStrainGauge", Kind::Edit},
                {u.tmaxportata, "tmaxportata", Kind::Edit, "Peso max [g]"},
                {u.Serialetesta, "Serialetesta", Kind::ReadOnly, "Seriale testa"},
                {u.versionefw, "versionefw", Kind::ReadOnly, "Versione fw"},
                {u.datafw, "datafw", Kind::ReadOnly},
                {u.TipoBase, "TipoBase", Kind::Combo},
                {u.H0, "H0", Kind::Edit, "H0 [mm]"},
                {u.H1, "H1", Kind::Edit, "H1"},
                {u.PesoBanco, "PesoBanco", Kind::Edit, "Peso banco [gr]"},
                {u.RaggioBanco, "RaggioBanco", Kind::Edit, "Raggio"},
                {u.TipoCatena, "TipoCatena", Kind::Combo},
                {u.SpessoreCatena, "SpessoreCatena", Kind::Edit, "Spess. [mm]"},
                {u.nMaglieCatena, "nMaglieCatena", Kind::Edit, "n.maglie"},
                {u.AltezzaMaglia, "AltezzaMaglia", Kind::Edit, "Maglia h [mm]"},
                {u.lunghezzacatena, "lunghezzacatena", Kind::Edit, "Catena L [mm]"},
                {u.PesoCatena, "PesoCatena", Kind::Edit, "Peso catena [gr]"},
                {u.TipoMolla, "TipoMolla", Kind::Combo},
                {u.DiaMollaExt, "DiaMollaExt", Kind::Edit, "Dia ext [mm]"},
                {u.DiaMollaInt, "DiaMollaInt", Kind::Edit, "Dia int [mm]"},
                {u.Lmolla, "Lmolla", Kind::Edit, "L [mm]"},
                {u.kmolla, "kmolla", Kind::Edit, "K=-F/s"},
                {u.LunghezzaUtile, "LunghezzaUtile", Kind::Edit, "L.Spirale"},
                {u.tcodicemolla, "tcodicemolla", Kind::Edit, "Materiale"},
                {u.PesoMolla, "PesoMolla", Kind::Edit, "Peso molla [gr]"},
                {u.PesoTotaleBanco, "PesoTotaleBanco", Kind::ReadOnly, "Peso totale banco [kg]"},
                {u.UM, "UM", Kind::Radio},
                {u.GruppoServer, "GruppoServer", Kind::Group, "Server", false},
                {u.indirizzoip, "indirizzoip", Kind::Edit, nullptr, false},
                {u.porta, "porta", Kind::Edit, nullptr, false},
                {u.bconnetti, "bconnetti", Kind::Panel, nullptr, false},
                {u.GruppoOperatore, "GruppoOperatore", Kind::Group},
                {u.toperatore, "toperatore", Kind::Edit, "Nominativo operatore"},
                {u.tnomecertificatore, "tnomecertificatore", Kind::Edit},
                {u.Tindirizzocertificatore, "Tindirizzocertificatore", Kind::Edit},
                {u.tcapcertificatore, "tcapcertificatore", Kind::Edit},
                {u.Ttelefonocertificatore, "Ttelefonocertificatore", Kind::Edit},
                {u.TMailCertificatore, "TMailCertificatore", Kind::Edit},
                {u.tlogo, "tlogo", Kind::Edit},
                {u.timmaginefiera, "timmaginefiera", Kind::Edit},
                {u.User, "User", Kind::Edit, "User name"},
                {u.passw, "passw", Kind::Edit, "Password"},
                {u.GruppoImpostazioniSoglie, "GruppoImpostazioniSoglie", Kind::Group},
                {u.sfilter, "sfilter", Kind::Edit},
                {u.tangolomolle, "tangolomolle", Kind::ReadOnly, "Angolo molle"},
                {u.ALLARMPAR, "ALLARMPAR", Kind::Grid},
                {u.KConfirm, "KConfirm", Kind::Button, "Conferma"},
                {u.Button2, "Button2", Kind::Button, "Default"},
                {u.Bipenable, "Bipenable", Kind::Check, "Bip enable"},
                {u.F4en, "F4en", Kind::Check, "Stran gauge inferiore"},
                {u.PathFilesCertificati, "PathFilesCertificati", Kind::ReadOnly, "Cartella certificati"},
                {u.NomeFileCertificato, "NomeFileCertificato", Kind::ReadOnly, "Nome certificato"},
                {u.tcolorecampine, "tcolorecampine", Kind::Edit, nullptr, false},
                {u.tcoloretesto, "tcoloretesto", Kind::Edit, nullptr, false},
                {u.tcolorecampied, "tcolorecampied", Kind::Edit, nullptr, false},
                {u.tcoloresfondo, "tcoloresfondo", Kind::Edit, nullptr, false},
                {u.tcoloredescrizioni, "tcoloredescrizioni", Kind::Edit, nullptr, false},
            });
    // The two options start opposite: Bipenable unchecked, F4en checked.
    EXPECT_FALSE(u.Bipenable->isChecked());
    EXPECT_TRUE(u.F4en->isChecked());
    // The unit choice has exactly two entries in this order, and index 0, MKS, is selected at
    // start; an index of 1 therefore means SIB.
    EXPECT_EQ(u.UM->items(), (QStringList{"MKS", "SIB"}));
    EXPECT_EQ(u.UM->itemIndex(), 0);
    // The tooltip is compared word for word, so any change to its wording must be mirrored here.
    EXPECT_EQ(u.TipoTesta->toolTip(), QStringLiteral("Testa di misura utilizzata"));
}

// The test drives UM from 0 to 1 and then to an index past its two items, recording every
// itemIndexChanged emission: the valid change must emit once with 1, and the invalid one must
// leave both the selection and the signal untouched.
TEST_F(PageSettings, RadioGroupIsReadAndSetByIndex) {
    TFSkytorq& w = start();
    RadioGroup* um = w.ui.UM;
    std::vector<int> seen;
    QObject::connect(um, &RadioGroup::itemIndexChanged, [&](int i) { seen.push_back(i); });
    um->setItemIndex(1);
    EXPECT_EQ(um->itemIndex(), 1);
    // Selecting by index also checks the matching radio button and unchecks the other, so the
    // buttons and itemIndex() agree after the change.
    EXPECT_TRUE(um->item(1)->isChecked());
    EXPECT_FALSE(um->item(0)->isChecked());
    um->setItemIndex(5); // no such item: the choice stays
    EXPECT_EQ(um->itemIndex(), 1);
    // One entry only: the ignored index 5 emitted nothing.
    EXPECT_EQ(seen, std::vector<int>{1});
}

// Each combo is paired with the item texts it must hold, in order; TipoTesta's trailing empty
// entry is expected too, so removing it from the design would fail this test.
TEST_F(PageSettings, CombosHoldTheirDesignItems) {
    TFSkytorq& w = start();
    checkCombos({
        // The empty fourth head type is the design's; the language tables refill the list with three.
        {w.ui.TipoTesta, {"Testa 1K", "Testa 4K", "Testa 15K", ""}},
        {w.ui.TipoBase, {"Base 1 metro", "Base 2 metro", "Base 3 metro"}},
        {w.ui.TipoMolla, {"Molla piccola", "Molla media", "Molla grande"}},
        {w.ui.TipoCatena, {"Catena piccola", "Catena normale"}},
    });
}

// ALLARMPAR is 4 columns by 8 rows with one fixed row and one fixed column, and unlike the Link
// grids it can be edited. Cells are column first: the header row names Misure, DM, Min and Max,
// column 0 names the measures, and the data cells (1, 1) and (3, 6) must start empty.
TEST_F(PageSettings, GridsHaveTheirSizesAndTitles) {
    TFSkytorq& w = start();
    checkGrids(w, {
                      {"ALLARMPAR",
                       4,
                       8,
                       1,
                       1,
                       true,
                       {{0, 0, "Misure"},
                        {1, 0, "DM"},
                        {2, 0, "Min"},
                        {3, 0, "Max"},
                        {0, 1, "Tensione [mV]"},
                        {0, 3, "Indice SK [mN/W]"},
                        {0, 7, "Periodo [s]"},
                        {1, 1, ""},
                        {3, 6, ""}}},
                  });
}

// Each field is paired with its exact starting text; tResTesta's "0.001" keeps its dot and
// Serialetesta its leading zeros, because both are compared as strings.
TEST_F(PageSettings, FieldsStartWithTheirDesignTexts) {
    TFSkytorq& w = start();
    checkFieldTexts({
        {w.ui.pesotesta, "1920"},
        {w.ui.DiaTesta, "38"},
        {w.ui.sfilter, "10"},
        {w.ui.tResTesta, "0.001"},
        {w.ui.porta, "10000"},
        {w.ui.tlogo, "Marchio.jpg"},
        {w.ui.timmaginefiera, "FieraScreen.jpg"},
        {w.ui.Serialetesta, "00000001"},
    });
    // Only a non-empty text is required of User, so its starting value can change without touching
    // this test.
    EXPECT_FALSE(w.ui.User->text().isEmpty());
    // passw is a LabeledEdit, so the echo mode is read from its inner QLineEdit.
    EXPECT_EQ(w.ui.passw->edit()->echoMode(), QLineEdit::Password); // never shown
}

} // namespace
