// The application shell in a real window: start-up, exit, wait panel, log book and debug view.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QTest>

#include "common/guard.h"
#include "common/ini_file.h"
#include "common/text_file.h"
#include "support/window_fixture.h"

namespace {

using Shell = WindowTest;

// Splits the log book's plain text on newlines, so the tests can check lines by position; an empty
// log book still gives one empty string.
QStringList logLines(TFSkytorq& w) {
    return w.ui.MemoLogbook->toPlainText().split(QLatin1Char('\n'));
}

// The two lines already in Skytorq.log come first, and start-up appends its own line after them,
// so index 2 is this run's first line; every line of this run carries the same stamp, 12/02/18
// 15:30:05.
TEST_F(Shell, StartUpLoadsTheLogBookBeforeWritingItsOwnLine) {
    ASSERT_TRUE(writeTextLines(path("Skytorq.log"), {"01/01/18  10:00:00  Avvio programma",
                                                     "01/01/18  11:00:00  Termine programma"}));
    TFSkytorq& w = start();
    const QStringList lines = logLines(w);
    // Stops the test here if there are fewer than three lines, so lines[2] is never read out of
    // range.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("01/01/18  10:00:00  Avvio programma"));
    EXPECT_EQ(lines[2], QStringLiteral("12/02/18  15:30:05  Avvio programma"));
    // The last start-up step confirms the configuration, which recomputes the drone figures.
    EXPECT_EQ(lines.mid(3), (QStringList{"12/02/18  15:30:05  Modifica configurazione",
                                         "12/02/18  15:30:05  Calcolo parametri drone"}));
}

// With no Skytorq.log the log book's first line is this run's start-up line, and the checks below
// show that the other start-up steps still ran.
TEST_F(Shell, StartUpWithoutLogFileStartsAnEmptyLogBookAndRunsTheRemainingSteps) {
    TFSkytorq& w = start();
    EXPECT_EQ(logLines(w).first(), QStringLiteral("12/02/18  15:30:05  Avvio programma"));
    EXPECT_EQ(w.ui.VersioneSoftware->text(), QStringLiteral("Skytorq  Rel.3.0  12/2/2018"));
    // The certificate folder is the test directory plus "certificati/", written with the
    // platform's native separators.
    EXPECT_EQ(w.ui.PathFilesCertificati->text(), QDir::toNativeSeparators(dir.path() + "/certificati/"));
    EXPECT_EQ(w.bench.app.CURRENTDIR, QDir::currentPath());
    // isVisibleTo(&w) checks visibility relative to the window, so the check holds even though the
    // window is never shown on screen.
    EXPECT_FALSE(w.ui.TestRun->isVisibleTo(&w));
    EXPECT_TRUE(w.ui.RichiedeCertificato->isVisible());
    EXPECT_TRUE(w.ui.Panel10->isEnabled());
    EXPECT_EQ(w.bench.test.T, 0u);
    EXPECT_EQ(w.bench.channels.FILTER, 10); // from the filter field, by the drone calculation
    EXPECT_EQ(w.bench.app.MODOVISTA, 0);    // the full layout
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
}

// Starts the window under English and then Italian regional settings; both constants must read to
// the same values and no message may appear, so reading numbers does not depend on the decimal
// separator. Any messages are joined into the failure text.
TEST_F(Shell, StartsCleanUnderEitherDecimalSeparator) {
    for (const Regional& regional : {Regional::english(), Regional::italian()}) {
        ts.clock.settings = regional;
        TFSkytorq& w = start();
        EXPECT_TRUE(ts.dialogs.messages.isEmpty()) << ts.dialogs.messages.join('|').toStdString();
        EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
        EXPECT_DOUBLE_EQ(w.bench.measure.constants.MTENSIONE, 1.083);
    }
}

// A folder named Skytorq.log cannot be read as a file, so start-up goes on with an empty log book
// whose first line is this run's start-up line.
TEST_F(Shell, UnreadableLogFileStartsEmpty) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.log")));
    TFSkytorq& w = start();
    EXPECT_TRUE(logLines(w)[0].endsWith(QStringLiteral("Avvio programma")));
}

// One row per timer with the interval and running state expected after start-up; of the four, only
// Timer1 is stopped.
TEST_F(Shell, TimersHaveTheirIntervalsAndStartStates) {
    TFSkytorq& w = start();
    const struct {
        QTimer* timer;
        int interval;
        bool active;
    } cases[] = {{w.ui.Timer1, 1000, false},
                 {w.ui.Timer2, MainUi::kPollMs, true},
                 {w.ui.Timer3, 1000, true},
                 {w.ui.Timer4, 1000, true}};
    for (const auto& c : cases) {
        // Puts the timer's object name in the failure output, so a failing row shows which timer
        // it is.
        SCOPED_TRACE(c.timer->objectName().toStdString());
        EXPECT_EQ(c.timer->interval(), c.interval);
        EXPECT_EQ(c.timer->isActive(), c.active);
    }
}

TEST_F(Shell, ShowProgressTimedMessageWaitsThenHides) {
    TFSkytorq& w = start();
    bool visibleDuringWait = false;
    QString captionDuringWait;
    // The hook runs while the delay is pending, so it samples the panel's visibility and caption
    // during the wait rather than after it.
    ts.delay.onWait = [&](int) {
        visibleDuringWait = w.ui.PannelloAttesa->isVisibleTo(&w);
        captionDuringWait = w.ui.PannelloAttesa->caption();
    };
    w.ui.ProgressPannelloAttesa->setValue(30);
    w.shell.ShowProgress(100, QStringLiteral("Salvataggio"), QStringLiteral("seconda riga"), 3);
    // A time of 3 seconds becomes exactly one wait of 3000 ms, and once that wait ends the panel
    // is hidden again.
    EXPECT_EQ(ts.delay.waits, std::vector<int>{3000});
    EXPECT_TRUE(visibleDuringWait);
    EXPECT_EQ(captionDuringWait, QStringLiteral("Salvataggio"));
    EXPECT_EQ(w.ui.Panel6->caption(), QStringLiteral("seconda riga"));
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));
}

TEST_F(Shell, ShowProgressStepStaysVisibleUntilClickedOrFinished) {
    TFSkytorq& w = start();
    // A time of 0 shows the panel and sets the bar to 20 without any wait.
    w.shell.ShowProgress(20, QStringLiteral("Passo"), QStringLiteral("uno"), 0);
    EXPECT_TRUE(ts.delay.waits.empty());
    EXPECT_EQ(w.ui.ProgressPannelloAttesa->value(), 20);
    int barDuringHold = -1;
    ts.delay.onWait = [&](int) { barDuringHold = w.ui.ProgressPannelloAttesa->value(); };
    // An empty detail text clears Panel6's caption, which the check below confirms.
    w.shell.ShowProgress(50, QStringLiteral("Passo"), QString(), 1);
    EXPECT_EQ(barDuringHold, 50); // the bar shows the step at once; nothing waits for it
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    EXPECT_EQ(w.ui.Panel6->caption(), QString());

    // A click on the panel hides it before its time runs out.
    QTest::mouseClick(w.ui.PannelloAttesa, Qt::LeftButton);
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));

    // Pages that are not technicians' stay visible throughout.
    EXPECT_TRUE(w.ui.PageControl1->isTabVisible(w.ui.PageControl1->indexOf(w.ui.TabSheet6)));
    EXPECT_TRUE(w.ui.PageControl1->isTabVisible(w.ui.PageControl1->indexOf(w.ui.TabSetting)));
}

// Holds released by the test, as the event loop's timers would release them later.
class ManualDelay : public Delay {
public:
    // Keeps each continuation instead of running it, so the test decides when every hold ends; the
    // delay in milliseconds is ignored.
    void after(int, std::function<void()> then) override { pending.push_back(std::move(then)); }
    // Runs the i-th held continuation; at() throws std::out_of_range for an index that was never
    // queued.
    void release(size_t i) { pending.at(i)(); }
    std::vector<std::function<void()>> pending;
};

// A held message stays while the program goes on, and only the newest message's time hides the
// panel; the step that follows a message runs when its time is over, not before.
TEST_F(Shell, ATimedMessageIsHeldWithoutWaiting) {
    // Builds the window by hand so that its delay service is the ManualDelay instead of the
    // fixture's, then runs start-up.
    ManualDelay holds;
    Services s = ts.services();
    s.delay = &holds;
    window = std::make_unique<TFSkytorq>(s);
    window->start();
    TFSkytorq& w = *window;
    // Drops any holds that start-up queued, so indexes 0 and 1 belong to the two messages shown
    // below.
    holds.pending.clear();
    bool followed = false;
    // The follow-up runs only when this message's hold is released; showing the message does not
    // call it.
    w.shell.ShowProgress(100, QStringLiteral("Primo"), QString(), 1, [&] { followed = true; });
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    EXPECT_FALSE(followed);
    w.shell.ShowProgress(100, QStringLiteral("Secondo"), QString(), 2);
    ASSERT_EQ(holds.pending.size(), 2u);
    // Ending the first hold runs its follow-up but leaves the panel up, because the newer message
    // "Secondo" owns the panel until its own hold ends at index 1.
    holds.release(0);
    EXPECT_TRUE(followed);
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    EXPECT_EQ(w.ui.PannelloAttesa->caption(), QStringLiteral("Secondo"));
    holds.release(1);
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));
}

TEST_F(Shell, ExitIsRefusedWhileATestRuns) {
    TFSkytorq& w = start();
    // With MODE at 1, exit shows one message for 1000 ms and neither ends the process nor writes
    // the configuration or log files.
    w.bench.test.MODE = 1; // a test runs
    QStringList shown;
    ts.delay.onWait = [&](int) { shown << w.ui.PannelloAttesa->caption(); };
    w.ui.MenuItem16->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Terminare il test prima di uscire")});
    EXPECT_EQ(ts.delay.waits, std::vector<int>{1000});
    EXPECT_TRUE(ts.processExit.codes.empty());
    EXPECT_FALSE(QFile::exists(path("Skytorq.ini")));
    EXPECT_FALSE(QFile::exists(path("Skytorq.log")));
}

TEST_F(Shell, ExitSavesConfigurationAndLogBookThenEnds) {
    TFSkytorq& w = start();
    // Lingua(1) gives the English texts seen in the expected captions below.
    w.Lingua(1);
    QStringList shown;
    // Records each wait as headline|detail|milliseconds.
    ts.delay.onWait = [&](int ms) {
        shown
            << QStringLiteral("%1|%2|%3").arg(w.ui.PannelloAttesa->caption(), w.ui.Panel6->caption()).arg(ms);
    };
    w.ui.MenuItem16->trigger();
    // No service address is configured: nothing is sent, and the operator is told why.
    EXPECT_EQ(shown, (QStringList{"Saving configuration file||1000", "Saving log file||1000",
                                  "Server connection||1000",
                                  "Server connection error -2|No service address: ServerUrl in section "
                                  "[Server] of Skytorq.ini|3000",
                                  "Thank you to have worked with me|have a nice day :)|3000"}));
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_TRUE(QFile::exists(path("Skytorq.ini")));
    // readTextLines gives an empty optional when the file cannot be read, so has_value() is
    // checked before first() and last().
    const auto log = readTextLines(path("Skytorq.log"));
    ASSERT_TRUE(log.has_value());
    EXPECT_TRUE(log->first().endsWith(QStringLiteral("  Avvio programma")));
    EXPECT_TRUE(log->last().endsWith(QStringLiteral("  Termine programma")));
}

TEST_F(Shell, ExitWithUnwritableConfigurationAsksWhetherToQuitWithoutIt) {
    // A folder where the configuration file should be: it cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.ini")));
    // Runs both answers to the question: quitting ends the process and writes the log, staying
    // leaves the log file and the log book without a closing line. The log is rewritten at the
    // start of each round, and the end of each round clears the exit codes, the hook and the
    // window so the next round starts fresh.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "stay");
        ASSERT_TRUE(writeTextLines(path("Skytorq.log"), {"vecchia riga"}));
        TFSkytorq& w = start();
        QStringList shown;
        ts.delay.onWait = [&](int ms) {
            shown << QStringLiteral("%1|%2|%3")
                         .arg(w.ui.PannelloAttesa->caption(), w.ui.Panel6->caption())
                         .arg(ms);
        };
        ts.dialogs.questionAnswers = {quit};
        ts.dialogs.questions.clear();
        w.ui.MenuItem16->trigger();
        ASSERT_GE(shown.size(), 2);
        // The second recorded message is the save error, with the configuration path as its
        // detail, shown for 3000 ms.
        EXPECT_EQ(shown[1], "Errore salvataggio file di configurazione|" + w.configPath() + "|3000");
        ASSERT_EQ(ts.dialogs.questions.size(), 1);
        EXPECT_TRUE(ts.dialogs.questions.front().contains(w.configPath()));
        EXPECT_TRUE(QFileInfo(path("Skytorq.ini")).isDir()); // nothing replaced it
        const auto log = readTextLines(path("Skytorq.log"));
        ASSERT_TRUE(log.has_value());
        if (quit) {
            EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
            EXPECT_TRUE(log->last().endsWith(QStringLiteral("Termine programma")));
        } else {
            EXPECT_TRUE(ts.processExit.codes.empty());
            EXPECT_EQ(*log, QStringList{"vecchia riga"});
            EXPECT_FALSE(logLines(w).last().endsWith(QStringLiteral("Termine programma")));
        }
        ts.processExit.codes.clear();
        ts.delay.onWait = nullptr;
        window.reset();
    }
}

TEST_F(Shell, ExitNeverReplacesAConfigurationItCannotRead) {
    ASSERT_TRUE(writeTextLines(path("Skytorq.ini"), {"[Bench]", "mCorrente=15.601"}));
    // Leaves the file write-only so it exists but cannot be read; if it can still be opened for
    // reading, the test is skipped.
    ASSERT_TRUE(QFile::setPermissions(path("Skytorq.ini"), QFileDevice::WriteOwner));
    if (QFile(path("Skytorq.ini")).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running as a user who reads anything";
    TFSkytorq& w = start();
    // Answering no to the question keeps the program running; read permission is then restored
    // only so the test can compare the file with what was written.
    ts.dialogs.questionAnswers = {false};
    w.ui.MenuItem16->trigger();
    EXPECT_TRUE(ts.processExit.codes.empty());
    QFile::setPermissions(path("Skytorq.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readTextLines(path("Skytorq.ini")),
              std::optional<QStringList>(QStringList{"[Bench]", "mCorrente=15.601"}));
}

TEST_F(Shell, ExitRewritesTheWholeConfigurationWithWhatWasRead) {
    // The file holds a comma decimal and a key, CodCliente, that the program does not write.
    ASSERT_TRUE(
        writeTextLines(path("Skytorq.ini"), {"[Bench]", "SerialPort=6", "mCorrente=15,601", "CodCliente=X",
                                             "[BenchWarning]", "Allarm0101=500", "[Interface]", "Lingua=0"}));
    TFSkytorq& w = start();
    // After exit, SerialPort in the file is "2", the index chosen here.
    w.ui.SerialChannel->setCurrentIndex(2);
    w.ui.MenuItem16->trigger();
    ASSERT_EQ(ts.processExit.codes, std::vector<int>{0});
    const IniFile ini = IniFile::load(path("Skytorq.ini"));
    // Every key of the file in its place; a key the program does not write is gone.
    EXPECT_EQ(ini.sectionNames(),
              (QStringList{"Bench", "Interface", "BenchWarning", "Operator", "Measure", "Server", "Colori"}));
    EXPECT_EQ(ini.value("Bench", "SerialPort"), "2");
    // The comma form is written back as it was read.
    EXPECT_EQ(ini.value("Bench", "mCorrente"), "15,601");
    EXPECT_EQ(ini.value("BenchWarning", "Allarm0101"), "500");
    EXPECT_EQ(ini.value("Bench", "VersioneSoftware"), "Skytorq  Rel.3.0  12/2/2018");
    EXPECT_FALSE(ini.value("Bench", "CodCliente").has_value());
}

TEST_F(Shell, ClosingTheWindowTakesTheExitRoad) {
    TFSkytorq& w = start();
    w.bench.test.MODE = 1; // a test runs
    // close() returns false while a test runs; with MODE back at 0 the same call goes through exit
    // and ends the process with code 0.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(ts.processExit.codes.empty());
    w.bench.test.MODE = 0;
    w.close();
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
}

TEST_F(Shell, QuickExitSavesNothing) {
    TFSkytorq& w = start();
    // EsciVeloce ends with code 0, with no wait and without writing either file.
    w.ui.EsciVeloce->trigger();
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(path("Skytorq.ini")));
    EXPECT_FALSE(QFile::exists(path("Skytorq.log")));
    EXPECT_TRUE(ts.delay.waits.empty());
}

} // namespace

namespace {

TEST(HandlerGuard, ShowsTheBadTextAndAbandonsTheHandler) {
    ScriptedDialogs dialogs;
    bool finished = false;
    // guarded wraps the handler, and the trailing () calls it at once; the bad conversion ends the
    // handler before finished is set, and exactly one message quoting the text is shown.
    guarded(&dialogs, [&] {
        TxtToFloat(QStringLiteral("abc"));
        finished = true;
    })();
    EXPECT_FALSE(finished);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("'abc' is not a valid number")});
}

TEST_F(Shell, ExitAppendsThisRunToTheLogAndNeverRewritesIt) {
    // An old log in Windows-1252, longer than the window holds.
    QByteArray old;
    for (int i = 0; i < 10005; ++i)
        old += "01/01/18  10:00:00  Modalit\xe0 " + QByteArray::number(i) + "\r\n";
    {
        QFile f(path("Skytorq.log"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    TFSkytorq& w = start();
    const QStringList shown = logLines(w);
    EXPECT_LE(shown.size(), 10000);
    // The à in the expected text shows the old bytes were read as Windows-1252.
    EXPECT_TRUE(shown.contains(QStringLiteral("01/01/18  10:00:00  Modalità 10004")));
    EXPECT_FALSE(shown.contains(QStringLiteral("01/01/18  10:00:00  Modalità 0")));
    w.ui.MenuItem16->trigger();
    QFile f(path("Skytorq.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    // At exit the file begins with exactly the old bytes and ends with this run's closing line
    // plus CRLF, so this run is appended to the file.
    EXPECT_TRUE(now.startsWith(old)); // the old bytes as they were
    EXPECT_TRUE(now.endsWith("Termine programma\r\n"));
}

TEST_F(Shell, AnUnreadableLogIsNotOverwrittenAtExit) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.log")));
    TFSkytorq& w = start();
    // LogBookWrite reads as false when nothing was written, and unreadAtStart records that
    // start-up could not read the log, so the folder is left in place.
    const LogBookWrite written = w.shell.saveLogBook(path("Skytorq.log"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.unreadAtStart);
    EXPECT_TRUE(QFileInfo(path("Skytorq.log")).isDir());
}

} // namespace

namespace {

// The wait panel holds its texts: a long headline breaks into lines, the detail line shows, and
// the panel stays inside the window.
TEST_F(Shell, TheWaitPanelFitsItsTextsInsideTheWindow) {
    TFSkytorq& w = start();
    // A fixed window size, so the panel's placement and text wrapping are measured against known
    // bounds.
    w.resize(1366, 768);
    const QString headline = QStringLiteral(
        "Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e misurare il peso "
        "con i motori spenti, poi premere di nuovo Start");
    w.shell.ShowProgress(50, headline, QStringLiteral("Peso del drone = 0"), 0);
    Panel* panel = w.ui.PannelloAttesa;
    ASSERT_TRUE(panel->isVisibleTo(&w));
    // Maps the panel's top-left corner into window coordinates, so its whole rectangle can be
    // checked against the window's.
    const QRect inWindow = QRect(panel->mapTo(&w, QPoint(0, 0)), panel->size());
    EXPECT_TRUE(w.rect().contains(inWindow)) << "inside the window";
    const QFontMetrics head(panel->font());
    // Measures the headline word-wrapped at the panel's width less 40 px, in the panel's own font.
    const int lineWidth = panel->width() - 40;
    const int needed =
        head.boundingRect(QRect(0, 0, lineWidth, 100000), Qt::TextWordWrap | Qt::AlignHCenter, headline)
            .height();
    // The top margin of the panel's layout must be at least the wrapped headline's height, so the
    // headline has room above the detail line.
    EXPECT_GE(panel->layout()->contentsMargins().top(), needed) << "the headline has room above the detail";
    EXPECT_TRUE(w.ui.Panel6->isVisibleTo(&w));
    EXPECT_GE(w.ui.Panel6->height(), QFontMetrics(w.ui.Panel6->font()).height());
    EXPECT_TRUE(panel->autoFillBackground()) << "opaque";
}

} // namespace

namespace {

TEST_F(Shell, TheInformationPanelSaysTheVersionThePortAndTheFiles) {
    TFSkytorq& w = start();
    EXPECT_TRUE(w.ui.MenuItem17->isSeparator());
    EXPECT_TRUE(w.ui.MenuItem15->isSeparator());
    // Without a certifier the title is just "Skytorq", with no empty parts.
    EXPECT_EQ(w.windowTitle(), "Skytorq"); // no certifier yet: no empty parts
    // MenuItem6 opens Panel3, whose text names the head's port, Com1, and the log path in native
    // separators; a click closes it again.
    w.ui.MenuItem6->trigger();
    ASSERT_TRUE(w.ui.Panel3->isVisibleTo(&w));
    EXPECT_EQ(w.ui.VersioneSoftware->text(), TFSkytorq::versionText());
    const QString info = w.ui.Panel3Info->text();
    EXPECT_TRUE(info.contains("Porta della testa: Com1")) << info.toStdString();
    EXPECT_TRUE(info.contains(QDir::toNativeSeparators(path("Skytorq.log")))) << info.toStdString();
    QTest::mouseClick(w.ui.Panel3, Qt::LeftButton);
    EXPECT_FALSE(w.ui.Panel3->isVisibleTo(&w));
}

} // namespace
