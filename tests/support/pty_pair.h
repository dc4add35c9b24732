#pragma once
// A pseudo-terminal for link tests: the test holds the master side, the port under test opens
// the terminal side through a port link. Waiting is a poll on a descriptor, bounded so a broken
// link fails the test instead of hanging it.

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <QByteArray>
#include <QString>
#include <stdlib.h>
#include <unistd.h>

class PtyPair {
public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        char name[256];
        if (::ptsname_r(master_, name, sizeof(name)) != 0) return;
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        terminal_ = QString::fromLocal8Bit(name);
    }
    ~PtyPair() { closeMaster(); }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool valid() const { return master_ >= 0 && !terminal_.isEmpty(); }
    int master() const { return master_; }
    QString terminal() const { return terminal_; }

    void write(const QByteArray& bytes) const {
        const char* p = bytes.constData();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t n = ::write(master_, p, static_cast<size_t>(left));
            if (n <= 0) return;
            p += n;
            left -= n;
        }
    }

    // Reads from the master until `count` bytes have come or 5 s have passed.
    QByteArray read(qsizetype count) const {
        QByteArray got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0 || !(p.revents & POLLIN)) continue;
            char buf[512];
            const ssize_t n = ::read(master_, buf, sizeof(buf));
            if (n > 0) got.append(buf, n);
        }
        return got;
    }

    void closeMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    QString terminal_;
};
