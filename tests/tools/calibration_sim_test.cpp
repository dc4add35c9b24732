// The head simulator's model behind the window: a calibration of the arm cells against the
// simulator's true loads, the write of the new constants that the head accepts, and the live
// values it then streams, which convert to the true loads within one count.

#include <gtest/gtest.h>

#include "headsim/sim_head.h"
#include "support/window_fixture.h"

namespace {

class CalibrationOnSimulator : public WindowTest {
protected:
    static SimSettings settings() {
        SimSettings s;
        s.noise = 0; // the true loads are the references; the scales read them exactly
        s.droneWeight = 5000;
        s.dronePresent = false;
        return s;
    }

    // Runs the head and the window side by side for `seconds`: the head's bytes into the port, the
    // window's polls, and what the window wrote back to the head.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
            t += 0.01;
            head.advanceTo(t);
            const std::string out = head.takeOutput();
            ts.port.queueInput(QByteArray::fromStdString(out));
            ts.clock.monotonic += 10;
            window->headLink.Timer2Timer();
            const QByteArray written = ts.port.written();
            if (!written.isEmpty()) {
                ts.port.clearWritten();
                head.receive(written.toStdString());
            }
        }
    }
    // A scale under each arm reads the cell's load and the arm itself.
    void typeScales(int row) {
        const SimPhysics& p = head.model().physics();
        for (int c = 1; c <= 3; ++c)
            window->ui.TCalibrazione->setCell(
                c, row, fixed(p.cell[static_cast<size_t>(c - 1)] + armWeight, 1, Regional::italian()));
    }
    void expectLiveWithinOneCount(const char* when) {
        SCOPED_TRACE(when);
        const SimPhysics& p = head.model().physics();
        const measure::LiveSet& live = window->bench.measure.live;
        const measure::Constants& k = window->bench.measure.constants;
        EXPECT_NEAR(live.F1, p.cell[0], k.MSTRAIN1);
        EXPECT_NEAR(live.F2, p.cell[1], k.MSTRAIN2);
        EXPECT_NEAR(live.F3, p.cell[2], k.MSTRAIN3);
    }

    static constexpr double armWeight = 207;
    SimHead head{settings(), SimIdentity{}, 100};
    double t = 0;
};

TEST_F(CalibrationOnSimulator, TheHeadKeepsTheCalibrationAndItsLoadsReadTrue) {
    TFSkytorq& w = start();
    w.ui.tpesobraccetto->setText(QString::number(armWeight));
    run(3);

    typeScales(2);
    w.ui.SpeedButton1->click();
    head.model().setDronePresent(true);
    run(3);
    typeScales(4);
    w.ui.SpeedButton2->click();
    w.ui.SpeedButton3->click();
    ASSERT_TRUE(w.ui.MemoLogbook->toPlainText().contains("Calibrazione 3 sensori forza effettuata"));
    const measure::Constants& k = w.bench.measure.constants;
    const SimCalibration truth;
    EXPECT_DOUBLE_EQ(k.MSTRAIN1, truth.cellGain[0]);
    EXPECT_DOUBLE_EQ(k.MSTRAIN2, truth.cellGain[1]);
    EXPECT_DOUBLE_EQ(k.OFFSTRAIN3, truth.cellZero[2]);
    run(0.5);
    expectLiveWithinOneCount("calibrated");

    // The head takes the write, answers with the words it now keeps, and the program loads them.
    w.ui.BitBtn1->click();
    run(0.5);
    ASSERT_TRUE(w.ui.MemoLogbook->toPlainText().contains("Salva parametri sulla testa di misura [s"));
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(static_cast<int16_t>(head.words()[static_cast<size_t>(c)]),
                  truth.cellZero[static_cast<size_t>(c)]);
        EXPECT_EQ(head.words()[static_cast<size_t>(3 + c)],
                  std::lround(truth.cellGain[static_cast<size_t>(c)] * 1000));
    }
    EXPECT_EQ(w.ui.ParamTesta->cell(3, 25), "check");
    EXPECT_DOUBLE_EQ(k.MSTRAIN1, truth.cellGain[0]) << "as read back from the head";

    run(0.5);
    expectLiveWithinOneCount("after the head's answer, drone on");
    head.model().setDronePresent(false);
    run(3);
    expectLiveWithinOneCount("drone off");
}

} // namespace
