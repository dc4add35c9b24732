#pragma once
// A main window on the real serial port, for link tests. Port names resolve through a temporary
// port-link folder only, never the machine's own serial devices, and the window's timers stand
// still: the test runs the poll and the watchdog itself, so every tick is one it chose.

#include <chrono>
#include <functional>
#include <poll.h>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

#include "headlink/qt_serial_port.h"
#include "support/window_fixture.h"

// Dialogs that also tell the test the moment a message is shown.
class MomentDialogs : public ScriptedDialogs {
public:
    void message(const QString& text, Icon icon) override {
        ScriptedDialogs::message(text, icon);
        if (onMessage) onMessage(text);
    }
    std::function<void(const QString&)> onMessage;
};

class PortWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(links.isValid());
    }

    TFSkytorq& startOnPorts() {
        Services s = ts.services();
        s.serial = &port;
        s.dialogs = &dialogs;
        window = std::make_unique<TFSkytorq>(s);
        window->start();
        for (QTimer* t : {window->ui.Timer2, window->ui.Timer3, window->ui.Timer4})
            t->stop();
        return *window;
    }

    // Puts `device` behind the port name, as the simulator or an operator does.
    void linkAs(const QString& name, const QString& device) {
        unlinkPort(name);
        ASSERT_EQ(::symlink(device.toLocal8Bit().constData(), links.filePath(name).toLocal8Bit().constData()),
                  0);
    }
    void unlinkPort(const QString& name) { ::unlink(links.filePath(name).toLocal8Bit().constData()); }

    // One poll of the window, once input is there (or after at most 50 ms).
    void poll() {
        if (port.isOpen())
            port.waitForInput(50);
        else
            ::poll(nullptr, 0, 20); // nothing to wait on; keeps a failing loop from spinning
        window->headLink.Timer2Timer();
    }
    // Polls until `done`; false after the deadline, which only a broken link reaches.
    bool pollUntil(const std::function<bool()>& done, int deadlineMs = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            poll();
        }
        return true;
    }
    void tick3(int times = 1) {
        for (int i = 0; i < times; ++i)
            window->headLink.Timer3Timer();
    }
    QString panel(int i) const { return window->ui.StatusBar1->panelText(i); }

    QTemporaryDir links;
    QtSerialPort port{PortDirectory{links.path(), [] { return QStringList(); }}};
    MomentDialogs dialogs;
};
