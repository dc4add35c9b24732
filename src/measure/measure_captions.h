#pragma once
// The captions of the live grid `SKMEASURES` (column 0, rows 1..24) in both languages. The window
// shows them and the certificate prints them, so they live where both can read them.

#include <QString>

namespace measure {

inline constexpr int MeasureRows = 24;

// Row `row` (1..24) in `language` (0 Italian, 1 English); row 17 has no caption.
QString measureCaption(int row, int language);

} // namespace measure
