// skytorq-replay on a capture of the simulator: its lines hold the channels the capture decodes to,
// the same ones the program computes when the bytes come over a real serial line.

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/bench.h"
#include "common/text_file.h"
#include "headlink/frame_decoder.h"
#include "headlink/frame_receiver.h"
#include "measure/replay_fields.h"
#include "support/port_window.h"
#include "support/pty_pair.h"
#include "support/qt_print.h"

#ifndef SKYTORQ_HEADSIM
#error "SKYTORQ_HEADSIM must name the simulator program"
#endif
#ifndef SKYTORQ_REPLAY
#error "SKYTORQ_REPLAY must name the replay program"
#endif

namespace {

constexpr int kChannels = 23; // MISURE0..MISURE22

struct ProgramRun {
    int exitCode = -1;
    QByteArray out, err;
};

// If the program does not start within 10 s or finish within 60 s it is killed, and the result
// keeps exitCode -1 with the reason in err; a crash also gives -1, so any test that asks for 0
// fails either way.
ProgramRun runProgram(const QString& program, const QStringList& arguments, const QString& folder) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(program, arguments);
    ProgramRun r;
    if (!p.waitForStarted(10000) || !p.waitForFinished(60000)) {
        p.kill();
        r.err = "did not run: " + p.errorString().toLocal8Bit();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// What the replay printed, split up.
struct Table {
    // Filled only from lines that come before the header.
    std::map<QString, QString> settings; // the "# NAME=value" lines
    QStringList header;
    std::vector<QStringList> rows;

    // Converts count cells starting at column first with strtod, so a cell that is not a number
    // reads as 0. Column 0 holds the frame number, so the channels are columns 1 to 23 and the
    // live columns start at 24.
    std::vector<double> numbers(size_t row, int first, int count) const {
        std::vector<double> v;
        for (int i = first; i < first + count; ++i)
            v.push_back(std::strtod(rows[row][i].toLatin1().constData(), nullptr));
        return v;
    }
    std::vector<double> channels(size_t row) const { return numbers(row, 1, kChannels); }
    std::vector<double> live(size_t row) const {
        return numbers(row, 1 + kChannels, measure::kLiveColumnCount);
    }
};

// A line starting with "# " before the header is a setting keyed by the text between "# " and the
// first "=": "# FILTER=4" gives settings["FILTER"] = "4". The first other nonempty line becomes
// the header, and every nonempty line after it is a row, even one that starts with "#".
Table parse(const QByteArray& out) {
    Table t;
    const QList<QByteArray> lines = out.split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw);
        if (line.isEmpty()) continue;
        if (t.header.isEmpty() && line.startsWith(QLatin1String("# "))) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            t.settings[line.mid(2, eq - 2)] = line.mid(eq + 1);
        } else if (t.header.isEmpty()) {
            t.header = line.split(QLatin1Char('\t'));
        } else {
            t.rows.push_back(line.split(QLatin1Char('\t')));
        }
    }
    return t;
}

// The channels after each accepted measurement frame, decoded straight from the capture read
// 115 bytes at a time; a frame with a bad field drops the rest of its read, as the window's poll
// does. `bad` counts those frames.
std::vector<std::vector<double>> decodeCapture(const QByteArray& capture, int32_t FILTER,
                                               int* bad = nullptr) {
    // The capture is fed in reads of 115 bytes, and the last read takes what is left: a 10000-byte
    // capture gives 86 reads of 115 bytes and one of 110.
    constexpr qsizetype chunk = 115;
    FrameReceiver receiver;
    Channels channels;
    channels.FILTER = FILTER;
    std::vector<std::vector<double>> after;
    for (qsizetype at = 0; at < capture.size(); at += chunk) {
        const qsizetype n = std::min(chunk, capture.size() - at);
        receiver.take(
            std::string_view(capture.constData() + at, static_cast<size_t>(n)), [&](std::string_view frame) {
                const DecodedFrame d = decodeFrame(frame);
                const auto* m = std::get_if<MeasurementFrame>(&d);
                // Frames other than measurements are skipped and leave the channels untouched.
                if (!m) return FrameAction::Continue;
                // A bad field is counted, and the rest of this read is given up, matching how the
                // window's poll drops it.
                if (m->status == MeasurementFrame::Status::BadField) {
                    if (bad) ++*bad;
                    return FrameAction::StopRead;
                }
                // A row is recorded only when applyMeasurement accepts the frame, and it holds
                // just the first 23 MISURE values, the same columns the replay prints.
                if (applyMeasurement(*m, channels))
                    after.emplace_back(channels.MISURE.begin(), channels.MISURE.begin() + kChannels);
                return FrameAction::Continue;
            });
    }
    return after;
}

// Each test starts from a fresh 3 s capture made by the simulator with seed 1, so the expected
// rows are repeatable; a capture of 10000 bytes or less fails the setup.
class ReplayTool : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        ASSERT_TRUE(work.isValid());
        capturePath = work.filePath(QStringLiteral("flight.bin"));
        const ProgramRun sim =
            runProgram(QStringLiteral(SKYTORQ_HEADSIM),
                       {QStringLiteral("--capture"), capturePath, QStringLiteral("--seconds"),
                        QStringLiteral("3"), QStringLiteral("--seed"), QStringLiteral("1")},
                       work.path());
        ASSERT_EQ(sim.exitCode, 0) << sim.err.toStdString();
        QFile f(capturePath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        capture = f.readAll();
        ASSERT_GT(capture.size(), 10000);
    }
    // The replay in the window test's own working folder, so both start from the same configuration.
    ProgramRun replay(const QStringList& extra = {}) {
        // Extra options go before --dir and the capture path; dir is the window fixture's folder,
        // so the replay reads the same configuration as the window tests.
        return runProgram(QStringLiteral(SKYTORQ_REPLAY),
                          extra + QStringList{QStringLiteral("--dir"), dir.path(), capturePath}, work.path());
    }

    QTemporaryDir work;
    QString capturePath;
    QByteArray capture;
};

TEST_F(ReplayTool, PrintsTheChannelsTheCaptureDecodesTo) {
    const ProgramRun r = replay();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Table t = parse(r.out);

    QStringList expectedHeader{QStringLiteral("frame")};
    for (int i = 0; i < kChannels; ++i)
        expectedHeader << QStringLiteral("MISURE%1").arg(i);
    for (const char* name : measure::kLiveColumns)
        expectedHeader << QString::fromLatin1(name);
    expectedHeader << QStringLiteral("alarm") << QStringLiteral("cause");
    // The header order is fixed: frame, MISURE0 to MISURE22, the live columns, then alarm and
    // cause.
    EXPECT_EQ(t.header, expectedHeader);
    for (const char* name :
         {"FILTER", "MTENSIONE", "OFFSETCORRENTE", "VTARA", "DELTAFORZA", "tRecupero", "F4en"})
        EXPECT_EQ(t.settings.count(QString::fromLatin1(name)), 1u) << name;

    ASSERT_EQ(t.settings.count(QStringLiteral("FILTER")), 1u);
    // The expected rows are decoded with the FILTER the replay reports, so both sides filter the
    // channels alike.
    const int32_t FILTER = t.settings.at(QStringLiteral("FILTER")).toInt();
    const auto expected = decodeCapture(capture, FILTER);
    ASSERT_GT(expected.size(), 200u);
    ASSERT_EQ(t.rows.size(), expected.size());
    for (size_t i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(t.rows[i].size(), expectedHeader.size());
        EXPECT_EQ(t.rows[i][0], QString::number(i + 1));
        // The comparison is exact, so the printed numbers must read back to the very same doubles;
        // rows are numbered from 1.
        EXPECT_EQ(t.channels(i), expected[i]);
        // The alarm column is second to last and must stay within 0 to 3.
        const int alarm = t.rows[i][expectedHeader.size() - 2].toInt();
        EXPECT_TRUE(alarm >= 0 && alarm <= 3);
        EXPECT_TRUE(t.rows[i].last().isEmpty()) << "no test runs: no history cause";
    }
    EXPECT_TRUE(r.err.contains("0 dropped")) << r.err.toStdString();
}

TEST_F(ReplayTool, HowTheBytesAreSplitDoesNotChangeTheResult) {
    const Table whole = parse(replay().out);
    ASSERT_GT(whole.rows.size(), 200u);
    // Poll sizes of 1, 37 and 3999 bytes must give the same rows as the default split, cell for
    // cell.
    for (const char* n : {"1", "37", "3999"}) {
        SCOPED_TRACE(n);
        const Table split = parse(replay({QStringLiteral("--poll-bytes"), QString::fromLatin1(n)}).out);
        ASSERT_EQ(split.rows.size(), whole.rows.size());
        for (size_t i = 0; i < whole.rows.size(); ++i)
            ASSERT_EQ(split.rows[i], whole.rows[i]) << "frame " << i + 1;
    }
    // A read of 4000 bytes or more is dropped whole, as on the line: only the short last read,
    // from its first "[" on, comes through.
    const ProgramRun flood = replay({QStringLiteral("--poll-bytes"), QStringLiteral("4000")});
    EXPECT_EQ(flood.exitCode, 0);
    const Table t = parse(flood.out);
    // The tail is what remains after the whole 4000-byte reads: a 12345-byte capture loses three
    // reads of 4000 bytes, and only its last 345 bytes are decoded. A capture that is an exact
    // multiple of 4000 bytes leaves no rows at all.
    const auto tail =
        decodeCapture(capture.right(capture.size() % 4000), t.settings.at(QStringLiteral("FILTER")).toInt());
    ASSERT_EQ(t.rows.size(), tail.size());
    for (size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(t.channels(i), tail[i]);
}

TEST_F(ReplayTool, WithATestRunningTheCyclesWriteHistoryCauses) {
    const Table t = parse(replay({QStringLiteral("--test")}).out);
    ASSERT_FALSE(t.rows.empty());
    // With --test, at least one row must carry a history cause in its last column.
    const auto withCause = std::count_if(t.rows.begin(), t.rows.end(),
                                         [](const QStringList& row) { return !row.last().isEmpty(); });
    EXPECT_GT(withCause, 0);
}

TEST_F(ReplayTool, FramesWithABadFieldAreReportedAndDroppedAsOnTheLine) {
    const QString faulty = work.filePath(QStringLiteral("faulty.bin"));
    // A 2 s capture with seed 3 and --malformed-every 15; the independent decode must count more
    // than three bad frames in it.
    const ProgramRun sim = runProgram(QStringLiteral(SKYTORQ_HEADSIM),
                                      {QStringLiteral("--capture"), faulty, QStringLiteral("--seconds"),
                                       QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("3"),
                                       QStringLiteral("--malformed-every"), QStringLiteral("15")},
                                      work.path());
    ASSERT_EQ(sim.exitCode, 0) << sim.err.toStdString();
    QFile f(faulty);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    const ProgramRun r = runProgram(QStringLiteral(SKYTORQ_REPLAY),
                                    {QStringLiteral("--dir"), dir.path(), faulty}, work.path());
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Table t = parse(r.out);
    int bad = 0;
    const auto expected = decodeCapture(bytes, t.settings.at(QStringLiteral("FILTER")).toInt(), &bad);
    ASSERT_GT(bad, 3);
    ASSERT_EQ(t.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(t.channels(i), expected[i]) << "frame " << i + 1;

    // One line on standard error per dropped frame, naming the last good frame and the field.
    QStringList reports;
    for (const QByteArray& line : r.err.split('\n'))
        if (line.startsWith("skytorq-replay: frame dropped after frame ")) reports << QString::fromUtf8(line);
    // There must be one report for each frame the independent decode counted as bad, and the first
    // report must give the non-numeric reason.
    ASSERT_EQ(reports.size(), bad) << r.err.toStdString();
    EXPECT_TRUE(reports.first().contains("non numerico")) << reports.first().toStdString();
    // Split on spaces, word 5 of a report is the last good frame number: in "skytorq-replay: frame
    // dropped after frame 14 ..." it is 14. It must lie between 1 and 19.
    const int firstGood = reports.first().section(QLatin1Char(' '), 5, 5).toInt();
    EXPECT_GT(firstGood, 0);
    EXPECT_LT(firstGood, 20);
    EXPECT_TRUE(r.err.contains(QByteArray::number(bad) + " dropped")) << r.err.toStdString();
}

TEST_F(ReplayTool, ACaptureThatCannotBeReadIsRefusedClearly) {
    struct Case {
        const char* name;
        QString capture;
        const char* says;
    };
    const Case cases[] = {
        {"missing", work.filePath(QStringLiteral("nothere.bin")), "no such file"},
        {"a folder", work.path(), "it is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No --dir is given; the run must fail, print nothing on standard output, and name both
        // the capture path and the reason on standard error.
        const ProgramRun r = runProgram(QStringLiteral(SKYTORQ_REPLAY), {c.capture}, work.path());
        EXPECT_NE(r.exitCode, 0);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("skytorq-replay: cannot read the capture " + c.capture.toLocal8Bit()))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

TEST_F(ReplayTool, SameChannelsAsTheProgramFedOverAPseudoTerminal) {
    const ProgramRun r = replay();
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Table t = parse(r.out);
    ASSERT_GT(t.rows.size(), 200u);

    PtyPair head;
    ASSERT_TRUE(head.valid());
    // The far end of the pseudo-terminal is linked as COM1, so the window opens it like a real
    // port.
    linkAs(QStringLiteral("COM1"), head.terminal());
    TFSkytorq& w = startOnPorts();
    std::vector<std::vector<double>> channels, live;
    auto inner = w.headLink.frameAccepted;
    // The window's own handler runs first, and then the channels and live columns are copied, so
    // each accepted frame adds one entry to each list.
    w.headLink.frameAccepted = [&, inner] {
        if (inner) inner();
        const auto& M = w.bench.channels.MISURE;
        channels.emplace_back(M.begin(), M.begin() + kChannels);
        const auto l = measure::liveColumns(w.bench.measure);
        live.emplace_back(l.begin(), l.end());
    };

    // The bytes go down the line a little at a time, polled as they come, so no read is ever
    // large enough to be dropped.
    qsizetype sent = 0;
    ASSERT_TRUE(pollUntil(
        [&] {
            // At most 512 bytes go down per poll; a short or failed write advances only by what
            // the line took, and the wait ends once as many frames have arrived as the replay
            // printed, or after 30 s.
            if (sent < capture.size()) {
                const ssize_t n =
                    ::write(head.master(), capture.constData() + sent,
                            static_cast<size_t>(std::min<qsizetype>(512, capture.size() - sent)));
                if (n > 0) sent += n;
            }
            return channels.size() >= t.rows.size();
        },
        30000))
        << channels.size() << " frames of " << t.rows.size();
    // No frame may be refused on the line, and both the channels and the live columns must equal
    // the replay's output row for row.
    EXPECT_EQ(w.headLink.badFrames(), 0);
    ASSERT_EQ(channels.size(), t.rows.size());
    for (size_t i = 0; i < channels.size(); ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(t.channels(i), channels[i]);
        ASSERT_EQ(t.live(i), live[i]);
    }
}

} // namespace

namespace {

TEST_F(ReplayTool, TheConstantsAndLimitsComeFromTheBenchConfiguration) {
    const ProgramRun plain = replay();
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // A configuration written on a bench with a decimal comma, read wherever the replay runs.
    const QString config = work.filePath(QStringLiteral("banco.ini"));
    // Values use a decimal comma as well as a decimal point; the replay must read both and print
    // them with a point.
    ASSERT_TRUE(writeTextLines(config, {"[Bench]", "mCorrente=20,5", "mtensione=1.1", "OffsetCorrente=-30",
                                        "[BenchWarning]", "Allarm0101=250", "Allarm0601=40", "[Measure]",
                                        "OS1=12,5"}));
    const ProgramRun r = replay({QStringLiteral("--config"), config});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Table t = parse(r.out);
    EXPECT_EQ(t.settings.at(QStringLiteral("MCORRENTE")), "20.5");
    EXPECT_EQ(t.settings.at(QStringLiteral("MTENSIONE")), "1.1");
    EXPECT_EQ(t.settings.at(QStringLiteral("OFFSETCORRENTE")), "-30");
    EXPECT_EQ(t.settings.at(QStringLiteral("OFFSETF1")), "12.5");
    // Allarm0101 and Allarm0601 from [BenchWarning] become DELTATENSIONE and DELTAFORZA, and OS1
    // from [Measure] becomes OFFSETF1.
    EXPECT_EQ(t.settings.at(QStringLiteral("DELTATENSIONE")), "250");
    EXPECT_EQ(t.settings.at(QStringLiteral("DELTAFORZA")), "40");
    EXPECT_NE(r.out, plain.out);
    // The same file as the working folder's own configuration gives the same run.
    ASSERT_TRUE(QFile::copy(config, QDir(dir.path()).filePath(QStringLiteral("Skytorq.ini"))));
    EXPECT_EQ(replay().out, r.out);
    // A value that does not convert is named on standard error and takes its default.
    ASSERT_TRUE(writeTextLines(config, {"[Bench]", "mCorrente=abc"}));
    const ProgramRun bad = replay({QStringLiteral("--config"), config});
    ASSERT_EQ(bad.exitCode, 0);
    EXPECT_TRUE(bad.err.contains("Bench/mCorrente")) << bad.err.toStdString();
    EXPECT_EQ(parse(bad.out).settings.at(QStringLiteral("MCORRENTE")), "15.601");
}

} // namespace
