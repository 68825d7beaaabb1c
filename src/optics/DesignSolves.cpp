#include "optics/DesignSolves.h"

#include <cmath>

#include "core/DsgDataObj.h"
#include "optics/common/MarginalRayHeight.h"

namespace {

constexpr double TSurfDataObj::*Tilts[] = {&TSurfDataObj::TiltX, &TSurfDataObj::TiltY, &TSurfDataObj::TiltZ};
constexpr double TSurfDataObj::*Decenters[] = {&TSurfDataObj::DecenterX, &TSurfDataObj::DecenterY,
                                               &TSurfDataObj::DecenterZ};

// Whether the surface number in a solve's first value names an earlier
// surface than i (the whole-number part counts).
bool IsEarlier(double source, int i)
{
    return source >= 0 && std::trunc(source) < i;
}

// The surface a pickup of surface i copies from; nullptr when the solve is
// no pickup or its source is not an earlier surface.
const TSurfDataObj* PickupSource(const TDsgDataObj& d, const TSolveObj& solve, int i)
{
    if (solve.SolveType != solvePickup || !IsEarlier(solve.Prm1, i)) return nullptr;
    return d.Surfaces.GetItem(static_cast<int>(solve.Prm1));
}

// The item copied and scaled by the solve's second value.
void PickupScaled(const TDsgDataObj& d, TSurfDataObj& s, const TSolveObj& solve, int i,
                  double TSurfDataObj::*item)
{
    if (const TSurfDataObj* src = PickupSource(d, solve, i)) s.*item = src->*item * solve.Prm2;
}

void ApplySurfaceSolves(TDsgDataObj& d, int i)
{
    TSurfDataObj& s = *d.Surfaces.GetItem(i);
    if (s.HeightSolve.SolveType == solveVariable)  // Auto
        s.SemiDiameter = CalcMarginalRayHeight(i, d.GetPrimaryWLIndex(), d);
    if (const TSurfDataObj* src = PickupSource(d, s.HeightSolve, i)) s.SemiDiameter = src->SemiDiameter;
    PickupScaled(d, s, s.RadiusSolve, i, &TSurfDataObj::Radius);
    PickupScaled(d, s, s.ConicSolve, i, &TSurfDataObj::Conic);
    PickupScaled(d, s, s.ThicknessSolve, i, &TSurfDataObj::Thickness);
    if (s.ThicknessSolve.SolveType == solveSpecial && IsEarlier(s.ThicknessSolve.Prm1, i))  // Position
        s.Thickness = s.ThicknessSolve.Prm2;
    if (const TSurfDataObj* src = PickupSource(d, s.GlassSolve, i)) {
        s.Glass = src->Glass;
        s.Catalog = src->Catalog;
    }
    for (int k = 1; k <= 8; ++k)
        if (const TSurfDataObj* src = PickupSource(d, s.PrmSolve[k], i))
            s.Prm[k] = src->Prm[k] * s.PrmSolve[k].Prm2;
    for (int k = 1; k <= 3; ++k) {
        PickupScaled(d, s, s.TiltSolve[k], i, Tilts[k - 1]);
        PickupScaled(d, s, s.DecenterSolve[k], i, Decenters[k - 1]);
    }
}

}  // namespace

void ApplySolves(TDsgDataObj& design)
{
    for (int i = 0; i < design.Surfaces.Count(); ++i) ApplySurfaceSolves(design, i);
}
