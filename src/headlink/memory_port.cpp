/*
 * The in-memory SerialPort behind the tests and the replay tool. Input is one buffer with a read
 * cursor. Tests add to it directly through queueInput, or in chunks of a scripted line through
 * setLine and deliver. Every write is appended to a record that tests read back. open logs each
 * attempt, and failRead closes the port with an error.
 */
#include "headlink/memory_port.h"

#include <algorithm>
#include <cstring>

#include "headlink/port_names.h"

bool MemoryPort::open(const QString& name) {
    close();
    attempts_.append(name);
    name_ = name;
    // The name must pass comPortNumber before the hook is asked; with no hook set, every valid
    // name opens. "COM41" fails without the hook ever running.
    const bool ok = comPortNumber(name) && (!openable_ || openable_(name));
    error_ = ok ? QString() : QStringLiteral("%1: no such port").arg(name);
    open_ = ok;
    if (ok) settings_ = kHeadLine;
    return ok;
}

void MemoryPort::close() {
    open_ = false;
}

int64_t MemoryPort::read(char* data, int64_t maxSize) {
    if (!open_ || maxSize <= 0) return 0;
    const int64_t n = std::min<int64_t>(maxSize, input_.size() - readPos_);
    std::memcpy(data, input_.constData() + readPos_, static_cast<size_t>(n));
    readPos_ += n;
    // Once every queued byte is read, the buffer is emptied and the cursor reset, so the buffer
    // does not keep growing. Queue 10 bytes, read 4 then 6: readPos_ goes 4, then 10, equals the
    // size, and both return to empty and 0.
    if (readPos_ == input_.size()) {
        input_.clear();
        readPos_ = 0;
    }
    return n;
}

bool MemoryPort::write(QByteArrayView bytes) {
    if (!open_ || refuseWrites_) return false;
    written_.append(bytes);
    return true;
}

void MemoryPort::discardInput() {
    input_.clear();
    readPos_ = 0;
}

void MemoryPort::queueInput(QByteArrayView bytes) {
    input_.append(bytes);
}

void MemoryPort::setLine(QByteArray line) {
    line_ = std::move(line);
    linePos_ = 0;
}

int64_t MemoryPort::deliver(int64_t n) {
    // Negative counts become 0, and counts past the end stop at what is left. With 5 bytes left,
    // deliver(8) moves 5 and returns 5.
    n = std::clamp<int64_t>(n, 0, line_.size() - linePos_);
    input_.append(line_.constData() + linePos_, n);
    linePos_ += n;
    return n;
}

void MemoryPort::failRead(const QString& error) {
    // A closed port keeps the error of its last open, so a second failure cannot overwrite it.
    if (!open_) return;
    error_ = error;
    open_ = false;
}
