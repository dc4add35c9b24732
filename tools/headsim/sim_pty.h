#pragma once
// The simulator's end of the line: a pseudo-terminal whose other end is linked into the port-link
// folder under a port name, so the program opens "COM1" and finds the simulated head.

#include <string>
#include <string_view>
#include <sys/types.h>

class SimPty {
public:
    SimPty() = default;
    SimPty(const SimPty&) = delete;
    SimPty& operator=(const SimPty&) = delete;
    ~SimPty() { close(); }

    // Opens a pseudo-terminal, sets its line to 115200 8N2 raw, and links its terminal side as
    // `portName` in `linkFolder` (created if missing; an old link of that name is replaced).
    bool open(const std::string& linkFolder, const std::string& portName, std::string& error);
    // Closes the pseudo-terminal and removes the link if it is still ours: the cable is pulled.
    void close();

    bool isOpen() const { return master_ >= 0; }
    int fd() const { return master_; }
    const std::string& terminalPath() const { return terminal_; }
    const std::string& linkPath() const { return link_; }

    // True while a program holds the terminal side open.
    bool peerPresent() const;
    // Writes what the line takes now; the count written (0 when nobody listens or it is full).
    size_t write(std::string_view bytes);
    // Reads what the program sent; empty when nothing (or nobody) is there.
    std::string read();

private:
    int master_ = -1;
    std::string terminal_;
    std::string link_;
};
