/*
 * Turns the replay's command line into a ReplayOptions with QCommandLineParser, or returns an
 * empty result with `message` set. The checks run in a fixed order: parse errors first, then the
 * help request, then the count of positional arguments, then the value of --poll-bytes. Every
 * failure message is the reason followed by the full help text. Only a help request sets
 * helpShown, which the caller uses to print to stdout and exit 0 instead of 2.
 */
#include "replay_options.h"

#include <QCommandLineParser>

std::optional<ReplayOptions> parseReplayOptions(const QStringList& arguments, QString& message,
                                                bool& helpShown) {
    // Reset first, so a true left by the caller cannot survive a run that fails for another
    // reason.
    helpShown = false;
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Feeds a capture of the head's bytes through Skytorq's own receive and measurement code, with the\n"
        "configuration of a working folder, and prints one TSV line per accepted measurement frame."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("This help."));
    const QCommandLineOption dir(QStringLiteral("dir"),
                                 QStringLiteral("Working folder of the program (its Skytorq.ini and record). "
                                                "Default: the current folder."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption pollBytes(QStringLiteral("poll-bytes"),
                                       QStringLiteral("Bytes arriving between two 10 ms polls. Default 115."),
                                       QStringLiteral("N"));
    const QCommandLineOption test(
        QStringLiteral("test"),
        QStringLiteral("A test runs from the first poll (history causes, test clock)."));
    const QCommandLineOption config(
        QStringLiteral("config"),
        QStringLiteral("Bench configuration to take the constants and limits from. Default: Skytorq.ini "
                       "of the working folder; the bench's design values where it has none."),
        QStringLiteral("FILE"));
    p.addOptions({help, dir, pollBytes, test, config});
    p.addPositionalArgument(QStringLiteral("CAPTURE"),
                            QStringLiteral("Raw bytes as received from the head."));

    const auto usage = [&p](const QString& what) { return what + QLatin1Char('\n') + p.helpText(); };
    if (!p.parse(arguments)) {
        message = usage(p.errorText());
        return std::nullopt;
    }
    // Help is checked before the capture count, so "-h" alone succeeds without a capture file.
    if (p.isSet(help)) {
        helpShown = true;
        message = p.helpText();
        return std::nullopt;
    }
    const QStringList positional = p.positionalArguments();
    // Exactly one capture is accepted; for example, two files give "one capture file only, not 2".
    if (positional.size() != 1) {
        message = usage(positional.isEmpty()
                            ? QStringLiteral("no capture file given")
                            : QStringLiteral("one capture file only, not %1").arg(positional.size()));
        return std::nullopt;
    }

    ReplayOptions o;
    o.capture = positional.first();
    o.dir = p.value(dir);
    o.test = p.isSet(test);
    o.config = p.value(config);
    // When the option is absent, the struct's default of 115 stands.
    if (p.isSet(pollBytes)) {
        bool ok = false;
        const int n = p.value(pollBytes).toInt(&ok);
        // toInt fails on text such as "abc" or "1.5", and n < 1 refuses "0" and "-3".
        if (!ok || n < 1) {
            message = usage(QStringLiteral("--poll-bytes: '%1' is not a whole number of at least 1")
                                .arg(p.value(pollBytes)));
            return std::nullopt;
        }
        o.pollBytes = n;
    }
    return o;
}
