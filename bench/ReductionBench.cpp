// Drawing speed of the Sinnott mirror profile window: DrawPlot (the fits
// of the two example series with their focus searches and statistics, and
// the picture) on a raster canvas of the default 512 x 385 picture, the
// example series with a moving source; and one fit alone. The window keeps
// no results, so every drawing fits again.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "mirrortest/SinnottMirrorProfil.h"
#include "optics/common/MirrorSeries.h"

namespace {

void ExampleSeries()
{
    LoadExampleMirrorSeries();
    Globals.LightSourceMode = 1;
    Cfg.LambdaSrc = 555;
}

void BM_SinnottMirrorProfil(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;  // the windows take the current design's Airy values
    ExampleSeries();
    TFrameTestHost host;
    TSinnottMirrorProfil window(host);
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

BENCHMARK(BM_SinnottMirrorProfil)->Name("BM_SinnottMirrorProfil/example")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SinnottFit)->Name("BM_SinnottFit/example")->Unit(benchmark::kMicrosecond);
