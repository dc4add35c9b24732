/*
 * Simulates the bench one frame at a time. step moves the clock and flight time, takes the thrust
 * and its off-centre point from a looping flight profile, turns the drone's power into battery
 * voltage and current, splits the net load over the three cells or the spring, and converts it all
 * through the calibration plus seeded noise into raw counts in readings_. balance copies the
 * present cell loads into tare_, which later steps subtract. All noise comes from the one
 * SimRandom, so the same seed and the same calls repeat exactly.
 */
#include "headsim/sim_model.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

// Thrust profile of one flight, as a share of the drone's weight over the seconds since power-on:
// arming, take-off, hover, manoeuvres, a climb, hover, descent, landing; then again from take-off.
struct Key {
    double t, thrust;
};
constexpr Key kProfile[] = {
    {0.0, 0.00},  {1.5, 0.06},  {3.0, 0.06},  {5.0, 1.00},  {15.0, 1.00},
    {17.0, 1.10}, {29.0, 1.05}, {31.0, 1.80}, {34.0, 1.80}, {36.0, 1.00},
    {46.0, 1.00}, {48.0, 0.80}, {52.0, 0.80}, {55.0, 0.06}, {58.0, 0.06},
};
constexpr double kLoopFrom = 3.0;
constexpr double kLoopTo = 58.0;

double profileThrust(double t) {
    // Past 58 s the time folds back into 3..58 s, so the drone repeats take-off to landing without
    // re-arming; 60 s maps to 5 s.
    if (t >= kLoopTo) t = kLoopFrom + std::fmod(t - kLoopFrom, kLoopTo - kLoopFrom);
    for (size_t i = 1; i < std::size(kProfile); ++i) {
        if (t <= kProfile[i].t) {
            const Key& a = kProfile[i - 1];
            const Key& b = kProfile[i];
            double u = (t - a.t) / (b.t - a.t);
            // Smoothstep: each ramp starts and ends with zero slope, and halfway between two keys
            // u stays 0.5.
            u = u * u * (3 - 2 * u); // smooth ramps, as a pilot's stick moves
            return a.thrust + (b.thrust - a.thrust) * u;
        }
    }
    return kProfile[std::size(kProfile) - 1].thrust;
}

double cyclePhase(double t) {
    return t >= kLoopTo ? kLoopFrom + std::fmod(t - kLoopFrom, kLoopTo - kLoopFrom) : t;
}
} // namespace

uint64_t SimRandom::next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double SimRandom::uniform() {
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double SimRandom::gaussian() {
    if (haveSpare_) {
        haveSpare_ = false;
        return spare_;
    }
    double u = 0;
    // Box-Muller turns one pair of uniforms into two normal values and keeps the sine one for the
    // next call; u stays above 1e-300 so log(u) is finite.
    do
        u = uniform();
    while (u <= 1e-300);
    const double v = uniform();
    const double r = std::sqrt(-2.0 * std::log(u));
    spare_ = r * std::sin(2 * kPi * v);
    haveSpare_ = true;
    return r * std::cos(2 * kPi * v);
}

SimModel::SimModel(const SimSettings& settings) : settings_(settings), rng_(settings.seed) {
    // A zero step fills readings_ with a resting, unpowered frame, so readings() is meaningful
    // before the first frame.
    step(0, false);
}

SimModel::Demand SimModel::demand(double t) const {
    const double phase = cyclePhase(t);
    Demand d{profileThrust(t), 0, 0};
    // Hover is never perfectly still.
    d.thrust *= 1.0 + 0.02 * std::sin(2 * kPi * 0.7 * t) + 0.01 * std::sin(2 * kPi * 0.23 * t);
    d.x = 2.0 * std::sin(2 * kPi * 0.11 * t);
    d.y = 2.0 * std::cos(2 * kPi * 0.07 * t);
    if (phase > 17 && phase < 29) { // pitch and roll manoeuvres move the thrust off centre
        const double m = phase - 17;
        const double envelope = std::min({1.0, m / 1.5, (12 - m) / 1.5});
        d.x += envelope * 18.0 * std::sin(2 * kPi * 0.17 * m);
        d.y += envelope * 25.0 * std::sin(2 * kPi * 0.25 * m);
    }
    return d;
}

void SimModel::step(double dt, bool powered) {
    const double n = settings_.noise;
    const SimCalibration& cal = settings_.calibration;
    time_ += dt;
    // Flight time restarts at 0 on each switch from off to on and holds while off, so every
    // power-on replays the profile from arming.
    if (powered && !wasPowered_)
        physics_.flightTime = 0;
    else if (powered)
        physics_.flightTime += dt;
    wasPowered_ = powered;

    // Drone: thrust and electrical power.
    const bool flying = powered && settings_.dronePresent;
    const double weight = settings_.dronePresent ? settings_.droneWeight : 0.0;
    Demand d = flying ? demand(physics_.flightTime) : Demand{0, 0, 0};
    const double thrust = std::max(0.0, d.thrust * weight);
    double power = 0; // W
    if (flying) {
        // Idle draw ramps to 3 W over the first 1.5 s; a 1850 g drone at a thrust share of 1 draws
        // 3 + 246.7 W.
        const double idle = std::min(1.0, physics_.flightTime / 1.5) * 3.0;
        const double hoverPower = weight / 7.5; // about 7.5 g of thrust per watt at hover
        power = idle + hoverPower * std::pow(thrust / weight, 1.5);
    }
    double voltage = 0, current = 0; // V, A
    if (powered) {
        const double ocv = settings_.batteryCells * (3.45 + 0.75 * physics_.charge);
        const double resistance = 0.028 + 0.00521; // battery and head
        // The voltage is the higher root of V·V − ocv·V + P·R = 0; flooring the discriminant at
        // ocv²/4 keeps it at 0.75·ocv or more when the power is too high for the battery.
        const double disc = std::max(ocv * ocv - 4 * power * resistance, ocv * ocv * 0.25);
        voltage = (ocv + std::sqrt(disc)) / 2;
        current = power / voltage;
        physics_.charge -= current * dt / 3600.0 / (settings_.batteryCapacity / 1000.0);
        if (physics_.charge < 0.15) physics_.charge = 1.0; // a fresh battery
    }
    physics_.thrust = thrust;
    physics_.voltage = voltage * 1000;
    physics_.current = current * 1000;

    // Forces on the head: its own weight, the arms, the spring pulling it down and the drone,
    // less the thrust. If the thrust wins, the cells unload and the spring takes the rest.
    const double load = kHeadWeight + kArmsWeight + kSpringPreload + weight - thrust;
    const double droneX = 6.0, droneY = -4.0; // the drone's centre of gravity is never exact
    double mx = weight * droneX - thrust * d.x;
    double my = weight * droneY - thrust * d.y;
    double lower = kSpringPreload;
    std::array<double, 3> cell{};
    // The three shares add up to the load and balance both moments; a share below zero is clipped,
    // as a cell cannot pull.
    if (load > 0) {
        const double r = kCellRadius;
        cell[0] = load / 3 + 2 * my / (3 * r);
        cell[1] = load / 3 - my / (3 * r) - mx / (std::sqrt(3.0) * r);
        cell[2] = load / 3 - my / (3 * r) + mx / (std::sqrt(3.0) * r);
        for (double& c : cell)
            c = std::max(0.0, c);
    } else {
        // Thrust beyond everything else makes load negative; the lower cell then takes the preload
        // plus the excess, e.g. load −300 gives 2300 gf.
        lower = kSpringPreload - load;
        mx = my = 0;
    }
    physics_.cell = cell;
    physics_.lower = lower;

    // Tilt: the bench stands a little off level and the head gives under an uneven load.
    const double vibration = flying ? 0.05 + 0.1 * thrust / std::max(weight, 1.0) : 0.0;
    physics_.roll = 0.6 + 2e-5 * mx + vibration * n * rng_.gaussian();
    physics_.pitch = -0.4 + 2e-5 * my + vibration * n * rng_.gaussian();

    SimReadings& out = readings_;
    const double cellNoise = 1.2 + 0.004 * thrust;
    // Counts are zero plus (load − tare) / gain, rounded: cell 1 at 1000 gf, untared and
    // noiseless, reads 1250 + 1953.1, giving 3203.
    for (int i = 0; i < 3; ++i)
        out.strain[i] = std::round(cal.cellZero[i] + (cell[i] - tare_[i]) / cal.cellGain[i] +
                                   cellNoise * n * rng_.gaussian());
    out.strain4 = std::round(cal.lowerZero + (lower - tare_[3]) / cal.lowerGain + 1.0 * n * rng_.gaussian());

    const double roll = physics_.roll * kDegree, pitch = physics_.pitch * kDegree;
    out.accel[0] = static_cast<int>(std::lround(kAccelPerG * std::sin(roll) + 0.6 * n * rng_.gaussian()));
    out.accel[1] = static_cast<int>(std::lround(kAccelPerG * std::sin(pitch) + 0.6 * n * rng_.gaussian()));
    out.accel[2] = static_cast<int>(
        std::lround(kAccelPerG * std::cos(roll) * std::cos(pitch) + 0.6 * n * rng_.gaussian()));
    const std::array<double, 3> field{-118, 233, -409};
    for (int i = 0; i < 3; ++i)
        out.compass[i] = static_cast<int>(std::lround(field[i] + 1.5 * n * rng_.gaussian()));
    // A zero dt, as in the constructor's step, gives a rate of 0 rather than a division by zero,
    // and the gyro then shows only noise.
    const double rate = dt > 0 ? 1.0 / dt : 0.0;
    out.gyro[0] = static_cast<int>(
        std::lround(14.375 * (physics_.roll - lastRoll_) * rate * 0.1 + 2 * n * rng_.gaussian()));
    out.gyro[1] = static_cast<int>(
        std::lround(14.375 * (physics_.pitch - lastPitch_) * rate * 0.1 + 2 * n * rng_.gaussian()));
    out.gyro[2] = static_cast<int>(std::lround(2 * n * rng_.gaussian()));
    lastRoll_ = physics_.roll;
    lastPitch_ = physics_.pitch;

    // Air: the motors' current warms the head's corner slowly; the props' wash lowers the pressure.
    const double share = weight > 0 ? thrust / weight : 0.0;
    // heat_ moves toward current/40, capped at 1.5, by dt/60 of the gap each step, jumping
    // straight there once dt reaches 60 s.
    heat_ += (std::min(current / 40.0, 1.5) - heat_) * std::min(1.0, dt / 60.0);
    physics_.temperature = 21.5 + 1.5 * heat_;
    out.temperature = std::round((physics_.temperature + 0.05 * n * rng_.gaussian()) * 10) / 10;
    out.pressure = std::round((1013.2 - 0.3 * std::sin(time_ / 600.0) - 0.2 * share * share +
                               0.03 * n * rng_.gaussian()) *
                              10) /
                   10;
    out.humidity = std::round((48.0 + 0.3 * n * rng_.gaussian()) * 10) / 10;
    out.soundLevel =
        std::round(38 + (flying ? 45 * std::sqrt(std::max(share, 0.0)) : 0) + 1.0 * n * rng_.gaussian());

    const bool relayLoad = powered;
    out.benchVoltage = std::round(12050 - (relayLoad ? 40 : 0) + 8 * n * rng_.gaussian());
    out.benchCurrent = std::round(135 + (relayLoad ? 45 : 0) + 3 * n * rng_.gaussian());
    // Clamped at zero, so noise on an unpowered line never reads negative.
    out.droneVoltage = std::max(
        0.0, std::round(voltage * 1000 / cal.voltageGain + (powered ? 2.0 : 0.5) * n * rng_.gaussian()));
    out.droneCurrent =
        std::round(cal.currentZero + current * 1000 / cal.currentGain + 1.5 * n * rng_.gaussian());
}

void SimModel::balance() {
    // The true loads are tared, not the noisy counts, so at the same load the cells later read
    // their zero counts plus noise.
    for (int i = 0; i < 3; ++i)
        tare_[i] = physics_.cell[i];
    tare_[3] = physics_.lower;
}
