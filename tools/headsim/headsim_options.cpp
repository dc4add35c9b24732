/*
 * Turns the simulator's command line into a HeadsimOptions value, starting from the struct's
 * defaults and overwriting only what is given. Numeric options go through number(), which checks
 * the range and leaves the default untouched when the option is absent. Text options are checked
 * for shape. The result is either the full options or an empty optional with error holding the
 * text to print, and helpShown tells a help request apart from a mistake. Checking stops at the
 * first bad option, so only one error is reported.
 */
#include "headsim_options.h"

#include <QCommandLineParser>

#include "headlink/port_names.h"

namespace {
// Absent option: returns true and leaves out at its default. A non-number or a value outside the
// inclusive bounds, e.g. "--rate 0" against low 0.1, sets error and returns false.
bool number(const QCommandLineParser& p, const QString& name, double low, double high, double& out,
            QString& error) {
    if (!p.isSet(name)) return true;
    bool ok = false;
    const double v = p.value(name).toDouble(&ok);
    if (!ok || v < low || v > high) {
        error = QStringLiteral("--%1: '%2' is not a number from %3 to %4")
                    .arg(name, p.value(name))
                    .arg(low)
                    .arg(high);
        return false;
    }
    out = v;
    return true;
}
} // namespace

std::optional<HeadsimOptions> parseHeadsimOptions(const QStringList& arguments, QString& error,
                                                  bool& helpShown) {
    // Cleared first so no return path leaves a stale true.
    helpShown = false;
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("A measuring head for Skytorq on a pseudo-terminal."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("This help."));
    p.addOption(help);
    // value() registers an option that takes an argument and flag() one that does not; both texts
    // end up on the help screen.
    auto value = [&p](const char* name, const char* text, const char* valueName) {
        p.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text),
                                       QString::fromLatin1(valueName)));
    };
    auto flag = [&p](const char* name, const char* text) {
        p.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(text)));
    };
    value("port", "Port name the program opens (COM1..COM40). Default COM1.", "COMn");
    value("link-dir", "Folder of the port links. Default: the program's ($XDG_RUNTIME_DIR/skytorq/ports).",
          "dir");
    value("rate", "Measurement frames per second. Default 90, what 115200 baud carries.", "hz");
    value("seed", "Seed of the noise and faults. Default 1.", "n");
    flag("relay-on", "Start with the drone's relay on.");
    flag("demo", "Start in demonstration mode (the drone flies without the relay).");
    flag("no-stream", "Start with the measurement stream off (until [SA]).");
    flag("no-drone", "Start with no drone on the head.");
    value("drone-weight", "Drone weight in grams. Default 1850.", "g");
    value("head", "Head type letter: L (1 kg), S (4 kg), B (15 kg). Default S.", "letter");
    value("serial", "Head serial number. Default 20240117.", "text");
    value("firmware", "Firmware version; 5 or more means a lower load cell. Default 5.3.", "text");
    value("firmware-date", "Firmware date. Default 03/02/2023.", "text");
    value("noise", "Scale of the sensor noise. Default 1.", "factor");
    flag("silent", "Start silent: no frames, no answers.");
    value("malformed-every", "Every n-th frame carries a field that is not a number.", "n");
    value("garbage-every", "A burst of line noise inside a frame every so many seconds.", "s");
    value("unplug-after",
          "Pull the cable (close the pseudo-terminal, remove the link) after so many seconds.", "s");
    value("replug-after", "Plug it back so many seconds after pulling it.", "s");
    value("capture", "Write the bytes the head would stream to a file instead of a pseudo-terminal.", "file");
    value("seconds", "Length of a capture in seconds. Default 10.", "s");
    flag("verbose", "Log every command received.");

    // parse() fails on unknown options or a value option given no value; its own message is passed
    // on unchanged.
    if (!p.parse(arguments)) {
        error = p.errorText();
        return std::nullopt;
    }
    // Positional arguments are never accepted: the help text is returned with the first offending
    // word in front, and helpShown stays false so it reads as an error.
    if (p.isSet(help) || !p.positionalArguments().isEmpty()) {
        error = p.helpText();
        helpShown = p.isSet(help);
        if (!helpShown)
            error.prepend(QStringLiteral("unexpected argument: %1\n").arg(p.positionalArguments().first()));
        return std::nullopt;
    }

    HeadsimOptions o;
    // Filled here from defaultPortLinkFolder() rather than in the struct, then overridden by
    // --link-dir.
    o.linkFolder = defaultPortLinkFolder();
    // Upper-casing lets "com3" pass; the default COM1 goes through the same check.
    if (p.isSet(QStringLiteral("port"))) o.port = p.value(QStringLiteral("port")).toUpper();
    if (!comPortNumber(o.port)) {
        error = QStringLiteral("--port: '%1' is not COM1..COM40").arg(o.port);
        return std::nullopt;
    }
    if (p.isSet(QStringLiteral("link-dir"))) o.linkFolder = p.value(QStringLiteral("link-dir"));
    // Seed and malformed-every are read as doubles, since number() works only in double, and
    // converted once every check has passed.
    double seed = 1, malformed = 0;
    // The chain stops at the first failing option, so error holds that option's message only.
    if (!number(p, QStringLiteral("rate"), 0.1, 1000, o.rate, error) ||
        !number(p, QStringLiteral("seed"), 0, 4294967295.0, seed, error) ||
        !number(p, QStringLiteral("drone-weight"), 0, 100000, o.model.droneWeight, error) ||
        !number(p, QStringLiteral("noise"), 0, 100, o.model.noise, error) ||
        !number(p, QStringLiteral("malformed-every"), 0, 1e9, malformed, error) ||
        !number(p, QStringLiteral("garbage-every"), 0, 1e6, o.faults.garbageEvery, error) ||
        !number(p, QStringLiteral("unplug-after"), 0, 1e6, o.unplugAfter, error) ||
        !number(p, QStringLiteral("replug-after"), 0, 1e6, o.replugAfter, error) ||
        !number(p, QStringLiteral("seconds"), 0, 1e6, o.seconds, error))
        return std::nullopt;
    // The cast truncates, so "--seed 2.9" gives 2; the bounds checked above keep the value inside
    // uint64_t here and inside int for malformed-every.
    o.model.seed = static_cast<uint64_t>(seed);
    // 0, the value kept without the option, means no malformed fields.
    o.faults.malformedEvery = static_cast<int>(malformed);
    o.faults.silent = p.isSet(QStringLiteral("silent"));
    o.model.dronePresent = !p.isSet(QStringLiteral("no-drone"));
    o.relayOn = p.isSet(QStringLiteral("relay-on"));
    o.demo = p.isSet(QStringLiteral("demo"));
    o.streamOff = p.isSet(QStringLiteral("no-stream"));
    o.verbose = p.isSet(QStringLiteral("verbose"));
    // Only the length is checked: any single character, upper-cased, becomes the head type; the L,
    // S and B of the help are not enforced.
    if (p.isSet(QStringLiteral("head"))) {
        const QString h = p.value(QStringLiteral("head")).toUpper();
        if (h.size() != 1) {
            error = QStringLiteral("--head: '%1' is not one letter").arg(h);
            return std::nullopt;
        }
        o.identity.headType = static_cast<char>(h.at(0).toLatin1());
    }
    if (p.isSet(QStringLiteral("serial")))
        o.identity.serial = p.value(QStringLiteral("serial")).toStdString();
    if (p.isSet(QStringLiteral("firmware")))
        o.identity.version = p.value(QStringLiteral("firmware")).toStdString();
    if (p.isSet(QStringLiteral("firmware-date")))
        o.identity.date = p.value(QStringLiteral("firmware-date")).toStdString();
    // The check covers all three identity texts after they are set, defaults included, and reports
    // the first that holds #, [ or ].
    for (const std::string* s : {&o.identity.serial, &o.identity.version, &o.identity.date}) {
        if (s->find_first_of("#[]") != std::string::npos) {
            error = QStringLiteral("'%1': the head's texts cannot hold #, [ or ]")
                        .arg(QString::fromStdString(*s));
            return std::nullopt;
        }
    }
    // captureFile stays empty unless --capture is given.
    if (p.isSet(QStringLiteral("capture"))) o.captureFile = p.value(QStringLiteral("capture"));
    return o;
}
