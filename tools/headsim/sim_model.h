#pragma once
// The physics behind the head simulator: a bench whose head rests on three load cells (120° apart,
// cell 1 on +Y, cell 3 on the +X side) with a lower cell on the spring that holds it down, a drone
// standing on the head and powered through its relay, and the head's other sensors. Each step
// advances the model and produces one frame's raw readings, in the head's own units and counts.

#include <array>
#include <cstdint>

// A small deterministic generator: the same seed gives the same frames on every machine.
class SimRandom {
public:
    explicit SimRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t next();
    double uniform();  // [0, 1)
    double gaussian(); // mean 0, deviation 1

private:
    uint64_t state_;
    bool haveSpare_ = false;
    double spare_ = 0;
};

// What the head's sensors really are. The parameter words the head stores start from these, but
// writing other words to the head does not change the sensors, as on a real bench.
struct SimCalibration {
    std::array<double, 3> cellZero{1250, -830, 415};     // counts at no load
    std::array<double, 3> cellGain{0.512, 0.498, 0.505}; // gf per count
    double lowerZero = 0, lowerGain = 1.0;
    double voltageGain = 1.083;                     // mV per count
    double currentZero = -18, currentGain = 15.601; // counts at 0 A, mA per count
};

struct SimSettings {
    uint64_t seed = 1;
    double droneWeight = 1850; // g
    bool dronePresent = true;
    double batteryCapacity = 5000; // mAh
    int batteryCells = 4;
    double noise = 1.0; // scale of every sensor's noise
    SimCalibration calibration;
};

// One frame's readings, in field order.
struct SimReadings {
    double humidity = 0;            // %
    double soundLevel = 0;          // dB
    double strain4 = 0;             // lower cell, counts
    std::array<double, 3> strain{}; // cells 1..3, counts
    std::array<int, 3> accel{};     // ~111 counts per g
    std::array<int, 3> compass{};
    std::array<int, 3> gyro{};
    double temperature = 0;  // °C
    double pressure = 0;     // mBar
    double benchVoltage = 0; // mV
    double benchCurrent = 0; // mA
    double droneVoltage = 0; // counts
    double droneCurrent = 0; // counts
    int status = 0;
};

// The true state, for tests and the simulator's own display.
struct SimPhysics {
    double flightTime = 0;        // s since the drone was powered
    double thrust = 0;            // gf
    std::array<double, 3> cell{}; // gf on cells 1..3
    double lower = 0;             // gf on the lower cell
    double voltage = 0;           // mV at the drone
    double current = 0;           // mA
    double roll = 0, pitch = 0;   // degrees
    double charge = 1;            // battery state of charge 0..1
    double temperature = 0;
};

class SimModel {
public:
    static constexpr double kHeadWeight = 1500;    // g
    static constexpr double kArmsWeight = 207;     // g
    static constexpr double kSpringPreload = 2000; // gf pulling the head down
    static constexpr double kCellRadius = 130;     // mm from the head's centre
    static constexpr double kAccelPerG = 111;      // counts

    explicit SimModel(const SimSettings& settings);

    // Advances by dt seconds. `powered`: the drone gets current (relay on, or demonstration).
    void step(double dt, bool powered);

    // Re-zero of the cells, as the head does on a balance command: the present loads read as zero.
    void balance();
    void setDronePresent(bool present) { settings_.dronePresent = present; }
    bool dronePresent() const { return settings_.dronePresent; }

    const SimReadings& readings() const { return readings_; }
    const SimPhysics& physics() const { return physics_; }
    const SimSettings& settings() const { return settings_; }
    SimRandom& random() { return rng_; }

private:
    struct Demand {
        double thrust; // share of the drone weight
        double x, y;   // where the thrust acts, mm from the centre
    };
    Demand demand(double t) const;

    SimSettings settings_;
    SimRandom rng_;
    SimReadings readings_;
    SimPhysics physics_;
    double time_ = 0;
    bool wasPowered_ = false;
    std::array<double, 4> tare_{}; // cells 1..3 and the lower cell, gf
    double heat_ = 0;              // slow response of the air temperature to the current
    double lastRoll_ = 0, lastPitch_ = 0;
};
