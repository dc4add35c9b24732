#pragma once
// The head's identification text: three sections ended by "#", the serial number after
// "Seriale:", the firmware version after "Versione:" and the firmware date. The answer to a
// parameter read ("L") and the identification answer ("V") lay it out a little differently:
//
//   item        "L"                                        "V"
//   serial      right after "Seriale:" up to the first "#"  one character later
//   type letter 2nd character after "Versione:"            not read
//   version     from the 3rd character after "Versione:"   right after "Versione:"
//   date        characters 8.. of the third section        the same
//
// After each "#" the search continues in the next 40 characters only.

#include <optional>
#include <QChar>
#include <QString>

struct HeadIdentification {
    // Each item is set only when its section was found; an unset item leaves the window's field
    // as it is.
    std::optional<QString> serial;
    std::optional<QChar> headType; // "L" only
    std::optional<QString> version;
    std::optional<QString> date;
};

enum class IdentificationLayout { ParameterList, Identification };

// Cuts the identification out of a frame text (with "," for "."). Empty optional when the text
// holds no "Seriale:".
std::optional<HeadIdentification> cutIdentification(const QString& text, IdentificationLayout layout);

// TipoTesta entry selected by a head type letter: "L" 0 (1 kg head), "S" 1 (4 kg), "B" 2 (15 kg);
// -1 for any other letter (the selection stays).
int headTypeIndex(QChar letter);
