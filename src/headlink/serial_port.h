#pragma once
// The serial line to the measuring head, as the handlers see it. The real port (QtSerialPort) and
// the in-memory one (MemoryPort) both stand behind this, so the poll and the commands run the same
// way on a desk, in tests and in the replay tool.

#include <cstdint>
#include <functional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The head's fixed line: 115200 baud, 8 data bits, no parity, 2 stop bits.
struct LineSettings {
    int32_t baudRate = 115200;
    int dataBits = 8;
    char parity = 'N'; // 'N' none, 'E' even, 'O' odd
    int stopBits = 2;
    bool operator==(const LineSettings&) const = default;
};

inline constexpr LineSettings kHeadLine{};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Opens the port named "COM1".."COM40" with the head's line settings, closing any open port
    // first. False when the name maps to no device or the device does not open; lastError() says why.
    virtual bool open(const QString& name) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // The line settings in force; meaningful while open.
    virtual LineSettings lineSettings() const = 0;

    // Bytes received and not read yet; 0 when closed.
    virtual int64_t bytesWaiting() = 0;
    // Up to maxSize received bytes into data; the count read (0 when closed or nothing is there).
    virtual int64_t read(char* data, int64_t maxSize) = 0;
    // Sends all bytes; false when the port is closed or refuses them (nothing was sent then).
    virtual bool write(QByteArrayView bytes) = 0;
    // Drops whatever is waiting in the input.
    virtual void discardInput() = 0;

    // Why the last open failed, or why the port closed itself (a read error: cable pulled, the
    // far end of a pseudo-terminal gone). Empty when nothing went wrong since the last open.
    virtual QString lastError() const = 0;

    // A search tries many names in a row (the watchdog: every second while the head is away).
    // Between these calls the port may list the machine's serial devices once and resolve every
    // name against that list; use PortSearch rather than calling them.
    virtual void beginPortSearch() {}
    virtual void endPortSearch() {}

    // A port that can tell calls onInput from the event loop each time bytes have arrived, so they
    // are read at once instead of at the next poll; one that cannot (the in-memory port) is polled.
    virtual void setOnInput(std::function<void()> onInput) { (void)onInput; }
};

// One port search: the machine's devices are listed once for all the names it tries.
class PortSearch {
public:
    explicit PortSearch(SerialPort& port) : port_(port) { port_.beginPortSearch(); }
    ~PortSearch() { port_.endPortSearch(); }
    PortSearch(const PortSearch&) = delete;
    PortSearch& operator=(const PortSearch&) = delete;

private:
    SerialPort& port_;
};
