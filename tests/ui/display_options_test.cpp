// The "Vista" menu on the real window: layouts, tool tips, colours and the example screen.

#include <gtest/gtest.h>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "common/ini_file.h"
#include "common/text_file.h"
#include "support/window_fixture.h"

namespace {

// Gives these tests their own suite name over WindowTest.
class DisplayOptionsTest : public WindowTest {};

TEST_F(DisplayOptionsTest, F6GoesRoundTheThreeLayouts) {
    TFSkytorq& w = start();
    QWidget* left = w.findChild<QWidget*>("LeftColumn");
    ASSERT_NE(left, nullptr);
    // Each trigger advances MODOVISTA from the previous step, 0 to 1 to 2 and back to 0, so the
    // order of the table matters. Mode 1 hides the values, mode 2 hides the page control, and mode
    // 0 shows both.
    const struct {
        int mode;
        bool values, pages;
    } steps[] = {{1, false, true}, {2, true, false}, {0, true, true}};
    EXPECT_EQ(w.bench.app.MODOVISTA, 0);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.mode);
        w.ui.VistaRidotta->trigger();
        EXPECT_EQ(w.bench.app.MODOVISTA, s.mode);
        EXPECT_EQ(left->isVisibleTo(&w), s.values);
        EXPECT_EQ(w.ui.SKMEASURES->isVisibleTo(&w), s.values);
        EXPECT_EQ(w.ui.PageControl1->isVisibleTo(&w), s.pages);
    }
    // Back to the full layout: no narrow minimum is left behind.
    EXPECT_EQ(w.ui.content->minimumWidth(), 0);
}

TEST_F(DisplayOptionsTest, HintTurnsToolTipsOffAndOn) {
    TFSkytorq& w = start();
    w.show();
    EXPECT_TRUE(w.ui.MenuItem34->isChecked());
    // A tip shown replaces the one before, so each step asks a control with another hint.
    const auto tipOf = [&](QWidget* control) {
        QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &e);
        return QToolTip::isVisible() && QToolTip::text() == control->toolTip();
    };
    EXPECT_TRUE(tipOf(w.ui.Power));
    w.ui.MenuItem34->trigger();
    EXPECT_FALSE(w.ui.MenuItem34->isChecked());
    EXPECT_FALSE(tipOf(w.ui.lfrequenzarx));
    w.ui.MenuItem34->trigger();
    EXPECT_TRUE(tipOf(w.ui.bolla));
    // Hides the last tip so it does not linger into later tests.
    QToolTip::hideText();
}

TEST_F(DisplayOptionsTest, ColourChoicesAreAppliedSavedAndRestored) {
    TFSkytorq& w = start();
    const Colours defaults;
    // Queued answers for the three colour dialogs in order: red, cancelled, navy.
    ts.dialogs.colourAnswers = {QColor(255, 0, 0), std::nullopt, QColor(0, 0, 128)};
    w.ui.MenuItem35->trigger(); // text
    // Colours are stored with red in the lowest byte. QColor(255, 0, 0) becomes 0x0000FF, written
    // as "$000000FF", and navy (0, 0, 128) becomes 0x800000.
    EXPECT_EQ(w.bench.colours.COLORETESTO, 0x0000FFu);
    EXPECT_EQ(w.ui.tcoloretesto->text(), "$000000FF");
    w.ui.MenuItem36->trigger(); // editable fields, cancelled
    EXPECT_EQ(w.bench.colours.COLORECAMPIE, defaults.COLORECAMPIE);
    EXPECT_EQ(w.ui.tcolorecampied->text(), "$00DDEBF7");
    w.ui.MenuItem39->trigger(); // background
    EXPECT_EQ(w.bench.colours.COLORESFONDO, 0x800000u);

    ASSERT_GE(w.config.SalvaDati("Skytorq.ini"), 0);
    const IniFile ini = IniFile::load(path("Skytorq.ini"));
    EXPECT_EQ(ini.value("Colori", "ColoreTesto").value_or(""), "$000000FF");
    EXPECT_EQ(ini.value("Colori", "ColoreSfondo").value_or(""), "$00800000");
    // A new window reads the saved ini back, so the saved colours must return and the cancelled
    // one must keep its default.
    window.reset();
    TFSkytorq& again = start();
    EXPECT_EQ(again.bench.colours.COLORETESTO, 0x0000FFu);
    EXPECT_EQ(again.bench.colours.COLORESFONDO, 0x800000u);
    EXPECT_EQ(again.bench.colours.COLORECAMPIE, defaults.COLORECAMPIE);
}

TEST_F(DisplayOptionsTest, ABadStoredColourIsReportedAndTakesTheDefault) {
    ASSERT_TRUE(
        writeTextLines(path("Skytorq.ini"), {"[Colori]", "ColoreTesto=rosso", "ColoreSfondo=$00112233"}));
    TFSkytorq& w = start();
    EXPECT_EQ(w.bench.colours.COLORETESTO, Colours{}.COLORETESTO);
    EXPECT_EQ(w.bench.colours.COLORESFONDO, 0x112233u);
}

class Example : public WindowTest {};

TEST_F(Example, FillsTheScreenAndPutsEverythingBack) {
    TFSkytorq& w = start();
    w.bench.form.tmarcadrone = "Mio drone";
    w.formView->show();
    // Records real state before the example so the checks after it can show nothing was
    // overwritten.
    w.bench.measure.zeroing.VPESO = 987;
    const uint32_t power = w.bench.link.POWERCOLOUR;
    const QString title = w.windowTitle();
    const QString cell = w.ui.SKMEASURES->cell(1, 1);
    const figures::Form form = w.bench.form;

    w.ui.MenuItem8->trigger();
    ASSERT_TRUE(w.display.exampleShown());
    EXPECT_EQ(w.ui.SKMEASURES->cell(1, 1), "10.81");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 4), "21693");
    EXPECT_EQ(w.ui.SKSTATUS->cell(1, 0), "12.20");
    EXPECT_EQ(w.ui.tseriale->text(), "R101");
    EXPECT_EQ(w.ui.StatusBar1->panelText(1), "Test in atto");
    EXPECT_EQ(w.windowTitle(), "Skytorq  Interfaccia utente");
    EXPECT_EQ(w.ui.Autonomia1->text(), "8'15\"");
    // A real test's state is not touched.
    EXPECT_EQ(w.bench.measure.zeroing.VPESO, 987);
    EXPECT_EQ(w.bench.link.POWERCOLOUR, power);
    EXPECT_FALSE(w.ui.Timer1->isActive());

    // Nothing of the example is saved, and no test starts on it.
    w.ui.MenuItem12->trigger();
    w.ui.ExportCSV->trigger();
    EXPECT_TRUE(ts.dialogs.fileDialogs.isEmpty());
    EXPECT_TRUE(QDir(path("certificati")).entryList(QDir::Files).isEmpty());
    const int sent = ts.port.written().size();
    // Start is refused: MODE stays 0, no bytes reach the port, and the waiting panel names the
    // example data.
    w.ui.start->click();
    EXPECT_EQ(w.bench.test.MODE, 0);
    EXPECT_EQ(ts.port.written().size(), sent) << "the relay stays as it is";
    EXPECT_TRUE(w.ui.PannelloAttesa->caption().startsWith("Dati di esempio"));

    // A second trigger of the same item leaves the example and restores the form, the table and
    // the title.
    w.ui.MenuItem8->trigger();
    EXPECT_FALSE(w.display.exampleShown());
    EXPECT_EQ(w.bench.form.tmarcadrone, "Mio drone");
    EXPECT_EQ(w.bench.form.tseriale, form.tseriale);
    EXPECT_EQ(w.ui.tmarcadrone->text(), "Mio drone");
    EXPECT_EQ(w.ui.SKMEASURES->cell(1, 1), cell);
    EXPECT_EQ(w.windowTitle(), title);
}

TEST_F(Example, IsRefusedWhileATestRuns) {
    TFSkytorq& w = start();
    // With a test marked as running, the example is refused and the menu item stays unchecked.
    // MODE is reset at the end.
    w.bench.test.MODE = 1;
    w.ui.MenuItem8->trigger();
    EXPECT_FALSE(w.display.exampleShown());
    EXPECT_FALSE(w.ui.MenuItem8->isChecked());
    EXPECT_NE(w.ui.tseriale->text(), "R101");
    w.bench.test.MODE = 0;
}

TEST_F(Example, ExitPutsTheRealDataBackBeforeSaving) {
    TFSkytorq& w = start();
    w.bench.form.tnomecertificatore = "Banco Prove";
    w.ui.MenuItem8->trigger();
    // Exiting with the example shown must restore the real form before saving, so the saved ini
    // holds no "R101".
    w.ui.MenuItem16->trigger();
    EXPECT_FALSE(w.display.exampleShown());
    EXPECT_EQ(w.bench.form.tnomecertificatore, "Banco Prove");
    EXPECT_FALSE(readTextLines(path("Skytorq.ini")).value_or(QStringList()).join('\n').contains("R101"));
}

} // namespace
