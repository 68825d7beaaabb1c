#include "optics/common/FocusServices.h"

#include <cmath>

#include "core/DsgDataObj.h"
#include "optics/Paraxial.h"

namespace {

// Power of the scale factor for parameter i (1..8) of a surface, so that
// the surface's shape scales as a whole: z(r) -> f z(r / f).
double ParameterPower(uint8_t type, int i)
{
    switch (type) {
    case surfOddAsphere: return 1 - i;                 // r^i
    case surfToroidal: return i == 1 ? 1 : 3 - 2 * i;  // radius of rotation, then y^(2 (i - 1))
    case surfCoordBreak: return i <= 3 ? 1 : 0;        // decenters, then tilts and nothing
    default: return 1 - 2 * i;                         // r^(2 i) of the even asphere
    }
}

// The aperture's lengths: the offsets of every kind and the sizes of the
// kinds the trace tests (a spider's second value is its vane count).
void ScaleAperture(TSurfDataObj& s, double f)
{
    if (ApertureHasParameters(s.ApertureType)) {
        s.AperPrm1 *= f;
        if (s.ApertureType != aperSpider) s.AperPrm2 *= f;
    }
    s.AperPrm3 *= f;
    s.AperPrm4 *= f;
}

// With apertures, the semi-diameter and the aperture scale too (the whole
// system); without, the clear apertures stay as they are.
void ScaleSurface(TSurfDataObj& s, double f, bool apertures)
{
    s.Radius *= f;
    s.ToroidRadius1 *= f;
    s.ToroidRadius2 *= f;
    s.Thickness *= f;
    s.DecenterX *= f;
    s.DecenterY *= f;
    s.DecenterZ *= f;
    // A thickness set by position is a length too: the next solve pass
    // would put the unscaled one back.
    if (s.ThicknessSolve.SolveType == solveSpecial) s.ThicknessSolve.Prm2 *= f;
    for (int i = 1; i <= 8; ++i) s.Prm[i] *= std::pow(f, ParameterPower(s.SurfaceType, i));
    if (apertures) {
        s.SemiDiameter *= f;
        ScaleAperture(s, f);
    }
}

void ScaleSurfaces(TDsgDataObj& design, double factor, bool apertures)
{
    for (int k = 1; k < design.Surfaces.Count(); ++k)
        ScaleSurface(*design.Surfaces.GetItem(k), factor, apertures);
}

}  // namespace

double SetParaxialFocus(int32_t WLIndex, TDsgDataObj& design)
{
    CalcFocalLengths(WLIndex, design, true);
    return design.GetBFL();
}

void UpdateFocalLengths(int32_t WLIndex, TDsgDataObj& design)
{
    CalcFocalLengths(WLIndex, design, false);
}

void ScaleDesignToFocal(TDsgDataObj& design, double factor)
{
    ScaleSurfaces(design, factor, false);
}

void ScaleDesignByFactor(TDsgDataObj& design, double factor)
{
    if (design.ApertureKind == apertureEPD) design.ApertureValue *= factor;
    ScaleSurfaces(design, factor, true);
}
