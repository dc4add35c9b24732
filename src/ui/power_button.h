#pragma once
// The Power button shows the drone relay: ROSSO on, VERDE off, the toolkit's own colour before either.

#include <cstdint>
#include <QPushButton>

#include "ui/colour.h"

inline void paintPower(QPushButton* power, uint32_t bgrColour) {
    if (bgrColour == 0) return;
    const QString sheet =
        QStringLiteral("QPushButton#Power { background-color: %1; }").arg(bgr(bgrColour).name());
    if (power->styleSheet() != sheet) power->setStyleSheet(sheet);
}
