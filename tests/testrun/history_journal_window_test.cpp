// The journal in the window: a test's rows follow it to disk, a save or a clean exit removes it,
// and a journal left behind is offered back at the next start.

#include <gtest/gtest.h>
#include <QFile>
#include <QTest>

#include "storage/history_journal.h"
#include "support/window_fixture.h"

namespace {

class JournalWindow : public WindowTest {
protected:
    // The journal file named by historyjournal::kFileName, inside the temporary working folder
    // that the fixture made current.
    QString journalPath() const { return path(historyjournal::kFileName); }
    historyjournal::Journal journal() const {
        QFile f(journalPath());
        // A missing file reads as a journal with no rows and the text "missing", so row
        // comparisons fail plainly instead of reading stale data.
        if (!f.open(QIODevice::ReadOnly)) return {{}, 0, QStringLiteral("missing")};
        return historyjournal::read(f.readAll());
    }
    std::vector<QByteArray> historyRows() const {
        std::vector<QByteArray> rows;
        const HistoryModel& m = *window->ui.GstoricoModel;
        // Data rows start at grid row 1 because row 0 holds the titles, so the loop runs from 1 to
        // dataRowCount inclusive and yields rows in the packed form the journal stores.
        for (int r = 1; r <= m.dataRowCount(); ++r)
            rows.push_back(m.packedRow(r));
        return rows;
    }
    TFSkytorq& startTest() {
        TFSkytorq& w = start();
        // A streaming head, a drone weight and a live vertical force of 1500 let the Start click
        // pass its checks, so MODE becomes 1.
        w.bench.link.COUNTER = 40; // the head is streaming
        w.bench.measure.zeroing.VPESO = 1500;
        w.bench.measure.live.VFORZA = 1500;
        QTest::mouseClick(w.ui.start, Qt::LeftButton);
        EXPECT_EQ(w.bench.test.MODE, 1);
        return w;
    }
    // A journal as a killed program leaves it: rows 1..n.
    void leaveJournal(int n) {
        // A fresh writer is started and rows are appended with no save or exit afterwards. The
        // first row's cause is Start and every later one is DTempo.
        JournalWriter w;
        ASSERT_TRUE(w.start(journalPath()));
        for (int r = 1; r <= n; ++r)
            w.append(r, HistoryModel::packRow({"12/02/2018", QString::number(r), "-1", "2", "3", "4", "5",
                                               "6", "7", "8", "9", r == 1 ? "Start" : "DTempo"}));
    }
};

TEST_F(JournalWindow, EveryRowOfATestIsJournaledUntilTheRecordIsSaved) {
    TFSkytorq& w = startTest();
    EXPECT_EQ(journal().rows, historyRows());
    // Pause and resume each add history rows, and the journal must hold each of them.
    QTest::mouseClick(w.ui.endtest1, Qt::LeftButton); // pause
    QTest::mouseClick(w.ui.endtest1, Qt::LeftButton); // resume
    w.history.AddStorico(QStringLiteral("DTempo"));
    QTest::mouseClick(w.ui.endtest, Qt::LeftButton);
    // At least five rows means the comparison covers the start, pause, resume, the added DTempo
    // row and the ending.
    ASSERT_GE(historyRows().size(), 5u);
    EXPECT_EQ(journal().rows, historyRows()) << "the end of the test too";
    EXPECT_EQ(journal().damagedLines, 0);

    // The input box answers the record name, then MenuItem12 saves certificati/Prova.skt, and
    // after the save the journal must be gone.
    ts.dialogs.inputAnswers = {QString("Prova")};
    w.ui.MenuItem12->trigger();
    ASSERT_TRUE(QFile::exists(path("certificati/Prova.skt")));
    EXPECT_FALSE(QFile::exists(journalPath())) << "saved: nothing left to recover";
}

TEST_F(JournalWindow, ACleanExitRemovesTheJournalAndANewTestStartsItOver) {
    TFSkytorq& w = startTest();
    w.history.AddStorico(QStringLiteral("DTempo"));
    QTest::mouseClick(w.ui.endtest, Qt::LeftButton);
    const size_t first = journal().rows.size();
    ASSERT_GE(first, 3u);

    // The second test restarts the journal from the current history instead of appending to it,
    // hence fewer rows than after the first test.
    QTest::mouseClick(w.ui.start, Qt::LeftButton); // a second test on the same history
    EXPECT_EQ(journal().rows, historyRows());
    EXPECT_LT(journal().rows.size(), first);

    QTest::mouseClick(w.ui.endtest, Qt::LeftButton);
    // MenuItem16 exits through RecordingExit, which only records code 0, so the test keeps running
    // to check the file.
    w.ui.MenuItem16->trigger();
    ASSERT_EQ(ts.processExit.codes, std::vector<int>{0});
    EXPECT_FALSE(QFile::exists(journalPath()));
}

TEST_F(JournalWindow, AJournalLeftBehindIsOfferedBackAndStaysUntilSaved) {
    leaveJournal(4);
    // The single scripted answer accepts the one recovery question asked during start().
    ts.dialogs.questionAnswers = {true};
    TFSkytorq& w = start();
    ASSERT_EQ(ts.dialogs.questions.size(), 1);
    EXPECT_TRUE(ts.dialogs.questions[0].startsWith("Skytorq: Recuperare il test interrotto?"))
        << ts.dialogs.questions[0].toStdString();
    EXPECT_TRUE(ts.dialogs.questions[0].contains("4 righe"));
    ASSERT_EQ(historyRows().size(), 4u);
    EXPECT_EQ(historyRows(), journal().rows);
    // The history pointer follows the four recovered rows, and grid row 4's cause column (11)
    // holds DTempo as leaveJournal wrote it.
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 4u);
    EXPECT_EQ(w.ui.GstoricoModel->cell(11, 4), "DTempo");
    EXPECT_TRUE(w.ui.MemoLogbook->toPlainText().contains("Test interrotto recuperato: 4 righe"));

    // Another cut before the save would lose nothing either.
    EXPECT_TRUE(QFile::exists(journalPath()));
    ts.dialogs.inputAnswers = {QString("Recuperata")};
    w.ui.MenuItem12->trigger();
    ASSERT_TRUE(QFile::exists(path("certificati/Recuperata.skt")));
    EXPECT_FALSE(QFile::exists(journalPath()));
}

TEST_F(JournalWindow, AJournalRefusedIsRemovedAndTheHistoryStaysAsItWas) {
    leaveJournal(2);
    // Refusing the recovery deletes the journal and leaves the history empty, with the pointer at
    // 0.
    ts.dialogs.questionAnswers = {false};
    TFSkytorq& w = start();
    ASSERT_EQ(ts.dialogs.questions.size(), 1);
    EXPECT_EQ(w.ui.GstoricoModel->dataRowCount(), 0);
    EXPECT_EQ(w.bench.history.PUNTATORESTORICO, 0u);
    EXPECT_FALSE(QFile::exists(journalPath()));
}

TEST_F(JournalWindow, AJournalThatIsNotOneIsSetAsideNeverDeleted) {
    {
        QFile f(journalPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Bytes that do not read as a journal must produce no recovery question and exactly one
        // message naming the .bad file. The file is renamed with .bad and keeps its content byte
        // for byte.
        f.write("\x7f"
                "ELF garbage\n");
    }
    start();
    EXPECT_TRUE(ts.dialogs.questions.isEmpty());
    EXPECT_EQ(ts.dialogs.messages.filter("Skytorq.journal.bad").size(), 1)
        << ts.dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(journalPath()));
    QFile aside(journalPath() + ".bad");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "\x7f"
                               "ELF garbage\n");
}

TEST_F(JournalWindow, AJournalWithNoRowsIsNotOffered) {
    // A journal with no rows is deleted at start without any question.
    leaveJournal(0);
    start();
    EXPECT_TRUE(ts.dialogs.questions.isEmpty());
    EXPECT_FALSE(QFile::exists(journalPath()));
}

} // namespace
