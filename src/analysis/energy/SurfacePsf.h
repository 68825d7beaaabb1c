#pragma once
// The geometric surface PSF: for each active field and its first three
// active wavelengths, the unvignetted image points of RayPattern counted
// on a grid of GridSize x GridSize cells centred on the chief ray whose
// half-width is ADNum Airy-disk radii (rays beyond it are not shown), the
// counts turned by Rotation and scaled to pixel heights for the wire
// surfaces; and the picture's origins and scales.
#include <cstdint>
#include <vector>

#include "analysis/energy/CountingGrid.h"

class TDsgDataObj;

inline constexpr int32_t SurfacePsfSlot = 33;  // the selection slot of the window and dialog
inline constexpr int SurfacePsfMaxWavelengths = 3;  // surfaces drawn per field

// 0, 90, 180 or 270 as they are; any other rotation counts as 0.
int32_t SurfacePsfRotation(int32_t rotation);

// The n x n counts of the grid turned by the rotation (degrees; others as
// 0), row-major, row r the r-th grid row drawn from the front:
// 90: Z(r, s) = count(n-1-s, r); 180: count(n-1-r, n-1-s); 270: count(s, n-1-r).
std::vector<int32_t> RotatedCounts(const TCountingGrid& grid, int32_t rotation);

struct TSurfacePsfSurface {
    int32_t Field = 0, Wavelength = 0;  // list indices
    int32_t N = 0;                      // cells per side
    double HalfWidth = 0;               // of the grid, mm
    std::vector<int32_t> Heights;       // the rotated counts, row-major
    int32_t Peak = 0;                   // the largest count; 1000 when nothing was counted
    double HeightScale = 0;             // pixels per counted ray
    int32_t Traced = 0, Counted = 0;
    int32_t Z(int32_t row, int32_t column) const { return Heights[static_cast<size_t>(row * N + column)]; }
};

struct TSurfacePsf {
    int32_t ActiveWavelengths = 0;  // of the design, all of them
    std::vector<TSurfacePsfSurface> Surfaces;  // fields in list order, wavelengths inner
};

// airyRadius: the window's Airy radius (mm), taken when it was created.
// Trace failures raise; the field point is put back.
TSurfacePsf ComputeSurfacePsf(TDsgDataObj& design, double airyRadius, const TProgressHook& progress = {});

// Where the first surface stands and how far each further wavelength's
// surface moves (pixels), and the scales of the grid's pupil-sized wire
// net (pixels per mm: SpotScale across, FanScale up), by the number of
// active wavelengths and the grid size (sizes other than 15, 25, 35 and 45
// take the row of the nearest of them).
struct TSurfacePsfLayout {
    int32_t PlotOrgX = 0, PlotOrgY = 0;
    int32_t Dx = 0, Dy = 0;
    double SpotScale = 0, FanScale = 0;
};
TSurfacePsfLayout SurfacePsfLayout(int32_t activeWavelengths, int32_t gridSize, double epd);
