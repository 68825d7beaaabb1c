#include "core/ModelGlass.h"

#include "base/CheckedMath.h"

namespace {
// Line wavelengths in nanometres.
constexpr double lg = 435.83, lF = 486.13, ld = 587.56, lC = 656.27;
}  // namespace

double ModelGlassIndex(double Nd, double Vd, double dPgF, double L)
{
    if (Vd == 0) return Nd;
    const double dispersion = Div(Nd - 1, Vd);  // nF - nC
    const double PgF = 0.6438 - 0.001682 * Vd + dPgF;
    // With the Hartmann curve, Pg,F depends on l0 alone:
    // Pg,F = a (lC - l0) / (lg - l0) with a = (lF - lg) / (lC - lF).
    const double a = (lF - lg) / (lC - lF);
    const double l0 = Div(PgF * lg - a * lC, PgF - a);
    const double K = Div(dispersion, Div(1.0, lF - l0) - Div(1.0, lC - l0));
    const double B = Nd - Div(K, ld - l0);
    return B + Div(K, 1000 * L - l0);
}
