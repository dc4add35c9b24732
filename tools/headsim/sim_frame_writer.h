#pragma once
// The texts a measuring head sends: measurement frames, parameter lists, identification and
// messages, exactly as the program's decoder expects them on the wire.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "headsim/sim_model.h"

struct SimIdentity {
    std::string serial = "20240117";
    char headType = 'S'; // L 1 kg, S 4 kg, B 15 kg
    std::string version = "5.3";
    std::string date = "03/02/2023";
};

// "[M" + 22 TAB-separated fields + "]". A field index 0..21 and a text put a bad field in place
// of that one (the fault of a head with a damaged line).
std::string measurementFrame(const SimReadings& r, int badField = -1, std::string_view badText = {});

// "[L" or "[l" + 24 groups of 4 upper-case hex digits, each followed by a space; "L" carries the
// identification text after the groups.
std::string parameterListFrame(const std::array<uint16_t, 24>& words, bool afterWrite, const SimIdentity& id);

// The identification as an "L" list carries it ("Seriale:..#Versione: S5.3#Datafw:..#") and as
// the answer to "[V]" ("[VSeriale: ..#Versione:5.3#Datafw:..#]").
std::string listIdentification(const SimIdentity& id);
std::string identificationFrame(const SimIdentity& id);

std::string messageFrame(std::string_view text);
