#include "optics/common/SurfaceArrays.h"

#include <cmath>

#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "optics/common/MathHelpers.h"

namespace {

// Surfaces 1 .. last, never past the arrays.
template <class F>
void ForSurfaces(int32_t last, F&& f)
{
    if (last > MaxArraySurfaces - 1) last = MaxArraySurfaces - 1;
    for (int32_t i = 1; i <= last; ++i) f(static_cast<size_t>(i));
}

}  // namespace

void ClearSurfaceVariableFlags()
{
    auto& a = ArraySys;
    ForSurfaces(a.SurfaceCount, [&a](size_t i) { a.VarRadius[i] = a.VarConic[i] = a.VarThickness[i] = 0; });
}

void CalcTiltSinCos()
{
    auto& a = ArraySys;
    ForSurfaces(a.SurfaceCount, [&a](size_t i) {
        const double t = a.SurfTiltX[i];
        a.SurfSinTiltX[i] = t != 0 ? std::sin(DegToRad(t)) : 0.0;
        a.SurfCosTiltX[i] = t != 0 ? std::cos(DegToRad(t)) : 1.0;
    });
}

void CalcCurvatureArrays()
{
    auto& a = ArraySys;
    ForSurfaces(a.SurfaceCount, [&a](size_t i) {
        a.SurfCurvX[i] = a.SurfRadiusX[i] != 0 ? 1 / a.SurfRadiusX[i] : 0.0;
        a.SurfCurvY[i] = a.SurfRadiusY[i] != 0 ? 1 / a.SurfRadiusY[i] : 0.0;
    });
}

bool HasDecentersOrTilts()
{
    const auto& a = ArraySys;
    bool found = false;
    ForSurfaces(a.SurfaceCount - 1, [&](size_t i) {
        found = found || a.SurfTiltX[i] != 0 || a.SurfTiltY[i] != 0 || a.SurfTiltZ[i] != 0 ||
                a.SurfDecenterX[i] != 0 || a.SurfDecenterY[i] != 0 || a.SurfDecenterZ[i] != 0;
    });
    return found;
}

bool IsCenteredSystem()
{
    return !HasDecentersOrTilts();
}

void ResetLayoutSurfaceRange()
{
    Globals.FirstSurface = 1;
    Globals.LastSurface = ArraySys.SurfaceCount - 1;
}
