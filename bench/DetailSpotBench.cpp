// Speed of the detail spot diagram's picture: DrawPlot of the window on a
// raster canvas of its default 512 x 385 picture, for the Cooke triplet of
// data/Examples at the default settings (hexapolar pattern of 6 rings,
// automatic scale, symbols), three fields and three wavelengths. Beside
// it, the spot kernels the drawing calls, alone, to show where the time goes.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "analysis/spot/DetailSD.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"

namespace {

void BM_DrawDetailSpot(benchmark::State& state)
{
    BenchWindowPicture<TDetailSD>(state, [](const TDetailSD& w) { return w.CellValues().size(); });
}
BENCHMARK(BM_DrawDetailSpot)->Name("BM_DrawDetailSpot/cooke")->Unit(benchmark::kMillisecond);

// The kernels of one drawing: the automatic scale and each field's RMS
// and geometric radius (the spots themselves are traced while drawn).
void BM_DetailSpotKernels(benchmark::State& state)
{
    TCookeScene scene;
    TDsgDataObj& d = scene.Design;
    for (int32_t f = 0; f < d.Fields.Count(); ++f) d.Fields.GetItem(f)->Active = 1;
    for (auto _ : state) {
        double sum = GetSpotPlotScale(d, 1);
        ForActiveFields(d, [&](int32_t f) {
            sum += CalcRmsSpotRadiusAtField(f, Cfg.RayPattern, d) + MaxSpotDeviationForField(f, d);
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_DetailSpotKernels)->Name("BM_DetailSpotKernels/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
