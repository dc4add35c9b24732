#include "replay_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QTimer>
#include <string>

#include "app/real_services.h"
#include "app/tfskytorq.h"
#include "headlink/memory_port.h"
#include "measure/replay_fields.h"
#include "replay_services.h"

namespace {

constexpr int64_t kPollsPerSecond = 100; // Timer2 runs every 10 ms

// Runs a timer's handler through the window's own wiring (and its error guard), as the event
// loop would when the timer fires.
void fire(QTimer* timer) {
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        std::fprintf(stderr, "skytorq-replay: cannot run the handler of %s\n",
                     qPrintable(timer->objectName()));
}

void appendField(std::string& line, const QString& text) {
    line.push_back('\t');
    line += text.toStdString();
}

void appendFull(std::string& line, double v) {
    char buf[40];
    std::snprintf(buf, sizeof(buf), "\t%.17g", v);
    line += buf;
}

} // namespace

bool readCapture(const QString& path, QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("cannot read the capture %1: no such file").arg(path);
        return false;
    }
    if (info.isDir()) {
        error = QStringLiteral("cannot read the capture %1: it is a folder").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the capture %1: %2").arg(path, file.errorString());
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read the capture %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int runReplay(const ReplayOptions& o, const QByteArray& capture, std::FILE* out, std::FILE* err) {
    if (!o.dir.isEmpty() && !QDir::setCurrent(o.dir)) {
        std::fprintf(err, "skytorq-replay: cannot work in %s: no such folder\n",
                     o.dir.toLocal8Bit().constData());
        return 1;
    }

    SilentBeeper beeper;
    SystemClock clock;
    NoDelay delay;
    StderrDialogs dialogs;
    IgnoredExit processExit;
    MemoryPort port; // opens any port name: the head is the capture
    const Services services{&beeper, &clock, &delay, &dialogs, &processExit, &port};

    // The program's own start-up, in the working folder: configuration, record, port, log book.
    TFSkytorq window(services);
    MainUi& ui = window.ui;
    for (QTimer* t : {ui.Timer2, ui.Timer3, ui.Timer4})
        t->stop(); // the replay runs them, poll by poll
    if (o.test) {
        ui.Timer1->start(); // never fires without an event loop; it only says a test is running
        window.bench.test.MODE = 1;
    }

    for (const auto& [name, value] :
         measure::cycleSettings(window.bench.measure, window.bench.channels.FILTER))
        std::fprintf(out, "# %s=%s\n", name.toLocal8Bit().constData(), value.toLocal8Bit().constData());

    std::string line = "frame";
    for (int i = 0; i <= 22; ++i)
        line += "\tMISURE" + std::to_string(i);
    for (const char* name : measure::kLiveColumns)
        line += std::string("\t") + name;
    line += "\talarm\tcause\n";
    std::fputs(line.c_str(), out);

    int frame = 0;
    const auto inner = window.headLink.Interprete;
    window.headLink.Interprete = [&] {
        ++frame;
        if (inner) inner(); // should it throw, the guard reports it and the frame has no line
        const Bench& b = window.bench;
        line = std::to_string(frame);
        for (int i = 0; i <= 22; ++i)
            appendFull(line, b.channels.MISURE[static_cast<size_t>(i)]);
        for (double v : measure::liveColumns(b.measure))
            appendField(line, measure::replayNumber(v));
        const measure::CycleResult& r = window.measurement.lastResult();
        appendField(line, QString::number(r.alarm.code));
        appendField(line, r.cause());
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    };

    port.setLine(capture);
    int64_t polls = 0;
    int dropped = window.headLink.badFrames();
    do {
        port.deliver(o.pollBytes);
        fire(ui.Timer2);
        ++polls;
        if (window.headLink.badFrames() != dropped) {
            dropped = window.headLink.badFrames();
            std::fprintf(err, "skytorq-replay: frame dropped after frame %d (poll %lld): %s\n", frame,
                         static_cast<long long>(polls),
                         ui.StatusBar1->panelText(1).toLocal8Bit().constData());
        }
        if (polls % kPollsPerSecond == 0) {
            fire(ui.Timer4);
            if (ui.Timer1->isActive()) fire(ui.Timer1);
            fire(ui.Timer3);
        }
    } while (port.lineRemaining() > 0);
    window.headLink.Interprete = inner;

    std::fprintf(err, "skytorq-replay: %lld bytes in %lld polls, %d frames, %d dropped\n",
                 static_cast<long long>(capture.size()), static_cast<long long>(polls), frame,
                 window.headLink.badFrames());
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "skytorq-replay: cannot write the output\n");
        return 1;
    }
    return 0;
}
