#pragma once
// Measurement frames of known counts, as the head sends them, for window tests over the
// in-memory port.

#include <array>
#include <QByteArray>
#include <QStringList>

// What the head measures, in the units of its frame fields.
struct Reading {
    double cell1 = 1000, cell2 = 1000, cell3 = 1000, lower = 500; // counts = gf with gain 1
    double accelX = 0, accelY = 0;
    double temperature = 25, pressure = 1013;
    double benchMv = 12500, benchMa = 350;
    double voltCount = 12345, currentCount = 20000; // mV and mA with gain 1
    int state = 0;

    QByteArray frame() const {
        std::array<double, 22> f{};
        f[2] = lower;
        f[3] = cell1;
        f[4] = cell2;
        f[5] = cell3;
        f[6] = accelX;
        f[7] = accelY;
        f[8] = 256;
        f[15] = temperature;
        f[16] = pressure;
        f[17] = benchMv;
        f[18] = benchMa;
        f[19] = voltCount;
        f[20] = currentCount;
        f[21] = state;
        QStringList fields;
        for (double v : f)
            fields << QString::number(v);
        return "[M" + fields.join(QLatin1Char('\t')).toLatin1() + "]";
    }
};
