// Drawing speed of the simulated mirror tests: DrawPlot of one pattern at
// the default settings on a raster canvas of the default 512 x 385
// picture, the 200 mm paraboloid with its 301 x 301 samples at the centre
// of curvature: the Foucaultgram with the knife on the axis, the
// Ronchigram (its lit disk and the shadows of a 10 l/mm grating). The
// windows keep no results, so every drawing samples anew.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/Ronchi.h"

namespace {

template <class Window>
void DrawMirrorTest(benchmark::State& state)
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
    Cfg.RonchiMode = 0;
    Cfg.dL = 10;
    TFrameTestHost host;
    Window window(host);
    DrawRepeatedly(state, window, 512, 385);
}

void BM_DrawFoucault(benchmark::State& state) { DrawMirrorTest<TFoucault>(state); }
void BM_DrawRonchi(benchmark::State& state) { DrawMirrorTest<TRonchi>(state); }

}  // namespace

BENCHMARK(BM_DrawFoucault)->Name("BM_DrawFoucault/default")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRonchi)->Name("BM_DrawRonchi/default")->Unit(benchmark::kMillisecond);
