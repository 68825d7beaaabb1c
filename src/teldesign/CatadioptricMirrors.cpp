#include "teldesign/CatadioptricMirrors.h"

#include "core/DsgDataObj.h"
#include "optics/tools/EditHelpers.h"

namespace {

void Mirror(TSurfDataObj& s, double diameter, double radius, double e, double thickness)
{
    s.Glass = MirrorGlass;
    s.SemiDiameter = diameter / 2;
    s.Radius = -radius;
    s.Conic = NegateNonZero(e);
    s.Thickness = thickness;
}

void Image(TSurfDataObj& s, double diameter)
{
    s.SemiDiameter = diameter / 2;
    s.Thickness = 0;
}

}  // namespace

void BuildCameraMirror(TDsgDataObj& design, int primary, const TCameraMirror& m)
{
    Mirror(*design.Surfaces.GetItem(primary), m.D1, m.R1, m.E1, -m.F1);
    Image(*design.Surfaces.GetItem(primary + 1), m.L1);
}

void BuildCassegrainMirrors(TDsgDataObj& design, int primary, const TCassegrainMirrors& m)
{
    TSurfDataObj& first = *design.Surfaces.GetItem(primary);
    // The light reaches the primary between the hole and the rim.
    first.ApertureType = aperCircular;
    first.AperPrm1 = m.D3 / 2;
    first.AperPrm2 = m.D1 / 2;
    Mirror(first, m.D1, m.R1, m.E1, -m.Dm);
    // The designed back focus until the paraxial one replaces it: the indices
    // take the direction of the light from it, and what an earlier build left
    // there may point the wrong way.
    Mirror(*design.Surfaces.GetItem(primary + 1), m.D2w, m.R2, m.E2, m.BFL);
    Image(*design.Surfaces.GetItem(primary + 2), m.L);
}
