// A power cut in the middle of a test, as near as a test gets to one: the program itself runs a
// test on the simulated head and is killed (SIGKILL, nothing of it runs after); started again, it
// offers the test back, and the history holds every row the killed program had written.

#include <gtest/gtest.h>
#include <optional>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "storage/history_journal.h"
#include "support/simulator_process.h"

#ifndef SKYTORQ_SCRIPTED
#error "SKYTORQ_SCRIPTED must name the scripted program"
#endif

namespace {

// The program with its scripted operator (tests/support/scripted_operator.cpp), in `folder`.
class ProgramProcess : public QProcess {
public:
    ProgramProcess(const QString& folder, const QString& runtime, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        setProcessEnvironment(env);
        setWorkingDirectory(folder);
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        start(QStringLiteral(SKYTORQ_SCRIPTED), args);
    }
    ~ProgramProcess() override {
        if (state() != NotRunning) {
            kill();
            waitForFinished(5000);
        }
    }
    // Waits (at most `ms`) for an output line matching `pattern`; its first capture, or "" if none.
    std::optional<QString> waitFor(const QString& pattern, int ms = 15000) {
        const QRegularExpression re(pattern);
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (canReadLine()) {
                const QString line = QString::fromUtf8(readLine()).trimmed();
                out << line;
                const auto m = re.match(line);
                if (m.hasMatch()) return m.lastCapturedIndex() > 0 ? m.captured(1) : QString();
            }
            if (clock.elapsed() > ms || state() == NotRunning) return std::nullopt;
            waitForReadyRead(100);
        }
    }
    QStringList out;
};

TEST(JournalKill, AKilledTestComesBackWithEveryRowItHadWritten) {
    QTemporaryDir folder, runtime;
    ASSERT_TRUE(folder.isValid() && runtime.isValid());
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString links = runtime.filePath(QStringLiteral("skytorq/ports"));
    ASSERT_TRUE(QDir().mkpath(links));
    SimulatorProcess sim;
    ASSERT_TRUE(sim.startHead(QStringLiteral("COM1"), links)) << "the simulator did not come up";

    int rowsBeforeKill = 0;
    {
        ProgramProcess program(folder.path(), runtime.path(), {QStringLiteral("--start-test")});
        ASSERT_TRUE(program.waitFor(QStringLiteral("^test started$")))
            << program.out.join('\n').toStdString();
        // A few rows written, then the cut.
        for (int second = 0; second < 30; ++second) {
            const auto rows = program.waitFor(QStringLiteral("^status T=\\d+ rows=(\\d+) mode=1"));
            ASSERT_TRUE(rows) << program.out.join('\n').toStdString();
            rowsBeforeKill = rows->toInt();
            if (rowsBeforeKill >= 3) break;
        }
        ASSERT_GE(rowsBeforeKill, 3) << program.out.join('\n').toStdString();
        program.kill();
        ASSERT_TRUE(program.waitForFinished(5000));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }
    QFile file(historyjournal::pathIn(folder.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the journal is left behind";
    const historyjournal::Journal left = historyjournal::read(file.readAll());
    file.close();
    EXPECT_EQ(left.error, "");
    EXPECT_EQ(left.damagedLines, 0);
    // Rows written after the last status line are there too.
    EXPECT_GE(int(left.rows.size()), rowsBeforeKill);

    {
        ProgramProcess again(folder.path(), runtime.path(),
                             {QStringLiteral("--answer"), QStringLiteral("yes")});
        const auto offered =
            again.waitFor(QStringLiteral("^question: (Recuperare il test interrotto\\?.*) -> yes$"));
        ASSERT_TRUE(offered) << again.out.join('\n').toStdString();
        EXPECT_TRUE(offered->contains(QStringLiteral("%1 righe").arg(left.rows.size())))
            << offered->toStdString();
        const auto restored = again.waitFor(QStringLiteral("^started rows=(\\d+)$"));
        ASSERT_TRUE(restored) << again.out.join('\n').toStdString();
        EXPECT_EQ(restored->toInt(), int(left.rows.size()));
        again.kill();
        again.waitForFinished(5000);
    }
    EXPECT_TRUE(QFile::exists(historyjournal::pathIn(folder.path()))) << "kept until the rows are saved";

    // A clean exit lets them go.
    ProgramProcess last(folder.path(), runtime.path(),
                        {QStringLiteral("--answer"), QStringLiteral("yes"), QStringLiteral("--quit")});
    ASSERT_TRUE(last.waitForFinished(15000));
    EXPECT_EQ(last.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(last.exitCode(), 0);
    EXPECT_FALSE(QFile::exists(historyjournal::pathIn(folder.path())));
    sim.stop();
}

} // namespace
