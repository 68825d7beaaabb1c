/*
 * Traces the image points of each active field and wavelength, counts them on a square grid and
 * turns the counts into heights for a wire surface. ComputeSurfacePsf sets the field point and
 * calls SurfaceOf per wavelength, which relies on that point being set. SurfacePsfLayout is
 * independent of the tracing and only places the surfaces.
 */
#include "analysis/energy/SurfacePsf.h"

#include <algorithm>
#include <cstdlib>

#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"

int32_t SurfacePsfRotation(int32_t rotation)
{
    return rotation == 90 || rotation == 180 || rotation == 270 ? rotation : 0;
}

// Turning by 90 with n = 3 fills the first output row with At(2, 0), At(1, 0) and At(0, 0).
std::vector<int32_t> RotatedCounts(const TCountingGrid& grid, int32_t rotation)
{
    const int32_t n = grid.N(), turn = SurfacePsfRotation(rotation);
    std::vector<int32_t> z(static_cast<size_t>(n) * static_cast<size_t>(n));
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = 0; s < n; ++s) {
            int32_t v;
            switch (turn) {
            case 90: v = grid.At(n - 1 - s, r); break;
            case 180: v = grid.At(n - 1 - r, n - 1 - s); break;
            case 270: v = grid.At(s, n - 1 - r); break;
            default: v = grid.At(r, s); break;
            }
            z[static_cast<size_t>(r * n + s)] = v;
        }
    return z;
}

namespace {

// wavelengths is the number of active ones, not of those drawn, and selects the scaling.
TSurfacePsfSurface SurfaceOf(TDsgDataObj& design, int32_t field, int32_t wl, double halfWidth, int32_t wavelengths)
{
    const TSpotIntercepts spot = TraceSpotIntercepts(design, wl, Cfg.RayPattern);
    TCountingGrid grid(ClampedGridSize(Cfg.GridSize), halfWidth);
    grid.Count(spot.Rays);
    TSurfacePsfSurface s;
    s.Field = field;
    s.Wavelength = wl;
    s.N = grid.N();
    s.HalfWidth = grid.HalfWidth();
    s.Heights = RotatedCounts(grid, Cfg.Rotation);
    // The 1000 keeps the divisions below valid for an empty grid. A single surface with a peak of
    // 64 gets 128 / 64 = 2 pixels per ray before GeomPSFScale. With several, 96 / Peak makes each
    // peak equally high, while polychromatic scaling uses 0.096 per ray, so heights stay
    // comparable.
    s.Peak = grid.Peak() == 0 ? 1000 : grid.Peak();
    s.Traced = spot.Traced;
    s.Counted = grid.Counted();
    // Several surfaces share one absolute scale with polychromatic scaling.
    if (wavelengths <= 1)
        s.HeightScale = 128.0 / s.Peak * Cfg.GeomPSFScale;
    else
        s.HeightScale = Cfg.PolyScaling ? 0.096 * Cfg.GeomPSFScale : 96.0 / s.Peak * Cfg.GeomPSFScale;
    return s;
}

}  // namespace

TSurfacePsf ComputeSurfacePsf(TDsgDataObj& design, double airyRadius, const TProgressHook& progress)
{
    TSurfacePsf psf;
    psf.ActiveWavelengths = design.GetActiveWavelengthCount();
    const double halfWidth = Cfg.ADNum * airyRadius;
    // Two fields with five active wavelengths make 2 * 3 = 6 surfaces.
    const int32_t total = design.GetActiveFieldCount() * std::min(psf.ActiveWavelengths, SurfacePsfMaxWavelengths);
    // Puts the field point back on leaving, also when a trace raises.
    const TFieldPointKept kept;
    ForActiveFields(design, [&](int32_t field) {
        SetFieldPoint(field, design);
        int drawn = 0;
        ForActiveWavelengths(design, [&](int32_t wl) {
            if (drawn++ >= SurfacePsfMaxWavelengths) return;
            psf.Surfaces.push_back(SurfaceOf(design, field, wl, halfWidth, psf.ActiveWavelengths));
            if (progress) progress(static_cast<double>(psf.Surfaces.size()) / total);
        });
    });
    return psf;
}

TSurfacePsfLayout SurfacePsfLayout(int32_t activeWavelengths, int32_t gridSize, double epd)
{
    TSurfacePsfLayout l;
    if (activeWavelengths <= 1) {
        l.PlotOrgX = 440;
        l.PlotOrgY = 235;
        l.SpotScale = Div(160.0, epd);
        l.FanScale = Div(105.0, epd);
        return l;
    }
    struct TRow {
        int32_t Size, OrgX, Dx, Dy;
    };
    static constexpr TRow rows[] = {{15, 366, 55, 75}, {25, 360, 10, 60}, {35, 360, -15, 50}, {45, 360, -30, 40}};
    const TRow* best = &rows[0];
    // The strict comparison keeps the earlier row on a tie: size 20 is 5 away from both 15 and 25
    // and takes the row of 15.
    for (const TRow& r : rows)
        if (std::abs(gridSize - r.Size) < std::abs(gridSize - best->Size)) best = &r;
    l.PlotOrgX = best->OrgX;
    l.PlotOrgY = 145;
    l.Dx = best->Dx;
    l.Dy = best->Dy;
    // Both scales are 0.7 times those of a single surface.
    l.SpotScale = Div(112.0, epd);
    l.FanScale = Div(73.5, epd);
    return l;
}
