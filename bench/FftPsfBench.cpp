// Where the time of one FFT PSF goes, at the detail window's defaults
// (sample grid 64, pupil radius 15 cells, grid 256) on axis of the Cooke
// triplet of the trace benchmarks: the wavefront sampled over the pupil
// (BM_FftPsfSampling), the pupil function, transform and intensity
// (BM_FftPsfTransform), and the painting of the 256 x 256 cells into a
// picture (BM_FftPsfPaintImage) and as squares through a plot viewport of
// the default window size onto a canvas that draws nothing
// (BM_FftPsfPaintDetail: the painter's own share of the detail window).
#include <benchmark/benchmark.h>

#include "../tests/optics/ReferenceLenses.h"
#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftPsfPainters.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"

namespace {

constexpr int32_t SampleGrid = 64, FftSize = 256;
constexpr double PupilRadius = 15;

std::unique_ptr<TDsgDataObj> CookeOnAxis()
{
    auto d = DesignOf(CookeTriplet());
    UpdateFocalLengths(0, *d);
    SetFieldPoint(0, *d);
    return d;
}

class TNullCanvas : public DeviceCanvas {
public:
    int Width() const override { return 512; }
    int Height() const override { return 385; }
    void Polygon(const std::vector<TPoint>&) override {}
    void FillRect(const TRect&) override {}
    void SetPixel(int, int, TColor) override {}
    void TextOut(int, int, const std::string&) override {}
    int TextWidth(const std::string&) override { return 0; }
    int TextHeight(const std::string&) override { return 0; }
    void Draw(int, int, const TPixelImage&) override {}

protected:
    void DoLine(TPoint, TPoint) override {}
    void DoRectangle(const TRect&) override {}
    void DoEllipse(const TRect&) override {}
};

void BM_FftPsfSampling(benchmark::State& state)
{
    auto d = CookeOnAxis();
    TFftPsfEngine e;
    for (auto _ : state) e.SampleWavefront(*d, 0, SampleGrid);
}

void BM_FftPsfTransform(benchmark::State& state)
{
    auto d = CookeOnAxis();
    TFftPsfEngine e;
    e.SampleWavefront(*d, 0, SampleGrid);
    for (auto _ : state) {
        e.InitFFT(PupilRadius, FftSize);
        e.BuildPupilFunction();
        e.FFT2D();
        e.ComputeIntensity();
    }
}

void BM_FftPsfPaintImage(benchmark::State& state)
{
    auto d = CookeOnAxis();
    TFftPsfEngine e;
    e.ComputePsf(*d, 0, PupilRadius, SampleGrid, FftSize);
    TPixelImage picture(FftSize, FftSize);
    for (auto _ : state) DrawPSFToImage(e, picture, FftSize / 2, FftSize / 2, false, paletteGray, clWhite);
}

void BM_FftPsfPaintDetail(benchmark::State& state)
{
    auto d = CookeOnAxis();
    TFftPsfEngine e;
    e.ComputePsf(*d, 0, PupilRadius, SampleGrid, FftSize);
    TNullCanvas canvas;
    for (auto _ : state) {
        TPantoGraph plot(canvas);
        plot.SetViewport(0.15, 0.9, 0.2, 0.95);
        plot.SetWindow(0, 640, 0, 420);
        ComputePSFIntensity(e, plot, false, paletteGray, clWhite, nullptr);
    }
}

}  // namespace

BENCHMARK(BM_FftPsfSampling)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftPsfTransform)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftPsfPaintImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FftPsfPaintDetail)->Unit(benchmark::kMillisecond);
