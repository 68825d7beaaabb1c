// Speed of the aberration curve windows' pictures: DrawPlot of each window
// (its computation and painting) on a raster canvas of the fixed 640 x 420
// picture, for the Cooke triplet of data/Examples at the default settings:
// meridional coma and distortion over 21 field angles, the three autofocus
// curves of the astigmatism window over 11, the spherochromatic zones and
// the chromatic focal shift of three zones at 21 wavelengths.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "core/SelectionSlots.h"
#include "platform/RasterCanvas.h"

namespace {

// The window on the Cooke triplet with its choice "All" (the astigmatism
// window: its last wavelength), drawn anew in each iteration.
template <class W>
void DrawWindow(benchmark::State& state, int slot)
{
    EnsureGuiApplication();
    TCookeScene cooke;
    if (slot >= 0) Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
    TFrameTestHost host;
    W window(host);
    DrawRepeatedly(state, window, 640, 420);
    state.counters["curves"] = static_cast<double>(window.Results().Curves.size());
}

void BM_DrawComa(benchmark::State& state) { DrawWindow<TComa>(state, ComaSlot); }
void BM_DrawAstigmFC(benchmark::State& state) { DrawWindow<TAstigmFC>(state, AstigmFCSlot); }
void BM_DrawDistortion(benchmark::State& state) { DrawWindow<TDistortion>(state, DistortionSlot); }
void BM_DrawSphChrAberr(benchmark::State& state) { DrawWindow<TSphChrAberr>(state, SphChrAberrSlot); }
void BM_DrawChrAberr(benchmark::State& state) { DrawWindow<TChrAberr>(state, -1); }

BENCHMARK(BM_DrawComa)->Name("BM_DrawComa/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAstigmFC)->Name("BM_DrawAstigmFC/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawDistortion)->Name("BM_DrawDistortion/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSphChrAberr)->Name("BM_DrawSphChrAberr/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChrAberr)->Name("BM_DrawChrAberr/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
