// skytorq-shots OUTDIR [--idle]: starts the main window maximised and saves one screenshot per
// page, with the technicians' pages shown, the fair display and two pages in English, for the
// documentation. The window shows a test flown on the simulated head (weighed, started, a minute
// of flight); --idle shows it with no head.
// Run it under a virtual display of the size wanted.
//
// skytorq-shots --test SECONDS OUTDIR: a real test against the head on COM1 (skytorq-headsim):
// the drone weighed, a test of SECONDS seconds, the record saved as "Esempio" in the working
// folder's certificati/, and the charts page after "Grafici" saved as OUTDIR/11-grafici-test.png.

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>

#include "app/real_services.h"
#include "app/tfskytorq.h"
#include "headlink/memory_port.h"
#include "headlink/qt_serial_port.h"
#include "headsim/sim_head.h"

namespace {
// Nothing may block or ask while pictures are taken.
class NoDelay : public Delay {
public:
    void after(int, std::function<void()> then) override {
        if (then) then();
    }
};
class QuietDialogs : public Dialogs {
public:
    void message(const QString& text, Icon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    bool question(const QString&, const QString&) override { return yes; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        if (answers.isEmpty()) return {};
        return answers.takeFirst();
    }
    QStringList answers; // to the input boxes, in turn
    bool yes = false;
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }
};
// The wall clock, but the test clock's seconds follow the simulated flight, which runs faster.
class FlightClock : public SystemClock {
public:
    int64_t monotonicMs() const override { return static_cast<int64_t>(seconds * 1000); }
    double seconds = 0;
};
class SilentBeeper : public Beeper {
public:
    void beep(int, int) override {}
};

// Seconds of the simulated head's stream through the window's own poll, as its timers would run.
void fly(TFSkytorq& w, SimHead& head, MemoryPort& port, FlightClock& clock, double& t, double seconds) {
    for (const double end = t + seconds; t < end; t += 0.01) {
        clock.seconds = t;
        head.receive(port.written().toStdString());
        port.clearWritten();
        head.advanceTo(t);
        const std::string bytes = head.takeOutput();
        port.queueInput(QByteArray::fromStdString(bytes));
        w.headLink.Timer2Timer();
        if (static_cast<int>(t * 100) % 100 == 0) {
            w.testRun.Timer4Timer();
            if (w.bench.testActive()) w.testRun.Timer1Timer();
        }
    }
}

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

// The window's life for `ms` milliseconds: the head's frames come in, the clocks tick.
void live(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

int realTest(int seconds, const QDir& out) {
    SilentBeeper beeper;
    SystemClock clock;
    NoDelay delay;
    QuietDialogs dialogs;
    dialogs.answers = {QStringLiteral("Esempio")}; // the record's name
    dialogs.yes = true;
    EventLoopExit processExit;
    QtSerialPort port;
    Services services{&beeper, &clock, &delay, &dialogs, &processExit, &port};
    TFSkytorq window(services);
    window.start();
    window.showMaximized();
    for (int i = 0; i < 100 && window.bench.link.COUNTER == 0; ++i)
        live(100);
    if (window.bench.link.COUNTER == 0) {
        std::fputs("skytorq-shots: no head on COM1 (start skytorq-headsim first)\n", stderr);
        return 1;
    }
    live(2000);
    MainUi& ui = window.ui;
    ui.tnomecertificatore->setText(QStringLiteral("Laboratorio Prove Volo Srl"));
    ui.Tindirizzocertificatore->setText(QStringLiteral("Via dell'Aeroporto 21, Forlì"));
    ui.tcapcertificatore->setText(QStringLiteral("47121"));
    ui.Ttelefonocertificatore->setText(QStringLiteral("0543 474747"));
    ui.TMailCertificatore->setText(QStringLiteral("prove@laboratoriovolo.it"));
    ui.toperatore->setText(QStringLiteral("Anna Bianchi"));
    ui.tnomcliente->setText(QStringLiteral("Aerofoto Romagna snc"));
    ui.tindcliente->setText(QStringLiteral("Via Ravegnana 180, Ravenna"));
    ui.tcapcliente->setText(QStringLiteral("48121"));
    ui.ttelcliente->setText(QStringLiteral("0544 212121"));
    ui.tmailcliente->setText(QStringLiteral("info@aerofotoromagna.it"));
    ui.tmarcadrone->setText(QStringLiteral("Fenice"));
    ui.tmodellodrone->setText(QStringLiteral("Quadri X4 Pro"));
    ui.tcapbattdrone->setText(QStringLiteral("5200"));
    ui.tbattc->setText(QStringLiteral("25"));
    ui.nvbatt->setCurrentIndex(3);
    ui.Rumore->setText(QStringLiteral("72"));
    // Rows on real changes and once every 2 s, as a lab sets the steps, not one per frame.
    const QStringList steps = {"800", "3000", "", "300", "300", "400", "2"};
    for (int row = 1; row <= 7; ++row)
        if (!steps[row - 1].isEmpty()) ui.ALLARMPAR->setCell(1, row, steps[row - 1]);
    ui.ALLARMPAR->setCell(3, 2, QStringLiteral("60000")); // the current's alarm, mA
    ui.Bcatturapeso->click();                             // the drone's weight as it stands on the head
    live(500);
    ui.start->click();
    if (!window.bench.testActive()) {
        std::fprintf(stderr, "skytorq-shots: the test did not start: %s | %s\n",
                     qPrintable(ui.PannelloAttesa->caption()), qPrintable(ui.Panel6->caption()));
        return 1;
    }
    live(seconds * 1000);
    ui.endtest->click();
    live(1500);
    ui.MenuItem12->trigger();
    live(500);
    ui.Button1->click();
    settle();
    live(500);
    const QString name = out.filePath(QStringLiteral("11-grafici-test.png"));
    if (!window.screen()->grabWindow(0).save(name)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        return 1;
    }
    std::printf("%s (%d history rows)\n", qPrintable(name), ui.GstoricoModel->dataRowCount());
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--test") {
        const QDir out(QString::fromLocal8Bit(argv[3]));
        QDir().mkpath(out.path());
        return realTest(QByteArray(argv[2]).toInt(), out);
    }
    if (argc < 2) {
        std::fputs("usage: skytorq-shots OUTDIR [--idle] | skytorq-shots --test SECONDS OUTDIR\n", stderr);
        return 2;
    }
    const bool idle = argc > 2 && QByteArray(argv[2]) == "--idle";
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    SilentBeeper beeper;
    FlightClock clock;
    NoDelay delay;
    QuietDialogs dialogs;
    EventLoopExit processExit;
    MemoryPort port; // the simulated head, or nothing at all
    port.setOpenable([idle](const QString& name) { return !idle && name == QStringLiteral("COM1"); });
    Services services{&beeper, &clock, &delay, &dialogs, &processExit, &port};
    TFSkytorq window(services);
    window.start();
    window.showMaximized();
    settle();
    if (!idle) {
        // A test as an operator flies it: the head read, the drone weighed, Start, a minute.
        SimHead head(SimSettings{}, SimIdentity{}, 90);
        for (QTimer* t : {window.ui.Timer1, window.ui.Timer2, window.ui.Timer3, window.ui.Timer4})
            t->blockSignals(true); // the flight below runs them, second by second
        double t = 0;
        window.ui.MenuItem42->trigger();      // the head's parameters
        window.ui.nvbatt->setCurrentIndex(3); // a 4S battery
        window.ui.tcapbattdrone->setText(QStringLiteral("5000"));
        // A row when a value moves by its step: 0.5 V, 2 A, 5 mN/W, 100 gf, or every 5 s.
        const char* steps[] = {"500", "2000", "5", "100", "100", "100", "5"};
        for (int row = 1; row <= 7; ++row)
            window.ui.ALLARMPAR->setCell(1, row, QString::fromLatin1(steps[row - 1]));
        head.model().setDronePresent(false);
        fly(window, head, port, clock, t, 3);
        window.weighing.Azzeramento(); // zero with the head empty
        head.model().setDronePresent(true);
        fly(window, head, port, clock, t, 3);
        window.ui.Bcatturapeso->click();
        window.ui.start->click();
        fly(window, head, port, clock, t, 90);
        settle();
    }
    window.ui.MenuItem10->trigger(); // show the technicians' pages too
    settle();

    QScreen* screen = window.screen();
    for (int i = 0; i < window.ui.PageControl1->count(); ++i) {
        window.ui.PageControl1->setCurrentIndex(i);
        settle();
        const QString name = QStringLiteral("%1-%2.png")
                                 .arg(i + 1, 2, 10, QLatin1Char('0'))
                                 .arg(window.ui.PageControl1->widget(i)->objectName());
        if (!screen->grabWindow(0).save(out.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return 1;
        }
        std::printf("%s\n", qPrintable(out.filePath(name)));
    }

    // The fair display over the test, then the main window in English.
    const auto shoot = [&](const QString& name) {
        settle();
        if (!screen->grabWindow(0).save(out.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
            return false;
        }
        std::printf("%s\n", qPrintable(out.filePath(name)));
        return true;
    };
    window.ui.MenuItem25->trigger();
    for (int i = 0; i < 30; ++i)
        window.fiera.Timer1Timer();
    if (!shoot(QStringLiteral("11-Fiera.png"))) return 1;
    window.fiera.window()->close();
    window.ui.MenuItem4->trigger();
    for (const int page : {0, 1}) {
        window.ui.PageControl1->setCurrentIndex(page);
        if (!shoot(QStringLiteral("%1-English-%2.png")
                       .arg(12 + page)
                       .arg(window.ui.PageControl1->widget(page)->objectName())))
            return 1;
    }
    return 0;
}
