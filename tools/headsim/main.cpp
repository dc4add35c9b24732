// skytorq-headsim: a measuring head for Skytorq on a pseudo-terminal (see README.md).

#include <cstdio>
#include <QCoreApplication>

#include "headsim_options.h"
#include "headsim_run.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString error;
    bool help = false;
    const auto options = parseHeadsimOptions(app.arguments(), error, help);
    if (!options) {
        std::fprintf(help ? stdout : stderr, "%s\n", error.toLocal8Bit().constData());
        return help ? 0 : 2;
    }
    return options->captureFile.isEmpty() ? runLive(*options) : runCapture(*options);
}
