// The head link of the real window on the real serial port, over pseudo-terminals: first with the
// test playing the head on the master side (line settings, the port search, the watchdog, every
// command at its moment), then with the simulator program driving a whole session.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "headlink/head_parameters.h"
#include "support/port_window.h"
#include "support/pty_pair.h"
#include "support/simulator_process.h"
#include "support/window_fixture.h"

// Last: it defines macros (FF1, ...) that clash with names of the measurement state.
#include <termios.h>

namespace {

QByteArray measurementFrame(const QString& value = QStringLiteral("1")) {
    QStringList fields;
    for (int i = 0; i < 22; ++i)
        fields << value;
    return "[M" + fields.join(QLatin1Char('\t')).toLatin1() + "]";
}

// True when the master side sees the terminal side closed (within a second).
bool terminalClosed(const PtyPair& head) {
    pollfd p{head.master(), POLLIN, 0};
    return ::poll(&p, 1, 1000) > 0 && (p.revents & POLLHUP);
}

class LinkOverPty : public PortWindowTest {
protected:
    TFSkytorq& startWithHeadOn(const QString& name) {
        EXPECT_TRUE(head.valid());
        linkAs(name, head.terminal());
        TFSkytorq& w = startOnPorts();
        countFrames();
        return w;
    }
    void countFrames() {
        auto inner = window->headLink.frameAccepted;
        window->headLink.frameAccepted = [this, inner] {
            ++frames;
            if (inner) inner();
        };
    }
    // The cable is pulled: the far end goes, and with it the port link.
    void pullCable(PtyPair& p, const QString& name) {
        p.closeMaster();
        unlinkPort(name);
    }
    QStringList historyCauses() const {
        QStringList causes;
        const HistoryModel& m = *window->ui.GstoricoModel;
        for (int r = 1; r < m.gridRowCount(); ++r)
            causes << m.cell(11, r);
        return causes;
    }

    PtyPair head;
    int frames = 0;
};

TEST_F(LinkOverPty, TheTerminalCarriesTheHeadsLineSettings) {
    termios before{};
    ASSERT_EQ(::tcgetattr(head.master(), &before), 0);
    ASSERT_NE(::cfgetospeed(&before), static_cast<speed_t>(B115200)) << "the test must see a change";

    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    termios t{};
    ASSERT_EQ(::tcgetattr(head.master(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(::cfgetispeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u) << "two stop bits";
    EXPECT_EQ(t.c_cflag & PARENB, 0u) << "no parity";

    EXPECT_EQ(port.device(), head.terminal());
    EXPECT_EQ(panel(0), "COM1");
    EXPECT_EQ(panel(1), "Apertura porta seriale 115200,8,2");
    EXPECT_EQ(w.bench.link.COUNTER, 40);
    ASSERT_FALSE(ts.beeper.beeps.empty());
    EXPECT_EQ(ts.beeper.beeps.front(), (Beep{2000, 300}));
}

TEST_F(LinkOverPty, TheSearchFindsTheHeadWhereverItIs) {
    TFSkytorq& w = startOnPorts();
    showPageOf(w.ui.StringGrid2);
    countFrames();
    // Nothing linked: the start-up search tried every port and ended on the last.
    EXPECT_EQ(panel(0), "COM30");
    EXPECT_EQ(panel(1), "Attenzione errore apertura porta seriale");
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_FALSE(port.isOpen());

    struct Case {
        int selected;
        QString headOn;
        QString shown;
    };
    const Case cases[] = {
        {2, QStringLiteral("COM7"), QStringLiteral("Com7")},
        {4, QStringLiteral("COM30"), QStringLiteral("Com30")},
        {6, QStringLiteral("COM1"), QStringLiteral("Com1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headOn.toStdString());
        PtyPair p;
        ASSERT_TRUE(p.valid());
        linkAs(c.headOn, p.terminal());
        w.ui.SerialChannel->setCurrentIndex(c.selected);
        w.bench.link.COUNTER = 0;
        w.ui.MenuItem31->trigger(); // F2, "Connetti"
        EXPECT_EQ(w.ui.SerialChannel->currentText(), c.shown);
        EXPECT_EQ(w.bench.link.COUNTER, 40);
        EXPECT_EQ(panel(0), c.headOn);
        EXPECT_EQ(port.device(), p.terminal());

        const int before = frames;
        p.write(measurementFrame(QStringLiteral("2.5")));
        ASSERT_TRUE(pollUntil([&] { return frames > before; }));
        EXPECT_EQ(w.ui.StringGrid2->cell(1, 1), "2,5");
        pullCable(p, c.headOn);
    }
}

TEST_F(LinkOverPty, TheWatchdogLosesAndRegainsTheHead) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    head.write(measurementFrame());
    ASSERT_TRUE(pollUntil([&] { return frames == 1; }));
    EXPECT_EQ(w.bench.link.COUNTER, 10);
    ts.beeper.beeps.clear();

    pullCable(head, QStringLiteral("COM1"));
    poll(); // the next poll meets the hang-up and the port closes itself
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.errorCloses(), 1);
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        poll();
    }
    EXPECT_EQ(port.errorCloses(), 1) << "one close, no storm of errors";
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The closed port is a lost head at once.
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_EQ(ts.beeper.beeps, (std::vector<Beep>{{600, 600}}));
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "CONNETTI");

    tick3(); // reconnecting: a search that finds nothing, and says nothing new
    EXPECT_EQ(w.bench.link.COUNTER, 0);
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    tick3();
    EXPECT_EQ(w.bench.link.COUNTER, 0);

    PtyPair replugged;
    ASSERT_TRUE(replugged.valid());
    linkAs(QStringLiteral("COM1"), replugged.terminal());
    tick3();
    EXPECT_EQ(w.bench.link.COUNTER, 3);
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.device(), replugged.terminal());
    EXPECT_EQ(panel(0), "COM1");
    replugged.write(measurementFrame(QStringLiteral("3")));
    ASSERT_TRUE(pollUntil([&] { return frames == 2; }));
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE1[0], 3.0);
    EXPECT_EQ(w.bench.link.COUNTER, 10);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Reception as the running program has it: no test-driven polls, and a Timer2 that never ticks
// within the test, so only the port's announcement can have read a frame.
TEST_F(LinkOverPty, FramesAreReadAsTheyArriveWhileReceptionRuns) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    w.ui.Timer2->start(3600 * 1000);
    const auto eventsUntil = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    };
    head.write(measurementFrame(QStringLiteral("2")));
    ASSERT_TRUE(eventsUntil([&] { return frames == 1; }));
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE1[0], 2.0);

    // Paused (the TestRun panel stops Timer2): what arrives waits in the port.
    w.testRun.TestRunClick();
    ASSERT_FALSE(w.ui.Timer2->isActive());
    head.write(measurementFrame(QStringLiteral("3")));
    ASSERT_TRUE(eventsUntil([&] { return port.bytesWaiting() > 0; }));
    QCoreApplication::processEvents(); // the announcement, had it been acted on
    EXPECT_EQ(frames, 1);

    w.testRun.TestRunClick();
    w.ui.Timer2->start(3600 * 1000);
    head.write(measurementFrame(QStringLiteral("4")));
    ASSERT_TRUE(eventsUntil([&] { return frames == 3; }));
    EXPECT_DOUBLE_EQ(w.bench.channels.MISURE1[0], 4.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(LinkOverPty, PowerTwiceSendsTheRelayCommandsAfterTheWarning) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    // Written on the same line when the warning shows: the order on the master is the order of events.
    dialogs.onMessage = [this](const QString&) { port.write("(warning)"); };
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(head.read(13), "(warning)[RA]");
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.ROSSO);
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(head.read(4), "[RD]");
    EXPECT_EQ(dialogs.messages.size(), 1) << "no warning to switch off";
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.VERDE);
    EXPECT_EQ(historyCauses(), (QStringList{"PWR ON", "PWR Off"}));
}

TEST_F(LinkOverPty, PowerIsRefusedWhileTheHeadIsSilentOnAnOpenPort) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    tick3(40); // 40 s without a byte
    ASSERT_EQ(w.bench.link.COUNTER, 0);
    ASSERT_TRUE(port.isOpen()) << "silence alone leaves the port open";
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption() + "|" + w.ui.Panel6->caption(); };

    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"Testa di misura non connessa|Operazione non valida!"});
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(historyCauses().isEmpty());
    w.ui.MenuItem41->trigger();
    EXPECT_EQ(head.read(3), "[V]") << "the refused press sent nothing before it";
}

TEST_F(LinkOverPty, F5WithoutLinkWarnsAndChangesNothing) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    pullCable(head, QStringLiteral("COM1"));
    poll();
    ASSERT_FALSE(port.isOpen());
    tick3(40);
    ASSERT_EQ(w.bench.link.COUNTER, 0);

    w.ui.MenuPower->trigger(); // F5 does not ask for the link
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Stiamo alimentando il drone"));
    EXPECT_NE(w.bench.link.POWERCOLOUR, w.bench.colours.ROSSO) << "the relay was never switched";
    EXPECT_TRUE(historyCauses().isEmpty());

    PtyPair replugged;
    ASSERT_TRUE(replugged.valid());
    linkAs(QStringLiteral("COM1"), replugged.terminal());
    tick3();
    ASSERT_TRUE(port.isOpen());
    w.ui.MenuItem41->trigger();
    EXPECT_EQ(replugged.read(3), "[V]") << "the relay command went nowhere and is not sent later";
}

TEST_F(LinkOverPty, UntickingLinkStopsTheStreamBeforeTheTerminalCloses) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    w.ui.MenuItem10->trigger(); // the debug view shows the check box
    w.ui.link1->click();
    EXPECT_FALSE(w.ui.link1->isChecked());
    EXPECT_FALSE(port.isOpen());
    // A stop written after the close would be lost: reading it proves it went first.
    EXPECT_EQ(head.read(4), "[SD]");
    EXPECT_TRUE(terminalClosed(head));
    EXPECT_EQ(panel(0), "COM0");
    EXPECT_EQ(w.ui.lfrequenzarx->caption(), "Link stopped");

    tick3(3);
    EXPECT_EQ(panel(1), "LINK INTERROTTO");
    EXPECT_FALSE(port.isOpen()) << "no reconnection while stopped";

    w.ui.link1->click();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(w.bench.link.COUNTER, 40);
    EXPECT_EQ(head.read(4), "[SA]");
}

TEST_F(LinkOverPty, MenuCommandsReachTheHeadInOrder) {
    TFSkytorq& w = startWithHeadOn(QStringLiteral("COM1"));
    for (int i = 0; i < 3; ++i)
        w.ui.MenuItem33->trigger(); // "Demo"
    w.ui.MenuItem41->trigger();     // "Leggi da Testa": identification only
    w.ui.equilibrio->trigger();
    w.ui.LeggiTesta->click();
    w.ui.MenuItem27->trigger(); // "Data", twice
    w.ui.MenuItem27->trigger();
    EXPECT_EQ(head.read(30), "[DA][DD][DA][V][OS][l][SD][SA]");
    EXPECT_TRUE(port.isOpen());
}

// --- The simulator program ---------------------------------------------------------------------

class SimulatorSession : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        ASSERT_TRUE(sim.startHead(QStringLiteral("COM1"), links.path())) << "the simulator did not come up";

        TFSkytorq& w = startOnPorts();
        auto inner = w.headLink.frameAccepted;
        w.headLink.frameAccepted = [this, inner] {
            ++frames;
            if (inner) inner();
        };
        ts.delay.onWait = [this](int) {
            shown << window->ui.PannelloAttesa->caption() + "|" + window->ui.Panel6->caption();
        };
    }
    void TearDown() override {
        PortWindowTest::TearDown();
        port.close();
        sim.stop();
    }

    int stateByte() const { return static_cast<int>(window->bench.channels.MISURE[22]); }
    bool shownStartsWith(const QString& text) const {
        return std::any_of(shown.begin(), shown.end(), [&](const QString& s) { return s.startsWith(text); });
    }
    QStringList parameterCells() const {
        QStringList cells;
        for (int row = 1; row <= 24; ++row)
            cells << window->ui.ParamTesta->cell(1, row);
        return cells;
    }

    SimulatorProcess sim;
    int frames = 0;
    QStringList shown;
};

TEST_F(SimulatorSession, AWholeSession) {
    TFSkytorq& w = *window;
    showPageOf(w.ui.StringGrid2);
    ASSERT_EQ(w.bench.link.COUNTER, 40) << "the start-up found the simulator on COM1";
    EXPECT_EQ(panel(0), "COM1");

    // The stream: frames arrive, are decoded and averaged.
    ASSERT_TRUE(pollUntil([&] { return frames >= 20; }));
    EXPECT_EQ(w.bench.link.COUNTER, 10);
    EXPECT_GT(w.bench.channels.MISURE[17], 10000) << "bench supply in mV";
    EXPECT_EQ(stateByte() & 1, 0) << "relay off";
    EXPECT_LT(w.bench.channels.MISURE1[19], 100) << "no voltage on the drone without the relay";
    EXPECT_FALSE(w.ui.StringGrid2->cell(1, 18).isEmpty());
    EXPECT_EQ(w.headLink.badFrames(), 0);

    // The relay, seen in the head's state byte.
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    ASSERT_EQ(dialogs.messages.size(), 1);
    ASSERT_TRUE(pollUntil([&] { return (stateByte() & 1) == 1; }));
    EXPECT_GT(w.bench.channels.MISURE1[19], 10000) << "drone voltage counts of a 4S battery";
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.ROSSO);
    QTest::mouseClick(w.ui.Power, Qt::LeftButton);
    ASSERT_TRUE(pollUntil([&] { return (stateByte() & 1) == 0; }));
    EXPECT_EQ(w.bench.link.POWERCOLOUR, w.bench.colours.VERDE);

    // Identification.
    w.ui.MenuItem41->trigger();
    ASSERT_TRUE(pollUntil([&] { return w.ui.Serialetesta->text() == "20240117"; }));
    EXPECT_EQ(w.ui.versionefw->text(), "5,3");
    EXPECT_EQ(w.ui.datafw->text(), "03/02/2023");
    EXPECT_TRUE(panel(1).startsWith("VSeriale:")) << panel(1).toStdString();

    // The stored parameters, read.
    w.ui.LeggiTesta->click();
    ASSERT_TRUE(pollUntil([&] { return shownStartsWith("Importati dati di configurazione da testa|"); }));
    EXPECT_EQ(w.ui.ParamTesta->cell(1, 14), "043B");
    EXPECT_EQ(w.ui.tmvoltage->text(), "1,083");
    EXPECT_EQ(w.ui.tn0current->text(), "-18");
    EXPECT_EQ(w.ui.tmcurrent->text(), "15,601");
    EXPECT_EQ(w.ui.TCalibrazione->cell(1, 8), "1250");
    EXPECT_EQ(w.ui.TCalibrazione->cell(2, 8), "-830");
    EXPECT_EQ(w.ui.TCalibrazione->cell(1, 6), "0,512");
    EXPECT_EQ(w.ui.TipoTesta->currentIndex(), 1) << "head type S";
    EXPECT_TRUE(w.ui.F4en->isChecked()) << "firmware 5 has the lower cell";
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
    EXPECT_DOUBLE_EQ(w.bench.measure.constants.OFFSTRAIN2, -830);
    EXPECT_TRUE(shown.last().startsWith("Importati dati di configurazione da testa|*Testa 4K  Ser.:20240117"))
        << shown.last().toStdString();

    // A write with a wrong checksum is refused by the head with a message...
    QStringList cells = parameterCells();
    const QStringList read = cells;
    cells[20] = QStringLiteral("1234");
    const auto built = buildParameterWrite(cells);
    ASSERT_TRUE(std::holds_alternative<ParameterWrite>(built));
    const ParameterWrite write = std::get<ParameterWrite>(built);
    QByteArray corrupted = write.command;
    corrupted.replace(corrupted.size() - 5, 4, write.checksum == 0 ? "0001" : "0000");
    w.headLink.Tx(corrupted);
    ASSERT_TRUE(pollUntil([&] { return shownStartsWith("Messaggio dalla testa di misura|"); }));
    EXPECT_TRUE(shown.last().contains("checksum")) << shown.last().toStdString();
    EXPECT_EQ(parameterCells(), read);

    // ...and the same words with their checksum are stored and confirmed.
    ts.beeper.beeps.clear();
    w.headLink.Tx(write.command);
    ASSERT_TRUE(pollUntil([&] { return w.ui.ParamTesta->cell(1, 21) == "1234"; }));
    EXPECT_TRUE(shownStartsWith("Scrittura dati sulla testa ok|"));
    EXPECT_EQ(ts.beeper.beeps.back(), (Beep{2000, 300}));
    EXPECT_EQ(parameterCells(), cells);

    // Read back: the head kept them.
    w.ui.ParamTesta->setCell(1, 21, QString());
    w.ui.LeggiTesta->click();
    ASSERT_TRUE(pollUntil([&] { return !w.ui.ParamTesta->cell(1, 21).isEmpty(); }));
    EXPECT_EQ(w.ui.ParamTesta->cell(1, 21), "1234");

    // The stream stops and resumes; the head answers in order, so after the answer to a [V] sent
    // behind the stop no measurement may come.
    w.ui.MenuItem27->trigger();
    w.ui.MenuItem41->trigger();
    w.ui.StatusBar1->setPanelText(1, QString());
    ASSERT_TRUE(pollUntil([&] { return panel(1).startsWith("VSeriale:"); }));
    const int stopped = frames;
    w.ui.StatusBar1->setPanelText(1, QString());
    w.ui.MenuItem41->trigger();
    ASSERT_TRUE(pollUntil([&] { return panel(1).startsWith("VSeriale:"); }));
    EXPECT_EQ(frames, stopped);
    w.ui.MenuItem27->trigger();
    ASSERT_TRUE(pollUntil([&] { return frames > stopped + 5; }));

    EXPECT_EQ(w.headLink.badFrames(), 0);
    EXPECT_EQ(port.errorCloses(), 0);
}

TEST_F(SimulatorSession, TheProgramsOwnParameterWriteIsAccepted) {
    TFSkytorq& w = *window;
    w.ui.LeggiTesta->click();
    ASSERT_TRUE(pollUntil([&] { return shownStartsWith("Importati dati di configurazione da testa|"); }));
    shown.clear();
    w.ui.ScriviTesta->click();
    ASSERT_EQ(w.ui.ParamTesta->cell(3, 25), "check") << "the write was built and sent";
    const QString sent = w.ui.Memo1->toPlainText().split('\n').last();
    ASSERT_TRUE(sent.startsWith("tx: [s")) << sent.toStdString();
    ASSERT_TRUE(pollUntil([&] { return shownStartsWith("Scrittura dati sulla testa ok|"); }));
    EXPECT_FALSE(shownStartsWith("Messaggio dalla testa di misura|"));
    // The head answers with the words it now stores: the ones sent.
    EXPECT_EQ(parameterCells().join(QString()), sent.mid(6, 24 * 4));
}

TEST_F(SimulatorSession, UnplugLosesTheHeadAndReplugReconnects) {
    TFSkytorq& w = *window;
    ASSERT_TRUE(pollUntil([&] { return frames >= 5; }));
    sim.write("u");
    ASSERT_TRUE(sim.waitForLine("unplugged"));
    ASSERT_TRUE(pollUntil([&] { return !port.isOpen(); })) << "the read error closes the port";
    EXPECT_EQ(port.errorCloses(), 1);
    EXPECT_FALSE(QFileInfo(links.filePath(QStringLiteral("COM1"))).isSymLink());

    tick3(2);
    EXPECT_EQ(panel(1), "USB SCONNESSO");
    EXPECT_EQ(w.bench.link.COUNTER, 0) << "reconnecting";
    EXPECT_EQ(port.errorCloses(), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    sim.write("u");
    ASSERT_TRUE(sim.waitForLine("ready"));
    tick3(); // back within a second of the head's return
    EXPECT_EQ(w.bench.link.COUNTER, 3);
    const int before = frames;
    ASSERT_TRUE(pollUntil([&] { return frames > before + 5; }));
    EXPECT_EQ(w.headLink.badFrames(), 0);
}

} // namespace

namespace {

// A test as an operator runs it on the simulated head: calibration read from the head, the drone
// weighed, start, automatic rows while it flies, pause, resume, end.
TEST_F(SimulatorSession, AWholeTestEndToEnd) {
    TFSkytorq& w = *window;
    const auto press = [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); };
    ASSERT_TRUE(pollUntil([&] { return frames >= 20; }));

    press(w.ui.LeggiTesta);
    ASSERT_TRUE(pollUntil([&] { return !w.ui.ParamTesta->cell(1, 1).isEmpty(); }));
    ASSERT_TRUE(pollUntil([&] { return frames >= 60; })); // the averages settle on the calibration

    press(w.ui.Bcatturapeso);
    const double weight = w.bench.measure.zeroing.VPESO;
    ASSERT_GE(weight, 50) << "the load on the head, with the drone standing on it";

    press(w.ui.start);
    ASSERT_TRUE(w.ui.Timer1->isActive());
    EXPECT_EQ(dialogs.messages.size(), 1); // the relay warning
    ASSERT_TRUE(pollUntil([&] { return (stateByte() & 1) == 1; })) << "the relay closed";

    const auto rows = [&] { return w.ui.GstoricoModel->dataRowCount(); };
    const auto flyFor = [&](int seconds) {
        for (int s = 0; s < seconds; ++s) {
            const int target = frames + 10;
            ASSERT_TRUE(pollUntil([&] { return frames >= target; }));
            ts.clock.monotonic += 1000;
            w.testRun.Timer1Timer(); // one running second
        }
    };
    flyFor(5);
    EXPECT_EQ(w.bench.test.T, 5u);
    EXPECT_GT(rows(), 10) << "no steps set: every frame of a running test leaves a row";
    EXPECT_GT(w.bench.test.ENERGIA, 0);
    EXPECT_GT(w.bench.test.CAPACITA, 0);

    press(w.ui.endtest1); // pause
    const int pausedRows = rows();
    const int target = frames + 20;
    ASSERT_TRUE(pollUntil([&] { return frames >= target; }));
    EXPECT_EQ(rows(), pausedRows) << "no automatic rows while paused";

    press(w.ui.endtest1); // resume
    flyFor(3);
    press(w.ui.endtest);
    ASSERT_TRUE(pollUntil([&] { return (stateByte() & 1) == 0; })) << "the relay opened";
    EXPECT_EQ(w.bench.test.T, 8u);

    QStringList events;
    for (int r = 1; r < w.ui.GstoricoModel->gridRowCount(); ++r) {
        const QString cause = w.ui.GstoricoModel->cell(11, r);
        if (!cause.startsWith('D') && cause != "I max" && cause != "Spinta max" && cause != "Hovering")
            events << cause;
    }
    EXPECT_EQ(events, (QStringList{"Start", "Pause", "Resume", "PWR Off", "End"}));
    EXPECT_EQ(w.headLink.badFrames(), 0);
}

} // namespace
