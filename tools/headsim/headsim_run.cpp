/*
 * Runs the simulated head either offline, writing a fixed number of simulated seconds of its
 * output to a file, or live on a pseudo-terminal. In live mode a loop advances the head to
 * wall-clock time, forwards its bytes to the connected program, feeds back what the program sends
 * and reacts to keys and signals. Both modes start from makeHead, which applies the options to a
 * new SimHead. Signal handlers only bump counters that the loop drains once per pass, so
 * unplugging and silencing happen on the main thread.
 */
#include "headsim_run.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <QSaveFile>
#include <termios.h>
#include <unistd.h>

#include "headsim/sim_pty.h"

namespace {

// Written from signal handlers and read in the loop; volatile sig_atomic_t makes that sharing well
// defined.
volatile std::sig_atomic_t quitRequested = 0;
// Counters rather than flags: two signals before the next pass toggle twice and cancel out.
volatile std::sig_atomic_t unplugToggles = 0;
volatile std::sig_atomic_t silenceToggles = 0;

extern "C" void onQuit(int) {
    quitRequested = 1;
}
extern "C" void onUnplug(int) {
    unplugToggles = unplugToggles + 1;
}
extern "C" void onSilence(int) {
    silenceToggles = silenceToggles + 1;
}

// Every call passes all three strings, so a format may use up to three %s, with unused ones empty.
void say(const char* format, const std::string& a = {}, const std::string& b = {},
         const std::string& c = {}) {
    std::fprintf(stderr, format, a.c_str(), b.c_str(), c.c_str());
}

// Single keys on a terminal, without waiting for Enter; restored on the way out.
class KeyboardMode {
public:
    KeyboardMode() {
        // On a pipe or a file, or if the settings cannot be read, nothing changes and active_
        // stays false, so the destructor restores nothing.
        if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios t = saved_;
        // Turning off canonical mode hands over each key as pressed, and turning off echo keeps
        // keys off the screen. VMIN 1 and VTIME 0 make a read wait for one byte, but the loop
        // reads only after poll reports input.
        t.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 0;
        active_ = ::tcsetattr(STDIN_FILENO, TCSANOW, &t) == 0;
    }
    ~KeyboardMode() {
        if (active_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }

private:
    termios saved_{};
    bool active_ = false;
};

const char* kKeys =
    "keys: s silence, g garbage burst, m malformed fields, u unplug/replug, r relay, d demo,\n"
    "      w drone on/off the head, b balance, i state, q quit\n";

// Voltage and current are held a thousand times larger than shown, so 16800 prints as 16.80V.
void state(SimHead& head, const SimPty& pty) {
    const SimPhysics& ph = head.model().physics();
    std::fprintf(
        stderr,
        "t=%.1fs %s%s stream=%s relay=%s demo=%s drone=%s silent=%s malformed=%d frames=%llu\n"
        "  thrust=%.0fgf voltage=%.2fV current=%.2fA cells=%.0f/%.0f/%.0f lower=%.0f roll=%.1f pitch=%.1f\n",
        head.time(), pty.isOpen() ? "plugged " : "unplugged",
        pty.isOpen() ? (pty.peerPresent() ? "(program connected)" : "(nobody connected)") : "",
        head.streaming() ? "on" : "off", head.relay() ? "on" : "off", head.demo() ? "on" : "off",
        head.model().dronePresent() ? "on" : "off", head.faults().silent ? "yes" : "no",
        head.faults().malformedEvery, static_cast<unsigned long long>(head.framesSent()), ph.thrust,
        ph.voltage / 1000, ph.current / 1000, ph.cell[0], ph.cell[1], ph.cell[2], ph.lower, ph.roll,
        ph.pitch);
}

} // namespace

SimHead makeHead(const HeadsimOptions& o) {
    SimHead head(o.model, o.identity, o.rate);
    head.faults() = o.faults;
    head.setRelay(o.relayOn);
    head.setDemo(o.demo);
    head.setStreaming(!o.streamOff);
    return head;
}

// The simulated clock runs to o.seconds in one step without waiting, so a 10-second capture is
// written at once. QSaveFile replaces the target only on commit, so a failed run leaves an
// existing file as it was.
int runCapture(const HeadsimOptions& o) {
    SimHead head = makeHead(o);
    head.advanceTo(o.seconds);
    const std::string bytes = head.takeOutput();
    QSaveFile file(o.captureFile);
    // A short write counts as failure, as does a failed commit.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        say("skytorq-headsim: cannot write %s: %s\n", o.captureFile.toStdString(),
            file.errorString().toStdString());
        return 1;
    }
    std::fprintf(stderr, "skytorq-headsim: %llu frames, %zu bytes in %s\n",
                 static_cast<unsigned long long>(head.framesSent()), bytes.size(),
                 o.captureFile.toLocal8Bit().constData());
    return 0;
}

int runLive(const HeadsimOptions& o) {
    SimHead head = makeHead(o);
    if (o.verbose)
        head.onCommand = [](std::string_view command, std::string_view outcome) {
            std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(command.size()), command.data(),
                         static_cast<int>(outcome.size()), outcome.data());
        };
    const std::string folder = o.linkFolder.toStdString();
    const std::string port = o.port.toStdString();
    SimPty pty;
    // At startup a failed plug ends the run with status 1. Through toggleUnplug it just leaves the
    // port unplugged; with --replug-after set, unpluggedAt keeps its value and the replug is tried
    // again on every pass.
    auto plug = [&]() {
        std::string error;
        if (!pty.open(folder, port, error)) {
            say("skytorq-headsim: %s\n", error);
            return false;
        }
        // The line the tests and scripts wait for before they open the port.
        std::printf("skytorq-headsim: %s ready on %s (link %s)\n", port.c_str(), pty.terminalPath().c_str(),
                    pty.linkPath().c_str());
        // Flushed so a script reading through a pipe sees the line at once.
        std::fflush(stdout);
        return true;
    };
    auto unplug = [&]() {
        pty.close();
        std::printf("skytorq-headsim: %s unplugged\n", port.c_str());
        std::fflush(stdout);
    };
    if (!plug()) return 1;

    std::signal(SIGINT, onQuit);
    std::signal(SIGTERM, onQuit);
    std::signal(SIGHUP, onQuit);
    std::signal(SIGUSR1, onUnplug);
    std::signal(SIGUSR2, onSilence);
    // Ignored so a write to a vanished peer returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    KeyboardMode keyboard;
    if (::isatty(STDIN_FILENO)) std::fputs(kKeys, stderr);

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    bool stdinOpen = true;
    std::string pending;
    double unpluggedAt = -1;
    bool autoUnplugDone = false;
    // Half a frame period, at least 1 ms: at 90 Hz, 500/90 = 5.55 gives 5 ms; at 1000 Hz, 0.5
    // gives 1.
    const int waitMs = std::max(1, static_cast<int>(500.0 / o.rate));
    // The m key switches between off and this count, which is 10 when --malformed-every was not
    // given.
    int malformedSetting = o.faults.malformedEvery > 0 ? o.faults.malformedEvery : 10;

    // unpluggedAt holds the time of the last pull for --replug-after, and -1 while plugged.
    auto toggleUnplug = [&](double now) {
        if (pty.isOpen()) {
            unplug();
            unpluggedAt = now;
        } else if (plug()) {
            unpluggedAt = -1;
        }
    };

    while (!quitRequested) {
        const double now = elapsed();
        // After a stall (the simulator suspended) the head does not make up for lost time.
        if (now - head.time() > 1.0) head.skipTo(now);
        head.advanceTo(now);
        const std::string out = head.takeOutput();
        if (pty.isOpen() && pty.peerPresent()) {
            pending += out;
            // write returns how many bytes went out; the rest stays queued for the next pass.
            pending.erase(0, pty.write(pending));
            if (pending.size() > 65536) pending.clear(); // the program stopped reading: overrun
        } else {
            pending.clear(); // nobody listens: the bytes fall on the floor, as on a real line
        }

        // The automatic unplug happens once; later pulls come only from keys or signals.
        if (o.unplugAfter > 0 && !autoUnplugDone && now >= o.unplugAfter && pty.isOpen()) {
            autoUnplugDone = true;
            toggleUnplug(now);
        }
        // Counts from the last pull, whether it was automatic, keyed or signalled.
        if (o.replugAfter > 0 && unpluggedAt >= 0 && now >= unpluggedAt + o.replugAfter) toggleUnplug(now);

        // An fd of -1 makes poll skip that entry, so the terminal is watched only while a program
        // holds it and stdin only until it ends.
        pollfd fds[2] = {{-1, POLLIN, 0}, {-1, POLLIN, 0}};
        if (pty.isOpen() && pty.peerPresent()) fds[0].fd = pty.fd();
        if (stdinOpen) fds[1].fd = STDIN_FILENO;
        ::poll(fds, 2, waitMs);

        if (fds[0].fd >= 0 && (fds[0].revents & POLLIN)) head.receive(pty.read());
        // POLLHUP is included so a closed stdin is noticed; read then returns 0.
        if (fds[1].fd >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
            char keys[64];
            const ssize_t n = ::read(STDIN_FILENO, keys, sizeof(keys));
            // End of input or a read error stops watching stdin for the rest of the run.
            if (n <= 0) stdinOpen = false;
            for (ssize_t i = 0; i < n; ++i) {
                switch (keys[i]) {
                case 's':
                    head.faults().silent = !head.faults().silent;
                    say(head.faults().silent ? "silent\n" : "talking again\n");
                    break;
                case 'g':
                    head.garbageBurst();
                    say("garbage burst\n");
                    break;
                case 'm':
                    head.faults().malformedEvery = head.faults().malformedEvery ? 0 : malformedSetting;
                    std::fprintf(stderr, "malformed field every %d frames\n", head.faults().malformedEvery);
                    break;
                case 'u':
                    toggleUnplug(now);
                    break;
                case 'r':
                    head.setRelay(!head.relay());
                    say(head.relay() ? "relay on\n" : "relay off\n");
                    break;
                case 'd':
                    head.setDemo(!head.demo());
                    say(head.demo() ? "demo on\n" : "demo off\n");
                    break;
                case 'w':
                    head.model().setDronePresent(!head.model().dronePresent());
                    say(head.model().dronePresent() ? "drone on the head\n" : "drone off the head\n");
                    break;
                case 'b':
                    head.model().balance();
                    say("cells balanced\n");
                    break;
                case 'i':
                    state(head, pty);
                    break;
                case 'q':
                    // The loop ends after this batch of keys and the signal drains below.
                    quitRequested = 1;
                    break;
                case 'h':
                case '?':
                    std::fputs(kKeys, stderr);
                    break;
                default:
                    break;
                }
            }
        }
        // Drained after the keys so a signal that cut poll short is handled in the same pass, one
        // toggle per signal.
        while (unplugToggles > 0) {
            unplugToggles = unplugToggles - 1;
            toggleUnplug(elapsed());
        }
        while (silenceToggles > 0) {
            silenceToggles = silenceToggles - 1;
            head.faults().silent = !head.faults().silent;
            say(head.faults().silent ? "silent\n" : "talking again\n");
        }
    }
    // The keyboard mode is restored afterwards, when keyboard leaves scope.
    pty.close();
    return 0;
}
