#pragma once
// The slices of the FFT PSF through focus, the pictures of the slices
// windows: for each of 2N image planes from F0 - range to F0 + range -
// range / N in steps of range / N (F0 the design's back focal distance, N
// the grid), the PSF's column through its centre, the cells (0, dv) for dv
// from -N/2 to N/2 - 1: along the image plane's y. Painted side by side,
// focus runs from left to right and the position across the PSF from
// bottom to top. The wavefront is traced once for all planes
// (SampleWavefrontGridsAtFoci); the design keeps its focus.
#include <cstdint>
#include <vector>

#include "base/Color.h"

class TDsgDataObj;
class TFftPsfEngine;
class TPantoGraph;
class TPlotValueGrid;

struct TPsfSlices {
    int32_t N = 0;
    std::vector<double> Bfl;                 // the plane of each slice
    // Level[s][m]: the intensity of cell (0, m - N/2) of slice s over the
    // slice's own largest (plus 1e-5, as the painters normalise).
    std::vector<std::vector<double>> Level;
    bool ExceedsGrid = false;                // a slice's PSF runs over the grid's edge
};

// The slices of wavelength slot w at the present field point, through the
// engine with a pupil of R cells, n sample steps and the grid N.
TPsfSlices ComputePsfSlices(TFftPsfEngine& engine, TDsgDataObj& design, int32_t w, double range, int32_t R, int32_t n,
                            int32_t N);

// Slice s (1 .. 2N) at x = x0 - N + s, its cell m (0 .. N - 1) at
// y = y0 - N/2 + m, each a square of half size 2 in the palette colour of
// its brightness (the painters' table); the brightness also into `values`.
void DrawPsfSlices(TPantoGraph& plot, TPlotValueGrid* values, const TPsfSlices& slices, double x0, double y0,
                   uint8_t palette, bool inverseScale, TColor wavelengthColor);
