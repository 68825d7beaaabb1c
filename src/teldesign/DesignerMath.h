#pragma once
// The rounding and angle helpers of the designers' formulas.
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "optics/common/MathHelpers.h"

// The nearest integer, halves to the even neighbour (round(0.5) = 0,
// round(2.5) = 2), as scroll-bar positions and pixel sizes are rounded. A
// value that is no number or lies beyond the integers is an error.
inline int32_t RoundEven(long double x)
{
    const long double r = std::nearbyint(x);
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) throw EInvalidOp();
    return static_cast<int32_t>(r);
}

// tan of an angle in degrees, in extended precision (DegToRad, TanRad).
inline long double TanDeg(long double degrees) { return TanRad(DegToRad(static_cast<double>(degrees))); }

// A result stored as a Single: a value that is no number, or lies beyond
// the Single range, is an error.
inline float ToSingle(long double x)
{
    const auto single = static_cast<float>(CheckFinite(x));
    if (std::isinf(single)) throw EOverflow();
    return single;
}

// The sagitta of a surface of radius R over the diameter D, never negative:
// D^2 / ((sqrt(1 - (D / 2R)^2) + 1) 4R). A radius below D / 2 raises.
inline long double LensSagitta(long double R, long double D)
{
    const long double ratio = Div(D, 2 * R);
    return std::fabs(Div(D * D, (Sqrt(1 - ratio * ratio) + 1) * 4 * R));
}
