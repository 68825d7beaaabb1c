/*
 * Traces two opposite rays along the pupil's y axis and compares the heights they reach on one
 * surface. The traces are steered through the shared RaySampling record, whose angle, field and
 * radius stay as the second trace left them.
 */
#include "optics/common/MarginalRayHeight.h"

#include <algorithm>
#include <cmath>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/KeepValue.h"

double CalcMarginalRayHeight(int32_t SurfaceIndex, int32_t WavelengthIndex, TDsgDataObj& Design)
{
    TKeepValue keepPattern(Cfg.RayPattern);
    Cfg.RayPattern = 1;
    auto& rs = RaySampling;
    rs.PupilAngle = 0;
    rs.FieldX = static_cast<float>(Design.Fields.GetMaxXField());
    rs.FieldY = static_cast<float>(Design.Fields.GetMaxYField());
    double h[2] = {};
    for (int k = 0; k < 2; ++k) {
        // With EPD 20 the radii are 10, then -10; at angle 0 the sign alone picks the side.
        rs.PupilRadius = static_cast<float>((k == 0 ? 0.5 : -0.5) * Design.EPD);
        TraceSkewRay(WavelengthIndex, Design);
        h[k] = std::fabs(Design.Surfaces.GetItem(SurfaceIndex)->YCoord);
    }
    return std::max(h[0], h[1]);
}
