/*
 * Maintains the columns of the shared ArraySys, where one index describes the same surface in each
 * column. The Calc functions rebuild derived columns from tilts and radii, so they have to run
 * again after those values change. The passes over surfaces start at 1, while the clearing of
 * entries also reaches index 0.
 */
#include "optics/common/SurfaceArrays.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Exceptions.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "optics/common/MathHelpers.h"

namespace {

// Surfaces 1 .. last, never past the arrays.
template <class F>
void ForSurfaces(int32_t last, F&& f)
{
    // Keeps a surface count larger than the arrays from running past their end; a last below 1
    // simply makes no calls.
    if (last > MaxArraySurfaces - 1) last = MaxArraySurfaces - 1;
    for (int32_t i = 1; i <= last; ++i) f(static_cast<size_t>(i));
}

}  // namespace

void ClearSurfaceEntry(int32_t index, const TDsgDataObj& design)
{
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= MaxArraySurfaces)
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    auto& a = ArraySys;
    const size_t i = static_cast<size_t>(index);
    a.SurfGlass[i].clear();
    a.SurfCatalog[i].clear();
    // The columns are reset through pointers in one list, which works only while they share one
    // type. A new number column has to be added here to be cleared.
    for (auto* c :
         {&a.SurfRadius, &a.SurfThickness, &a.SurfConic, &a.SurfHeight, &a.SurfDecenterX, &a.SurfDecenterY,
          &a.SurfDecenterZ, &a.SurfTiltX, &a.SurfTiltY, &a.SurfTiltZ, &a.SurfRadiusX, &a.SurfRadiusY})
        (*c)[i] = 0;
    for (int k = 1; k <= 8; ++k) a.SurfParam[static_cast<size_t>(k)][i] = 0;
    a.AutoHeight[i] = a.VarRadius[i] = a.VarConic[i] = a.VarThickness[i] = 0;
    a.SurfType[i] = stPlane;
    // The position in the wavelength list is also the row in SurfIndex, so a list longer than the
    // table is cut to its rows.
    const int rows = std::min(design.Wavelengths.Count(), MaxArrayWavelengths);
    for (int w = 0; w < rows; ++w)
        if (design.Wavelengths.GetItem(w)->Active) a.SurfIndex[static_cast<size_t>(w)][i] = 1.0;
}

void ClearAllSurfaceEntries(const TDsgDataObj& design)
{
    for (int32_t i = 0; i < MaxArraySurfaces; ++i) ClearSurfaceEntry(i, design);
}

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
        // A tilt of 30 degrees gives sine 0.5 and cosine 0.866.
        a.SurfSinTiltX[i] = t != 0 ? std::sin(DegToRad(t)) : 0.0;
        a.SurfCosTiltX[i] = t != 0 ? std::cos(DegToRad(t)) : 1.0;
    });
}

void CalcCurvatureArrays()
{
    auto& a = ArraySys;
    ForSurfaces(a.SurfaceCount, [&a](size_t i) {
        // A radius of 0 stands for a flat side and must not be divided by; a radius of 200 gives
        // 0.005.
        a.SurfCurvX[i] = a.SurfRadiusX[i] != 0 ? 1 / a.SurfRadiusX[i] : 0.0;
        a.SurfCurvY[i] = a.SurfRadiusY[i] != 0 ? 1 / a.SurfRadiusY[i] : 0.0;
    });
}

bool HasDecentersOrTilts()
{
    const auto& a = ArraySys;
    bool found = false;
    // The last surface is the image and is left out: a SurfaceCount of 5 checks surfaces 1 to 4.
    ForSurfaces(a.SurfaceCount - 1, [&](size_t i) {
        // Testing found first keeps an earlier hit and skips the other comparisons for the
        // remaining surfaces.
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
