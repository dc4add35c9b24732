#pragma once
// From the four cell forces and the head's tilt to the vertical force, the thrust, the horizontal
// unbalance and its bearing, the markers over the bench pictures and the spring geometry.
// Angles use 3.14 for pi, as the bench's calibration was made with it.

#include <cstdint>

#include "measure/field_values.h"
#include "measure/measure_state.h"

namespace measure {

constexpr double kPi = 3.14;
inline double toRadians(double degrees) {
    return degrees * kPi / 180;
}
inline double toDegrees(double radians) {
    return radians * 180 / kPi;
}

struct Marker {
    int left = 0;
    int top = 0;
    bool operator==(const Marker&) const = default;
};

// The level star `bolla` (X, Y = roll and pitch x 10) and the unbalance star `bolla2` (X, Y = BFX and
// BFY / 5): rest position (148, 224), pinned to the edge 100 pixels away.
Marker edgeMarker(double X, double Y);
// The centre-of-gravity marker `bolla1`: 1 gf per pixel, at most 400 from the centre.
Marker centreMarker(double BFX, double BFY);

// Bearing of the unbalance in degrees, clockwise from +Y; 0 below 20 gf.
double bearing(double BFX, double BFY, double BFXY);

// Inclination of the spring and chain line (radians) for arm, bench radius, spring and chain
// lengths; empty when the geometry cannot be (a zero length, or an offset not shorter than spring
// plus chain).
bool springAngle(uint16_t A1, uint16_t A2, uint16_t A3, uint16_t A4, double& ALFA);

// Force resolution over the live set. Returns false when the bench geometry is not valid.
bool CalcolaFXYZ(LiveSet& live, Forces& f, const Constants& k, const Zeroing& z, const FieldValues& fields,
                 bool DisAttenuazione);

// Share of a propeller disc (radius R2) that the head (radius R1) leaves free when their centres
// are D apart, with N propellers. Negative codes for bad input: -1 no propellers, -2 no distance,
// -3 no propeller radius, -10 inconsistent geometry. 0 when the disc does not reach the head.
double AttenuazioneTesta(double R1, double R2, double D, int32_t N);

} // namespace measure
