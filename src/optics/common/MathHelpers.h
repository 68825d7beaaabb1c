#pragma once
// Small mathematical helpers of the reports and kernels.
#include <cmath>
#include <numbers>

inline double MinAbs(double a, double b) { return std::fmin(std::fabs(a), std::fabs(b)); }
inline double MaxAbs(double a, double b) { return std::fmax(std::fabs(a), std::fabs(b)); }

inline double DegToRad(double d) { return d * std::numbers::pi / 180; }

// sin/cos in extended precision; no guard for cos(x) = 0.
inline long double TanRad(long double x) { return std::sin(x) / std::cos(x); }

// Polar angle in degrees of the pupil point (x, y) for x = r sin a, y = r cos a,
// in (90, 450]. A negative zero y counts as 0, so (-1, -0) is 450, not 90.
inline long double PolarAngleDeg(long double x, long double y)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    return (std::atan2(y + 0.0L, x) + 3 * pi / 2) * 180 / pi;
}
