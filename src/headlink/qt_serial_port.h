#pragma once
// The real serial port, on QSerialPort. Port names go through the port directory (port links,
// then the machine's serial devices). A read error (cable pulled, the far end of a
// pseudo-terminal closed) closes the port at once: QSerialPort would otherwise report the same
// error on every turn of the event loop. The window's watchdog notices the silence and reconnects.

#include <optional>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>

#include "headlink/port_names.h"
#include "headlink/serial_port.h"

// The machine's port directory: the port-link folder and the serial devices of the system.
PortDirectory systemPortDirectory();

class QtSerialPort : public QObject, public SerialPort {
    Q_OBJECT
public:
    explicit QtSerialPort(PortDirectory directory = systemPortDirectory(), QObject* parent = nullptr);
    ~QtSerialPort() override;

    bool open(const QString& name) override;
    void close() override;
    bool isOpen() const override;
    LineSettings lineSettings() const override;
    int64_t bytesWaiting() override;
    // Called on the turn of the event loop after QSerialPort announced bytes.
    void setOnInput(std::function<void()> onInput) override { onInput_ = std::move(onInput); }
    int64_t read(char* data, int64_t maxSize) override;
    bool write(QByteArrayView bytes) override;
    void discardInput() override;
    QString lastError() const override { return error_; }
    void beginPortSearch() override;
    void endPortSearch() override;

    // The device the last open resolved to (empty when the name resolved to nothing).
    QString device() const { return device_; }
    // How many times the port closed itself on an error since it was created.
    int errorCloses() const { return errorCloses_; }
    // Waits up to msecs for input or a hang-up, without an event loop; true when something is
    // there to see (bytes, or the port closed itself). For tools and tests.
    bool waitForInput(int msecs);

private:
    void onError(QSerialPort::SerialPortError error);
    void closeOnError(const QString& why);
    int64_t systemQueue() const;
    bool hungUp();

    PortDirectory directory_;
    // During a search: the devices listed at its first lookup (listing them costs milliseconds).
    int searches_ = 0;
    std::optional<QStringList> searchDevices_;
    QSerialPort port_;
    // Watches the descriptor for a hang-up: QSerialPort reads an end of file without reporting it
    // and would spin on the readable descriptor until the port is closed.
    QPointer<QSocketNotifier> hangupWatch_;
    std::function<void()> onInput_;
    QString device_;
    QString error_;
    int errorCloses_ = 0;
    uint64_t generation_ = 0; // opens so far: a late error report must not close a newer port
    bool closing_ = false;
    bool inputQueued_ = false; // an announcement waits for its call of onInput_
    bool announced_ = false;   // inside that call
    void closeLater(const QString& why);
};
