// Program entry: the main window is shown, then runs its start-up sequence.

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

#include "app/real_services.h"
#include "app/tfskytorq.h"
#include "headlink/qt_serial_port.h"
#include "server/qt_http_poster.h"
#include "ui/widgets/panel_cache_style.h"

int main(int argc, char** argv) {
#ifdef Q_OS_LINUX
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("skytorq: no display found (DISPLAY and WAYLAND_DISPLAY are empty).\n"
                   "Start it from a desktop session, or under a virtual display: xvfb-run -a skytorq\n",
                   stderr);
        return 2;
    }
#endif
    // The pictures live in the static GUI library, whose resources the linker would otherwise drop.
    Q_INIT_RESOURCE(resources);
    QApplication app(argc, argv);
    // Fusion (what a desktop without its own Qt style gets) with the line edits' panels painted
    // once; another style chosen by the desktop or -style draws as it does.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new PanelCacheStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setApplicationName(QStringLiteral("Skytorq"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/skytorq.png")));

    SilentOrAlsaBeeper beeper;
    SystemClock clock;
    TimerDelay delay;
    QtDialogs dialogs;
    EventLoopExit processExit;
    QtSerialPort serial;
    PreviewPrintTarget printer;
    QtHttpPoster http;
    Services services{&beeper, &clock, &delay, &dialogs, &processExit, &serial, &printer, &http};

    TFSkytorq window(services);
    dialogs.setParent(&window);
    printer.setParent(&window);
    // The window first, then the start-up steps from the event loop: the operator sees the
    // program at once, and the steps' messages appear on it.
    window.showMaximized();
    QTimer::singleShot(0, &window, [&window] { window.start(); });
    return QApplication::exec();
}
