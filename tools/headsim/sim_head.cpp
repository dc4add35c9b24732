/*
 * Plays the head's end of the line. receive gathers the bytes between "[" and "]" into command
 * bodies, command acts on each and queues any answer through send, and advanceTo runs the clock,
 * calling frame once per period to step the model and, while streaming, queue a measurement frame.
 * Output piles up in output_ until takeOutput hands it over; with the silent fault set nothing is
 * queued and commands are only logged.
 */
#include "headsim/sim_head.h"

#include <cmath>

namespace {
// The longest body the head knows is a write, "s" plus 100 hex digits; anything longer stops
// collecting until the next "[".
constexpr size_t kLongestCommand = 200;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool parseHex4(std::string_view s, uint16_t& out) {
    uint32_t v = 0;
    for (char c : s) {
        const int d = hexValue(c);
        if (d < 0) return false;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    out = static_cast<uint16_t>(v);
    return true;
}

// Rounded: a gain times 1000 may land a hair below its whole number in binary.
uint16_t word(double v) {
    // Going through int32_t keeps negative values as their 16-bit two's complement, so cellZero
    // -830 stores as 0xFCC2; a negative double cast straight to uint16_t would be undefined.
    return static_cast<uint16_t>(static_cast<int32_t>(std::lround(v)) & 0xFFFF);
}

const char* const kBadFields[] = {"12a4", "#", "1.2.3", "--5", "x"};
} // namespace

std::array<uint16_t, 24> SimHead::factoryWords(const SimCalibration& c) {
    return {
        word(c.cellZero[0]),
        word(c.cellZero[1]),
        word(c.cellZero[2]),
        word(c.cellGain[0] * 1000),
        word(c.cellGain[1] * 1000),
        word(c.cellGain[2] * 1000),
        300,                         // head diameter, mm
        word(SimModel::kHeadWeight), // g
        10000,                       // maximum force of a cell, gf
        4000,                        // maximum drone weight, g
        5210,                        // head resistance, thousandths of a milliohm
        word(c.currentZero),
        word(c.currentGain * 1000),
        word(c.voltageGain * 1000),
        word(SimModel::kArmsWeight), // g
        20,                          // arm length, mm
        word(c.lowerGain * 1000),
        word(c.lowerZero),
        1000, // correction coefficient 1.000
        20,
        21,
        22,
        23,
        24,
    };
}

// A rate of zero or less falls back to 90 frames a second, so period_ stays positive and
// advanceTo's loop ends.
SimHead::SimHead(const SimSettings& settings, const SimIdentity& identity, double framesPerSecond)
    : model_(settings), identity_(identity), words_(factoryWords(settings.calibration)),
      period_(1.0 / (framesPerSecond > 0 ? framesPerSecond : 90.0)) {}

void SimHead::send(std::string_view bytes) {
    if (!faults_.silent) output_.append(bytes);
}

std::string SimHead::takeOutput() {
    std::string out;
    out.swap(output_);
    return out;
}

void SimHead::receive(std::string_view bytes) {
    for (char c : bytes) {
        // A "[" restarts the body even mid-command, so a half-sent command is dropped; a "]" with
        // no open "[" is ignored.
        if (c == '[') {
            inCommand_ = true;
            command_.clear();
        } else if (c == ']') {
            if (inCommand_) command(command_);
            inCommand_ = false;
            command_.clear();
        } else if (inCommand_) {
            if (command_.size() < kLongestCommand)
                command_.push_back(c);
            else
                inCommand_ = false; // nothing the head knows is this long
        }
    }
}

void SimHead::command(std::string_view body) {
    auto report = [this, body](std::string_view outcome) {
        if (onCommand) onCommand(body, outcome);
    };
    if (faults_.silent) {
        report("ignored (silent)");
        return;
    }
    if (body == "SA") {
        streaming_ = true;
    } else if (body == "SD") {
        streaming_ = false;
    } else if (body == "RA") {
        relay_ = true;
    } else if (body == "RD") {
        relay_ = false;
    } else if (body == "DA") {
        demo_ = true;
    } else if (body == "DD") {
        demo_ = false;
    } else if (body == "OS") {
        model_.balance();
    } else if (body == "V") {
        send(identificationFrame(identity_));
    } else if (body == "l") {
        send(parameterListFrame(words_, false, identity_));
    } else if (!body.empty() && body[0] == 's') {
        const std::string_view data = body.substr(1);
        std::array<uint16_t, 24> incoming{};
        uint16_t checksum = 0;
        // After "s" come exactly 24 words and a checksum word, the 16-bit sum of the words: words
        // 0001 and 0002 with the rest 0000 need checksum 0003.
        bool ok = data.size() == 24 * 4 + 4;
        for (int k = 0; ok && k < 24; ++k)
            ok = parseHex4(data.substr(4 * k, 4), incoming[k]);
        if (ok) ok = parseHex4(data.substr(96, 4), checksum);
        if (!ok) {
            send(messageFrame("Comando di scrittura non valido, parametri non salvati"));
            report("rejected: malformed");
            return;
        }
        uint32_t sum = 0;
        for (uint16_t w : incoming)
            sum += w;
        if ((sum & 0xFFFF) != checksum) {
            send(messageFrame("Errore di checksum, parametri non salvati"));
            report("rejected: checksum");
            return;
        }
        words_ = incoming;
        send(parameterListFrame(words_, true, identity_));
    } else {
        report("unknown");
        return;
    }
    report("ok");
}

void SimHead::frame() {
    SimRandom& rng = model_.random();
    // The model steps on every frame even with streaming off, so flight time, battery charge and
    // heat keep running.
    const bool powered = relay_ || demo_;
    model_.step(period_, powered);
    if (!streaming_) return;
    ++frames_;
    SimReadings r = model_.readings();
    r.status = (relay_ ? 1 : 0) | (demo_ ? 2 : 0);
    int bad = -1;
    std::string_view badText;
    // With malformedEvery 3, frames 3, 6, 9 and so on carry one bad field, its place and text
    // drawn from the model's seeded generator.
    if (faults_.malformedEvery > 0 && frames_ % static_cast<uint64_t>(faults_.malformedEvery) == 0) {
        bad = static_cast<int>(rng.next() % 22);
        badText = kBadFields[rng.next() % std::size(kBadFields)];
    }
    std::string text = measurementFrame(r, bad, badText);
    if (garbageNow_) {
        garbageNow_ = false;
        // Line noise lands somewhere inside the frame; it never holds "[", so the next frame is
        // always received whole.
        const size_t at = 1 + static_cast<size_t>(rng.next() % (text.size() - 1));
        // Bursts run 16 to 200 bytes; at, drawn just above, is at least 1, so the noise always
        // follows the opening "[".
        const size_t length = 16 + static_cast<size_t>(rng.next() % 185);
        std::string noise;
        noise.reserve(length);
        while (noise.size() < length) {
            const char c = static_cast<char>(rng.next() & 0xFF);
            if (c != '[') noise.push_back(c);
        }
        text.insert(at, noise);
    }
    send(text);
}

void SimHead::skipTo(double t) {
    // A t not past the clock is ignored; otherwise the next frame falls due at t itself, with none
    // sent for the skipped time.
    if (t <= now_) return;
    now_ = t;
    nextFrame_ = t;
}

void SimHead::advanceTo(double t) {
    while (nextFrame_ <= t) {
        now_ = nextFrame_;
        if (faults_.garbageEvery > 0) {
            // The first burst comes once garbageEvery seconds of head time have passed, each later
            // one garbageEvery after the last.
            if (nextGarbage_ <= 0) nextGarbage_ = faults_.garbageEvery;
            if (now_ >= nextGarbage_) {
                garbageNow_ = true;
                nextGarbage_ = now_ + faults_.garbageEvery;
            }
        }
        frame();
        // Adding period_ to nextFrame_ lets a late call catch up: at 90 a second, advanceTo(0.05)
        // from the start sends the five frames due at 0 to 0.0444 s.
        nextFrame_ += period_;
    }
    now_ = t;
}
