#include "measure/force_resolution.h"

#include <algorithm>
#include <cmath>

#include "measure/conversion.h"
#include "measure/fast_fixed.h"

namespace measure {

namespace {

int edge(double v, int rest, int sign) {
    if (std::fabs(v) < 100) return static_cast<int>(truncInt(rest + sign * v));
    // Beyond the picture the star sits on its edge, on the side the value points to.
    return sign > 0 ? (v > 0 ? rest + 100 : rest - 100) : (v < 0 ? rest + 100 : rest - 100);
}

} // namespace

Marker edgeMarker(double X, double Y) {
    return {edge(X, 148, 1), edge(Y, 224, -1)};
}

Marker centreMarker(double BFX, double BFY) {
    // Beyond 400 gf the marker stops on the compass ring in its own direction: clamped to a
    // square, its corners would sit on the large displays in the page's corners.
    double X = std::isnan(BFX) ? 0 : std::clamp(BFX, -1e9, 1e9);
    double Y = std::isnan(BFY) ? 0 : std::clamp(BFY, -1e9, 1e9);
    if (const double r = std::hypot(X, Y); r > 400.0) {
        X *= 400.0 / r;
        Y *= 400.0 / r;
    }
    return {static_cast<int>(truncInt(X + 410)), static_cast<int>(truncInt(415 - Y))};
}

double bearing(double BFX, double BFY, double BFXY) {
    double direction;
    if (BFX > 0)
        direction = 90 - toDegrees(std::atan(BFY / BFX));
    else if (BFX < 0)
        direction = 270 - toDegrees(std::atan(BFY / BFX));
    else
        direction = BFY > 0 ? 0 : 180;
    return BFXY < 20 ? 0 : direction;
}

bool springAngle(uint16_t A1, uint16_t A2, uint16_t A3, uint16_t A4, double& ALFA) {
    ALFA = 0;
    if (A1 == 0 || A2 == 0 || A3 == 0 || A4 == 0) return false;
    const double ratio = (static_cast<double>(A2) - A1) / (static_cast<double>(A3) + A4);
    if (!(std::fabs(ratio) < 1)) return false;
    ALFA = std::acos(ratio);
    return true;
}

bool CalcolaFXYZ(LiveSet& live, Forces& f, const Constants& k, const Zeroing& z, const FieldValues& fields,
                 bool DisAttenuazione) {
    const double F1 = live.F1, F2 = live.F2, F3 = live.F3, F4 = live.F4;

    const double BX = toRadians(live.ROLLIO);
    const double BY = toRadians(live.BECCHEGGIO);
    f.ALFA1 = BY;
    f.ALFA2 = std::acos(std::cos(BY) * std::cos(BX));
    f.ALFA3 = -f.ALFA2;

    f.FF1 = std::trunc(F1 - z.OFFSETF1);
    f.FF2 = std::trunc(F2 - z.OFFSETF2);
    f.FF3 = std::trunc(F3 - z.OFFSETF3);

    const double c1 = std::cos(f.ALFA1), c2 = std::cos(f.ALFA2), c3 = std::cos(f.ALFA3);
    f.FZ1 = f.FF1 / std::fabs(c1);
    f.FZ2 = f.FF2 / std::fabs(c2);
    f.FZ3 = f.FF3 / std::fabs(c3);
    f.FR1 = std::fabs(std::tan(f.ALFA1)) * f.FF1;
    f.FR2 = std::fabs(std::tan(f.ALFA2)) * f.FF2;
    f.FR3 = std::fabs(std::tan(f.ALFA3)) * f.FF3;

    // Weighing readouts; the tare is taken back as the display rounds it.
    f.FSUP = F1 + F2 + F3;
    f.PTESTA = fields.PTESTA;
    f.PTARA = fixedValue(z.OFFSETF1 + z.OFFSETF2 + z.OFFSETF3 - z.OFFSETF4 - f.PTESTA, 0);
    f.KS = F4 * 1.73205 + f.FSUP;
    f.RECERRORE = fields.RECERRORE;

    live.VFORZA = (f.FZ2 + f.FZ1 + f.FZ3 - F4 + z.OFFSETF4) * f.RECERRORE;

    live.SPINTA = live.VFORZA - z.VPESO;
    if (!DisAttenuazione && k.ATTTESTA > 0) live.SPINTA = live.SPINTA / k.ATTTESTA;

    f.VFORZAX = (std::fabs(c2) * f.FR2 - std::fabs(c3) * f.FR3) * 0.866;
    f.VFORZAY = std::fabs(c1) * f.FR1 - 0.5 * (std::fabs(c2) * f.FR2 + std::fabs(c3) * f.FR3);

    live.BFX = f.FF3 - f.FF2;
    live.BFY = f.FF1 - (f.FF3 + f.FF2) * 0.5;
    live.BFXY = std::hypot(live.BFX, live.BFY); // no overflow on the way
    live.BFXYDIREZIONE = bearing(live.BFX, live.BFY, live.BFXY);

    // Spring geometry: the force along each spring and its deformation.
    f.K = fields.K;
    f.FM1 = f.FM2 = f.FM3 = 0;
    f.D1 = f.D2 = f.D3 = 0;
    const bool geometryValid =
        springAngle(fields.LBraccio, fields.RaggioBanco, fields.Lmolla, fields.lunghezzacatena, f.ALFA);
    if (geometryValid) {
        const double c = std::cos(f.ALFA);
        if (c != 0) {
            f.FM1 = F1 / c;
            f.FM2 = F2 / c;
            f.FM3 = F3 / c;
            f.D1 = f.FM1 / (f.K * 1000);
            f.D2 = f.FM2 / (f.K * 1000);
            f.D3 = f.FM3 / (f.K * 1000);
        }
    }

    f.FMAX = f.ALFA > 0 ? std::trunc(std::sin(f.ALFA) * k.MAXFORZACELLE) : k.MAXFORZACELLE;

    live.POTENZASPECIFICA = std::fabs(live.SPINTA) > 50 ? std::fabs(live.POTENZA * 1000 / live.SPINTA) : 0;
    live.INDICESK = std::fabs(live.POTENZA) > 20 ? std::fabs(live.SPINTA * 9.8 / live.POTENZA) : 0;
    return geometryValid;
}

double AttenuazioneTesta(double R1, double R2, double D, int32_t N) {
    // Each later check overwrites an earlier code: a propeller wider than its distance wins.
    double result = 0;
    if (N == 0) result = -1;
    if (D == 0) result = -2;
    if (R2 == 0) result = -3;
    if (R2 > D) result = -10;
    if (result < 0) return result;

    // Work in extended precision, as the drone calculation keeps the result.
    const long double r1 = R1, r2 = R2, d = D;
    const long double X0 = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    if (X0 > r1) return 0;
    if (X0 < 0) return -10;
    const long double Y0 = std::sqrt(r1 * r1 - X0 * X0);
    const long double BETA = std::acos(X0 / r1);
    const long double ALFA = std::asin(Y0 / r2);
    const long double lens = r1 * r1 * BETA + r2 * r2 * ALFA - Y0 * d;
    const long double disc = r2 * r2 * 3.14L;
    return static_cast<double>((disc - lens) / disc);
}

} // namespace measure
