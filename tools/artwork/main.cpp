// skytorq-artwork: renders the program's own pictures into a folder, so the icon and the default
// logo and fair background in resources/ can be regenerated from the drawing code.
//
//   skytorq-artwork [FOLDER]      (default: the current folder)

#include <cstdio>
#include <QDir>
#include <QGuiApplication>

#include "ui/art/default_pictures.h"
#include "ui/art/program_icon.h"

int main(int argc, char** argv) {
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() > 2 || (args.size() == 2 && args[1].startsWith(QLatin1Char('-')))) {
        std::fputs("usage: skytorq-artwork [FOLDER]\n", stderr);
        return 2;
    }
    const QDir folder(args.size() == 2 ? args[1] : QDir::currentPath());
    if (!folder.exists()) {
        std::fprintf(stderr, "skytorq-artwork: folder %s does not exist\n", qPrintable(folder.path()));
        return 1;
    }
    struct Picture {
        const char* name;
        QImage image;
        int quality;
    };
    const Picture pictures[] = {
        {"skytorq.png", art::programIcon(256), -1},
        {"marchio.jpg", art::marchio(), 92},
        {"FieraScreen.jpg", art::fieraScreen(), 88},
    };
    for (const Picture& p : pictures) {
        const QString path = folder.filePath(QString::fromLatin1(p.name));
        if (!p.image.save(path, nullptr, p.quality)) {
            std::fprintf(stderr, "skytorq-artwork: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
