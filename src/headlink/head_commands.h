#pragma once
// The commands the program writes to the head, each sent in one piece with no line end. The head
// answers only with frames; no command waits for an answer.

#include <QByteArray>

namespace HeadCommand {

inline QByteArray stream(bool on) {
    return on ? QByteArrayLiteral("[SA]") : QByteArrayLiteral("[SD]");
}
inline QByteArray relay(bool on) {
    return on ? QByteArrayLiteral("[RA]") : QByteArrayLiteral("[RD]");
}
inline QByteArray demo(bool on) {
    return on ? QByteArrayLiteral("[DA]") : QByteArrayLiteral("[DD]");
}
inline QByteArray identification() {
    return QByteArrayLiteral("[V]");
}
inline QByteArray balance() {
    return QByteArrayLiteral("[OS]");
}
inline QByteArray readParameters() {
    return QByteArrayLiteral("[l]");
}
// The parameter write is built by buildParameterWrite (head_parameters.h).

} // namespace HeadCommand
