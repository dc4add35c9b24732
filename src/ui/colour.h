#pragma once
// Colours are kept as $00BBGGRR values, the layout the configuration and the bench's tables use.

#include <cstdint>
#include <QColor>

inline QColor bgr(uint32_t v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}
inline uint32_t toBgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}
