/*
 * Searches for a focus by bisection, where each trial moves the image plane of the design itself,
 * retraces the ray and compares its height with the target.
 */
#include "optics/common/ZoneFocus.h"

#include <cmath>

#include "core/DsgDataObj.h"
#include "optics/RayTrace.h"

namespace {

constexpr double FocusTolerance = 1e-9;
constexpr int MaxFocusTrials = 1001;

// How far the ray misses yc with the image plane at focus.
double HeightMiss(int32_t wl, TDsgDataObj& design, double yc, double focus)
{
    design.SetBFL(focus);
    TraceRealRay(wl, design);
    return yc - design.GetImageRayY();
}

}  // namespace

std::optional<double> FocusZone(int32_t wl, TDsgDataObj& design, double yc, double centre, double halfWidth)
{
    double lo = centre - halfWidth, hi = centre + halfWidth;
    double focus = lo + (hi - lo) * 0.5;
    double d = HeightMiss(wl, design, yc, focus);
    if (!std::isfinite(d)) return std::nullopt;
    if (std::fabs(d) <= FocusTolerance) return focus;
    // The ends are traced only when the centre misses, so a good centre costs a single trace.
    const double dLo = HeightMiss(wl, design, yc, lo), dHi = HeightMiss(wl, design, yc, hi);
    if (!std::isfinite(dLo) || !std::isfinite(dHi)) return std::nullopt;
    const bool lowSide = dLo >= 0;
    if (lowSide == (dHi >= 0)) return std::nullopt;
    for (int trial = 1; trial < MaxFocusTrials; ++trial) {
        // With misses of 2 at lo, -1 at hi and 0.5 at focus, lo moves up to focus, and the change
        // of sign stays inside the bracket.
        if ((d >= 0) == lowSide) lo = focus;
        else hi = focus;
        const double next = lo + (hi - lo) * 0.5;
        if (next <= lo || next >= hi) break;  // bracketed to the last digit
        focus = next;
        d = HeightMiss(wl, design, yc, focus);
        if (!std::isfinite(d)) return std::nullopt;
        if (std::fabs(d) <= FocusTolerance) break;
    }
    return focus;
}
