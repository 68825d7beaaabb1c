/*
 * Generates the pupil points of the chosen pattern and passes them one at a time to a callback.
 * ForEachPatternPoint picks the generator by kind; for a single field direction the generator
 * yields just half of the pupil, and TEmitter adds the mirrored half. For this to come out without
 * doubles on the mirror line, the half a generator keeps and the mirror tests in Point must agree.
 */
#include "analysis/spot/RayPatternLayout.h"

#include <cmath>
#include <numbers>

#include "core/Settings.h"

namespace {

constexpr double Deg = std::numbers::pi / 180;

double Round2(double a) { return std::nearbyint(a * 100) / 100; }

// The angle reduced to 0 .. 360 and rounded to 2 decimals, as the line tests take it.
double Normalized(double a)
{
    // Rounding makes the exact comparisons in Point dependable: 89.999999 counts as 90. Negative
    // angles from atan2 move up by a turn, -90 to 270, and 359.999, which rounds to 360, becomes
    // 0.
    double r = Round2(std::fmod(a, 360));
    if (r < 0) r += 360;
    return r == 360 ? 0 : r;
}

// Keeps references to the shape and the callback, so both must outlive it.
class TEmitter {
public:
    TEmitter(const TPatternShape& s, const std::function<void(double, double)>& fn) : s_(s), fn_(fn) {}

    // A polar point; mirrored as the field direction asks.
    void Polar(double r, double a) { Point(r * std::sin(a * Deg), r * std::cos(a * Deg), Normalized(a)); }

    void Cartesian(double x, double y)
    {
        // The arguments are swapped on purpose, x before y, which measures the angle from +y
        // towards +x as in Polar.
        const double a = x == 0 && y == 0 ? 0 : std::atan2(x, y) / Deg;
        Point(x, y, Normalized(a));
    }

private:
    void Point(double x, double y, double a)
    {
        fn_(x, y);
        // A point on the mirror line is its own image, so it is passed on once only.
        if (s_.Field == 1 && a != 0 && a != 180) fn_(-x, y);
        if (s_.Field == 0 && a != 90 && a != 270) fn_(x, -y);
    }

    const TPatternShape& s_;
    const std::function<void(double, double)>& fn_;
};

void RegularPolar(const TPatternShape& s, TEmitter& e)
{
    if (s.Na <= 0) return;
    const double step = 360.0 / s.Na;
    // Half a turn with both ends: 36 arms give 19 angles from 0 to 180, and the 17 between the
    // ends are mirrored, which makes 36 again.
    const int count = s.Field == 2 ? s.Na : s.Na / 2 + 1;
    const double start = s.Field == 0 ? 90 : 0;
    for (int i = 0; i < s.Nr; ++i) {
        const double r = PolarRingRadius(i, s.Nr, s.D, s.CO);
        for (int k = 0; k < count; ++k) e.Polar(r, start + k * step);
    }
}

void Hexapolar(const TPatternShape& s, TEmitter& e)
{
    for (int k = 1; k <= s.Rd; ++k) {
        const double r = k * s.D / (2.0 * s.Rd);
        // A ring exactly on the obstruction's edge stays.
        if (r < s.CO / 2) continue;
        const double step = 360.0 / (6 * k);
        // Odd rings are turned by half a step against even ones: ring 2 starts at 0, ring 3 with
        // its step of 20 at 10. An X field starts everything 90 degrees later.
        double start = k == 1 ? 30 : k % 2 == 1 ? step / 2 : 0;
        if (s.Field == 0) start = k == 1 ? 120 : 90 + (k % 2 == 1 ? step / 2 : 0);
        for (int m = 0; m < 6 * k; ++m) {
            const double a = start + m * step;
            // The limits are tested on the rounded angle, so that a point at 180 isn't lost to a
            // tiny floating-point excess.
            const double kept = Round2(a);
            if (s.Field == 1 && kept > 180) continue;
            if (s.Field == 0 && (kept < 90 || kept > 270)) continue;
            e.Polar(r, a);
        }
    }
}

void Rectangular(const TPatternShape& s, TEmitter& e)
{
    if (s.Rd <= 0) return;
    const double step = s.D / (2.0 * s.Rd), half = s.D / 2;
    for (int i = -s.Rd; i <= s.Rd; ++i) {
        if (s.Field == 1 && i < 0) continue;
        for (int j = -s.Rd; j <= s.Rd; ++j) {
            if (s.Field == 0 && j > 0) continue;
            const double x = i * step, y = j * step, dist = std::hypot(x, y);
            // Cuts the square grid to the pupil: with D 24 and Rd 6 the step is 2, so (12, 0)
            // stays and (12, 2), at 12.17 from the centre, goes.
            if (dist >= s.CO / 2 && dist <= half) e.Cartesian(x, y);
        }
    }
}

}  // namespace

TPatternShape PatternOfSettings(double d)
{
    TPatternShape s;
    s.Kind = Cfg.RayPattern;
    s.Nr = Cfg.Nr;
    s.Na = Cfg.Na;
    s.Rd = Cfg.Rd;
    s.D = d;
    s.CO = Cfg.CO;
    s.Field = Cfg.AnalysedField;
    return s;
}

double PolarRingRadius(int i, int n, double d, double co)
{
    const double R = d / 2;
    // For a radius of 10 and 5 rings this gives 10, 8.94, 7.75, 6.32 and 4.47; the centre itself
    // is never reached.
    if (co <= 0) return R * std::sqrt(static_cast<double>(n - i) / n);
    // Also guards the division by n - 1 below.
    if (n <= 1) return R;
    const double c = co / 2;
    // Squared radii run evenly from the pupil edge to the obstruction: R 10, c 5 and 5 rings give
    // 10 for the first, 7.91 for the middle and 5 for the last.
    return std::sqrt((R * R * (n - 1 - i) + c * c * i) / (n - 1));
}

void ForEachPatternPoint(const TPatternShape& pattern, const std::function<void(double x, double y)>& fn)
{
    TEmitter e(pattern, fn);
    switch (pattern.Kind) {
    case 0: RegularPolar(pattern, e); break;
    case 1: Hexapolar(pattern, e); break;
    case 2: Rectangular(pattern, e); break;
    default: break;
    }
}
