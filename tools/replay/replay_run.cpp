/*
 * Loads a capture whole and replays it through the bench engine. runReplay moves into the working
 * folder, resolves the configuration and builds the Bench from it, then prints "# name=value"
 * settings lines and a TSV header. It then hands the capture to a MemoryPort in slices of
 * pollBytes and polls the engine once per slice. The engine's cycled callback writes one row per
 * accepted frame, and each new dropped frame is reported on err. It returns 1 when the folder, the
 * configuration or the output fails, and 0 otherwise.
 */
#include "replay_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <string>

#include "bench/bench_engine.h"
#include "common/conversions.h"
#include "headlink/memory_port.h"
#include "measure/replay_fields.h"
#include "storage/bench_config.h"

namespace {

// Every 100 polls, engine.everySecond is called once, as one second of the program's clock.
constexpr int64_t kPollsPerSecond = 100; // Timer2 runs every 10 ms

void appendField(std::string& line, const QString& text) {
    line.push_back('\t');
    line += text.toStdString();
}

void appendFull(std::string& line, double v) {
    char buf[40];
    // %.17g prints enough digits for every double to read back to the same value.
    std::snprintf(buf, sizeof(buf), "\t%.17g", v);
    line += buf;
}

} // namespace

bool readCapture(const QString& path, QByteArray& bytes, QString& error) {
    const QFileInfo info(path);
    // Existence and folder checks come before open, so each case gets its own message.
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
    // readAll alone does not report a failed read, so the device error is checked afterwards.
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read the capture %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int runReplay(const ReplayOptions& o, const QByteArray& capture, std::FILE* out, std::FILE* err) {
    // The folder changes before the configuration is looked up, so a relative --config resolves
    // from it. The capture was already read by main, relative to the launch folder.
    if (!o.dir.isEmpty() && !QDir::setCurrent(o.dir)) {
        std::fprintf(err, "skytorq-replay: cannot work in %s: no such folder\n",
                     o.dir.toLocal8Bit().constData());
        return 1;
    }
    // The working folder's configuration, found as the program finds it (whatever its letter case).
    const QString config = o.config.isEmpty()
                               ? benchconfig::findFile(QDir::currentPath(), QStringLiteral("Skytorq.ini"))
                               : o.config;
    // Only an explicit --config must exist; a missing Skytorq.ini leaves the design values.
    if (!o.config.isEmpty() && !QFileInfo(config).isFile()) {
        std::fprintf(err, "skytorq-replay: cannot read the configuration %s: no such file\n",
                     config.toLocal8Bit().constData());
        return 1;
    }

    // The bench as the program starts it: its design values, its configuration, then "Conferma".
    const Regional regional = Regional::fromLocale(QLocale::system());
    Bench bench;
    if (QFileInfo(config).isFile()) {
        const ConfigRead read = benchconfig::load(config, bench, regional);
        if (!read.found) {
            std::fprintf(err, "skytorq-replay: cannot read the configuration %s\n",
                         config.toLocal8Bit().constData());
            return 1;
        }
        // A partly read configuration is only a warning, and the replay goes on.
        if (read.damaged())
            std::fprintf(err, "skytorq-replay: configuration %s read in part; defaults for: %s%s\n",
                         config.toLocal8Bit().constData(),
                         read.badKeys.join(QStringLiteral(", ")).toLocal8Bit().constData(),
                         read.unreadableLines.isEmpty() ? "" : " (and unreadable lines)");
    }
    // These are the number readers confirmSettings uses; the integer reader's messages go to err.
    const figures::Readers read{[&](const QString& s) {
                                    return TxtToInt(s, regional, [err](const QString& m) {
                                        std::fprintf(err, "skytorq-replay: %s\n",
                                                     m.toLocal8Bit().constData());
                                    });
                                },
                                [&](const QString& s) { return TxtToFloat(s, regional); }};
    // A failed confirmation is reported, but the replay still runs.
    if (const auto failure = confirmSettings(bench, regional, read).failure)
        std::fprintf(err, "skytorq-replay: %s\n", failure->what());
    if (o.test) bench.test.MODE = 1;

    for (const auto& [name, value] : measure::cycleSettings(bench.measure, bench.channels.FILTER))
        std::fprintf(out, "# %s=%s\n", name.toLocal8Bit().constData(), value.toLocal8Bit().constData());

    // The header reads frame, MISURE0 to MISURE22 (23 columns), the live columns, then alarm and
    // cause, matching the order of every row.
    std::string line = "frame";
    for (int i = 0; i <= 22; ++i)
        line += "\tMISURE" + std::to_string(i);
    for (const char* name : measure::kLiveColumns)
        line += std::string("\t") + name;
    line += "\talarm\tcause\n";
    std::fputs(line.c_str(), out);

    BenchEngine engine(bench, regional);
    int frame = 0;
    // The header is already written, so `line` is reused for each row.
    engine.cycled = [&] {
        ++frame;
        line = std::to_string(frame);
        for (int i = 0; i <= 22; ++i)
            appendFull(line, bench.channels.MISURE[static_cast<size_t>(i)]);
        for (double v : measure::liveColumns(bench.measure))
            appendField(line, measure::replayNumber(v));
        const measure::CycleResult& r = engine.lastResult();
        appendField(line, QString::number(r.alarm.code));
        appendField(line, r.cause());
        line.push_back('\n');
        std::fputs(line.c_str(), out);
    };

    MemoryPort port; // opens any port name: the head is the capture
    port.open(QStringLiteral("COM1"));
    port.setLine(capture);
    int64_t polls = 0;
    // This is the baseline, so only drops that happen during the replay are reported.
    int dropped = engine.badFrames();
    // A do-while runs at least one poll even for an empty capture, and stops once the port has no
    // bytes left to deliver.
    do {
        port.deliver(o.pollBytes);
        engine.poll(port);
        ++polls;
        if (engine.badFrames() != dropped) {
            dropped = engine.badFrames();
            std::fprintf(err, "skytorq-replay: frame dropped after frame %d (poll %lld): %s\n", frame,
                         static_cast<long long>(polls), engine.lastBadFrame().toLocal8Bit().constData());
        }
        // This fires on polls 100, 200 and so on, so a capture shorter than 100 polls never gets a
        // second tick.
        if (polls % kPollsPerSecond == 0) engine.everySecond();
    } while (port.lineRemaining() > 0);

    std::fprintf(err, "skytorq-replay: %lld bytes in %lld polls, %d frames, %d dropped\n",
                 static_cast<long long>(capture.size()), static_cast<long long>(polls), frame,
                 engine.badFrames());
    // A write failure, such as a closed pipe or a full disk, shows up only at flush or in the
    // error flag, and makes the exit code 1.
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "skytorq-replay: cannot write the output\n");
        return 1;
    }
    return 0;
}
