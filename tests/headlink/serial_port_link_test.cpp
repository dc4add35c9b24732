// The real serial port over a pseudo-terminal: opening by port link, the line settings the
// terminal side takes, bytes both ways, and the far end going away.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <termios.h>
#include <unistd.h>

#include "headlink/head_commands.h"
#include "headlink/link_poll.h"
#include "headlink/qt_serial_port.h"
#include "support/pty_pair.h"
#include "support/qt_print.h"

namespace {

// Every test has COM7 linked to the terminal side of a fresh pseudo-terminal. The enumerator
// returns no devices, so only port links can resolve a name.
class SerialPortLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(links.isValid());
        ASSERT_TRUE(pty.valid());
        linkAs(QStringLiteral("COM7"), pty);
    }
    void linkAs(const QString& name, const PtyPair& p) {
        const QString link = links.filePath(name);
        ::unlink(link.toLocal8Bit().constData());
        ASSERT_EQ(::symlink(p.terminal().toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    }
    PortDirectory directory() const {
        return {links.path(), [] { return QStringList(); }};
    }

    // Polls the port as the window's timer does until a frame comes, at most 5 s.
    std::string nextFrame(QtSerialPort& port) {
        std::string frame;
        QElapsedTimer clock;
        clock.start();
        // The loop ends on the first frame, after 5 s, or as soon as the port closes, so a lost
        // line cannot stall the test for the whole timeout.
        while (frame.empty() && clock.elapsed() < 5000 && port.isOpen()) {
            port.waitForInput(100);
            poll.poll(port, [&](std::string_view f) {
                frame.assign(f);
                // Stopping the read tells the poll to drop whatever followed the frame in the same
                // read.
                return FrameAction::StopRead;
            });
        }
        return frame;
    }

    QTemporaryDir links;
    PtyPair pty;
    LinkPoll poll;
};

TEST_F(SerialPortLink, OpensThroughThePortLinkWithTheHeadsLine) {
    termios before{};
    ASSERT_EQ(::tcgetattr(pty.master(), &before), 0);
    // The master must start at another speed, otherwise the later 115200 checks would pass without
    // open() changing anything.
    ASSERT_NE(::cfgetospeed(&before), static_cast<speed_t>(B115200)) << "the test must see a change";

    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7"))) << port.lastError().toStdString();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.device(), pty.terminal());
    EXPECT_TRUE(port.lastError().isEmpty());

    // What the terminal side now carries, as seen through the master.
    termios t{};
    ASSERT_EQ(::tcgetattr(pty.master(), &t), 0);
    EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(::cfgetispeed(&t), static_cast<speed_t>(B115200));
    EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_NE(t.c_cflag & CSTOPB, 0u) << "two stop bits";
    EXPECT_EQ(t.c_cflag & PARENB, 0u) << "no parity";
    // The head's line is 115200 baud, 8 data bits, no parity and two stop bits, matching the
    // termios fields read just above.
    EXPECT_EQ(port.lineSettings(), kHeadLine);
}

TEST_F(SerialPortLink, CarriesBytesBothWays) {
    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7")));

    // The frame is split over two writes, and noise plus the start of another frame follow it. The
    // receiver must join the halves, and the handler's StopRead discards the rest.
    pty.write("[M1\t2\t3");
    pty.write("]noise[V");
    EXPECT_EQ(nextFrame(port), "[M1\t2\t3]");
    EXPECT_EQ(poll.receiver().pending(), "") << "the rest of the read was dropped by the handler";

    const QByteArray big(3000, 'x');
    pty.write("[E" + big + "]");
    // 3003 bytes are the opening bracket, 'E', the 3000 'x' and the closing bracket, delivered as
    // one frame even though the terminal hands them over in pieces.
    EXPECT_EQ(nextFrame(port).size(), 3003u) << "a long frame split by the terminal arrives whole";

    port.write(HeadCommand::stream(true));
    port.write(HeadCommand::relay(true));
    // Each command is four bytes, so reading 8 gets both, in the order they were written.
    EXPECT_EQ(pty.read(8), QByteArray("[SA][RA]"));
}

TEST_F(SerialPortLink, ClosesItselfOnceWhenTheFarEndGoesAway) {
    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7")));
    pty.write("[M1]");
    ASSERT_EQ(nextFrame(port), "[M1]");

    pty.closeMaster();
    // Only the event loop runs: the port must notice by itself, without a poll.
    QElapsedTimer clock;
    clock.start();
    while (port.isOpen() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.lastError().isEmpty());
    // errorCloses counts closes caused by a line error. It must stay at one, however many events
    // arrive after the close.
    EXPECT_EQ(port.errorCloses(), 1);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(port.errorCloses(), 1) << "no second report once closed";
    EXPECT_EQ(port.bytesWaiting(), 0);
    char buf[8];
    EXPECT_EQ(port.read(buf, sizeof(buf)), 0);
    // Writing to a closed port is accepted silently and neither reopens nor raises a second
    // report.
    port.write("[SA]"); // lost without a word
}

TEST_F(SerialPortLink, PollNoticesTheHangUpBeforeTheEventLoopRuns) {
    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7")));
    pty.closeMaster();
    // Asking for waiting bytes is enough to detect the hang-up and close the port, without the
    // event loop running.
    EXPECT_EQ(port.bytesWaiting(), 0);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.errorCloses(), 1);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(port.errorCloses(), 1);
}

TEST_F(SerialPortLink, ReopensOnANewLineAfterALoss) {
    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7")));
    pty.closeMaster();
    port.bytesWaiting();
    ASSERT_FALSE(port.isOpen());

    // The old link now names a terminal whose master is gone, so the open fails until linkAs
    // re-points COM7.
    EXPECT_FALSE(port.open(QStringLiteral("COM7"))) << "the link still names the vanished terminal";
    PtyPair replugged;
    ASSERT_TRUE(replugged.valid());
    linkAs(QStringLiteral("COM7"), replugged);
    ASSERT_TRUE(port.open(QStringLiteral("COM7"))) << port.lastError().toStdString();
    EXPECT_TRUE(port.lastError().isEmpty());
    replugged.write("[M2]");
    EXPECT_EQ(nextFrame(port), "[M2]");
}

TEST_F(SerialPortLink, OpenFailuresSayWhy) {
    QtSerialPort port(directory());
    struct Case {
        const char* name;
        QString port;
    };
    const QString plainFile = links.filePath(QStringLiteral("plain"));
    {
        QFile f(plainFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::symlink(plainFile.toLocal8Bit().constData(),
                        links.filePath(QStringLiteral("COM9")).toLocal8Bit().constData()),
              0);
    // Each failure, whether an unresolvable name, a non-port name or a plain-file target, must
    // leave a message that names the port asked for.
    const Case cases[] = {
        {"no link and no serial device", QStringLiteral("COM3")},
        {"not a port name", QStringLiteral("COM0")},
        {"a link to a plain file", QStringLiteral("COM9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(port.open(c.port));
        EXPECT_FALSE(port.isOpen());
        EXPECT_TRUE(port.lastError().contains(c.port)) << port.lastError().toStdString();
    }
}

TEST_F(SerialPortLink, OpeningAnotherPortClosesTheFirst) {
    PtyPair second;
    ASSERT_TRUE(second.valid());
    linkAs(QStringLiteral("COM8"), second);
    QtSerialPort port(directory());
    ASSERT_TRUE(port.open(QStringLiteral("COM7")));
    ASSERT_TRUE(port.open(QStringLiteral("COM8")));
    EXPECT_EQ(port.device(), second.terminal());
    second.write("[M8]");
    EXPECT_EQ(nextFrame(port), "[M8]");
    port.close();
    EXPECT_FALSE(port.isOpen());
    // A close asked for by the caller is not an error close, and opening COM8 over COM7 did not
    // count as one either.
    EXPECT_EQ(port.errorCloses(), 0);
}

// The watchdog searches every second while the head is away: one search lists the machine's
// serial devices once, however many names it tries; a port chosen by hand sees a fresh list.
TEST_F(SerialPortLink, ASearchListsTheMachinesPortsOnce) {
    int listings = 0;
    QStringList devices = {QStringLiteral("/nonexistent/ttyUSB0")};
    // The enumerator counts its calls, so the test can see how often the machine's ports are
    // listed.
    PortDirectory d{links.path(), [&] {
                        ++listings;
                        return devices;
                    }};
    QtSerialPort port(d);
    {
        // While a PortSearch lives, all opens through this port share one device listing, taken
        // when first needed.
        const PortSearch search(port);
        for (int n = 1; n <= 30; ++n) {
            if (n != 7) {
                // COM1 resolves to the nonexistent device and fails, and COM2 to COM30 lie past
                // the one-entry list.
                EXPECT_FALSE(port.open(QStringLiteral("COM%1").arg(n)));
            }
        }
        EXPECT_TRUE(port.open(QStringLiteral("COM7"))) << "port links still come first";
    }
    EXPECT_EQ(listings, 1);
    // The successful COM7 open clears the error left by the failed attempts before it.
    EXPECT_TRUE(port.lastError().isEmpty());

    // A device plugged in between searches is seen by the next one.
    devices = {pty.terminal()};
    {
        const PortSearch search(port);
        EXPECT_TRUE(port.open(QStringLiteral("COM1")));
        // Only one device is listed, so COM2 has nothing to resolve to.
        EXPECT_FALSE(port.open(QStringLiteral("COM2")));
    }
    EXPECT_EQ(listings, 2);
    // Outside a search every open lists again.
    EXPECT_TRUE(port.open(QStringLiteral("COM1")));
    EXPECT_TRUE(port.open(QStringLiteral("COM1")));
    // Two searches gave two listings, and the two opens outside any search add one each, making 4.
    EXPECT_EQ(listings, 4);
}

} // namespace
