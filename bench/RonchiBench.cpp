// Drawing speed of the Ronchi window: DrawPlot of one Ronchigram at its
// default settings (the lit disk of the 200 mm paraboloid and the shadows
// of its 301 x 301 samples behind a 10 l/mm grating at the centre of
// curvature) on a raster canvas of the default 512 x 385 picture.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Ronchi.h"

namespace {

void BM_DrawRonchi(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;  // the windows take the current design's Airy values
    Cfg.D1 = 200;
    Cfg.F1 = 1200;
    Cfg.E1 = 1;
    Cfg.CO = 0;
    Cfg.dF = 0;
    Cfg.dL = 10;
    Cfg.RonchiMode = 0;
    Cfg.RonchiSrcPalette = 3;
    Cfg.RonchiPalette = 6;
    TFrameTestHost host;
    TRonchi window(host);
    DrawRepeatedly(state, window, 512, 385);
}

}  // namespace

BENCHMARK(BM_DrawRonchi)->Name("BM_DrawRonchi/default")->Unit(benchmark::kMillisecond);
