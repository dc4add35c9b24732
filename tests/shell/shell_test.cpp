// The application shell in a real window: start-up, exit, wait panel, log book and debug view.

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "common/guard.h"
#include "common/text_file.h"
#include "support/window_fixture.h"

namespace {

using Shell = WindowTest;

QStringList logLines(TFSkytorq& w) {
    return w.ui.MemoLogbook->toPlainText().split(QLatin1Char('\n'));
}

TEST_F(Shell, StartUpLoadsTheLogBookBeforeWritingItsOwnLine) {
    ASSERT_TRUE(writeTextLines(path("Skytorq.log"), {"01/01/18  10:00:00  Avvio programma",
                                                     "01/01/18  11:00:00  Termine programma"}));
    TFSkytorq& w = start();
    const QStringList lines = logLines(w);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("01/01/18  10:00:00  Avvio programma"));
    EXPECT_EQ(lines[2], QStringLiteral("12/02/18  15:30:05  Avvio programma"));
    // The last start-up step confirms the configuration, which recomputes the drone figures.
    EXPECT_EQ(lines.mid(3), (QStringList{"12/02/18  15:30:05  Modifica configurazione",
                                         "12/02/18  15:30:05  Calcolo parametri drone"}));
}

TEST_F(Shell, StartUpWithoutLogFileStartsAnEmptyLogBookAndRunsTheRemainingSteps) {
    TFSkytorq& w = start();
    EXPECT_EQ(logLines(w).first(), QStringLiteral("12/02/18  15:30:05  Avvio programma"));
    EXPECT_EQ(w.ui.VersioneSoftware->text(), QStringLiteral("Skytorq  Rel.3.0  12/2/2018"));
    EXPECT_EQ(w.ui.PathFilesCertificati->text(), QDir::toNativeSeparators(dir.path() + "/certificati/"));
    EXPECT_EQ(w.bench.app.CURRENTDIR, QDir::currentPath());
    EXPECT_FALSE(w.ui.TestRun->isVisibleTo(&w));
    EXPECT_TRUE(w.ui.RichiedeCertificato->isVisible());
    EXPECT_TRUE(w.ui.Panel10->isEnabled());
    EXPECT_EQ(w.bench.test.T, 0u);
    EXPECT_EQ(w.bench.channels.FILTER, 10); // from the filter field, by the drone calculation
    EXPECT_EQ(w.bench.app.MODOVISTA, 2);
    EXPECT_TRUE(ts.dialogs.messages.isEmpty());
}

TEST_F(Shell, StartsCleanUnderEitherDecimalSeparator) {
    for (const Regional& regional : {Regional::english(), Regional::italian()}) {
        ts.clock.settings = regional;
        TFSkytorq& w = start();
        EXPECT_TRUE(ts.dialogs.messages.isEmpty()) << ts.dialogs.messages.join('|').toStdString();
        EXPECT_DOUBLE_EQ(w.bench.measure.constants.MCORRENTE, 15.601);
        EXPECT_DOUBLE_EQ(w.bench.measure.constants.MTENSIONE, 1.083);
    }
}

TEST_F(Shell, UnreadableLogFileStartsEmpty) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.log")));
    TFSkytorq& w = start();
    EXPECT_TRUE(logLines(w)[0].endsWith(QStringLiteral("Avvio programma")));
}

TEST_F(Shell, TimersHaveTheirIntervalsAndStartStates) {
    TFSkytorq& w = start();
    const struct {
        QTimer* timer;
        int interval;
        bool active;
    } cases[] = {{w.ui.Timer1, 1000, false},
                 {w.ui.Timer2, 10, true},
                 {w.ui.Timer3, 1000, true},
                 {w.ui.Timer4, 1000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timer->objectName().toStdString());
        EXPECT_EQ(c.timer->interval(), c.interval);
        EXPECT_EQ(c.timer->isActive(), c.active);
    }
}

TEST_F(Shell, ShowProgressTimedMessageWaitsThenHides) {
    TFSkytorq& w = start();
    bool visibleDuringWait = false;
    QString captionDuringWait;
    ts.delay.onWait = [&](int) {
        visibleDuringWait = w.ui.PannelloAttesa->isVisibleTo(&w);
        captionDuringWait = w.ui.PannelloAttesa->caption();
    };
    w.ui.ProgressPannelloAttesa->setValue(30);
    w.shell.ShowProgress(100, QStringLiteral("Salvataggio"), QStringLiteral("seconda riga"), 3);
    EXPECT_EQ(ts.delay.waits, std::vector<int>{3000});
    EXPECT_TRUE(visibleDuringWait);
    EXPECT_EQ(captionDuringWait, QStringLiteral("Salvataggio"));
    EXPECT_EQ(w.ui.Panel6->caption(), QStringLiteral("seconda riga"));
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));
}

TEST_F(Shell, ShowProgressStepStaysVisibleUntilClickedOrFinished) {
    TFSkytorq& w = start();
    int barDuringWait = -1;
    ts.delay.onWait = [&](int) { barDuringWait = w.ui.ProgressPannelloAttesa->value(); };
    w.shell.ShowProgress(20, QStringLiteral("Passo"), QStringLiteral("uno"), 0);
    EXPECT_TRUE(ts.delay.waits.empty());
    w.shell.ShowProgress(50, QStringLiteral("Passo"), QString(), 1);
    EXPECT_EQ(barDuringWait, 20); // the bar shows the previous step during the pause
    EXPECT_EQ(w.ui.ProgressPannelloAttesa->value(), 50);
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    EXPECT_EQ(w.ui.Panel6->caption(), QString());

    QTest::mouseClick(w.ui.PannelloAttesa, Qt::LeftButton);
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));

    w.shell.ShowProgress(70, QStringLiteral("Passo"), QString(), 0);
    EXPECT_TRUE(w.ui.PannelloAttesa->isVisibleTo(&w));
    w.shell.ShowProgress(100, QStringLiteral("Fatto"), QString(), 0);
    EXPECT_FALSE(w.ui.PannelloAttesa->isVisibleTo(&w));
}

TEST_F(Shell, AddLogBookAppendsInOrderAndWritesNothingUntilExit) {
    TFSkytorq& w = start();
    const qsizetype before = logLines(w).size();
    for (int i = 0; i < 1000; ++i)
        w.shell.AddLogBook(QStringLiteral("evento %1").arg(i));
    const QStringList lines = logLines(w);
    ASSERT_EQ(lines.size(), before + 1000);
    EXPECT_EQ(lines[before], QStringLiteral("12/02/18  15:30:05  evento 0"));
    EXPECT_EQ(lines.last(), QStringLiteral("12/02/18  15:30:05  evento 999"));
    EXPECT_FALSE(QFile::exists(path("Skytorq.log")));
}

struct DebugTarget {
    const char* name;
    std::function<bool(TFSkytorq&)> visible;
};

TEST_F(Shell, DebugViewShowsTechnicianControlsAndTogglingTwiceRestoresThem) {
    TFSkytorq& w = start();
    const auto tab = [](QWidget* page) {
        return [page](TFSkytorq& win) {
            return win.ui.PageControl1->isTabVisible(win.ui.PageControl1->indexOf(page));
        };
    };
    const std::vector<DebugTarget> targets = {
        {"link1", [](TFSkytorq& win) { return win.ui.link1->isVisibleTo(win.ui.TabSheet2); }},
        {"LLINK", [](TFSkytorq& win) { return win.ui.LLINK->isVisibleTo(win.ui.TabSheet2); }},
        {"MenuItem40", [](TFSkytorq& win) { return win.ui.MenuItem40->menuAction()->isVisible(); }},
        {"TabSheet2", tab(w.ui.TabSheet2)},
        {"TabSheet9", tab(w.ui.TabSheet9)},
        {"TabSheet3", tab(w.ui.TabSheet3)},
        {"TabSheet1", tab(w.ui.TabSheet1)},
        {"text1", tab(w.ui.text1)},
    };
    EXPECT_FALSE(w.ui.MenuItem10->isChecked());
    for (const auto& t : targets)
        EXPECT_FALSE(t.visible(w)) << t.name << " visible at start";

    w.ui.MenuItem10->trigger();
    EXPECT_TRUE(w.ui.MenuItem10->isChecked());
    for (const auto& t : targets)
        EXPECT_TRUE(t.visible(w)) << t.name << " hidden in the debug view";

    w.ui.MenuItem10->trigger();
    EXPECT_FALSE(w.ui.MenuItem10->isChecked());
    for (const auto& t : targets)
        EXPECT_FALSE(t.visible(w)) << t.name << " still visible after leaving it";

    // Pages that are not technicians' stay visible throughout.
    EXPECT_TRUE(w.ui.PageControl1->isTabVisible(w.ui.PageControl1->indexOf(w.ui.TabSheet6)));
    EXPECT_TRUE(w.ui.PageControl1->isTabVisible(w.ui.PageControl1->indexOf(w.ui.TabSetting)));
}

TEST_F(Shell, ExitIsRefusedWhileATestRuns) {
    TFSkytorq& w = start();
    w.ui.Timer1->start();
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
    w.bench.app.TIPOLINGUA = 1;
    QStringList shown;
    ts.delay.onWait = [&](int ms) {
        shown
            << QStringLiteral("%1|%2|%3").arg(w.ui.PannelloAttesa->caption(), w.ui.Panel6->caption()).arg(ms);
    };
    w.ui.MenuItem16->trigger();
    EXPECT_EQ(shown, (QStringList{"Saving configuration file||1000", "Saving log file||1000",
                                  "Server connection||1000",
                                  "Thank you to have worked with me|have a nice day :)|3000"}));
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_TRUE(QFile::exists(path("Skytorq.ini")));
    const auto log = readTextLines(path("Skytorq.log"));
    ASSERT_TRUE(log.has_value());
    EXPECT_TRUE(log->first().endsWith(QStringLiteral("  Avvio programma")));
    EXPECT_TRUE(log->last().endsWith(QStringLiteral("  Termine programma")));
}

TEST_F(Shell, ExitWithUnwritableConfigurationKeepsRunningAndKeepsTheOldLog) {
    ASSERT_TRUE(writeTextLines(path("Skytorq.log"), {"vecchia riga"}));
    // A folder where the configuration file should be: it cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.ini")));
    TFSkytorq& w = start();
    QStringList shown;
    ts.delay.onWait = [&](int ms) {
        shown << QStringLiteral("%1|%2").arg(w.ui.PannelloAttesa->caption()).arg(ms);
    };
    w.ui.MenuItem16->trigger();
    EXPECT_EQ(shown, (QStringList{"Salvataggio file di configurazione|1000",
                                  "Errore salvataggio file di configurzione|3000"}));
    EXPECT_TRUE(ts.processExit.codes.empty());
    EXPECT_EQ(readTextLines(path("Skytorq.log")), std::optional<QStringList>(QStringList{"vecchia riga"}));
    EXPECT_FALSE(logLines(w).last().endsWith(QStringLiteral("Termine programma")));
}

TEST_F(Shell, ExitKeepsTheConfigurationKeysItDoesNotOwn) {
    ASSERT_TRUE(
        writeTextLines(path("Skytorq.ini"), {"[Bench]", "SerialPort=6", "mCorrente=15.601", "[BenchWarning]",
                                             "Allarm0101=500", "[Interface]", "Lingua=0"}));
    TFSkytorq& w = start();
    w.ui.SerialChannel->setCurrentIndex(2);
    w.ui.MenuItem16->trigger();
    ASSERT_EQ(ts.processExit.codes, std::vector<int>{0});
    const auto ini = readTextLines(path("Skytorq.ini"));
    ASSERT_TRUE(ini.has_value());
    EXPECT_EQ(*ini, (QStringList{"[Bench]", "SerialPort=2", "mCorrente=15.601",
                                 "VersioneSoftware=Skytorq  Rel.3.0  12/2/2018", "[BenchWarning]",
                                 "Allarm0101=500", "[Interface]", "Lingua=0"}));
}

TEST_F(Shell, ClosingTheWindowTakesTheExitRoad) {
    TFSkytorq& w = start();
    w.ui.Timer1->start();
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(ts.processExit.codes.empty());
    w.ui.Timer1->stop();
    w.close();
    EXPECT_EQ(ts.processExit.codes, std::vector<int>{0});
}

TEST_F(Shell, QuickExitSavesNothing) {
    TFSkytorq& w = start();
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
    EXPECT_TRUE(shown.contains(QStringLiteral("01/01/18  10:00:00  Modalità 10004")));
    EXPECT_FALSE(shown.contains(QStringLiteral("01/01/18  10:00:00  Modalità 0")));
    w.ui.MenuItem16->trigger();
    QFile f(path("Skytorq.log"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    EXPECT_TRUE(now.startsWith(old)); // the old bytes as they were
    EXPECT_TRUE(now.endsWith("Termine programma\r\n"));
}

TEST_F(Shell, AnUnreadableLogIsNotOverwrittenAtExit) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Skytorq.log")));
    TFSkytorq& w = start();
    const LogBookWrite written = w.shell.saveLogBook(path("Skytorq.log"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.unreadAtStart);
    EXPECT_TRUE(QFileInfo(path("Skytorq.log")).isDir());
}

} // namespace
