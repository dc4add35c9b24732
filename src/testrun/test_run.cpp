/*
 * Drives a timed test through bench_.test.MODE: 1 while running, 2 while paused, and 0 after an
 * end. Starting checks the drone weight, switches the bench relay on, resets the test figures and
 * the journaled history, and starts Timer1. Each Timer1 tick advances the test clock by whole
 * elapsed seconds through testClockSecond. Pausing stops Timer1, resuming restarts it from the
 * current monotonic time, and ending turns the relay off and writes energy, capacity and
 * efficiency into the measurement grid. Start, pause, resume and end each add a history row with
 * that cause.
 */
#include "testrun/test_run.h"
#include "ui/colour.h"

#include "bench/bench_engine.h"

#include "common/conversions.h"
#include "headlink/head_link.h"
#include "testrun/history.h"
#include "ui/main_ui.h"

namespace {
constexpr uint32_t kGrey = 0x808080;
}

QString TestRun::fx(double v, int d) const {
    return fixed(v, d, s_.clock->regional());
}

void TestRun::paintTestRun(uint32_t colour) {
    left_.TestRun->setStyleSheet(
        QStringLiteral("Panel#TestRun { background-color: %1; }").arg(bgr(colour).name()));
}

double TestRun::endCapacity(double ENERGIA, double TENSIONEDRONE) {
    // A zero voltage is replaced by a tiny one so the division stays finite; 0.5 Wh at 12000 mV
    // gives 0.5 × 1000000 / 12000 ≈ 41.667.
    const double v = TENSIONEDRONE == 0 ? 0.00001 : TENSIONEDRONE;
    return ENERGIA * 1000000.0 / v;
}

void TestRun::startClick() {
    if (!link_.TestConnesso()) return;
    middle_.frz1->hide();
    middle_.frz2->hide();
    middle_.frz3->hide();
    shell_.AddLogBook(QStringLiteral("Avvio test"));
    measure::MeasureState& m = bench_.measure;
    const QString notReady =
        tr("Prima di iniziare, posizionare e centrare il drone sopra la testa di misura e misurare il peso");
    if (m.zeroing.VPESO == 0) {
        shell_.ShowProgress(100, notReady, tr("Peso del drone = 0"), 3);
        return;
    }
    if (m.live.VFORZA < 50) {
        shell_.ShowProgress(100, notReady, tr("Peso < 50 gr"), 3);
        return;
    }
    // The relay goes on before the figures are calculated. From here, every way out that does not
    // start a test switches it off again, including an exception from figuresNeeded. An unset
    // figuresNeeded counts as success.
    if (!link_.ReleBanco(true)) return;
    // No test starts on a bad number, and the drone is not left powered; the calculation said why.
    bool figured = false;
    try {
        figured = !figuresNeeded || figuresNeeded();
    } catch (...) {
        link_.ReleBanco(false);
        throw; // the guard says why
    }
    if (!figured) {
        link_.ReleBanco(false);
        return;
    }
    // Columns 2 and 3 of rows 1..24 are emptied, which includes the noise cells in row 24.
    for (int row = 1; row <= 24; ++row) {
        middle_.SKMEASURES->setCell(2, row, QString());
        middle_.SKMEASURES->setCell(3, row, QString());
    }
    // Only MODE 0 starts a fresh test; with MODE 1 or 2 the checks and the relay still run, but
    // the clock, history and figures are kept.
    if (bench_.test.MODE == 0) {
        const QDateTime now = s_.clock->now();
        const Regional regional = s_.clock->regional();
        misure_.tmisdata->setText(now.date().toString(regional.shortDate));
        misure_.tmisora->setText(now.time().toString(regional.shortTime));
        // The power measured just before the start is kept in PERDITECENTRALINA.
        m.live.PERDITECENTRALINA = m.live.POTENZA;
        // The history is cleared and its journal started before the Start row, so that row becomes
        // grid row 1 and is journaled.
        history_.clearForTest();
        bench_.test.T = 0;
        m.live.CORRENTEMAX = 0;
        bench_.test.CAPACITA = 0;
        bench_.test.ENERGIA = 0;
        bench_.test.countedUntilMs = s_.clock->monotonicMs();
        timers_.Timer1->start();
        m.zeroing.VCARICO = 0;
        paintTestRun(bench_.colours.ROSSO);
        left_.TestRun->show();
        history_.AddStorico(QStringLiteral("Start"));
        s_.beeper->beep(1000, 300);
        bench_.test.MODE = 1;
        left_.endtest1->show();
    }
    if (displaysRewritten) displaysRewritten();
}

void TestRun::endtest1Click() {
    switch (bench_.test.MODE) {
    case 1:
        timers_.Timer1->stop();
        paintTestRun(bench_.colours.VERDE);
        left_.endtest1->setText(tr("Riprendi"));
        s_.beeper->beep(1000, 600);
        history_.AddStorico(QStringLiteral("Pause"));
        shell_.AddLogBook(QStringLiteral("Pausa test"));
        bench_.test.MODE = 2;
        break;
    case 2:
        // Counting restarts from now, so the paused time is added neither to T nor to the energy.
        bench_.test.countedUntilMs = s_.clock->monotonicMs();
        timers_.Timer1->start();
        paintTestRun(bench_.colours.ROSSO);
        left_.TestRun->show();
        left_.endtest1->setText(tr("Pausa"));
        s_.beeper->beep(1000, 300);
        history_.AddStorico(QStringLiteral("Resume"));
        bench_.test.MODE = 1;
        shell_.AddLogBook(QStringLiteral("Resume test"));
        break;
    default:
        break;
    }
}

void TestRun::endtestClick() {
    shell_.AddLogBook(QStringLiteral("Fine test"));
    link_.ReleBanco(false);
    left_.endtest1->setText(tr("Pausa"));
    timers_.Timer1->stop();
    paintTestRun(bench_.colours.VERDE);
    history_.AddStorico(QStringLiteral("End"));
    bench_.test.MODE = 0;

    const TestState& t = bench_.test;
    const QString energy = fx(t.ENERGIA, 3);
    middle_.SKMEASURES->setCell(1, 4, energy);
    middle_.SKMEASURES->setCell(2, 4, energy);
    const double capacity = endCapacity(t.ENERGIA, bench_.measure.live.TENSIONEDRONE);
    middle_.SKMEASURES->setCell(1, 5, fx(capacity, 3));
    middle_.SKMEASURES->setCell(2, 5, fx(capacity, 3));
    double cap = 0;
    try {
        cap = TxtToFloat(bench_.form.tcapbattdrone, s_.clock->regional());
    } catch (const ConversionError&) {
        cap = 0; // no declared capacity: no efficiency
    }
    // Efficiency is the end capacity as a percentage of the declared one: 4500 against 5000 gives
    // (4500 - 5000) × 100 / 5000 + 100 = 90. A declaration that is zero, negative or unreadable
    // leaves these cells as they were.
    if (cap > 0) {
        const QString efficiency = fx((capacity - cap) * 100 / cap + 100, 0);
        middle_.SKMEASURES->setCell(1, 6, efficiency);
        middle_.SKMEASURES->setCell(2, 6, efficiency);
    }
    misure_.Autonomia1->setText(SecToTime(static_cast<int32_t>(t.T)));
    bench_.test.MODE = 0;
    if (displaysRewritten) displaysRewritten();
}

void TestRun::Timer1Timer() {
    TestState& t = bench_.test;
    double cap = 0;
    try {
        cap = TxtToFloat(bench_.form.tcapbattdrone, s_.clock->regional());
    } catch (const ConversionError&) {
        cap = 0; // a clock that ticks every second must not stop on a typing slip
    }
    // The whole seconds that really passed: a busy moment (a dialog, a slow disk) merges timer
    // ticks, and must not shorten the test or its energy.
    const int64_t now = s_.clock->monotonicMs();
    // Example: countedUntilMs 10000 and now 13500 give 3 seconds, and countedUntilMs moves to
    // 13000, keeping the 500 ms remainder for the next tick.
    const int64_t seconds = (now - t.countedUntilMs) / 1000;
    for (int64_t i = 0; i < seconds; ++i)
        testClockSecond(t, bench_.measure.live, cap);
    if (seconds > 0) t.countedUntilMs += seconds * 1000;
    const QString running = SecToTime(static_cast<int32_t>(t.T));
    frame_.StatusBar1->setPanelText(3, QStringLiteral("Autonomia: ") + running);
    misure_.Autonomia1->setText(running);
    left_.tempotest->setText(running);
}

void TestRun::Timer4Timer() {
    const QDateTime now = s_.clock->now();
    const Regional regional = s_.clock->regional();
    left_.Tmisdata1->setText(now.date().toString(regional.shortDate));
    left_.tmisora1->setText(now.time().toString(regional.longTime));
    link_.latchFrameRate();
}

void TestRun::TestRunClick() {
    QTimer* poll = timers_.Timer2;
    if (poll->isActive())
        poll->stop();
    else
        poll->start();
    // Timer2 was just toggled: the panel turns red while it runs and grey while it is stopped.
    paintTestRun(poll->isActive() ? bench_.colours.ROSSO : kGrey);
}

void TestRun::Panel8Click() {
    // startClick refuses to start a test while VPESO is 0.
    bench_.measure.zeroing.VPESO = 0;
    middle_.tpesodrone->setText(QStringLiteral("0"));
}

void TestRun::Panel3Click() {
    overlays_.Panel3->hide();
}
