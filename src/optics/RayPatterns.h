#pragma once
// The three pupil patterns every spot, vignetting, report and drawing
// routine samples the entrance pupil with (the setting RayPattern; the
// densities Nr, Na and Rd; R is half the entrance-pupil diameter):
//
// 0 regular polar: Nr rings x Na arms. Ring i = 0 .. Nr-1 has the radius
//   R sqrt((Nr - i)/Nr) (equal areas from the rim inwards; no centre ray);
//   the arms lie at 0, 360/Na, ... degrees.
// 1 hexapolar: Rd rings; ring k = 1 .. Rd has the radius k R/Rd and 6k rays
//   360/(6k) degrees apart, an odd ring starting at half its step (ring 1 at
//   30 degrees), an even ring at 0. No centre ray.
// 2 rectangular: the (2 Rd + 1)^2 grid from -R to +R in steps of R/Rd, x in
//   the outer and y in the inner loop, without the points farther than R
//   from the centre (the rim itself is used).
//
// Each position is computed from its index (not by adding steps), so the
// rim and the centre lines are exact. The polar values are singles, as the
// sampling globals that carry them to the trace.
#include <cmath>
#include <cstdint>

#include "core/Settings.h"

struct TPupilSample {
    bool Polar = true;  // polar values (patterns 0 and 1) or the Cartesian point (pattern 2)
    float Radius = 0;   // mm
    float Angle = 0;    // degrees from +y towards +x: x = r sin(angle), y = r cos(angle)
    double X = 0, Y = 0;  // mm
};

// Calls fn(sample) for every sample of pattern kind (0..2; other kinds have
// none), with the densities of the settings.
template <class Fn>
void ForEachPupilSample(uint8_t kind, double R, Fn&& fn)
{
    TPupilSample s;
    switch (kind) {
    case 0:
        for (int32_t i = 0; i < Cfg.Nr; ++i) {
            s.Radius = static_cast<float>(R * std::sqrt(static_cast<double>(Cfg.Nr - i) / Cfg.Nr));
            for (int32_t k = 0; k < Cfg.Na; ++k) {
                s.Angle = static_cast<float>(k * (360.0 / Cfg.Na));
                fn(s);
            }
        }
        break;
    case 1:
        for (int32_t k = 1; k <= Cfg.Rd; ++k) {
            s.Radius = static_cast<float>(k * R / Cfg.Rd);
            const double step = 360.0 / (6 * k), start = k % 2 == 1 ? step / 2 : 0.0;
            for (int32_t m = 0; m < 6 * k; ++m) {
                s.Angle = static_cast<float>(start + m * step);
                fn(s);
            }
        }
        break;
    case 2:
        s.Polar = false;
        for (int32_t i = -Cfg.Rd; i <= Cfg.Rd; ++i) {
            s.X = R * i / Cfg.Rd;
            for (int32_t j = -Cfg.Rd; j <= Cfg.Rd; ++j) {
                s.Y = R * j / Cfg.Rd;
                if (std::sqrt(s.X * s.X + s.Y * s.Y) <= R) fn(s);
            }
        }
        break;
    default: break;
    }
}
