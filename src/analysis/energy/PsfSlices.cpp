/*
 * Computes the centre column of the PSF at a series of image planes and paints the columns side by
 * side. The wavefront grids of all planes are made first; then one engine turns them into PSFs in
 * turn, and only a column of each is kept. Drawing needs just the stored levels, so it can be
 * repeated without the engine.
 */
#include "analysis/energy/PsfSlices.h"

#include <algorithm>
#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfEngine.h"
#include "analysis/frame/PlotValueGrid.h"
#include "core/DsgDataObj.h"
#include "graphics/GraphicsPrimitivesLibrary.h"

TPsfSlices ComputePsfSlices(TFftPsfEngine& engine, TDsgDataObj& design, int32_t w, double range, int32_t R, int32_t n,
                            int32_t N)
{
    TPsfSlices slices;
    slices.N = N;
    // With N = 32 and a range of 1 the 64 planes run from f0 - 1 to f0 + 31/32, and s = 32 falls
    // on the focus.
    const double f0 = design.GetBFL();
    // Each plane from its index: steps added up would drift.
    for (int32_t s = 0; s < 2 * N; ++s) slices.Bfl.push_back(f0 - range + s * range / N);
    std::vector<TOpdSampleGrid> grids = SampleWavefrontGridsAtFoci(design, w, n, slices.Bfl);
    const int32_t H = N / 2;
    for (TOpdSampleGrid& grid : grids) {
        // The grid is moved out, so `grids` is spent after this loop. The next plane reuses the
        // engine, so the column must be copied before then.
        engine.SetWavefrontGrid(std::move(grid), w);
        engine.InitFFT(R, N);
        engine.BuildPupilFunction();
        engine.FFT2D();
        engine.ComputeIntensity();
        slices.ExceedsGrid = slices.ExceedsGrid || engine.ExceedsGrid();
        const double scale = 1 / (engine.PSFMax() + 1e-5);
        std::vector<double>& level = slices.Level.emplace_back(static_cast<size_t>(N));
        for (int32_t m = 0; m < N; ++m) level[static_cast<size_t>(m)] = scale * engine.Intensity(0, m - H);
    }
    return slices;
}

void DrawPsfSlices(TPantoGraph& plot, TPlotValueGrid* values, const TPsfSlices& slices, double x0, double y0,
                   uint8_t palette, bool inverseScale, TColor wavelengthColor)
{
    const TPSFColorTable colors = PSFColorTable(palette, inverseScale, wavelengthColor);
    const TPSFLookup& brightness = PSFLookupTable();
    const int32_t N = slices.N, H = N / 2;
    for (size_t s = 0; s < slices.Level.size(); ++s)
        for (int32_t m = 0; m < N; ++m) {
            const double step = std::nearbyint(PSFLookupSteps * slices.Level[s][static_cast<size_t>(m)]);
            const size_t k = static_cast<size_t>(std::clamp(step, 0.0, static_cast<double>(PSFLookupSteps)));
            // Squares of half size 2 lie one unit apart and overlap, so later ones cover earlier
            // ones; `values` is filled in the same order to match the picture.
            const double x = x0 - N + static_cast<double>(s + 1), y = y0 - H + m;
            plot.FillSquare(colors[k], x, y, 2);
            if (values) values->FillSquare(x, y, 2, brightness[k]);
        }
}
