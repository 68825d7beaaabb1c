// Drawing speed of the reduction windows: DrawPlot (the reduction of the
// two example series and the picture; for Sinnott the fits with their
// focus searches and statistics) on a raster canvas of the default
// 512 x 385 picture, the example series with a moving source; and one
// Sinnott fit alone. The windows keep no results, so every drawing
// reduces again.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "mirrortest/MLGraphApproach.h"
#include "mirrortest/SinnottMirrorProfil.h"
#include "mirrortest/ZonalProfileWindow.h"
#include "optics/common/MirrorSeries.h"

namespace {

void ExampleSeries()
{
    LoadExampleMirrorSeries();
    Globals.LightSourceMode = 1;
    Cfg.LambdaSrc = 555;
}

template <class Window>
void BM_ReductionWindow(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;  // the windows take the current design's Airy values
    ExampleSeries();
    TFrameTestHost host;
    Window window(host);
    DrawRepeatedly(state, window, 512, 385);
    state.counters["series"] = 2;
}

void BM_SinnottFit(benchmark::State& state)
{
    ExampleSeries();
    const TMirrorSpec mirror = CurrentMirror();
    for (auto _ : state) benchmark::DoNotOptimize(FitProfile(mirror, Globals.Series[1]).C);
}

}  // namespace

BENCHMARK(BM_ReductionWindow<TSinnottMirrorProfil>)->Name("BM_SinnottMirrorProfil/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReductionWindow<TMLGraphApproach>)->Name("BM_MLGraphApproach/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReductionWindow<TMaksutovMirrorProfil>)->Name("BM_MaksutovMirrorProfil/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReductionWindow<TTexereauMirrorProfil>)->Name("BM_TexereauMirrorProfil/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinnottFit)->Name("BM_SinnottFit/example")->Unit(benchmark::kMicrosecond);
