// Drawing speed of the Foucault window: DrawPlot of one Foucaultgram at its
// default grid (301 x 301 samples of the 200 mm paraboloid, the knife at
// the centre of curvature) on a raster canvas of the default 512 x 385
// picture. The window keeps no results, so every drawing samples anew.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Foucault.h"

namespace {

void BM_DrawFoucault(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;  // the windows take the current design's Airy values
    Cfg.D1 = 200;
    Cfg.F1 = 1200;
    Cfg.E1 = 1;
    Cfg.CO = 0;
    Cfg.dF = 0;
    Cfg.dXke = 0;
    Cfg.FoucaultMode = 0;
    TFrameTestHost host;
    TFoucault window(host);
    DrawRepeatedly(state, window, 512, 385);
}

}  // namespace

BENCHMARK(BM_DrawFoucault)->Name("BM_DrawFoucault/default")->Unit(benchmark::kMillisecond);
