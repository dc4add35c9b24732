#include "headlink/qt_serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSerialPortInfo>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

PortDirectory systemPortDirectory() {
    PortDirectory d;
    d.linkFolder = defaultPortLinkFolder();
    // The runtime folder is the user's own; the one under /tmp is checked at every lookup.
    d.checkLinkFolder = qEnvironmentVariable("XDG_RUNTIME_DIR").isEmpty();
    d.devices = [] {
        QStringList locations;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            locations.append(info.systemLocation());
        return orderSerialDevices(readUsbSerialLinks(), locations);
    };
    return d;
}

QtSerialPort::QtSerialPort(PortDirectory directory, QObject* parent)
    : QObject(parent), directory_(std::move(directory)) {
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::onError);
    // Not inside QSerialPort's notification: what the read leads to may open a box (a nested event
    // loop) or close the port, which deletes the notifier. One call per burst of announcements.
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        if (!onInput_ || inputQueued_) return;
        inputQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                inputQueued_ = false;
                if (!onInput_ || !port_.isOpen()) return;
                const QScopedValueRollback<bool> announced(announced_, true);
                onInput_();
            },
            Qt::QueuedConnection);
    });
}

QtSerialPort::~QtSerialPort() {
    close();
}

bool QtSerialPort::open(const QString& name) {
    close();
    error_.clear();
    device_.clear();
    PortDirectory directory = directory_;
    if (searches_ > 0 && directory_.devices)
        directory.devices = [this] {
            if (!searchDevices_) searchDevices_ = directory_.devices();
            return *searchDevices_;
        };
    const auto device = resolvePortName(name, directory);
    if (!device) {
        error_ = QStringLiteral("%1: no serial device for this name").arg(name);
        if (directory_.checkLinkFolder)
            if (const auto problem = portLinkFolderProblem(directory_.linkFolder, ::getuid()))
                error_ += QStringLiteral(" (port links ignored: %1)").arg(*problem);
        return false;
    }
    device_ = *device;
    // Only a character device is a serial line; a stale link to a plain file is not.
    struct stat st {};
    if (::stat(device_.toLocal8Bit().constData(), &st) != 0 || !S_ISCHR(st.st_mode)) {
        error_ = QStringLiteral("%1: %2 is not a serial device").arg(name, device_);
        return false;
    }
    port_.setPortName(device_);
    port_.setBaudRate(kHeadLine.baudRate);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::TwoStop);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = QStringLiteral("%1 (%2): %3").arg(name, device_, port_.errorString());
        port_.clearError();
        return false;
    }
    port_.clearError();
    ++generation_;
    // An exception watch wakes on an error condition only, not on every frame as a read watch
    // would; a hung-up terminal reports one (POLLERR with POLLHUP).
    hangupWatch_ =
        new QSocketNotifier(static_cast<qintptr>(port_.handle()), QSocketNotifier::Exception, this);
    connect(hangupWatch_, &QSocketNotifier::activated, this, [this] { hungUp(); });
    return true;
}

void QtSerialPort::beginPortSearch() {
    if (searches_++ == 0) searchDevices_.reset();
}

void QtSerialPort::endPortSearch() {
    if (searches_ > 0 && --searches_ == 0) searchDevices_.reset();
}

void QtSerialPort::close() {
    if (hangupWatch_) {
        hangupWatch_->setEnabled(false);
        hangupWatch_->deleteLater(); // close() may run inside its own activation
        hangupWatch_ = nullptr;
    }
    if (port_.isOpen()) {
        closing_ = true;
        port_.close();
        closing_ = false;
    }
}

bool QtSerialPort::isOpen() const {
    return port_.isOpen();
}

LineSettings QtSerialPort::lineSettings() const {
    LineSettings s;
    s.baudRate = port_.baudRate();
    s.dataBits = port_.dataBits();
    switch (port_.parity()) {
    case QSerialPort::EvenParity:
        s.parity = 'E';
        break;
    case QSerialPort::OddParity:
        s.parity = 'O';
        break;
    default:
        s.parity = 'N';
        break;
    }
    s.stopBits = port_.stopBits() == QSerialPort::TwoStop ? 2 : 1;
    return s;
}

int64_t QtSerialPort::systemQueue() const {
    int queued = 0;
    if (!port_.isOpen() || ::ioctl(static_cast<int>(port_.handle()), FIONREAD, &queued) != 0) return 0;
    return queued;
}

// A hang-up means the far end is gone for good (cable pulled, simulator ended); the few bytes it
// may have left behind belong to a head that is no longer there. Checked by the watch and by
// every poll, so a poll notices it even before the event loop has run.
bool QtSerialPort::hungUp() {
    if (!port_.isOpen()) return false;
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) return false;
    if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) == 0) return false;
    closeOnError(QStringLiteral("%1: the device hung up").arg(device_));
    return true;
}

int64_t QtSerialPort::bytesWaiting() {
    if (!port_.isOpen()) return 0;
    // Announced bytes were just taken from the system, the line alive: no need to ask it (bytes
    // since then are announced again, a hang-up is the watch's).
    if (announced_) return port_.bytesAvailable();
    if (hungUp()) return 0;
    return port_.bytesAvailable() + systemQueue();
}

int64_t QtSerialPort::read(char* data, int64_t maxSize) {
    if (!port_.isOpen() || maxSize <= 0) return 0;
    int64_t got = std::max<int64_t>(0, port_.read(data, maxSize));
    // What the system still holds reaches the port's buffer only through its notifier; pull it
    // in now, so a poll reads everything it was told about.
    while (got < maxSize && port_.isOpen() && systemQueue() > 0) {
        if (!port_.waitForReadyRead(0)) break;
        const int64_t more = port_.read(data + got, maxSize - got);
        if (more <= 0) break;
        got += more;
    }
    return got;
}

bool QtSerialPort::write(QByteArrayView bytes) {
    if (!port_.isOpen()) return false;
    if (bytes.isEmpty()) return true;
    if (port_.write(bytes.data(), bytes.size()) != bytes.size()) return false;
    // Out now, so a command reaches the head in the order it was given.
    port_.flush();
    return port_.error() == QSerialPort::NoError;
}

void QtSerialPort::discardInput() {
    if (!port_.isOpen()) return;
    port_.clear(QSerialPort::Input);
    port_.readAll();
}

bool QtSerialPort::waitForInput(int msecs) {
    if (!port_.isOpen()) return true;
    if (port_.bytesAvailable() > 0) return true;
    pollfd p{static_cast<int>(port_.handle()), POLLIN, 0};
    if (::poll(&p, 1, msecs) <= 0) return false;
    return true;
}

void QtSerialPort::onError(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError ||
        error == QSerialPort::WriteError) {
        // Reported from inside QSerialPort's own notifier, which closing would delete under its
        // feet: close on the next turn of the event loop (a poll in between closes at once).
        closeLater(port_.errorString());
    } else if (error == QSerialPort::TimeoutError) {
        port_.clearError(); // a zero-time wait that found nothing; not a fault
    }
}

void QtSerialPort::closeLater(const QString& why) {
    const uint64_t generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, why, generation] {
            if (generation == generation_) closeOnError(why);
        },
        Qt::QueuedConnection);
}

void QtSerialPort::closeOnError(const QString& why) {
    if (closing_ || !port_.isOpen()) return;
    error_ = why.isEmpty() ? QStringLiteral("%1: read error").arg(device_) : why;
    ++errorCloses_;
    close();
}
