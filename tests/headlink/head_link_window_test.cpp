// The head link as the operator meets it in the window: the port search, the watchdog, frames
// arriving, and every command written at its moment. The port is the in-memory one.

#include <gtest/gtest.h>
#include <QTest>

#include "support/window_fixture.h"

namespace {

class HeadLinkWindow : public WindowTest {
protected:
    TFSkytorq& startWithHeadOn(const QString& port) {
        ts.port.setOpenable([port](const QString& name) { return name == port; });
        return start();
    }
    QString panel(int i) const { return window->ui.StatusBar1->panelText(i); }
    QStringList historyCauses() const {
        QStringList causes;
        const HistoryModel& m = *window->ui.GstoricoModel;
        for (int r = 1; r < m.gridRowCount(); ++r)
            causes << m.cell(11, r);
        return causes;
    }
    void poll() { window->headLink.Timer2Timer(); }
    void tick3(int times = 1) {
        for (int i = 0; i < times; ++i)
            window->headLink.Timer3Timer();
    }
};

QByteArray measurement(const QString& fields) {
    return "[M" + fields.toLatin1() + "]";
}

QString tabbed(int n, const QString& value) {
    QStringList f;
    for (int i = 0; i < n; ++i)
        f << value;
    return f.join(QLatin1Char('\t'));
}

TEST_F(HeadLinkWindow, StartsAliveOnTheSelectedPort) {
    TFSkytorq& w = startWithHeadOn("COM1");
    EXPECT_EQ(w.bench.link.COUNTER, 40);
    EXPECT_EQ(panel(0), "COM1");
    EXPECT_EQ(panel(1), "Apertura porta seriale 115200,8,2");
    EXPECT_EQ(ts.port.lineSettings(), kHeadLine);
    EXPECT_EQ(ts.beeper.beeps.front(), (Beep{2000, 300}));
}

TEST_F(HeadLinkWindow, SearchFindsTheHeadOnAnotherPort) {
    // The configuration would select Com3; the head answers on COM7.
    ts.port.setOpenable([](const QString& name) { return name == "COM7"; });
    TFSkytorq& w = start();
    w.ui.SerialChannel->setCurrentIndex(2);
    ts.port.close();
    w.bench.link.COUNTER = 0;
    const int before = static_cast<int>(ts.port.openAttempts().size());
    w.ui.MenuItem31->trigger();
    const QStringList tried = ts.port.openAttempts().mid(before);
    EXPECT_EQ(tried, (QStringList{"COM3", "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7"}));
    EXPECT_EQ(w.ui.SerialChannel->currentText(), "Com7");
    EXPECT_EQ(w.bench.link.COUNTER, 40);
    EXPECT_EQ(ts.port.portName(), "COM7");
}

TEST_F(HeadLinkWindow, WithNoHeadTheSearchEndsOnPort30AndRepeatsEverySecond) {
    ts.port.setOpenable([](const QString&) { return false; });
    TFSkytorq& w = start();
    EXPECT_EQ(panel(0), "COM30");
    EXPECT_EQ(panel(1), "Attenzione errore apertura porta seriale");
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    const auto before = ts.port.openAttempts().size();
    tick3();
    EXPECT_EQ(ts.port.openAttempts().size() - before, 31); // the selected port, then COM1..COM30
}

TEST_F(HeadLinkWindow, WatchdogLosesAndRegainsTheHead) {
    bool headThere = true;
    ts.port.setOpenable([&](const QString& name) { return headThere && name == "COM1"; });
    TFSkytorq& w = start();
    ts.port.queueInput(measurement(tabbed(22, "1")));
    poll();
    EXPECT_EQ(w.bench.link.COUNTER, 10);
    ts.beeper.beeps.clear();

    headThere = false;
    ts.port.failRead(QStringLiteral("device gone")); // the cable is pulled
    tick3(); // a closed port is a lost head at once, not ten seconds later
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_EQ(ts.beeper.beeps, (std::vector<Beep>{{600, 600}}));
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "CONNETTI");

    tick3(); // a search, which fails; the status keeps saying what is true
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    headThere = true;
    tick3();
    EXPECT_EQ(w.bench.link.COUNTER, 3) << "a port found again must speak within 3 s";
    EXPECT_TRUE(ts.port.isOpen());
    EXPECT_EQ(panel(1), "USB SCONNESSO") << "an open port is not yet a head";
    ts.port.queueInput(measurement(tabbed(22, "1")));
    poll();
    EXPECT_EQ(w.bench.link.COUNTER, 10);
    EXPECT_EQ(panel(1), "Apertura porta seriale 115200,8,2");
    EXPECT_EQ(ts.beeper.beeps.size(), 1u);
}

TEST_F(HeadLinkWindow, ASilentPortIsLetGoAndTheSearchGoesOn) {
    ts.port.setOpenable([](const QString& name) { return name == "COM1"; });
    TFSkytorq& w = start();
    tick3(40); // the start-up's search found COM1, which never speaks
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    ts.beeper.beeps.clear();
    for (int round = 0; round < 3; ++round) {
        tick3(); // found again
        EXPECT_EQ(w.bench.link.COUNTER, 3);
        tick3(3);
        EXPECT_EQ(w.bench.link.COUNTER, 0);
        EXPECT_EQ(panel(1), "USB SCONNESSO");
    }
    EXPECT_TRUE(ts.beeper.beeps.empty()) << "one beep for a lost head, not one per silent try";
}

TEST_F(HeadLinkWindow, MeasurementFramesFillTheHeadGridAndCountTheRate) {
    TFSkytorq& w = startWithHeadOn("COM1");
    showPageOf(w.ui.StringGrid2);
    w.bench.channels.FILTER = 1; // each frame shows as it is
    int cycles = 0;
    const auto measure = w.headLink.frameAccepted;
    w.headLink.frameAccepted = [&] {
        ++cycles;
        measure(); // the raw table is shown with the live values
    };
    QStringList fields;
    for (int i = 1; i <= 22; ++i)
        fields << QString::number(i) + ".5";
    const QByteArray frame = measurement(fields.join('\t'));
    // One frame split over three polls, then a second whole one.
    ts.port.queueInput(frame.left(10));
    poll();
    ts.port.queueInput(frame.mid(10, 30));
    poll();
    EXPECT_EQ(cycles, 0);
    ts.port.queueInput(frame.mid(40) + frame);
    poll();
    EXPECT_EQ(cycles, 2);
    EXPECT_EQ(w.ui.StringGrid2->cell(1, 1), "1,5");
    EXPECT_EQ(w.ui.StringGrid2->cell(1, 22), "22,5");
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[0], 1.5);
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[22], 22.5);
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[21], 0.0);
    w.testRun.Timer4Timer();
    EXPECT_EQ(w.bench.link.CSPEED, 2);
    ts.port.queueInput(frame);
    poll();
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "RX: 2 s/s");
}

TEST_F(HeadLinkWindow, ABadFieldDropsTheFrameWithoutStoppingTheBench) {
    TFSkytorq& w = startWithHeadOn("COM1");
    int cycles = 0;
    w.headLink.frameAccepted = [&] { ++cycles; };
    QStringList fields;
    for (int i = 0; i < 22; ++i)
        fields << "7";
    fields[4] = "x9";
    for (int i = 0; i < 3; ++i) {
        ts.port.queueInput(measurement(fields.join('\t')) + measurement(tabbed(22, "3")));
        poll(); // the good frame after the bad one is in the same read: lost with it
    }
    EXPECT_EQ(cycles, 0);
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
    EXPECT_EQ(panel(1), "Campo 5 non numerico: 'x9' (pacchetti scartati: 3)");
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE1[3], 7.0); // fields before the bad one are kept
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[3], 0.0);  // but not averaged
    ts.port.queueInput(measurement(tabbed(22, "3")));
    poll();
    EXPECT_EQ(cycles, 1);
}

TEST_F(HeadLinkWindow, AnOversizedReadIsDroppedWithError) {
    TFSkytorq& w = startWithHeadOn("COM1");
    int cycles = 0;
    w.headLink.frameAccepted = [&] { ++cycles; };
    QByteArray flood;
    while (flood.size() < 4000)
        flood += measurement(tabbed(22, "1"));
    ts.port.queueInput(flood);
    poll();
    EXPECT_EQ(cycles, 0);
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "Error");
    EXPECT_EQ(w.bench.link.COUNTER, 10);
}

TEST_F(HeadLinkWindow, PowerTwiceWithTheHeadAlive) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ts.port.clearWritten();
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    ASSERT_EQ(ts.dialogs.messages.size(), 1);
    EXPECT_TRUE(ts.dialogs.messages[0].startsWith("Stiamo alimentando il drone"));
    EXPECT_TRUE(ts.dialogs.messages[0].endsWith("3 metri "));
    EXPECT_EQ(ts.port.written(), "[RA]");
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.ROSSO);
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(ts.dialogs.messages.size(), 1); // no notice to switch off
    EXPECT_EQ(ts.port.written(), "[RA][RD]");
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.VERDE);
    EXPECT_EQ(historyCauses(), (QStringList{"PWR ON", "PWR Off"}));
    EXPECT_NE(std::find(ts.beeper.beeps.begin(), ts.beeper.beeps.end(), Beep{300, 300}),
              ts.beeper.beeps.end());
}

TEST_F(HeadLinkWindow, PowerWithoutLinkIsRefusedButF5IsNot) {
    ts.port.setOpenable([](const QString&) { return false; });
    TFSkytorq& w = start();
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption() + "|" + w.ui.Panel6->caption(); };
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"Testa di misura non connessa|Operazione non valida!"});
    EXPECT_TRUE(historyCauses().isEmpty());
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());

    // F5 does not ask for the link first, but a relay command that cannot go out changes nothing:
    // Power keeps its colour, no history row claims the drone was powered.
    shown.clear();
    const uint32_t before = w.bench.link.POWERCOLOUR;
    w.ui.MenuPower->trigger();
    EXPECT_EQ(ts.dialogs.messages.size(), 1); // the safety notice
    EXPECT_TRUE(ts.port.written().isEmpty());
    EXPECT_EQ(shown, QStringList{"Testa di misura non connessa|Operazione non valida!"});
    EXPECT_EQ(w.bench.link.POWERCOLOUR, before);
    EXPECT_TRUE(historyCauses().isEmpty());
}

TEST_F(HeadLinkWindow, ARelayCommandThePortRefusesIsNotReportedAsSent) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ts.port.refuseWrites(true);
    const uint32_t before = w.bench.link.POWERCOLOUR;
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"Testa di misura non connessa"});
    EXPECT_EQ(w.bench.link.POWERCOLOUR, before);
    EXPECT_TRUE(historyCauses().isEmpty());
    // The parameter commands log only what reached the head: the log book is the audit trail.
    w.ui.LeggiTesta->click();
    w.ui.ScriviTesta->click();
    const QString log = w.ui.MemoLogbook->toPlainText();
    EXPECT_FALSE(log.contains("Letto i parametri dalla testa di misura"));
    EXPECT_FALSE(log.contains("Salva parametri sulla testa di misura"));
}

TEST_F(HeadLinkWindow, UntickingLinkStopsTheStreamBeforeClosing) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.ui.MenuItem10->trigger(); // the debug view shows the check box
    ts.port.clearWritten();
    w.ui.link1->click(); // the page is not on screen, so no mouse event reaches it
    EXPECT_FALSE(w.ui.link1->isChecked());
    EXPECT_EQ(ts.port.written(), "[SD]");
    EXPECT_FALSE(ts.port.isOpen());
    EXPECT_EQ(panel(0), "COM0");
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "Link stopped");
    w.bench.link.COUNTER = 0;
    const auto attempts = ts.port.openAttempts().size();
    tick3();
    EXPECT_EQ(panel(1), "LINK INTERROTTO");
    EXPECT_EQ(ts.port.openAttempts().size(), attempts); // no reconnection while stopped

    w.ui.link1->click(); // the page is not on screen, so no mouse event reaches it
    EXPECT_TRUE(ts.port.isOpen());
    EXPECT_EQ(ts.port.written(), "[SD][SA]");
}

TEST_F(HeadLinkWindow, HiddenMenuCommands) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ts.port.clearWritten();
    for (int i = 0; i < 3; ++i)
        w.ui.MenuItem33->trigger();
    EXPECT_EQ(ts.port.written(), "[DA][DD][DA]");
    ts.port.clearWritten();
    w.ui.MenuItem27->trigger();
    EXPECT_EQ(ts.port.written(), "[SD]");
    EXPECT_FALSE(w.ui.link1->isChecked());
    EXPECT_TRUE(ts.port.isOpen()); // the data toggle does not touch the port
    w.ui.MenuItem27->trigger();
    EXPECT_EQ(ts.port.written(), "[SD][SA]");
    ts.port.clearWritten();
    w.ui.MenuItem41->trigger();
    w.ui.equilibrio->trigger();
    w.headLink.DataLink(false);
    EXPECT_EQ(ts.port.written(), "[V][OS][SD]");
    EXPECT_FALSE(w.ui.link1->isChecked());
    EXPECT_TRUE(ts.port.isOpen());
}

TEST_F(HeadLinkWindow, AbsoluteValuesClearTheOffsets) {
    TFSkytorq& w = startWithHeadOn("COM1");
    auto& m = w.bench.measure;
    m.constants.OFFSETCORRENTE = -18;
    m.constants.XXGOFFSET = 3;
    m.zeroing.VTARA = 286;
    m.zeroing.OFFSETF1 = 120;
    w.ui.pesotara->setText("286");
    w.ui.MenuItem22->trigger();
    EXPECT_EQ(m.constants.OFFSETCORRENTE, 0);
    EXPECT_EQ(m.constants.XXGOFFSET, 0);
    EXPECT_EQ(m.zeroing.VTARA, 0);
    EXPECT_EQ(m.zeroing.OFFSETF1, 120); // the zero forces stay until the next zeroing
    EXPECT_EQ(w.ui.pesotara->text(), "0");
    EXPECT_EQ(w.ui.tn0current->text(), "0");
    EXPECT_EQ(w.ui.SKMEASURES1->cell(2, 2), "0");
}

TEST_F(HeadLinkWindow, ParameterListAndIdentificationFillTheFields) {
    TFSkytorq& w = startWithHeadOn("COM1");
    int loads = 0;
    w.headLink.parametersReceived = [&] { ++loads; };
    QStringList words = {"FFFF", "0010", "0000", "03E8", "03E8", "03E8", "0026", "0780",
                         "2710", "0FA0", "145A", "FFEE", "3CF1", "043B", "00CF", "0014",
                         "09C4", "FFFB", "03FD", "0014", "0015", "0016", "0017", "0018"};
    const QByteArray list =
        "[L" + words.join(' ').toLatin1() + " Seriale:00001234#Versione:LS5.21#Data  12/03/2017#]";
    ts.port.queueInput(list);
    poll();
    EXPECT_EQ(w.ui.ParamTesta->cell(1, 1), "FFFF");
    EXPECT_EQ(w.ui.ParamTesta->cell(2, 1), "65535");
    EXPECT_EQ(w.ui.TCalibrazione->cell(1, 8), "-1");
    EXPECT_EQ(w.ui.TCalibrazione->cell(1, 6), "1,000");
    EXPECT_EQ(w.ui.pesotesta->text(), "1920");
    EXPECT_EQ(w.ui.Tptesta->text(), "1920");
    EXPECT_EQ(w.ui.tn0current->text(), "-18");
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
    EXPECT_EQ(w.ui.tmf4->text(), "2,500");
    EXPECT_EQ(w.ui.tn0f4->text(), "-5");
    EXPECT_EQ(w.ui.tRecupero->text(), "1,021");
    EXPECT_EQ(w.ui.Serialetesta->text(), "00001234");
    EXPECT_EQ(w.ui.versionefw->text(), "5,21");
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 1);
    EXPECT_TRUE(w.ui.F4en->isChecked());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(panel(1).startsWith("*"));
    EXPECT_TRUE(panel(1).contains("Ser.:00001234 Rel.:5,21 Data:"));
    EXPECT_EQ(w.bench.link.SPEED, 0); // not a measurement
}

TEST_F(HeadLinkWindow, AMeasurementReadAsAParameterListChangesNoConstant) {
    TFSkytorq& w = startWithHeadOn("COM1");
    int loads = 0;
    w.headLink.parametersReceived = [&] { ++loads; };
    const measure::Constants before = w.bench.measure.constants;
    const QString currentM = w.ui.tmcurrent->text();
    // "[M" with a flipped bit: the measurement's fields arrive as a parameter list.
    ts.port.queueInput("[L" + tabbed(22, "1234.5").toLatin1() + "]");
    poll();
    EXPECT_EQ(loads, 0);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, before.MCORRENTE);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.OFFSETCORRENTE, before.OFFSETCORRENTE);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MTENSIONE, before.MTENSIONE);
    EXPECT_EQ(w.ui.tmcurrent->text(), currentM);
    EXPECT_EQ(panel(1), "Lista parametri 'L': il parametro 2 '5\t12' non è di 4 cifre esadecimali, "
                        "scartata (pacchetti scartati: 1)");
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
}

TEST_F(HeadLinkWindow, AFieldBeyondTheHeadsRangeIsDroppedAndNamed) {
    TFSkytorq& w = startWithHeadOn("COM1");
    QStringList fields;
    for (int i = 0; i < 22; ++i)
        fields << "7";
    fields[20] = "1e308";
    ts.port.queueInput(measurement(fields.join('\t')));
    poll();
    EXPECT_EQ(panel(1), "Campo 21 fuori misura: '1e308' (pacchetti scartati: 1)");
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[20], 0.0);
}

TEST_F(HeadLinkWindow, ACellForceBeyondTheHeadsWordIsRefusedAndNothingIsWritten) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.ui.ForzaStrainGauge->setText("10000");
    w.headStorage.TestaParametriMisure();
    ASSERT_EQ(w.bench.measure.constants.MAXFORZACELLE, 10000);
    ts.dialogs.messages.clear();
    ts.port.clearWritten();

    w.ui.ForzaStrainGauge->setText("70000");
    w.ui.ScriviTesta->click();
    EXPECT_EQ(w.bench.measure.constants.MAXFORZACELLE, 10000) << "never its low 16 bits (4464)";
    EXPECT_FALSE(ts.port.written().contains("[s")) << "nothing goes to the head";
    ASSERT_FALSE(ts.dialogs.messages.isEmpty());
    for (const QString& m : ts.dialogs.messages) {
        EXPECT_TRUE(m.contains("ForzaStrainGauge")) << m.toStdString();
        EXPECT_TRUE(m.contains("0..65535")) << m.toStdString();
    }

    // The refusal speaks the language chosen at that moment.
    w.Lingua(1);
    ts.dialogs.messages.clear();
    w.ui.ScriviTesta->click();
    EXPECT_TRUE(ts.dialogs.messages.join('\n').contains("70000 is outside the range 0..65535 of the head"))
        << ts.dialogs.messages.join('\n').toStdString();
    w.Lingua(0);
}

TEST_F(HeadLinkWindow, HeadMessageIsShownForThreeSeconds) {
    TFSkytorq& w = startWithHeadOn("COM1");
    QStringList shown;
    ts.delay.onWait = [&](int ms) {
        shown << QString("%1|%2|%3").arg(w.ui.PannelloAttesa->caption(), w.ui.Panel6->caption()).arg(ms);
    };
    ts.port.queueInput("[ECella 2 fuori scala.]");
    poll();
    EXPECT_EQ(shown, QStringList{"Messaggio dalla testa di misura|Cella 2 fuori scala,]|3000"});
}

} // namespace

namespace {

// A box shown while a frame is handled lets the timers run; here the poll's timer fires at once.
// Frame handling never opens a box: a box would stop reception, alarms and the watchdog until
// someone clicks it. A version that does not start with a digit is said in the status bar, and
// the frames after it in the same read are each handled once, in order.
TEST_F(HeadLinkWindow, AnIdentificationWithABadVersionOpensNoBox) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.bench.channels.FILTER = 1;
    int cycles = 0;
    w.headLink.frameAccepted = [&] { ++cycles; };
    QStringList words;
    for (int i = 0; i < 24; ++i)
        words << "0001";
    const QByteArray list = "[L" + words.join(' ').toLatin1() + " Seriale:1#Versione:LSx1#Data  01/01/2020#]";
    ts.port.queueInput(list + measurement(tabbed(22, "4")) + measurement(tabbed(22, "8")));
    w.headLink.Timer2Timer();
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
    EXPECT_EQ(cycles, 2);
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[3], 8.0);
    EXPECT_TRUE(ts.port.isOpen());
    EXPECT_FALSE(w.ui.F4en->isChecked());
}

} // namespace

namespace {

// The words a parameter write sends are the fields' own values, not only what the head echoes.
TEST_F(HeadLinkWindow, AParameterWriteSendsTheWordsOfTheFields) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.ui.pesotesta->setText("2000");
    w.ui.DiaTesta->setText("40");
    w.ui.LBraccio->setText("25");
    w.ui.TCalibrazione->setCell(2, 6, "1,250");
    w.ui.TCalibrazione->setCell(3, 8, "-3");
    ts.port.clearWritten();
    w.ui.ScriviTesta->click();
    const QByteArray sent = ts.port.written();
    ASSERT_TRUE(sent.startsWith("[s")) << sent.toStdString();
    const auto word = [&](int n) { return QString::fromLatin1(sent.mid(2 + (n - 1) * 4, 4)); };
    EXPECT_EQ(word(3), "FFFD");  // zero of cell 3
    EXPECT_EQ(word(5), "04E2");  // gain of cell 2 in thousandths: 1250
    EXPECT_EQ(word(7), "0028");  // head diameter 40
    EXPECT_EQ(word(8), "07D0");  // head weight 2000
    EXPECT_EQ(word(13), "3CF1"); // current gain 15.601
    EXPECT_EQ(word(16), "0019"); // arm 25
    for (int n = 1; n <= 24; ++n)
        EXPECT_EQ(word(n), w.ui.ParamTesta->cell(1, n)) << "word " << n;
}

// The head's answer to a write ("l") confirms what it stores; the lower cell's calibration is
// the program's own and stays as it is.
TEST_F(HeadLinkWindow, TheWriteConfirmationLeavesTheLowerCellAlone) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.bench.measure.constants.MF4 = 2.5;
    w.bench.measure.constants.N0F4 = -5;
    w.ui.tmf4->setText("2,500");
    QStringList words = {"0000", "0000", "0000", "03E8", "03E8", "03E8", "0026", "0780",
                         "2710", "0000", "0001", "FFEE", "3CF1", "043B", "00CF", "0014",
                         "0001", "0000", "03FD", "0014", "0015", "0016", "0017", "0018"};
    ts.port.queueInput("[l" + words.join(' ').toLatin1() + "]");
    poll();
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MF4, 2.5);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.N0F4, -5);
    EXPECT_EQ(w.ui.tmf4->text(), "2,500");
    EXPECT_EQ(w.bench.measure.constants.MAXFORZACELLE, 10000);
}

TEST_F(HeadLinkWindow, ChoosingAPortOpensIt) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ts.port.setOpenable([](const QString&) { return true; });
    w.ui.SerialChannel->setCurrentIndex(4);
    emit w.ui.SerialChannel->activated(4);
    EXPECT_TRUE(ts.port.isOpen());
    EXPECT_EQ(ts.port.portName(), "COM5");
    EXPECT_EQ(panel(0), "COM5");
}

// Half a frame from the port before must not be glued to the first bytes of the new one.
TEST_F(HeadLinkWindow, OpeningAPortStartsTheFrameAssemblyAnew) {
    TFSkytorq& w = startWithHeadOn("COM1");
    w.bench.channels.FILTER = 1;
    ts.port.queueInput("[M1\t2\t3");
    poll();
    EXPECT_GT(w.headLink.PUNTARXBUF(), 0);
    w.headLink.OpenPort("COM1");
    EXPECT_EQ(w.headLink.PUNTARXBUF(), 0);
    ts.port.queueInput(measurement(tabbed(22, "7")));
    poll();
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE1[0], 7.0);
    EXPECT_EQ(w.headLink.badFrames(), 0);
}

} // namespace

namespace {

// The averages start from the first frame after the link (re)opens, not from zero: a snapshot
// taken then would keep a fraction of the truth (101 mbar for 1013).
TEST_F(HeadLinkWindow, AveragesStartFromTheFirstFrame) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ASSERT_EQ(w.bench.channels.FILTER, 10);
    ts.port.queueInput(measurement(tabbed(22, "1013")));
    poll();
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[16], 1013);
    EXPECT_EQ(w.bench.measure.live.PRESSIONEARIA, 1013u);
    ts.port.queueInput(measurement(tabbed(22, "1003")));
    poll();
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[16], 1012); // then the filter as before
    w.headLink.OpenPort("COM1");                         // a reconnection starts them again
    ts.port.queueInput(measurement(tabbed(22, "990")));
    poll();
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE[16], 990);
}

} // namespace

namespace {

// A head that stops sending looks silent: after 2 s without a frame the live values grey and the
// status says so; the first good frame brings the normal look back.
TEST_F(HeadLinkWindow, ASilentHeadLooksSilent) {
    TFSkytorq& w = startWithHeadOn("COM1");
    ts.port.queueInput(measurement(tabbed(22, "5")));
    poll();
    EXPECT_TRUE(w.ui.DisplayVolt->edit()->isEnabled());
    ts.clock.monotonic += 1999;
    w.measurement.checkSilence();
    EXPECT_FALSE(w.measurement.silent());
    ts.clock.monotonic += 1;
    w.measurement.checkSilence();
    EXPECT_TRUE(w.measurement.silent());
    EXPECT_FALSE(w.ui.DisplayVolt->edit()->isEnabled());
    EXPECT_FALSE(w.ui.SKMEASURES->isEnabled());
    EXPECT_EQ(panel(1), "Nessun dato dalla testa");

    ts.port.queueInput(measurement(tabbed(22, "5")));
    poll();
    EXPECT_FALSE(w.measurement.silent());
    EXPECT_TRUE(w.ui.DisplayVolt->edit()->isEnabled());
    EXPECT_TRUE(w.ui.SKMEASURES->isEnabled());
    EXPECT_EQ(panel(1), "Apertura porta seriale 115200,8,2");
}

// A port that opens but never speaks is not a head: "port opened" is not the last word.
TEST_F(HeadLinkWindow, APortThatNeverSpeaksIsNotShownAsConnected) {
    TFSkytorq& w = startWithHeadOn("COM1");
    EXPECT_EQ(panel(1), "Apertura porta seriale 115200,8,2");
    ts.clock.monotonic += 2000;
    w.measurement.checkSilence();
    EXPECT_EQ(panel(1), "Nessun dato dalla testa");
}

} // namespace
