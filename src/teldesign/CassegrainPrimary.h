#pragma once
// The first step of the solve of the Cassegrains with a full-aperture
// corrector: the primary from its focal length, wider than the corrector
// (diameter d) by the linear field for the tangent t of the half field
// angle, and the system's focal ratio for its focal length f.
#include "teldesign/DesignerMath.h"

template <class TValues>
void SolveCassegrainPrimary(TValues& v, long double t, long double d, long double f, float& primaryRatio)
{
    using L = long double;
    v.R1 = ToSingle(2 * L(v.F1));
    v.L1 = ToSingle(t * (2 * L(v.F1)));
    v.D1 = ToSingle(d + v.L1);
    v.A = ToSingle(Div(f, d));
    primaryRatio = ToSingle(Div(L(v.F1), L(v.D1)));
    const L r = v.R1, h = L(v.D1) / 2;
    v.X1 = ToSingle(r - Sqrt(r * r - h * h));
}
