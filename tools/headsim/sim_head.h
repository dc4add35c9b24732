#pragma once
// The measuring head the simulator plays: it listens to the program's commands, keeps the head's
// state (stream, relay, demonstration, the 24 parameter words) and streams measurement frames
// from the model at a steady rate. It knows nothing of ports: bytes in, bytes out, time given.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "headsim/sim_frame_writer.h"
#include "headsim/sim_model.h"

struct SimFaults {
    bool silent = false;     // the head says nothing and ignores commands
    int malformedEvery = 0;  // every n-th measurement frame carries a field that is not a number
    double garbageEvery = 0; // seconds between bursts of line noise inside a frame; 0: never
};

class SimHead {
public:
    SimHead(const SimSettings& settings, const SimIdentity& identity, double framesPerSecond);

    // Bytes the program wrote to the head.
    void receive(std::string_view bytes);
    // Runs the head's clock to t seconds after start, streaming the frames that fall due.
    void advanceTo(double t);
    // Moves the clock to t without making up for the frames in between (after a stall).
    void skipTo(double t);
    // What the head sent since the last call.
    std::string takeOutput();

    // Puts a burst of line noise into the next frame.
    void garbageBurst() { garbageNow_ = true; }

    SimFaults& faults() { return faults_; }
    bool streaming() const { return streaming_; }
    bool relay() const { return relay_; }
    bool demo() const { return demo_; }
    void setStreaming(bool on) { streaming_ = on; }
    void setRelay(bool on) { relay_ = on; }
    void setDemo(bool on) { demo_ = on; }
    const std::array<uint16_t, 24>& words() const { return words_; }
    uint64_t framesSent() const { return frames_; }
    double time() const { return now_; }
    SimModel& model() { return model_; }

    // Called with every command the head recognised or rejected (for the simulator's log).
    std::function<void(std::string_view command, std::string_view outcome)> onCommand;

    // The words a fresh head stores: its calibration, dimensions and limits.
    static std::array<uint16_t, 24> factoryWords(const SimCalibration& calibration);

private:
    void command(std::string_view body);
    void frame();
    void send(std::string_view bytes);

    SimModel model_;
    SimIdentity identity_;
    SimFaults faults_;
    std::array<uint16_t, 24> words_;
    double period_;
    double now_ = 0;
    double nextFrame_ = 0;
    double nextGarbage_ = 0;
    uint64_t frames_ = 0;
    bool streaming_ = true;
    bool relay_ = false;
    bool demo_ = false;
    bool garbageNow_ = false;
    bool inCommand_ = false;
    std::string command_;
    std::string output_;
};
