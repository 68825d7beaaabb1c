// Speed of the ray and the wavefront aberration fans' pictures: DrawPlot of
// each window on a raster canvas of its default 512 x 385 picture, for the
// Cooke triplet of data/Examples at the default settings (automatic scale,
// 21 points per fan), three fields and three wavelengths: 18 fans. Beside
// them, the ray fans drawn for a screen of device pixel ratio 2, and the
// kernels of one wavefront drawing alone (its automatic scale
// and the OPD of every fan point), to show where the time goes.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "analysis/aberr/RayFan.h"
#include "analysis/wavefront/WavefrontFan.h"
#include "optics/ActiveLoops.h"
#include "optics/WavefrontStats.h"
#include "optics/common/FieldServices.h"
#include "optics/plots/RayFans.h"

namespace {

int DrawnCells(const TFanPairWindow& w) { return w.Layout().Cells.Count; }

void BM_DrawRayFan(benchmark::State& state) { BenchWindowPicture<TFansRA>(state, DrawnCells); }
BENCHMARK(BM_DrawRayFan)->Name("BM_DrawRayFan/cooke")->Unit(benchmark::kMillisecond);

// The same picture for a screen of device pixel ratio 2: four times the pixels.
void BM_DrawRayFanRatio2(benchmark::State& state)
{
    BenchWindowPicture<TFansRA>(state, DrawnCells, [](TFansRA&) {}, 2);
}
BENCHMARK(BM_DrawRayFanRatio2)->Name("BM_DrawRayFan/cooke/ratio2")->Unit(benchmark::kMillisecond);

void BM_DrawWavefrontFan(benchmark::State& state) { BenchWindowPicture<TFansWF>(state, DrawnCells); }
BENCHMARK(BM_DrawWavefrontFan)->Name("BM_DrawWavefrontFan/cooke")->Unit(benchmark::kMillisecond);

void BM_WavefrontFanKernels(benchmark::State& state)
{
    TCookeScene scene;
    TDsgDataObj& d = scene.Design;
    for (auto _ : state) {
        double sum = MaxOpdForDesign(d);
        ForActiveFields(d, [&](int32_t f) {
            SetFieldPoint(f, d);
            ForActiveWavelengths(d, [&](int32_t w) {
                for (const TFanKind kind : {TFanKind::TangentialOpd, TFanKind::SagittalOpd})
                    sum += SampleFan(kind, w, d, Cfg.FWFDensity).back().W;
            });
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_WavefrontFanKernels)->Name("BM_WavefrontFanKernels/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
