#pragma once
// Whether a surface's aperture blocks a ray at the point (x, y) of that
// surface (relative to its vertex). P1, P2 are the aperture's parameters,
// (Ox, Oy) its offset; every kind is centred on the offset.
#include <cmath>

#include "optics/trace/SurfaceSteps.h"

namespace steps {

TRACE_STEP bool SpiderBlocks(const TTraceModel& m, const TTraceSurface& s, double x, double y,
                             const TPupilRef& pupil)
{
    // Each vane is tested as a square of the vane width around one vane
    // point: at the ray's pupil radius for the polar patterns (offset by the
    // aperture offset), at the tested point's radius for the rectangular one.
    const double rad = pupil.Polar ? pupil.Radius : std::sqrt(x * x + y * y);
    const double ox = pupil.Polar ? s.ApOx : 0.0, oy = pupil.Polar ? s.ApOy : 0.0;
    const double* v = m.Vanes.data() + s.VaneOffset;
    for (int32_t k = 0; k < s.VaneCount; ++k, v += 2) {
        const double vx = ox + v[0] * rad, vy = oy + v[1] * rad;
        if (vx - s.ApHalf < x && x < vx + s.ApHalf && vy - s.ApHalf < y && y < vy + s.ApHalf) return true;
    }
    return false;
}

// Sets blocked; an ellipse with a zero half axis is a failed test.
TRACE_STEP TTraceStatus TestAperture(const TTraceModel& m, const TTraceSurface& s, double x, double y,
                                     const TPupilRef& pupil, bool& blocked)
{
    const double dx = x - s.ApOx, dy = y - s.ApOy;
    switch (s.ApertureType) {
    case aperSpider: blocked = SpiderBlocks(m, s, x, y, pupil); break;
    case aperCircular: {
        // Both circles pass.
        const double d2 = dx * dx + dy * dy;
        blocked = d2 < s.Ap1 * s.Ap1 || d2 > s.Ap2 * s.Ap2;
        break;
    }
    case aperCircularObscuration: {
        const double d2 = dx * dx + dy * dy;
        blocked = s.Ap1 * s.Ap1 < d2 && d2 < s.Ap2 * s.Ap2;
        break;
    }
    case aperRectangular:  // the edges pass
        blocked = x > s.ApOx + s.Ap1 || y > s.ApOy + s.Ap2 || x < s.ApOx - s.Ap1 || y < s.ApOy - s.Ap2;
        break;
    case aperRectangularObscuration:
        blocked = s.ApOx - s.Ap1 < x && x < s.ApOx + s.Ap1 && s.ApOy - s.Ap2 < y && y < s.ApOy + s.Ap2;
        break;
    case aperElliptical:
    case aperEllipticalObscuration: {
        if (s.Ap1 == 0 || s.Ap2 == 0) return TTraceStatus::ZeroDivide;
        const double e = dx * dx / (s.Ap1 * s.Ap1) + dy * dy / (s.Ap2 * s.Ap2);
        blocked = s.ApertureType == aperElliptical ? e > 1 : e < 1;
        break;
    }
    default: blocked = false;  // none, floating, user apertures
    }
    return TTraceStatus::Ok;
}

}  // namespace steps
