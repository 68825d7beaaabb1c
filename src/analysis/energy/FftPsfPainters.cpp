/*
 * Paints a finished PSF by turning each cell's intensity into a table entry and handing it, with
 * its offset from the centre, to a callback. One template fixes the normalisation, the cell limit
 * and the painting order; the painters differ in the table they pass and in what the callback
 * draws. The Render functions run the whole computation first, while the detail path takes over
 * from a pupil function already in the engine.
 */
#include "analysis/energy/FftPsfPainters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftSizes.h"
#include "analysis/frame/PlotValueGrid.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/common/PlotColors.h"

namespace {

// Calls paint(du, dv, entry) for the cells within `limit` of the centre in
// the painting order, with the entry of the table (a colour table, or the
// brightness table itself) for the cell's step, and quadrantDone(q) after
// quadrant q = 1 .. 4.
template <class Table, class Paint, class Done>
void ForPsfCells(const TFftPsfEngine& engine, int32_t limit, const Table& colors, Paint&& paint,
                 Done&& quadrantDone)
{
    // At earlier stages the grid's real part holds the pupil or the amplitude, which would be
    // painted as if it were intensity.
    if (!engine.HasIntensity()) throw EFftError("FFT PSF: painted before its intensity");
    const int32_t n = engine.FftSize(), H = n / 2;
    const TComplexGrid& grid = engine.Grid();
    // The small addend keeps the scale finite for a maximum of 0 and is negligible beside a normal
    // peak.
    const double s = 1 / (engine.PSFMax() + 1e-5);
    struct TQuadrant {
        int32_t R0, R1, C0, C1;
    };
    // Indices from H upwards stand for negative offsets: with n = 32, row 20 is du = -12. The
    // order of the four entries decides which squares end on top, and the progress percentages
    // follow it.
    const TQuadrant quadrants[] = {{0, H, 0, H}, {H, n, 0, H}, {H, n, H, n}, {0, H, H, n}};
    int32_t done = 0;
    for (const TQuadrant& q : quadrants) {
        for (int32_t r = q.R0; r < q.R1; ++r) {
            const int32_t du = r < H ? r : r - n;
            if (std::abs(du) > limit) continue;
            for (int32_t c = q.C0; c < q.C1; ++c) {
                const int32_t dv = c < H ? c : c - n;
                if (std::abs(dv) > limit) continue;
                // Intensity is a sum of squares, so the value is not negative and the conversion
                // to an unsigned step holds. The clamp below keeps the step within the table.
                const auto step = static_cast<size_t>(std::nearbyint(PSFLookupSteps * s * grid.Re(r, c)));
                paint(du, dv, colors[std::min(step, colors.size() - 1)]);
            }
        }
        quadrantDone(++done);
    }
}

// Offsets reach at most half the transform size, so this limit skips no cell.
constexpr int32_t Unlimited = MaxFftSize;

TColor ColorOfWavelength(const TFftPsfEngine& engine, const TDsgDataObj& design)
{
    return GetWavelengthColor(engine.WavelengthIndex(), design, false);
}

void ComputeFromSettings(TFftPsfEngine& engine, TDsgDataObj& design, int32_t wlIndex, int32_t pupilRadius,
                         int32_t sampleGrid, int32_t fftSize)
{
    // A radius setting of 0 or less is raised here too, where InitFFT would refuse it.
    engine.ComputePsf(design, wlIndex, std::max(pupilRadius, 2), SampleGridOfSetting(sampleGrid),
                      FftSizeOfSetting(fftSize));
}

}  // namespace

void ForEachPsfBrightness(const TFftPsfEngine& engine, int32_t limit,
                          const std::function<void(int32_t, int32_t, double)>& fn)
{
    // Passing the brightness table as the colour table makes each entry the brightness itself, so
    // no palette takes part.
    ForPsfCells(
        engine, limit, PSFLookupTable(), [&](int32_t du, int32_t dv, double b) { fn(du, dv, b); }, [](int32_t) {});
}

void DrawPSFToImage(const TFftPsfEngine& engine, TPixelImage& picture, int32_t cx, int32_t cy, bool inverseScale,
                    uint8_t palette, TColor wavelengthColor)
{
    ForPsfCells(
        engine, Unlimited, PSFColorTable(palette, inverseScale, wavelengthColor),
        [&](int32_t du, int32_t dv, TColor color) {
            // The whole grid is visited at one pixel per cell, so a large transform runs past a
            // small picture and has to be clipped here.
            const int32_t x = cx + du, y = cy + dv;
            if (x >= 0 && x < picture.Width && y >= 0 && y < picture.Height) picture.At(x, y) = ColorToArgb(color);
        },
        [](int32_t) {});
}

void DrawPSFToGraph(const TFftPsfEngine& engine, TPantoGraph& viewport, double cx, double cy, bool inverseScale,
                    uint8_t palette, TColor wavelengthColor)
{
    // Cells are 1 unit apart but each square is 4 wide, so neighbours overlap and the painting
    // order shows in the result.
    ForPsfCells(
        engine, Unlimited, PSFColorTable(palette, inverseScale, wavelengthColor),
        [&](int32_t du, int32_t dv, TColor color) { viewport.FillSquare(color, cx + du, cy + dv, 2); }, [](int32_t) {});
}

void ComputePSFIntensity(const TFftPsfEngine& engine, TPantoGraph& viewport, bool inverseScale, uint8_t palette,
                         TColor wavelengthColor, TPsfProgressView* progress)
{
    // Stands in for a null progress, so the calls below need no test.
    TPsfProgressView silent;
    TPsfProgressView& view = progress ? *progress : silent;
    const auto caption = [&](int32_t percent) {
        view.SetCaption(std::string(DetailPsfCaption) + "   " + std::to_string(percent) + "% Done");
    };
    const TPSFColorTable colors = PSFColorTable(palette, inverseScale, wavelengthColor);
    caption(0);
    // With the limit of 128 and the half size of 2, the squares stay within x 170 .. 430 and y 80
    // .. 340. That fits inside the outline DrawPSFColorBar draws, which spans 162 .. 438 and 72 ..
    // 348.
    ForPsfCells(
        engine, 128, colors, [&](int32_t du, int32_t dv, TColor color) { viewport.FillSquare(color, 300 + du, 210 + dv, 2); },
        [&](int32_t quadrant) { caption(25 * quadrant); });
    view.Pause(250);
}

void TransformDetailPSF(TFftPsfEngine& engine, TPantoGraph& viewport, const TDsgDataObj& design, bool inverseScale,
                        uint8_t palette, TPsfProgressView* progress)
{
    // Needs BuildPupilFunction as the engine's last step. A second call without rebuilding the
    // pupil raises EFftError, since the first has overwritten it.
    engine.FFT2D();
    engine.ComputeIntensity();
    ComputePSFIntensity(engine, viewport, inverseScale, palette, ColorOfWavelength(engine, design), progress);
}

void RenderFFTPSFToImage(TFftPsfEngine& engine, TPixelImage& picture, TDsgDataObj& design, int32_t cx, int32_t cy,
                         int32_t wlIndex, int32_t pupilRadius, int32_t sampleGrid, int32_t fftSize, bool inverseScale,
                         uint8_t palette)
{
    ComputeFromSettings(engine, design, wlIndex, pupilRadius, sampleGrid, fftSize);
    // The colour is looked up after the computation because it depends on the wavelength slot the
    // engine stored during it.
    DrawPSFToImage(engine, picture, cx, cy, inverseScale, palette, ColorOfWavelength(engine, design));
}

void RenderFFTPSFToGraph(TFftPsfEngine& engine, TPantoGraph& viewport, TDsgDataObj& design, double cx, double cy,
                         int32_t wlIndex, int32_t pupilRadius, int32_t sampleGrid, int32_t fftSize, bool inverseScale,
                         uint8_t palette)
{
    ComputeFromSettings(engine, design, wlIndex, pupilRadius, sampleGrid, fftSize);
    DrawPSFToGraph(engine, viewport, cx, cy, inverseScale, palette, ColorOfWavelength(engine, design));
}

void DrawPSFColorBar(TPantoGraph& plot, TPlotValueGrid* values, uint8_t palette, bool inverseScale,
                     TColor wavelengthColor, TColor ink)
{
    constexpr int steps = 256;
    // Starting at 1 makes the last strip exactly brightness 1, at y = 336 beside its label; the
    // first is 1/256, about 0.004.
    for (int k = 1; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        plot.FillRect(PSFPaletteColor(t, palette, inverseScale, wavelengthColor), 100, 80 + k, 20, 1);
        // Uses the same rectangle as the colour, so a value read at a point matches the strip
        // painted there.
        if (values) values->FillRect(100, 80 + k, 20, 1, t);
    }
    plot.StrokeText("0.00", ink, 50, 80, 6, 0);
    plot.StrokeText("1.00", ink, 50, 336, 6, 0);
    plot.Square(ink, 300, 210, 138);
}
