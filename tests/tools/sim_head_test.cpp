// The simulator's head, without a pseudo-terminal: what it streams must pass the program's own
// receiver and decoder, and make sense with the program's default constants.

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "headlink/frame_decoder.h"
#include "headlink/frame_receiver.h"
#include "headlink/head_commands.h"
#include "headlink/head_parameters.h"
#include "headsim/sim_head.h"
#include "support/qt_print.h"

namespace {

// The program's default conversion constants of the drone's voltage and current.
constexpr double kMTensione = 1.083;
constexpr double kMCorrente = 15.601;
constexpr double kOffsetCorrente = -18;

// Feeds the bytes to a fresh FrameReceiver in slices of `chunk` bytes, 115 by default, so frames
// that straddle a slice boundary must be put back together by the receiver. The last slice is
// simply shorter, since substr stops at the end. Each frame the receiver hands to the callback is
// copied out in arrival order.
std::vector<std::string> framesOf(const std::string& bytes, size_t chunk = 115) {
    FrameReceiver rx;
    std::vector<std::string> frames;
    for (size_t at = 0; at < bytes.size(); at += chunk)
        rx.take(std::string_view(bytes).substr(at, chunk),
                [&](std::string_view f) { frames.emplace_back(f); });
    return frames;
}

// Decodes every frame and keeps only those whose DecodedFrame alternative is T, dropping the rest
// without notice, so the size of the result counts replies of that one kind.
template <class T> std::vector<T> decoded(const std::vector<std::string>& frames) {
    std::vector<T> out;
    for (const auto& f : frames) {
        const DecodedFrame d = decodeFrame(f);
        if (std::holds_alternative<T>(d)) out.push_back(std::get<T>(d));
    }
    return out;
}

// One decoded measurement, with t the absolute simulation time of the step that produced it and
// truth the model's physics copied in the same step.
struct Sample {
    double t;
    MeasurementFrame m;
    SimPhysics truth;
};

// Runs a head for `seconds` in steps far shorter than a frame, keeping each decoded measurement
// with the model's truth at the moment it was made.
std::vector<Sample> run(SimHead& head, double seconds, double from = 0) {
    std::vector<Sample> samples;
    FrameReceiver rx;
    // Times are absolute: the head is advanced to from + k ms. A second run on the same head must
    // therefore pass `from` equal to the previous run's end, as in 10 s then from 10, then from
    // 22.
    const double step = 1.0 / 1000;
    for (int k = 0; k * step < seconds; ++k) {
        const double t = from + k * step;
        head.advanceTo(t);
        // Counts frames per 1 ms step; two in one step would mean the step is no longer finer than
        // the frame period.
        int frames = 0;
        rx.take(head.takeOutput(), [&](std::string_view f) {
            const DecodedFrame d = decodeFrame(f);
            if (std::holds_alternative<MeasurementFrame>(d))
                samples.push_back({t, std::get<MeasurementFrame>(d), head.model().physics()});
            ++frames;
        });
        EXPECT_LE(frames, 1) << "one frame per millisecond at most";
    }
    return samples;
}

// Sends the read command and expects exactly one ParameterList in the reply. If none arrives it
// returns an empty list after the failed expectation, so callers keep running.
ParameterList readParameters(SimHead& head) {
    head.receive(HeadCommand::readParameters().toStdString());
    const auto lists = decoded<ParameterList>(framesOf(head.takeOutput()));
    EXPECT_EQ(lists.size(), 1u);
    return lists.empty() ? ParameterList{} : lists.front();
}

TEST(SimHead, EveryStreamedFrameIsAcceptedAndMakesSense) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    const ParameterList words = readParameters(head);
    head.receive("[RA]");
    const auto samples = run(head, 60);
    ASSERT_GE(samples.size(), 5390u);
    EXPECT_EQ(samples.size(), head.framesSent());

    double lightest = 1e9, heaviest = -1e9;
    for (const Sample& s : samples) {
        ASSERT_TRUE(s.m.complete()) << "frame at " << s.t << " s";
        const auto& v = s.m.value;
        // Field k sits at v[k - 1]; MISURE index 22 is the 22nd field.
        const double volts = kMTensione * v[19] / 1000;
        // Example: a raw field of 382 gives (382 + 18) * 15.601 / 1000 = 6.24 A, and a raw -18
        // gives exactly 0 A.
        const double amps = (v[20] - kOffsetCorrente) * kMCorrente / 1000;
        EXPECT_GT(volts, 13.0);
        EXPECT_LT(volts, 17.5);
        EXPECT_GT(amps, -0.3);
        EXPECT_LT(amps, 60);
        // The model's voltage and current are in milli-units, hence the * 1000 before comparing.
        EXPECT_NEAR(volts * 1000, s.truth.voltage, 20);
        EXPECT_NEAR(amps * 1000, s.truth.current, 150); // six times the noise
        // Bit 0 of field 22 is the relay, on here because [RA] was sent before the run.
        EXPECT_EQ(static_cast<int>(v[21]) & 1, 1) << "relay bit";
        EXPECT_GT(v[15], 15);
        EXPECT_LT(v[15], 35) << "air temperature";
        EXPECT_GT(v[16], 950);
        EXPECT_LT(v[16], 1050) << "pressure";
        EXPECT_NEAR(v[17], 12000, 200) << "bench supply, mV";

        // Cell forces with the head's own calibration words, as the program computes them.
        double load = 0;
        // Each upper cell is (raw - zero word 1..3) * gain word 4..6, and the three are summed to
        // compare with the model's three cells together.
        for (int i = 0; i < 3; ++i)
            load += (v[3 + i] - words.value(1 + i)) * words.value(4 + i);
        // The lower cell takes its zero from word 18 and its gain from word 17.
        const double lower = (v[2] - words.value(18)) * words.value(17);
        EXPECT_NEAR(load, s.truth.cell[0] + s.truth.cell[1] + s.truth.cell[2], 80); // six times the noise
        EXPECT_NEAR(lower, s.truth.lower, 10);
        lightest = std::min(lightest, load);
        heaviest = std::max(heaviest, load);

        // Level: the program reads 0.5173 degrees per count of the averaged accelerometer.
        EXPECT_LT(std::abs(v[6] * 0.5173), 5);
        EXPECT_LT(std::abs(v[7] * 0.5173), 5);
    }
    const double atRest = SimModel::kHeadWeight + SimModel::kArmsWeight + SimModel::kSpringPreload + 1850;
    EXPECT_NEAR(heaviest, atRest, 60) << "before take-off the cells carry bench, head and drone";
    // The lightest load must fall more than 1850 * 1.5 = 2775 below the resting load.
    EXPECT_LT(lightest, atRest - 1850 * 1.5) << "the climb takes more than the drone's weight off the cells";
}

TEST(SimHead, ThrustAndCurrentFollowTheRelay) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    const auto off = run(head, 10);
    for (const Sample& s : off) {
        EXPECT_EQ(static_cast<int>(s.m.value[21]) & 1, 0);
        // No / 1000 here, so the tolerance of 100 is in milli-units: the raw field must stay
        // within about 6.4 counts of -18.
        EXPECT_NEAR((s.m.value[20] - kOffsetCorrente) * kMCorrente, 0, 100) << "no current without the relay";
        EXPECT_LT(s.m.value[19] * kMTensione, 50) << "no voltage behind an open relay";
    }
    head.receive("[RA]");
    const auto on = run(head, 12, 10);
    EXPECT_GT(on.back().truth.thrust, 1500) << "hovering ten seconds after power-on";
    EXPECT_GT((on.back().m.value[20] - kOffsetCorrente) * kMCorrente, 5000);
    head.receive("[RD]");
    const auto offAgain = run(head, 1, 22);
    // Exactly zero thrust one second after [RD], not merely small.
    EXPECT_EQ(offAgain.back().truth.thrust, 0);
}

TEST(SimHead, SameSeedSameBytes) {
    // Builds a head from the seed alone, with malformed frames, garbage and the relay on, and
    // returns 5 s of output. The same seed must give identical bytes and another seed different
    // ones, so the faults too must follow the seed.
    auto bytes = [](uint64_t seed) {
        SimSettings s;
        s.seed = seed;
        SimHead head(s, SimIdentity{}, 90);
        head.faults().malformedEvery = 7;
        head.faults().garbageEvery = 0.5;
        head.setRelay(true);
        head.advanceTo(5);
        return head.takeOutput();
    };
    EXPECT_EQ(bytes(3), bytes(3));
    EXPECT_NE(bytes(3), bytes(4));
}

TEST(SimHead, AnswersIdentificationAndParameterRead) {
    SimIdentity id;
    id.serial = "SK000042";
    id.headType = 'B';
    id.version = "6.1";
    id.date = "01/09/2024";
    SimHead head(SimSettings{}, id, 90);
    // With streaming off, the output holds only the replies to the commands sent.
    head.setStreaming(false);
    head.receive("[V]");
    const auto v = decoded<IdentificationFrame>(framesOf(head.takeOutput()));
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].identification.serial, QStringLiteral("SK000042"));
    // The version is sent as "6.1" and decoded as "6,1".
    EXPECT_EQ(v[0].identification.version, QStringLiteral("6,1"));
    EXPECT_EQ(v[0].identification.date, QStringLiteral("01/09/2024"));

    const ParameterList list = readParameters(head);
    ASSERT_TRUE(list.identification);
    EXPECT_EQ(list.identification->serial, QStringLiteral("SK000042"));
    EXPECT_EQ(list.identification->headType, QChar(u'B'));
    EXPECT_EQ(list.identification->version, QStringLiteral("6,1"));
    EXPECT_EQ(list.identification->date, QStringLiteral("01/09/2024"));
    // The reply must carry the default SimCalibration: cell zeros in words 1-3 and gains in words
    // 4-6.
    const SimCalibration cal;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(list.value(1 + i), cal.cellZero[i]);
        EXPECT_DOUBLE_EQ(list.value(4 + i), cal.cellGain[i]);
    }
    // Words 12, 13 and 14 hold the current offset, current gain and voltage gain, the same values
    // as the constants at the top.
    EXPECT_DOUBLE_EQ(list.value(12), -18);
    EXPECT_DOUBLE_EQ(list.value(13), 15.601);
    EXPECT_DOUBLE_EQ(list.value(14), 1.083);
    EXPECT_DOUBLE_EQ(list.value(8), 1500);
    EXPECT_EQ(list.word[23], 24);
}

TEST(SimHead, StoresAWriteOnlyWithTheRightChecksum) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    head.setStreaming(false);
    QStringList cells;
    for (uint16_t w : head.words())
        cells << QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper();
    // Lower-case hex is accepted and comes back as 0xABCD once stored.
    cells[19] = QStringLiteral("abcd");
    const ParameterWrite w = std::get<ParameterWrite>(buildParameterWrite(cells));

    QByteArray bad = w.command;
    // Swaps the character before the last between '0' and something else ('1', or '0' if it was
    // not '0'). The head must reject the write with a single message mentioning the checksum and
    // store nothing.
    bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
    head.receive(bad.toStdString());
    auto messages = decoded<HeadMessage>(framesOf(head.takeOutput()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("checksum")));
    EXPECT_EQ(head.words()[19], 20) << "nothing stored";

    head.receive("[s0001]");
    messages = decoded<HeadMessage>(framesOf(head.takeOutput()));
    ASSERT_EQ(messages.size(), 1u) << "a short write is refused too";

    // The intact command is stored and confirmed by a ParameterList with `written` set.
    head.receive(w.command.toStdString());
    const auto confirmed = decoded<ParameterList>(framesOf(head.takeOutput()));
    ASSERT_EQ(confirmed.size(), 1u);
    EXPECT_TRUE(confirmed[0].written);
    EXPECT_EQ(confirmed[0].word[19], 0xABCD);
    EXPECT_EQ(readParameters(head).word[19], 0xABCD) << "a later read returns the stored words";
}

TEST(SimHead, StreamStopsAndStartsOnCommand) {
    SimHead head(SimSettings{}, SimIdentity{}, 100);
    head.advanceTo(1);
    const uint64_t before = head.framesSent();
    EXPECT_GE(before, 100u);
    // Discards what was streamed so far, so the empty check at 227 sees only what came after the
    // stop.
    head.takeOutput();
    head.receive("[S");
    head.receive("D]"); // commands may arrive split
    head.advanceTo(2);
    EXPECT_EQ(head.framesSent(), before);
    EXPECT_TRUE(head.takeOutput().empty());
    head.receive("[SA]");
    head.advanceTo(3);
    // Streaming resumes at full rate: at least 99 further frames in the next second.
    EXPECT_GE(head.framesSent(), before + 99);
}

TEST(SimHead, BalanceZeroesTheCells) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    const ParameterList words = readParameters(head);
    head.receive("[OS]");
    const auto samples = run(head, 1);
    for (const Sample& s : samples) {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR((s.m.value[3 + i] - words.value(1 + i)) * words.value(4 + i), 0, 10);
        // The lower cell is checked raw, without words 17 and 18.
        EXPECT_NEAR(s.m.value[2], 0, 6) << "the lower cell too";
    }
}

TEST(SimHead, SilentHeadSaysNothingAndIgnoresCommands) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    head.faults().silent = true;
    // The [RA] inside the input must not switch the relay on either.
    head.receive("[V][RA]");
    head.advanceTo(1);
    EXPECT_TRUE(head.takeOutput().empty());
    EXPECT_FALSE(head.relay());
}

TEST(SimHead, FaultsReachTheReceiverAsTheProgramWouldSeeThem) {
    SimHead head(SimSettings{}, SimIdentity{}, 90);
    head.faults().malformedEvery = 10;
    head.advanceTo(10);
    int complete = 0, bad = 0;
    for (const auto& m : decoded<MeasurementFrame>(framesOf(head.takeOutput()))) {
        if (m.complete())
            ++complete;
        else if (m.status == MeasurementFrame::Status::BadField)
            ++bad;
    }
    EXPECT_EQ(bad, static_cast<int>(head.framesSent() / 10));
    EXPECT_EQ(complete + bad, static_cast<int>(head.framesSent()));

    // A burst of line noise spoils at most the frame it lands in.
    SimHead noisy(SimSettings{}, SimIdentity{}, 90);
    noisy.advanceTo(0.5);
    // One burst injected mid-stream, between 0.5 s and 1.0 s.
    noisy.garbageBurst();
    noisy.advanceTo(1.0);
    const auto frames = framesOf(noisy.takeOutput());
    const auto good = decoded<MeasurementFrame>(frames);
    int accepted = 0;
    for (const auto& m : good)
        accepted += m.complete() ? 1 : 0;
    // Complete frames must lie between sent - 1 and sent, so the burst costs at most one frame and
    // adds none.
    EXPECT_GE(accepted, static_cast<int>(noisy.framesSent()) - 1);
    EXPECT_LT(accepted, static_cast<int>(noisy.framesSent()) + 1);
}

} // namespace
