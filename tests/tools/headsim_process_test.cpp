// The simulator program itself, on a pseudo-terminal, talking to the real serial port through
// its port link: the commands of the head and their answers, end to end.

#include <functional>
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "headlink/frame_decoder.h"
#include "headlink/head_commands.h"
#include "headlink/head_parameters.h"
#include "headlink/link_poll.h"
#include "headlink/qt_serial_port.h"
#include "support/qt_print.h"
#include "support/simulator_process.h"

namespace {

// Starts the simulator with its port link named COM9 in a temporary folder, then opens that link
// as a real serial port; TearDown closes the port before it stops the simulator.
class HeadsimProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(links.isValid());
        ASSERT_TRUE(sim.startHead(QStringLiteral("COM9"), links.path())) << "the simulator did not come up";
        ASSERT_TRUE(port.open(QStringLiteral("COM9"))) << port.lastError().toStdString();
    }
    void TearDown() override {
        port.close();
        sim.stop();
    }

    // Polls until a frame satisfies `wanted` (at most 5 s); every decoded frame on the way is kept.
    bool until(const std::function<bool(const DecodedFrame&)>& wanted) {
        bool found = false;
        QElapsedTimer clock;
        clock.start();
        // The wait ends on the wanted frame, after 5 s, or when the port has closed, so a lost
        // head makes until return false instead of hanging.
        while (!found && clock.elapsed() < 5000 && port.isOpen()) {
            port.waitForInput(100);
            // Every frame of the read is decoded and appended to seen; once the wanted one is
            // found the poll is asked to stop reading, and the last<T>() calls rely on that frame
            // being at the back of seen.
            poll.poll(port, [&](std::string_view f) {
                seen.push_back(decodeFrame(f));
                if (wanted(seen.back())) found = true;
                return found ? FrameAction::StopRead : FrameAction::Continue;
            });
        }
        return found;
    }
    template <class T> bool untilKind() {
        return until([](const DecodedFrame& d) { return std::holds_alternative<T>(d); });
    }
    // Call this only right after a successful wait for T: std::get throws if the back of seen
    // holds another kind of frame.
    template <class T> T last() const { return std::get<T>(seen.back()); }

    QTemporaryDir links;
    SimulatorProcess sim;
    QtSerialPort port{PortDirectory{links.path(), [] { return QStringList(); }}};
    LinkPoll poll;
    std::vector<DecodedFrame> seen;
};

TEST_F(HeadsimProcess, StreamsMeasurementsFromStartUp) {
    // This first wait only syncs to the stream; each of the next 20 measurement frames must then
    // be complete.
    ASSERT_TRUE(untilKind<MeasurementFrame>());
    int complete = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(untilKind<MeasurementFrame>());
        complete += last<MeasurementFrame>().complete() ? 1 : 0;
    }
    EXPECT_EQ(complete, 20);
}

TEST_F(HeadsimProcess, AnswersIdentificationAndParameterRequests) {
    port.write(HeadCommand::identification());
    ASSERT_TRUE(untilKind<IdentificationFrame>());
    const auto v = last<IdentificationFrame>();
    EXPECT_EQ(v.identification.serial, QStringLiteral("20240117"));
    EXPECT_EQ(v.identification.version, QStringLiteral("5,3"));

    port.write(HeadCommand::readParameters());
    ASSERT_TRUE(untilKind<ParameterList>());
    const auto list = last<ParameterList>();
    EXPECT_FALSE(list.written);
    ASSERT_TRUE(list.identification);
    EXPECT_EQ(list.identification->headType, QChar(u'S'));
    EXPECT_DOUBLE_EQ(list.value(14), 1.083);
    EXPECT_DOUBLE_EQ(list.value(12), -18);
}

TEST_F(HeadsimProcess, StoresParametersOnlyWithTheRightChecksum) {
    port.write(HeadCommand::readParameters());
    ASSERT_TRUE(untilKind<ParameterList>());
    QStringList cells;
    for (const QString& hex : last<ParameterList>().hex)
        cells << hex;
    // Word 20 is changed to 0x1234 in the hex cells read back from the head, and the write command
    // is built from the edited cells.
    cells[20] = QStringLiteral("1234");
    const ParameterWrite write = std::get<ParameterWrite>(buildParameterWrite(cells));

    QByteArray wrong = write.command;
    // The four characters that end one byte before the last are overwritten with 0000, which this
    // test treats as the checksum; the head must refuse the command with a message that mentions
    // the checksum.
    wrong.replace(wrong.size() - 5, 4, "0000");
    port.write(wrong);
    ASSERT_TRUE(untilKind<HeadMessage>());
    EXPECT_TRUE(last<HeadMessage>().text.contains(QStringLiteral("checksum")));

    // The correct write is answered with a list marked written that already holds the new word.
    port.write(write.command);
    ASSERT_TRUE(untilKind<ParameterList>());
    EXPECT_TRUE(last<ParameterList>().written);
    EXPECT_EQ(last<ParameterList>().word[20], 0x1234);

    // A later plain read, not flagged written, shows that the head kept the value.
    port.write(HeadCommand::readParameters());
    ASSERT_TRUE(until([](const DecodedFrame& d) {
        return std::holds_alternative<ParameterList>(d) && !std::get<ParameterList>(d).written;
    }));
    EXPECT_EQ(last<ParameterList>().word[20], 0x1234);
}

TEST_F(HeadsimProcess, StreamStopsAndResumes) {
    ASSERT_TRUE(untilKind<MeasurementFrame>());
    // The head handles commands in order: after the answer to the [V] that follows [SD], no
    // measurement may come until the stream is started again.
    port.write(HeadCommand::stream(false) + HeadCommand::identification());
    ASSERT_TRUE(untilKind<IdentificationFrame>());
    seen.clear();
    port.write(HeadCommand::identification());
    ASSERT_TRUE(untilKind<IdentificationFrame>());
    for (const DecodedFrame& d : seen)
        EXPECT_FALSE(std::holds_alternative<MeasurementFrame>(d));

    port.write(HeadCommand::stream(true));
    EXPECT_TRUE(untilKind<MeasurementFrame>());
}

TEST_F(HeadsimProcess, RelayShowsInTheStateByte) {
    ASSERT_TRUE(untilKind<MeasurementFrame>());
    // Bit 0 of state byte 21 follows the relay: it is off at start, then turns on and off again as
    // commanded.
    EXPECT_EQ(static_cast<int>(last<MeasurementFrame>().value[21]) & 1, 0);
    port.write(HeadCommand::relay(true));
    EXPECT_TRUE(until([](const DecodedFrame& d) {
        return std::holds_alternative<MeasurementFrame>(d) &&
               (static_cast<int>(std::get<MeasurementFrame>(d).value[21]) & 1) == 1;
    }));
    port.write(HeadCommand::relay(false));
    EXPECT_TRUE(until([](const DecodedFrame& d) {
        return std::holds_alternative<MeasurementFrame>(d) &&
               (static_cast<int>(std::get<MeasurementFrame>(d).value[21]) & 1) == 0;
    }));
}

TEST_F(HeadsimProcess, UnplugClosesThePortAndReplugLetsItReopen) {
    ASSERT_TRUE(untilKind<MeasurementFrame>());
    const QString link = links.filePath(QStringLiteral("COM9"));
    // A first u unplugs the simulated cable and a second one plugs it back; the loop keeps
    // touching the port so that it notices the loss and closes itself with an error.
    sim.write("u");
    ASSERT_TRUE(sim.waitForLine("unplugged"));
    QElapsedTimer clock;
    clock.start();
    while (port.isOpen() && clock.elapsed() < 5000) {
        port.waitForInput(100);
        port.bytesWaiting();
    }
    EXPECT_FALSE(port.isOpen());
    // There must be exactly one close on error, the link must be gone, and opening COM9 fails
    // until the cable is plugged back.
    EXPECT_EQ(port.errorCloses(), 1);
    EXPECT_FALSE(QFileInfo(link).isSymLink()) << "the link goes with the cable";
    EXPECT_FALSE(port.open(QStringLiteral("COM9")));

    sim.write("u");
    ASSERT_TRUE(sim.waitForLine("ready"));
    ASSERT_TRUE(port.open(QStringLiteral("COM9"))) << port.lastError().toStdString();
    EXPECT_TRUE(untilKind<MeasurementFrame>());
}

TEST_F(HeadsimProcess, QuitsCleanlyAndTakesItsLinkAway) {
    // The port is closed before q, so the simulator can take its link away and exit with code 0.
    port.close();
    sim.write("q");
    ASSERT_TRUE(sim.waitForFinished(5000));
    EXPECT_EQ(sim.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sim.exitCode(), 0);
    EXPECT_FALSE(QFileInfo(links.filePath(QStringLiteral("COM9"))).isSymLink());
}

} // namespace
