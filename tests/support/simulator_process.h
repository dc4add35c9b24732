#pragma once
// The real skytorq-headsim, started for a test on its own port-link folder and stopped after it.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <signal.h>
#include <sys/prctl.h>

#ifndef SKYTORQ_HEADSIM
#error "SKYTORQ_HEADSIM must name the simulator program"
#endif

class SimulatorProcess : public QProcess {
public:
    // Starts the head on `port` in `linkDir`; true once it says it is ready.
    bool startHead(const QString& port, const QString& linkDir) {
        setProgram(QStringLiteral(SKYTORQ_HEADSIM));
        setProcessChannelMode(QProcess::ForwardedErrorChannel);
        setArguments({QStringLiteral("--port"), port, QStringLiteral("--link-dir"), linkDir,
                      QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--rate"),
                      QStringLiteral("200")});
        // A test that crashes takes its head with it: a head left behind would hold the test
        // runner's output open and keep it waiting.
        setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        start();
        return waitForStarted(5000) && waitForLine("ready");
    }

    // Waits (at most 5 s) for a line of its output holding `word`.
    bool waitForLine(const char* word) {
        QElapsedTimer clock;
        clock.start();
        while (!out_.contains(word) && clock.elapsed() < 5000) {
            waitForReadyRead(100);
            out_ += readAllStandardOutput();
        }
        const bool found = out_.contains(word);
        out_.clear();
        return found;
    }

    // Asks it to quit, and ends it if it does not.
    void stop() {
        if (state() == QProcess::NotRunning) return;
        write("q");
        if (!waitForFinished(5000)) kill();
    }

private:
    QByteArray out_;
};
