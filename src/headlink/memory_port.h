#pragma once
// A serial port made of memory: tests script what arrives and read back what was written; the
// replay tool feeds a capture through it into the same poll the window uses.

#include <functional>
#include <QByteArray>
#include <QStringList>

#include "headlink/serial_port.h"

class MemoryPort : public SerialPort {
public:
    // Which names open; by default every valid port name does.
    void setOpenable(std::function<bool(const QString&)> openable) { openable_ = std::move(openable); }

    bool open(const QString& name) override;
    void close() override;
    bool isOpen() const override { return open_; }
    LineSettings lineSettings() const override { return settings_; }
    int64_t bytesWaiting() override { return open_ ? input_.size() - readPos_ : 0; }
    int64_t read(char* data, int64_t maxSize) override;
    bool write(QByteArrayView bytes) override;
    void discardInput() override;
    QString lastError() const override { return error_; }

    // Bytes that have arrived and wait to be read (they stay queued while the port is closed).
    void queueInput(QByteArrayView bytes);
    // A line of bytes still to arrive, and the arrival of the next n of them; the count that arrived.
    void setLine(QByteArray line);
    int64_t deliver(int64_t n);
    int64_t lineRemaining() const { return line_.size() - linePos_; }

    // The far end vanished: the port closes itself with an error, as the real one does.
    void failRead(const QString& error);

    // The port takes no more bytes (a full or broken line); writes fail until allowed again.
    void refuseWrites(bool refuse) { refuseWrites_ = refuse; }
    QByteArray written() const { return written_; }
    void clearWritten() { written_.clear(); }
    QStringList openAttempts() const { return attempts_; }
    QString portName() const { return name_; }

private:
    std::function<bool(const QString&)> openable_;
    bool open_ = false;
    bool refuseWrites_ = false;
    QString name_;
    QString error_;
    LineSettings settings_;
    QByteArray input_;
    int64_t readPos_ = 0;
    QByteArray line_;
    int64_t linePos_ = 0;
    QByteArray written_;
    QStringList attempts_;
};
