// Drawing speed of the Mosby and Terebizh windows: DrawPlot of the default
// 150 mm f/3.3 paraboloid's pattern on a raster canvas of the default
// 512 x 385 picture. The Mosby grid traces its ten lines anew at every
// drawing (some 67,000 steps of 0.05 micrometres); "passes" counts them.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/Terebizh.h"

namespace {

void DefaultNullTestMirror()
{
    Cfg.D1 = 150;
    Cfg.F1 = 500;
    Cfg.E1 = 1;
    Cfg.CO = 0;
    Cfg.dFm = 15;
    Cfg.dEm = 25;
    Cfg.Lm = 9;
    Cfg.dFt = 25;
}

void BM_DrawMosby(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;  // the windows take the current design's Airy values
    DefaultNullTestMirror();
    TFrameTestHost host;
    TMosby window(host);
    DrawRepeatedly(state, window, 512, 385);
    const TMosbyData m = CurrentMosbyData();
    int64_t passes = 0;
    for (int b = 1; b <= m.Lm + 1; ++b) passes += TraceMosbyLine(m, MosbyGrid(m), b).Passes;
    state.counters["passes"] = static_cast<double>(passes);
}

void BM_DrawTerebizh(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;
    DefaultNullTestMirror();
    TFrameTestHost host;
    TTerebizh window(host);
    DrawRepeatedly(state, window, 512, 385);
}

}  // namespace

BENCHMARK(BM_DrawMosby)->Name("BM_DrawMosby/default")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTerebizh)->Name("BM_DrawTerebizh/default")->Unit(benchmark::kMillisecond);
