#pragma once
// The spot values of rays with a closed-form landing: a ray of pupil radius
// r lands h(r) from the chief ray along its pupil direction, dX = -h sin a,
// dY = -h cos a (a the pupil angle), over the samples of the pattern
// RayPattern, with the spot kernel's sums (the radius removes only the y
// centroid).
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "core/Settings.h"
#include "optics/RayPatterns.h"
#include "optics/common/MathHelpers.h"

// RMS radius, RMS x and RMS y for the pupil radius R.
inline std::array<double, 3> SpotOf(double R, const std::function<double(double)>& h)
{
    double n = 0, sx = 0, sy = 0, sx2 = 0, sy2 = 0;
    ForEachPupilSample(Cfg.RayPattern, R, [&](const TPupilSample& s) {
        const double r = s.Polar ? s.Radius : std::hypot(s.X, s.Y);
        const double sine = s.Polar ? std::sin(DegToRad(s.Angle)) : r == 0 ? 0 : s.X / r;
        const double cosine = s.Polar ? std::cos(DegToRad(s.Angle)) : r == 0 ? 0 : s.Y / r;
        const double v = h(r), dx = -v * sine, dy = -v * cosine;
        n += 1;
        sx += dx;
        sy += dy;
        sx2 += dx * dx;
        sy2 += dy * dy;
    });
    const auto rms = [](double squares, double mean) { return std::sqrt(std::max(squares - mean * mean, 0.0)); };
    return {rms((sx2 + sy2) / n, sy / n), rms(sx2 / n, sx / n), rms(sy2 / n, sy / n)};
}

// A paraboloid of focal length f: the ray from the mirror point at height r
// and sag -r^2 / (4 f) reaches the image plane x in front of the focus
// (back focal distance -f + x) at r x / (f - r^2 / (4 f)).
inline double ParaboloidLanding(double f, double r, double x) { return r * x / (f - r * r / (4 * f)); }

// A spherical mirror of radius rho: the ray at height r, sin(alpha) =
// r / rho, leaves the mirror point at sag z_s = -(rho - sqrt(rho^2 - r^2))
// at the angle 2 alpha to the axis and reaches the image plane z (the back
// focal distance) at r + tan(2 alpha) (z - z_s).
inline double SphereLanding(double rho, double r, double z)
{
    const double a = std::asin(r / rho), zs = -(rho - std::sqrt(rho * rho - r * r));
    return r + std::tan(2 * a) * (z - zs);
}
