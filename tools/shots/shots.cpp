// skytorq-shots OUTDIR: starts the main window maximised and saves one screenshot per page,
// with the technicians' pages shown, for the documentation. Run it under a 1920x1080 display.

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QThread>

#include "app/real_services.h"
#include "app/tfskytorq.h"
#include "headlink/memory_port.h"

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
    bool question(const QString&, const QString&) override { return false; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QColor> colour(const QColor&) override { return {}; }
};
class SilentBeeper : public Beeper {
public:
    void beep(int, int) override {}
};

void settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}
} // namespace

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: skytorq-shots OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());

    SilentBeeper beeper;
    SystemClock clock;
    NoDelay delay;
    QuietDialogs dialogs;
    EventLoopExit processExit;
    MemoryPort port; // the pictures show the window as it looks with no head attached
    Services services{&beeper, &clock, &delay, &dialogs, &processExit, &port};
    TFSkytorq window(services);
    window.start();
    window.showMaximized();
    settle();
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
    return 0;
}
