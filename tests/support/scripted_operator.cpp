// skytorq-scripted: the program itself (the main window with the real serial port, clock, timers
// and event loop) with an operator made of code instead of a person, for tests and the soak test
// that run it as a process and kill it, unplug its head or watch its memory.
//
//   skytorq-scripted [--start-test] [--bench-steps] [--answer yes|no] [--quit]
//
//   --start-test   once the head streams: the drone's battery entered, weighed, Start pressed
//   --bench-steps  the history's steps of a long test (a row every second, and when a value moves
//                  by 1 V, 5 A, 50 mN/W or 500 gf) instead of the empty table's row a frame
//   --answer A     the answer to every question (default yes); questions and messages are printed
//   --quit         after the start-up, leave through the quick exit (a clean exit)
//
// Standard output, one line each, flushed: "started rows=N" after the start-up; "test started";
// "link up MS" / "link down MS" when the head comes and goes (MS: wall clock, milliseconds since
// 1970); every second "status T=.. rows=.. mode=.. link=0|1 rate=.." (rate: frames in the last
// second).

#include <cstdio>
#include <cstring>
#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include "app/real_services.h"
#include "app/tfskytorq.h"
#include "headlink/qt_serial_port.h"

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class PrintedDialogs : public Dialogs {
public:
    explicit PrintedDialogs(bool yes) : yes_(yes) {}
    void message(const QString& text, Icon) override { say(QStringLiteral("message: ") + oneLine(text)); }
    bool question(const QString&, const QString& text) override {
        say(QStringLiteral("question: %1 -> %2").arg(oneLine(text), yes_ ? "yes" : "no"));
        return yes_;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }

private:
    static QString oneLine(QString t) { return t.replace(QLatin1Char('\n'), QLatin1Char(' ')); }
    bool yes_;
};

class SilentBeeper : public Beeper {
public:
    void beep(int, int) override {}
};

} // namespace

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    bool startTest = false, benchSteps = false, yes = true, quit = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--start-test")) {
            startTest = true;
        } else if (!std::strcmp(argv[i], "--bench-steps")) {
            benchSteps = true;
        } else if (!std::strcmp(argv[i], "--quit")) {
            quit = true;
        } else if (!std::strcmp(argv[i], "--answer") && i + 1 < argc) {
            yes = !std::strcmp(argv[++i], "yes");
        } else {
            std::fprintf(
                stderr,
                "usage: skytorq-scripted [--start-test] [--bench-steps] [--answer yes|no] [--quit]\n");
            return 2;
        }
    }

    SilentBeeper beeper;
    SystemClock clock;
    TimerDelay delay;
    PrintedDialogs dialogs(yes);
    EventLoopExit processExit;
    QtSerialPort serial;
    Services services{&beeper, &clock, &delay, &dialogs, &processExit, &serial};
    TFSkytorq w(services);
    w.show();

    bool linkUp = false, testAsked = false;
    QTimer watch; // what an operator would see, 20 times a second
    QTimer::connect(&watch, &QTimer::timeout, [&] {
        const bool up = serial.isOpen() && w.bench.channels.averaged && w.bench.link.COUNTER > 0;
        if (up != linkUp) {
            linkUp = up;
            say(QStringLiteral("link %1 %2")
                    .arg(up ? "up" : "down")
                    .arg(QDateTime::currentMSecsSinceEpoch()));
        }
        if (startTest && !testAsked && up && w.bench.measure.live.VFORZA >= 50) {
            testAsked = true;
            w.ui.nvbatt->setCurrentIndex(3); // a 4S battery
            w.ui.tcapbattdrone->setText(QStringLiteral("5000"));
            w.ui.Bcatturapeso->click();
            w.ui.start->click();
            if (benchSteps) {
                // Set on the state: the drone calculation that would take them from the alarm
                // table stops early without the drone's whole data.
                measure::Limits& l = w.bench.measure.limits;
                l.DELTATENSIONE = 1000;
                l.DELTACORRENTE = 5000;
                l.DELTAFORZA = l.DELTAFORZAX = l.DELTAFORZAY = 500;
                l.DELTATEMPO = 1;
            }
            say(w.bench.testActive() ? QStringLiteral("test started") : QStringLiteral("test not started"));
        }
    });
    QTimer status;
    QTimer::connect(&status, &QTimer::timeout, [&] {
        say(QStringLiteral("status T=%1 rows=%2 mode=%3 link=%4 rate=%5")
                .arg(w.bench.test.T)
                .arg(w.bench.history.PUNTATORESTORICO)
                .arg(w.bench.test.MODE)
                .arg(linkUp ? 1 : 0)
                .arg(w.bench.link.CSPEED));
    });

    QTimer::singleShot(0, &w, [&] {
        w.start();
        say(QStringLiteral("started rows=%1").arg(w.bench.history.PUNTATORESTORICO));
        if (quit) {
            w.EsciVeloceClick();
            return;
        }
        watch.start(50);
        status.start(1000);
    });
    return QApplication::exec();
}
