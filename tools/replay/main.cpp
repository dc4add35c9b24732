// skytorq-replay: a capture of the head's bytes through the program's own receive and measurement
// code, one TSV line per accepted measurement frame (see README.md at the top of the tree).

#include <cstdio>
#include <QCoreApplication>

#include "replay_options.h"
#include "replay_run.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // arguments and the system's locale; no window, no event loop

    QString message;
    bool help = false;
    const auto options = parseReplayOptions(QCoreApplication::arguments(), message, help);
    if (!options) {
        std::fprintf(help ? stdout : stderr, "%s", message.toLocal8Bit().constData());
        return help ? 0 : 2;
    }
    QByteArray capture;
    if (!readCapture(options->capture, capture, message)) {
        std::fprintf(stderr, "skytorq-replay: %s\n", message.toLocal8Bit().constData());
        return 1;
    }
    return runReplay(*options, capture, stdout, stderr);
}
