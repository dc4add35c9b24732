// Zeroing, weighing and a whole test as the operator runs them in the window.

#include <gtest/gtest.h>
#include <QHeaderView>
#include <QTest>

#include "headlink/head_commands.h"
#include "support/window_fixture.h"
#include "ui/colour.h"

namespace {

class TestRunWindow : public WindowTest {
protected:
    // Marks the head as streaming. Because RecordingDelay runs what follows at once, each hold
    // records "waiting caption|Panel6 caption|ms" into shown while the captions are still set.
    TFSkytorq& startAlive() {
        TFSkytorq& w = start();
        w.bench.link.COUNTER = 40; // the head is streaming
        ts.delay.onWait = [this](int ms) {
            shown << QStringLiteral("%1|%2|%3")
                         .arg(window->ui.PannelloAttesa->caption(), window->ui.Panel6->caption())
                         .arg(ms);
        };
        return w;
    }
    QStringList causes() const {
        // The cause column (11) of every data row, from grid row 1 to the last.
        QStringList c;
        const HistoryModel& m = *window->ui.GstoricoModel;
        for (int r = 1; r < m.gridRowCount(); ++r)
            c << m.cell(11, r);
        return c;
    }
    QStringList shown;
};

TEST_F(TestRunWindow, FullZeroingTakesTheDisplayedForces) {
    TFSkytorq& w = startAlive();
    // Offsets are rounded, so 120.3 gives 120 and 94.6 gives 95. The tare counts F4 against the
    // others: 120 + 95 + 101 − 30 = 286.
    w.bench.measure.live.F1 = 120.3; // shown, and taken, as 120
    w.bench.measure.live.F2 = 94.6;
    w.bench.measure.live.F3 = 101;
    w.bench.measure.live.F4 = 30;
    w.bench.measure.live.NCORRENTE = -17;
    w.bench.measure.zeroing.VPESO = 1500;
    w.bench.test.ENERGIA = 3;
    // Cells filled before the zeroing must read empty after it.
    w.ui.SKMEASURES->setCell(1, 3, "250");
    w.ui.SKMEASURES->setCell(3, 23, "1,20");
    ts.beeper.beeps.clear();
    QTest::mouseClick(w.ui.endtest2, Qt::LeftButton);

    EXPECT_EQ(ts.dialogs.messages, QStringList{"Togliere il drone dalla testa di misura"});
    // The removal notice comes with one beep of 1000 Hz for 600 ms, and the current offset takes
    // the live -17.
    EXPECT_EQ(ts.beeper.beeps, (std::vector<Beep>{{1000, 600}}));
    const auto& z = w.bench.measure.zeroing;
    EXPECT_EQ(z.OFFSETF1, 120);
    EXPECT_EQ(z.OFFSETF2, 95);
    EXPECT_EQ(z.OFFSETF3, 101);
    EXPECT_EQ(z.OFFSETF4, 30);
    EXPECT_EQ(z.VTARA, 286);
    EXPECT_EQ(z.VPESO, 0);
    EXPECT_EQ(w.bench.measure.constants.OFFSETCORRENTE, -17);
    EXPECT_EQ(w.bench.test.ENERGIA, 0);
    EXPECT_EQ(w.ui.SKMEASURES1->cell(1, 2), "120,00");
    EXPECT_EQ(w.ui.SKMEASURES1->cell(2, 2), "95,00");
    EXPECT_EQ(w.ui.pesotara->text(), "286");
    EXPECT_EQ(w.ui.Ttara->text(), "286");
    EXPECT_EQ(w.ui.tpesodrone->text(), "0");
    EXPECT_EQ(w.ui.SKMEASURES->cell(1, 3), "");
    EXPECT_EQ(w.ui.SKMEASURES->cell(3, 23), "");
}

TEST_F(TestRunWindow, ZeroingIsRefusedDuringATestAndWithoutTheHead) {
    TFSkytorq& w = startAlive();
    w.bench.measure.zeroing.OFFSETF1 = 7;
    w.bench.test.MODE = 1; // a test runs
    w.weighing.endtest2Click();
    // During a test the zeroing shows only a 3000 ms notice in the waiting panel, with Panel6
    // empty, and opens no dialog.
    EXPECT_EQ(shown, QStringList{"Azzeramento non possibile durante il test||3000"});
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
    // With Timer1 stopped and no head counter, the refusal names the missing head instead. Neither
    // refusal touches OFFSETF1.
    w.ui.Timer1->stop();
    w.bench.link.COUNTER = 0;
    shown.clear();
    w.weighing.endtest2Click();
    EXPECT_EQ(shown, QStringList{"Testa di misura non connessa|Operazione non valida!|3000"});
    EXPECT_EQ(w.bench.measure.zeroing.OFFSETF1, 7);
}

TEST_F(TestRunWindow, WeightEntriesAndCaptures) {
    TFSkytorq& w = startAlive();
    auto& z = w.bench.measure.zeroing;
    z.VTARA = 286;

    // Zero with the drone on the head: the tare loses the drone's weight.
    ts.dialogs.inputAnswers.push_back(QStringLiteral("800"));
    w.ui.Azzeraconpeso->trigger();
    EXPECT_EQ(z.VPESO, 800);
    EXPECT_EQ(z.VTARA, -514);
    EXPECT_EQ(w.ui.pesotara->text(), "-514");
    EXPECT_EQ(z.VTESTA, 1920);
    EXPECT_EQ(w.ui.tpayloadmax->text(), "2206");

    // A typed weight; a cancelled box keeps the proposed text; a wrong text changes nothing.
    w.ui.TipoTesta->setCurrentIndex(0);
    ts.dialogs.inputAnswers.push_back(QStringLiteral("2500"));
    w.ui.MenuItem28->trigger();
    EXPECT_EQ(z.VPESO, 2500);
    EXPECT_EQ(w.ui.tpesodronemax->text(), "1000");
    // A cancelled box (nullopt) keeps VPESO at 2500. A text that is not a number also keeps it and
    // reports the text.
    ts.dialogs.inputAnswers.push_back(std::nullopt);
    w.ui.MenuItem28->trigger();
    EXPECT_EQ(z.VPESO, 2500);
    ts.dialogs.inputAnswers.push_back(QStringLiteral("due chili"));
    w.ui.MenuItem28->trigger();
    EXPECT_EQ(z.VPESO, 2500);
    EXPECT_EQ(ts.dialogs.messages.last(), "Peso del drone [gr]: 'due chili' non è un numero");

    // Capture from the live vertical force, and clear.
    w.bench.measure.live.VFORZA = 1234.4;
    QTest::mouseClick(w.ui.Bcatturapeso, Qt::LeftButton);
    // VPESO keeps the exact 1234.4, while the field shows it rounded to 1234.
    EXPECT_EQ(z.VPESO, 1234.4);
    EXPECT_EQ(w.ui.tpesodrone->text(), "1234");
    QTest::mouseClick(w.ui.Bazzerapeso, Qt::LeftButton);
    EXPECT_EQ(z.VPESO, 0);
    z.VCARICO = -300;
    QTest::mouseClick(w.ui.Bazzerapeso1, Qt::LeftButton);
    EXPECT_EQ(z.VCARICO, 0);
    EXPECT_EQ(w.ui.tpayload->text(), "0");
}

TEST_F(TestRunWindow, TheCurrentZeroSurvivesTheDroneCalculation) {
    TFSkytorq& w = startAlive();
    w.bench.measure.live.NCORRENTE = -17.625;
    w.ui.MenuItem7->trigger();
    // The current zero keeps its fraction through the drone calculation, and only a later full
    // zeroing replaces it, here with the live 3.
    EXPECT_EQ(w.bench.measure.constants.OFFSETCORRENTE, -17.625);
    w.figures.BottoneCalcolaClick(); // as every test start does
    EXPECT_EQ(w.bench.measure.constants.OFFSETCORRENTE, -17.625);
    w.bench.measure.live.NCORRENTE = 3;
    w.weighing.Azzeramento();
    w.figures.BottoneCalcolaClick();
    EXPECT_EQ(w.bench.measure.constants.OFFSETCORRENTE, 3);
}

TEST_F(TestRunWindow, HeadWeightCaptureUsesTheRecoveryFactor) {
    TFSkytorq& w = startAlive();
    auto& m = w.bench.measure;
    m.live.F1 = 700;
    m.live.F2 = 650;
    m.live.F3 = 600;
    m.live.F4 = 50; // 1900 on the head
    // Captured head weight: 1900 × 1.021 = 1939.9, shown as 1940. The capture also sets the tare
    // to 0.
    m.forces.RECERRORE = 1.021;
    m.zeroing.VTARA = 99;
    w.weighing.Bcatturapeso1Click();
    EXPECT_EQ(w.ui.pesotesta->text(), "1940");
    EXPECT_EQ(w.ui.Tptesta->text(), "1940");
    EXPECT_EQ(m.zeroing.VTARA, 0);
    EXPECT_EQ(w.ui.Ttara->text(), "0");
}

TEST_F(TestRunWindow, AWholeTest) {
    TFSkytorq& w = startAlive();
    auto& m = w.bench.measure;
    const auto press = [&](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };

    press(w.ui.start);
    // With a drone weight of 0 the start is refused with a 3000 ms notice, Timer1 stays off and
    // frz1 stays hidden.
    EXPECT_EQ(shown.last(), "Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e "
                            "misurare il peso|Peso del drone = 0|3000");
    EXPECT_FALSE(w.ui.Timer1->isActive());
    EXPECT_TRUE(w.ui.frz1->isHidden());

    m.zeroing.VPESO = 1500;
    // 49.9 g is under the 50 g floor, so no [RA] goes to the port. The next step shows that
    // exactly 50.0 is accepted.
    m.live.VFORZA = 49.9;
    press(w.ui.start);
    EXPECT_EQ(shown.last(), "Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e "
                            "misurare il peso|Peso < 50 gr|3000");
    EXPECT_FALSE(w.ui.Timer1->isActive());
    EXPECT_TRUE(ts.port.written().indexOf("[RA]") < 0);

    m.live.VFORZA = 50.0;
    m.live.POTENZA = 12;
    m.live.CORRENTE = 1000;
    ts.port.clearWritten();
    press(w.ui.start);
    EXPECT_TRUE(w.ui.Timer1->isActive());
    EXPECT_EQ(w.bench.test.MODE, 1);
    // An accepted start writes only [RA], and the control-unit losses take the live power of 12.
    EXPECT_EQ(ts.port.written(), "[RA]");
    EXPECT_EQ(m.live.PERDITECENTRALINA, 12);
    EXPECT_TRUE(w.ui.TestRun->isVisibleTo(&w));
    EXPECT_TRUE(w.ui.endtest1->isVisibleTo(&w));
    EXPECT_EQ(causes(), QStringList{"Start"}); // the "PWR ON" row is overwritten

    // Ten running seconds at 360 W and 36 A: 1 Wh and 100 mAh.
    m.live.POTENZA = 360;
    m.live.CORRENTE = 36000;
    w.ui.tcapbattdrone->setText("1000");
    for (int s = 0; s < 10; ++s) {
        // Each tick moves the fake monotonic clock by exactly 1000 ms, so each Timer1Timer call
        // counts one second.
        ts.clock.monotonic += 1000;
        w.testRun.Timer1Timer();
    }
    EXPECT_EQ(w.bench.test.T, 10u);
    EXPECT_NEAR(w.bench.test.ENERGIA, 1.0, 1e-12);
    EXPECT_NEAR(w.bench.test.CAPACITA, 100.0, 1e-9);
    EXPECT_NEAR(w.bench.test.EFFICIENZA, 10.0, 1e-9); // (100 - 1000) x 100 / 1000 + 100
    EXPECT_EQ(w.ui.StatusBar1->panelText(3), "Autonomia: 10 Sec");
    EXPECT_EQ(w.ui.tempotest->text(), "10 Sec");

    press(w.ui.endtest1);
    EXPECT_EQ(w.bench.test.MODE, 2);
    EXPECT_FALSE(w.ui.Timer1->isActive());
    EXPECT_EQ(w.ui.endtest1->text(), "Riprendi");
    // Paused: the clock is off, so no tick reaches the test; a second start re-powers only.
    press(w.ui.start);
    EXPECT_FALSE(w.ui.Timer1->isActive());
    EXPECT_EQ(w.bench.test.MODE, 2);
    press(w.ui.endtest1);
    EXPECT_EQ(w.ui.endtest1->text(), "Pausa");
    EXPECT_TRUE(w.ui.Timer1->isActive());
    for (int s = 0; s < 50; ++s) {
        ts.clock.monotonic += 1000;
        w.testRun.Timer1Timer();
    }
    // 10 + 50 = 60 s reads "01:00", minutes and seconds, where under a minute it read "10 Sec".
    EXPECT_EQ(w.ui.tempotest->text(), "01:00");

    m.live.TENSIONEDRONE = 10000; // 10 V
    press(w.ui.endtest);
    EXPECT_FALSE(w.ui.Timer1->isActive());
    EXPECT_EQ(w.bench.test.MODE, 0);
    EXPECT_TRUE(ts.port.written().endsWith("[RD]"));
    // The PWR ON row comes from the start pressed while paused. Resume and the ending add their
    // own rows, with PWR Off before End.
    EXPECT_EQ(causes(), (QStringList{"Start", "Pause", "PWR ON", "Resume", "PWR Off", "End"}));
    // 6 Wh at 10 V is 600 mAh; against 1000 mAh declared: 60 %.
    EXPECT_EQ(w.ui.SKMEASURES->cell(1, 4), "6,000");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 5), "600,000");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 6), "60");
    EXPECT_EQ(w.ui.Autonomia1->text(), "01:00");

    const QStringList log = w.ui.MemoLogbook->toPlainText().split('\n');
    QStringList events;
    for (const QString& line : log)
        if (line.endsWith(" test")) events << line.section("  ", 2);
    EXPECT_EQ(events, (QStringList{"Avvio test", "Avvio test", "Avvio test", "Pausa test", "Avvio test",
                                   "Resume test", "Fine test"}));
}

TEST_F(TestRunWindow, EndOfTestCapacityWithoutVoltageOrDeclaredCapacity) {
    // Energy in Wh and voltage in mV: 2.5 × 1000 / (12500 / 1000) = 200 mAh. With 0 mV the divisor
    // becomes 0.00001, giving 2 × 1000 / 1e-8 = 2e11.
    EXPECT_DOUBLE_EQ(TestRun::endCapacity(2.5, 12500), 200.0);
    EXPECT_DOUBLE_EQ(TestRun::endCapacity(2, 0), 2e11); // a zero voltage divides by 0.00001
    TFSkytorq& w = startAlive();
    // With no declared capacity the percentage cell keeps its earlier text.
    w.ui.SKMEASURES->setCell(2, 6, "keep");
    w.ui.tcapbattdrone->setText("");
    w.testRun.endtestClick();
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 6), "keep");
}

TEST_F(TestRunWindow, TheTestClockCountsPastEighteenHours) {
    TFSkytorq& w = startAlive();
    // T is kept past 16 bits: 65535 + 1 = 65536 s, which is 1092 minutes and 16 seconds.
    w.bench.test.T = 65535;
    ts.clock.monotonic += 1000;
    w.testRun.Timer1Timer();
    EXPECT_EQ(w.bench.test.T, 65536u);
    EXPECT_EQ(w.ui.tempotest->text(), "1092:16");
}

TEST_F(TestRunWindow, FreezingThePollAndForgettingTheWeight) {
    TFSkytorq& w = startAlive();
    // Each TestRunClick toggles the poll timer Timer2. Off is shown in grey, and on again shows
    // the bench's red through bgr.
    w.testRun.TestRunClick();
    EXPECT_FALSE(w.ui.Timer2->isActive());
    EXPECT_TRUE(w.ui.TestRun->styleSheet().contains("#808080"));
    w.testRun.TestRunClick();
    EXPECT_TRUE(w.ui.Timer2->isActive());
    EXPECT_TRUE(w.ui.TestRun->styleSheet().contains(bgr(w.bench.colours.ROSSO).name()));
    w.bench.measure.zeroing.VPESO = 900;
    // Panel8 forgets the drone weight and shows 0.
    w.testRun.Panel8Click();
    EXPECT_EQ(w.bench.measure.zeroing.VPESO, 0);
    EXPECT_EQ(w.ui.tpesodrone->text(), "0");
}

TEST_F(TestRunWindow, DeletingAHistoryRowRemovesItEvenAtTheBottom) {
    TFSkytorq& w = startAlive();
    for (const char* c : {"a", "b", "c"})
        w.history.AddStorico(c);
    // View row 2 is grid row 3, the last. After deleting it the pointer must be 2, so the next
    // AddStorico writes right after "b".
    w.ui.Gstorico->setCurrentIndex(w.ui.GstoricoModel->index(2, 0)); // row "c", the last
    w.ui.CancellaRiga1->trigger();
    EXPECT_EQ(causes(), (QStringList{"a", "b"}));
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 2u);
    w.history.AddStorico("d");
    EXPECT_EQ(causes(), (QStringList{"a", "b", "d"}));
    // Deleting view row 0 moves "b" and "d" up.
    w.ui.Gstorico->setCurrentIndex(w.ui.GstoricoModel->index(0, 0));
    w.ui.CancellaRiga1->trigger();
    EXPECT_EQ(causes(), (QStringList{"b", "d"}));
}

TEST_F(TestRunWindow, HistoryRowLayout) {
    TFSkytorq& w = startAlive();
    auto& m = w.bench.measure;
    // Rounded per column: 1234.6 to 1235, −12.4 to −12, 16543 mV to 16,5 V, 12345 mA to 12,3 A.
    // Power is 16.543 × 12.345 = 204,2 W, then 150.4 to 150, 6.789 to 6,79 and 3.5 to 4. The time
    // shows hours:minutes.
    m.live.VFORZA = 1234.6;
    m.forces.VFORZAX = -12.4;
    m.forces.VFORZAY = 3;
    m.live.TENSIONEDRONE = 16543;
    m.live.CORRENTE = 12345;
    m.live.POTENZASPECIFICA = 150.4;
    m.live.INDICESK = 6.789;
    m.live.PERDITEELETTRICHETOTALI = 3.5;
    w.bench.test.T = 42;
    w.history.AddStorico("Dforza");
    EXPECT_EQ(w.ui.GstoricoModel->rowTexts(1), (QStringList{"15:30", "42", "1235", "-12", "3", "16,5", "12,3",
                                                            "204,2", "150", "6,79", "4", "Dforza"}));
    // LASTREC keeps the unrounded force and the test time T.
    EXPECT_EQ(w.bench.history.LASTREC[0], 1234.6);
    EXPECT_EQ(w.bench.history.LASTREC[5], 42);
    // The noise field is copied to SKMEASURES cell (2,24) as typed.
    w.ui.Rumore->setText("65");
    EXPECT_EQ(w.ui.SKMEASURES->cell(2, 24), "65");
}

} // namespace

namespace {

// A current zero is a fraction of a count; the head's word takes it whole, without a word to the
// operator, at every drone calculation after it (each Start, Conferma and Scrivi).
TEST_F(TestRunWindow, ACurrentZeroRaisesNoBoxInTheDroneCalculation) {
    TFSkytorq& w = startAlive();
    // -17.53125 is sent to the head truncated to -17, not rounded to -18, which is FFEF as a
    // 16-bit word. Neither Calcola nor Conferma raises a box.
    w.bench.measure.live.NCORRENTE = -17.53125;
    w.ui.MenuItem7->trigger();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.OFFSETCORRENTE, -17.53125);
    QTest::mouseClick(w.ui.BottoneCalcola, Qt::LeftButton);
    QTest::mouseClick(w.ui.KConfirm, Qt::LeftButton);
    EXPECT_TRUE(ts.dialogs.messages.isEmpty()) << ts.dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(w.ui.ParamTesta->cell(1, 12), "FFEF"); // -17
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.OFFSETCORRENTE, -17.53125) << "the zero itself stays whole";
}

// A start whose drone calculation stops on a bad number leaves no drone powered and no test.
TEST_F(TestRunWindow, AFailedStartSwitchesTheRelayOffAgain) {
    TFSkytorq& w = startAlive();
    w.bench.measure.zeroing.VPESO = 1500;
    w.bench.measure.live.VFORZA = 1500;
    // A head resistance that is not a number stops the drone calculation after the relay is on.
    // The port therefore sees relay on then relay off, the power colour returns to green and the
    // history gets both rows.
    w.ui.tResTesta->setText(QStringLiteral("dieci"));
    ts.port.clearWritten();
    QTest::mouseClick(w.ui.start, Qt::LeftButton);
    EXPECT_EQ(ts.port.written(), HeadCommand::relay(true) + HeadCommand::relay(false));
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.VERDE);
    EXPECT_EQ(causes(), (QStringList{"PWR ON", "PWR Off"}));
    EXPECT_EQ(w.bench.test.MODE, 0);
    EXPECT_FALSE(w.ui.Timer1->isActive());
    ASSERT_FALSE(ts.dialogs.messages.isEmpty());
    EXPECT_TRUE(ts.dialogs.messages.last().contains("dieci")); // the reason
}

// A busy moment (a dialog, a slow disk) merges timer ticks; the test still counts every second.
TEST_F(TestRunWindow, TheTestClockCountsTheSecondsThatReallyPassed) {
    TFSkytorq& w = startAlive();
    w.bench.measure.zeroing.VPESO = 1500;
    w.bench.measure.live.VFORZA = 1500;
    QTest::mouseClick(w.ui.start, Qt::LeftButton);
    ASSERT_EQ(w.bench.test.MODE, 1);
    w.bench.measure.live.POTENZA = 3600;
    ts.clock.monotonic += 3500; // one tick after three and a half seconds
    w.testRun.Timer1Timer();
    // 3.5 s at 3600 W counts 3 whole seconds: 3600 × 3 / 3600 = 3 Wh.
    EXPECT_EQ(w.bench.test.T, 3u);
    EXPECT_NEAR(w.bench.test.ENERGIA, 3.0, 1e-12);
    ts.clock.monotonic += 600; // the half second left over counts at the next tick
    w.testRun.Timer1Timer();
    // The 0.5 s carried over plus 0.6 s adds one second and leaves 0.1 s. The next 0.4 s makes
    // only 0.5 s.
    EXPECT_EQ(w.bench.test.T, 4u);
    ts.clock.monotonic += 400; // a tick that comes early adds nothing
    w.testRun.Timer1Timer();
    EXPECT_EQ(w.bench.test.T, 4u);
}

TEST_F(TestRunWindow, ConfermaReturnsTheTypeListsToTheirStoredEntries) {
    TFSkytorq& w = startAlive();
    // With every stored entry set to 1, Conferma puts all four lists back to index 1 whatever was
    // chosen, and form.TipoTesta follows the list.
    w.bench.presets = {1, 1, 1, 1};
    w.ui.TipoBase->setCurrentIndex(0);
    w.ui.TipoCatena->setCurrentIndex(0);
    w.ui.TipoTesta->setCurrentIndex(2);
    w.ui.TipoMolla->setCurrentIndex(0);
    QTest::mouseClick(w.ui.KConfirm, Qt::LeftButton);
    EXPECT_EQ(w.ui.TipoBase->currentIndex(), 1);
    EXPECT_EQ(w.ui.TipoCatena->currentIndex(), 1);
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 1);
    EXPECT_EQ(w.ui.TipoMolla->currentIndex(), 1);
    EXPECT_EQ(w.bench.form.TipoTesta, 1) << "the state follows what the list shows";
}

} // namespace

namespace {

// The history reads like a table: nothing clipped, numbers aligned on their last digit, and the
// newest row in view while a test runs.
TEST_F(TestRunWindow, TheHistoryReadsLikeATable) {
    TFSkytorq& w = startAlive();
    // Shown at 1920×1080 on the history tab so the widths are laid out. Every title except the
    // stretched last one must fit its column, and column 0 must fit a full time.
    w.resize(1920, 1080);
    w.show();
    w.ui.PageControl1->setCurrentWidget(w.ui.TabSheet4);
    QTableView* view = w.ui.Gstorico;
    const QFontMetrics m(view->font());
    for (int c = 0; c < HistoryModel::Columns - 1; ++c) {
        const QString title = w.ui.GstoricoModel->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(view->columnWidth(c), m.horizontalAdvance(title)) << title.toStdString();
    }
    EXPECT_GE(view->columnWidth(0), m.horizontalAdvance("23:59:59"));
    EXPECT_TRUE(view->horizontalHeader()->stretchLastSection()) << "the table fills its area";
    const auto alignment = [&](int col) {
        return w.ui.GstoricoModel->index(0, col).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };

    w.bench.measure.zeroing.VPESO = 1500;
    w.bench.measure.live.VFORZA = 1500;
    QTest::mouseClick(w.ui.start, Qt::LeftButton);
    ASSERT_EQ(w.bench.test.MODE, 1);
    // 300 rows added while a test runs: the view must have scrolled so the last row's rectangle
    // lies inside the viewport.
    for (int i = 0; i < 300; ++i)
        w.history.AddStorico(QStringLiteral("TEMPO"));
    // Number columns are right-aligned and the cause column is left-aligned.
    EXPECT_TRUE(alignment(2) & Qt::AlignRight);
    EXPECT_TRUE(alignment(11) & Qt::AlignLeft);
    const int last = w.ui.GstoricoModel->rowCount() - 1;
    const QRect lastRow = view->visualRect(w.ui.GstoricoModel->index(last, 0));
    EXPECT_TRUE(view->viewport()->rect().contains(lastRow)) << "the newest row is in view";
}

} // namespace
