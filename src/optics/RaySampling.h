#pragma once
// The ray-sampling globals: the pupil and field point of the next ray that
// TraceRealRay traces, and what the trace and the analysis kernels leave
// behind about the last ray. Callers set the pupil and field values before
// each trace; whoever changes a value for a computation puts it back. The
// pupil pattern kind is the setting Cfg.RayPattern (0 regular polar,
// 1 hexapolar: polar pupil values; 2 rectangular: PupilX and PupilY). The
// pupil point lies in the plane of the paraxial entrance pupil (Paraxial.h),
// the image of the stop; without a stop behind surface 1 that is the plane
// of surface 1's vertex.
#include <cstdint>

#include "optics/trace/TraceModelCache.h"

struct TRaySampling {
    float PupilAngle = 0;           // degrees from +y towards +x: x = r sin(angle), y = r cos(angle)
    float PupilRadius = 0;          // mm
    double PupilX = 0, PupilY = 0;  // mm, the pupil point of the rectangular pattern
    float FieldX = 0, FieldY = 0;   // by the design's field type: degrees, object or image heights (mm)

    bool RayVignetted = false;                // an aperture blocked the last traced ray
    double RayDX = 0, RayDY = 0;              // chief-ray image point minus ray image point (kernels)
    float RayDR2 = 0;                         // RayDX^2 + RayDY^2 (kernels)
    double ChiefImageX = 0, ChiefImageY = 0;  // image point of the chief ray
    float PupilRadiusStep = 0;                // radial step of the pupil sweeps
    int32_t RingCount = 0;                    // ring count of the polar pupil sweep under way

    TTraceModelCache Models;  // the flat models TraceRealRay traces on
};

extern TRaySampling RaySampling;
