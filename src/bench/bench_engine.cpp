/*
 * Runs the frame path without a window. Each poll hands whole frames to a callback that decodes
 * them and folds measurement frames into the averaged channels; once an average is complete, it
 * runs one conversion cycle and may append a history row. A once-a-second step turns the frame
 * counter into a rate and advances the test clock. The free functions build the cycle's context
 * from the bench and apply "Conferma", so the window's handlers reuse the same steps.
 */
#include "bench/bench_engine.h"

#include "common/conversions.h"

namespace {
constexpr uint16_t kLifeAfterData = 10; // seconds of silence allowed after the last byte
}

measure::CycleContext cycleContext(const Bench& bench) {
    measure::CycleContext ctx;
    ctx.test.active = bench.testActive();
    ctx.test.T = bench.test.T;
    ctx.test.ENERGIA = bench.test.ENERGIA;
    ctx.test.CAPACITA = bench.test.CAPACITA;
    ctx.test.EFFICIENZA = bench.test.EFFICIENZA;
    ctx.test.LASTREC = bench.history.LASTREC;
    ctx.ROSSO = bench.colours.ROSSO;
    ctx.VERDE = bench.colours.VERDE;
    ctx.COLORETESTO = bench.colours.COLORETESTO;
    return ctx;
}

void testClockSecond(TestState& t, const measure::LiveSet& live, double capacity) {
    ++t.T;
    t.ENERGIA += live.POTENZA / 3600;
    t.CAPACITA += live.CORRENTE / 3600;
    // This reduces to CAPACITA*100/capacity: with 5000 declared and 2500 counted,
    // (2500-5000)*100/5000+100 = 50. A capacity of 0 or less gives 0 instead of a division by
    // zero.
    t.EFFICIENZA = capacity > 0 ? (t.CAPACITA - capacity) * 100 / capacity + 100 : 0;
}

figures::Result confirmSettings(Bench& bench, const Regional& regional, const figures::Readers& read) {
    // A rated force that does not fit is refused again, at its step, by the calculation.
    figures::calibrationConstants(bench.form, read, bench.measure.constants, regional);
    // This runs after the constants are stored, so the calculation sees the new calibration. The
    // cycle inputs are refreshed last, after applyResult has written into the form they are read
    // from.
    const figures::Result r =
        figures::calculate(figures::inputsOf(bench.form, bench.measure, regional), read, regional);
    figures::applyResult(r, bench.form, bench.measure, bench.channels.FILTER);
    bench.formToCycleInputs();
    return r;
}

BenchEngine::BenchEngine(Bench& bench, const Regional& regional)
    : bench_(bench), regional_(regional), cycle_(regional) {}

PollResult BenchEngine::poll(SerialPort& port) {
    const PollResult r = poll_.poll(port, [this](std::string_view frame) {
        const DecodedFrame decoded = decodeFrame(frame, regional_);
        if (const auto* bad = std::get_if<BadFrame>(&decoded)) {
            lastBadFrame_ = badFrameNote(*bad, ++badFrames_).italian();
            return FrameAction::Continue;
        }
        const auto* m = std::get_if<MeasurementFrame>(&decoded);
        if (!m) return FrameAction::Continue; // the other kinds need the window or the operator
        const bool complete = applyMeasurement(*m, bench_.channels);
        if (m->status == MeasurementFrame::Status::BadField) {
            lastBadFrame_ = badFrameNote(*m, ++badFrames_).italian();
            return FrameAction::StopRead; // the rest of this read is lost; the next "[" resyncs
        }
        // Only a frame that completes the average reaches the cycle and counts toward SPEED.
        if (!complete) return FrameAction::Continue;
        ++bench_.link.SPEED;
        const measure::CycleResult& result =
            cycle_.run(bench_.measure, bench_.channels.MISURE, bench_.channels.FILTER, cycleContext(bench_));
        if (result.addStorico) {
            ++bench_.history.PUNTATORESTORICO;
            recordLastRow(bench_.history, bench_.test.T, bench_.measure.live, bench_.measure.forces);
        }
        if (cycled) cycled();
        return FrameAction::Continue;
    });
    // Received data renews the link's life; a poll without a refill leaves COUNTER as it was.
    if (r.refill) bench_.link.COUNTER = kLifeAfterData;
    return r;
}

void BenchEngine::everySecond() {
    bench_.link.CSPEED = bench_.link.SPEED;
    bench_.link.SPEED = 0;
    // A paused (MODE 2) or idle bench keeps only the frame rate.
    if (!bench_.testActive()) return;
    double capacity = 0;
    try {
        capacity = TxtToFloat(bench_.form.tcapbattdrone, regional_);
    } catch (const ConversionError&) {
        capacity = 0; // a clock that ticks every second must not stop on a typing slip
    }
    testClockSecond(bench_.test, bench_.measure.live, capacity);
}
