#pragma once
// The image points of a pupil pattern around the chief ray, ray by ray, as
// the spot drawings plot them.
#include <cstdint>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RayPatterns.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/ChiefRay.h"

// Traces the chief ray of slot wl at the present field point into
// ChiefImageX/Y, then each sample of the pattern Cfg.RayPattern with
// TraceRealRay, and calls fn() after each with RayDX, RayDY (chief ray
// minus ray, mm) and RayVignetted of that ray. The pupil globals are left
// at the last sample; trace errors pass on.
template <class Fn>
void TraceSpotSamples(int32_t wl, TDsgDataObj& design, Fn&& fn)
{
    TRaySampling& rs = RaySampling;
    TraceChiefRay(wl, design, rs.ChiefImageX, rs.ChiefImageY);
    ForEachPupilSample(Cfg.RayPattern, design.EPD / 2, [&](const TPupilSample& s) {
        if (s.Polar) {
            rs.PupilRadius = s.Radius;
            rs.PupilAngle = s.Angle;
        } else {
            rs.PupilX = s.X;
            rs.PupilY = s.Y;
        }
        TraceRealRay(wl, design);
        rs.RayDX = rs.ChiefImageX - design.GetImageRayX();
        rs.RayDY = rs.ChiefImageY - design.GetImageRayY();
        fn();
    });
}
