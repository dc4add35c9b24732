#include "headsim/sim_pty.h"

#include <vector>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool SimPty::open(const std::string& linkFolder, const std::string& portName, std::string& error) {
    close();
    const int m = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0 || ::grantpt(m) != 0 || ::unlockpt(m) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        if (m >= 0) ::close(m);
        return false;
    }
    char name[256];
    if (::ptsname_r(m, name, sizeof(name)) != 0) {
        error = std::string("cannot name the pseudo-terminal: ") + std::strerror(errno);
        ::close(m);
        return false;
    }
    ::fcntl(m, F_SETFL, ::fcntl(m, F_GETFL) | O_NONBLOCK);

    // Open the terminal side once: to give it the head's line (and raw bytes, so nothing echoes
    // back), and so the master reports a hang-up until a program opens it.
    const int s = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (s >= 0) {
        termios t{};
        if (::tcgetattr(s, &t) == 0) {
            ::cfmakeraw(&t);
            ::cfsetspeed(&t, B115200);
            t.c_cflag |= CSTOPB | CLOCAL | CREAD;
            ::tcsetattr(s, TCSANOW, &t);
        }
        ::close(s);
    }

    std::error_code ec;
    // Every folder made here is the user's alone (0700): the program follows links only from a
    // folder nobody else can write (/tmp/skytorq-<uid> and its ports folder included).
    std::vector<fs::path> made;
    for (fs::path p = fs::path(linkFolder); !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        made.push_back(p);
        if (p == p.parent_path()) break;
    }
    fs::create_directories(linkFolder, ec);
    for (const fs::path& p : made)
        fs::permissions(p, fs::perms::owner_all, fs::perm_options::replace, ec);
    fs::permissions(linkFolder, fs::perms::owner_all, fs::perm_options::replace, ec);
    const std::string link = linkFolder + "/" + portName;
    fs::remove(link, ec);
    if (::symlink(name, link.c_str()) != 0) {
        error = "cannot link " + link + " to " + name + ": " + std::strerror(errno);
        ::close(m);
        return false;
    }
    master_ = m;
    terminal_ = name;
    link_ = link;
    return true;
}

void SimPty::close() {
    if (master_ < 0) return;
    // Only our own link goes: another simulator may have taken the name meanwhile.
    std::error_code ec;
    if (fs::is_symlink(link_, ec) && fs::read_symlink(link_, ec).string() == terminal_) fs::remove(link_, ec);
    ::close(master_);
    master_ = -1;
    terminal_.clear();
    link_.clear();
}

bool SimPty::peerPresent() const {
    if (master_ < 0) return false;
    pollfd p{master_, POLLOUT, 0};
    if (::poll(&p, 1, 0) < 0) return false;
    return (p.revents & POLLHUP) == 0;
}

size_t SimPty::write(std::string_view bytes) {
    if (master_ < 0 || bytes.empty()) return 0;
    const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    return n > 0 ? static_cast<size_t>(n) : 0;
}

std::string SimPty::read() {
    std::string out;
    if (master_ < 0) return out;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof(buf));
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}
