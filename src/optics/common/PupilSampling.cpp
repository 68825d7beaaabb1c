/*
 * Derives the pupil point, the ray counts and the ray classes from the settings and the shared
 * RaySampling record.
 */
#include "optics/common/PupilSampling.h"

#include <cmath>

#include "base/FormatReal.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/common/MathHelpers.h"

namespace {

double RoundedPupilAngle()
{
    // Rounding lets an angle with a small numeric error still match: 89.996 becomes 90 and counts
    // as sagittal.
    return RoundDecimals(2, RaySampling.PupilAngle);
}

}  // namespace

double GetPupilRayRadius()
{
    auto& rs = RaySampling;
    // Pattern 2 gives its rays as x and y directly, so both must be set before the call.
    if (Cfg.RayPattern != 2) {
        const double a = DegToRad(rs.PupilAngle);
        rs.PupilX = std::sin(a) * rs.PupilRadius;
        rs.PupilY = std::cos(a) * rs.PupilRadius;
    }
    return std::sqrt(rs.PupilX * rs.PupilX + rs.PupilY * rs.PupilY);
}

int32_t GetRayPatternCount(uint8_t pattern, int32_t def)
{
    switch (pattern) {
    case 0: return Cfg.Nr * Cfg.Na;
    // Rd = 3 gives 1 + 3 * 3 * 4 = 37 rays here and 7 * 7 = 49 for pattern 2.
    case 1: return 1 + 3 * Cfg.Rd * (Cfg.Rd + 1);  // 1 + 6 (1 + 2 + ... + Rd)
    case 2: return (2 * Cfg.Rd + 1) * (2 * Cfg.Rd + 1);
    default: return def;
    }
}

bool IsMeridionalRay()
{
    const double a = RoundedPupilAngle();
    return a == 0 || a == 180;
}

bool IsSagittalRay()
{
    const double a = RoundedPupilAngle();
    return a == 90 || a == 270;
}

bool IsSkewRay()
{
    return !IsMeridionalRay() && !IsSagittalRay();
}
