// Speed of the wavefront-map and FFT PSF windows' pictures: DrawPlot of
// each window on a raster canvas of its default 512 x 385 picture, for the
// Cooke triplet of data/Examples at the default settings and the default
// choice of a new design (the detail windows: the last field, 20 degrees,
// at the last wavelength; the matrix windows: every field and wavelength).
// Beside them the parts of one drawing, to show where the time goes: the
// detail map's kernels (statistics, extremes and the 18,000 map OPDs), and
// the detail PSF's wavefront sampling, transform and painting, and the
// matrix PSF's nine computations without their painting.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "analysis/energy/DetailPSF.h"
#include "analysis/energy/FftPsfPainters.h"
#include "analysis/energy/PsfMatrix.h"
#include "analysis/energy/SlicesPSF.h"
#include "analysis/wavefront/CombWF.h"
#include "analysis/wavefront/DetailWF.h"
#include "analysis/wavefront/MapMatrix.h"
#include "analysis/wavefront/SurfaceWF.h"
#include "analysis/wavefront/OpdMap.h"
#include "core/FieldDefaults.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

// The choice a new design gives every analysis slot.
void DefaultChoice()
{
    ResetWindowFields(*Globals.CurrentDesign);
    ResetWindowWavelengths(*Globals.CurrentDesign);
}

int Pairs(const TAnalysisWindow&) { return 1; }

void BM_DrawDetailWF(benchmark::State& state)
{
    BenchWindowPicture<TDetailWF>(state, Pairs, [](TDetailWF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawDetailWF)->Name("BM_DrawDetailWF/cooke")->Unit(benchmark::kMillisecond);

// The map's kernels alone: the polar statistics, the extremes and the map.
void BM_DetailWFKernels(benchmark::State& state)
{
    TCookeScene scene;
    TDsgDataObj& d = scene.Design;
    SetFieldPoint(2, d);
    const double lambda = d.Wavelengths.GetItem(2)->GetValueMm();
    for (auto _ : state) {
        double rms = 0, ptv = 0, strehl = 0;
        CalcWavefrontStatsPolar(2, d, lambda, rms, ptv, strehl);
        const double R = OpdReferenceRadius(d);
        const TOpdExtremes e = FindOpdExtremes(d, 2, lambda, R);
        const std::vector<TPolarPoint> points = PolarMapPoints(d.EPD, 0, 1, 100);
        benchmark::DoNotOptimize(OpdOfPoints(d, 2, lambda, R, points).back() + e.Max + ptv);
    }
}
BENCHMARK(BM_DetailWFKernels)->Name("BM_DetailWFKernels/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawCombWF(benchmark::State& state)
{
    BenchWindowPicture<TCombWF>(state, Pairs, [](TCombWF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawCombWF)->Name("BM_DrawCombWF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSurfaceWF(benchmark::State& state)
{
    BenchWindowPicture<TSurfaceWF>(state, Pairs, [](TSurfaceWF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawSurfaceWF)->Name("BM_DrawSurfaceWF/cooke")->Unit(benchmark::kMillisecond);

// The detail PSF's computation ends with a pause of 250 ms, which lets the
// message loop run; the benchmark leaves it out.
TPsfProgressView NoPause;

void BM_DrawDetailPSF(benchmark::State& state)
{
    BenchWindowPicture<TDetailPSF>(state, Pairs, [](TDetailPSF& w) {
        DefaultChoice();
        w.UseProgressView(NoPause);
    });
}
BENCHMARK(BM_DrawDetailPSF)->Name("BM_DrawDetailPSF/cooke")->Unit(benchmark::kMillisecond);

// Its parts at the same settings: the wavefront sampled on the 64-step grid
// of the pupil, then the pupil function, the 256 x 256 transform and the
// intensity, then the painting of the 256 x 256 cells as squares on the
// raster canvas of the picture.
void BM_DetailPSFSampling(benchmark::State& state)
{
    TCookeScene scene;
    SetFieldPoint(2, scene.Design);
    TFftPsfEngine e;
    for (auto _ : state) e.SampleWavefront(scene.Design, 2, 64);
}
BENCHMARK(BM_DetailPSFSampling)->Name("BM_DetailPSFSampling/cooke")->Unit(benchmark::kMillisecond);

void BM_DetailPSFTransform(benchmark::State& state)
{
    TCookeScene scene;
    SetFieldPoint(2, scene.Design);
    TFftPsfEngine e;
    e.SampleWavefront(scene.Design, 2, 64);
    for (auto _ : state) {
        e.InitFFT(15, 256);
        e.BuildPupilFunction();
        e.FFT2D();
        e.ComputeIntensity();
    }
}
BENCHMARK(BM_DetailPSFTransform)->Name("BM_DetailPSFTransform/cooke")->Unit(benchmark::kMillisecond);

void BM_DetailPSFPainting(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene scene;
    SetFieldPoint(2, scene.Design);
    TFftPsfEngine e;
    e.ComputePsf(scene.Design, 2, 15, 64, 256);
    QImage image(512, 385, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterCanvas canvas(image);
        TPantoGraph plot(canvas);
        plot.SetViewport(0.15, 0.9, 0.25, 0.9);
        plot.SetWindow(0, 640, 0, 420);
        ComputePSFIntensity(e, plot, false, 3, clWhite, nullptr);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DetailPSFPainting)->Name("BM_DetailPSFPainting/cooke")->Unit(benchmark::kMillisecond);

// The slices: 2N complete PSFs a picture (N 32 for the matrix, 128 for the
// detail window at their defaults), each from the wavefront traced once for
// all planes.
void BM_DrawSlicesPSF(benchmark::State& state)
{
    BenchWindowPicture<TSlicesPSF>(state, Pairs, [](TSlicesPSF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawSlicesPSF)->Name("BM_DrawSlicesPSF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawDetailSlicesPSF(benchmark::State& state)
{
    BenchWindowPicture<TDetailSlicesPSF>(state, Pairs, [](TDetailSlicesPSF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawDetailSlicesPSF)->Name("BM_DrawDetailSlicesPSF/cooke")->Unit(benchmark::kMillisecond);

// The through-focus and matrix maps: a disc per field and focus (one trace
// of a field's rays for its five planes) or per field and wavelength.
void BM_DrawMultiWF(benchmark::State& state)
{
    BenchWindowPicture<TMultiWF>(state, [](const TMultiWF& w) { return w.Discs().size(); },
                                 [](TMultiWF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawMultiWF)->Name("BM_DrawMultiWF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawMatrixWF(benchmark::State& state)
{
    BenchWindowPicture<TMatrixWF>(state, [](const TMatrixWF& w) { return w.Discs().size(); },
                                  [](TMatrixWF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawMatrixWF)->Name("BM_DrawMatrixWF/cooke")->Unit(benchmark::kMillisecond);

// The through-focus and matrix PSFs at their defaults (grid 64, pupil grid
// 32, scale 5): a PSF per cell through the window's one engine.
void BM_DrawMultiPSF(benchmark::State& state)
{
    BenchWindowPicture<TMultiPSF>(state, [](const TMultiPSF& w) { return w.Images().size(); },
                                  [](TMultiPSF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawMultiPSF)->Name("BM_DrawMultiPSF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawMatrixPSF(benchmark::State& state)
{
    BenchWindowPicture<TMatrixPSF>(state, [](const TMatrixPSF& w) { return w.Images().size(); },
                                   [](TMatrixPSF&) { DefaultChoice(); });
}
BENCHMARK(BM_DrawMatrixPSF)->Name("BM_DrawMatrixPSF/cooke")->Unit(benchmark::kMillisecond);

// The matrix PSF's nine computations alone: sampling, pupil function,
// transform and intensities, without the painting.
void BM_MatrixPSFCells(benchmark::State& state)
{
    TCookeScene scene;
    TDsgDataObj& d = *Globals.CurrentDesign;
    TFftPsfEngine e;
    for (auto _ : state)
        for (int32_t field = 0; field < 3; ++field) {
            SetFieldPoint(field, d);
            for (int32_t wl = 0; wl < 3; ++wl) {
                e.ComputePsf(d, wl, Cfg.XPSFScale, Cfg.XPSFSampleGridSize, Cfg.XPSFDisplayGridSize);
                benchmark::DoNotOptimize(e.PSFMax());
            }
        }
    state.counters["cells"] = 9;
}
BENCHMARK(BM_MatrixPSFCells)->Name("BM_MatrixPSFCells/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
