// What the optimization window adds to a pass: after each pass it redraws
// its two thumbnails (spherochromatism and spot diagram) of the design the
// pass left. One optimization pass on the Cooke triplet over the six radii
// and the image distance, alone and with the window's redraw; the read-out
// texts themselves are a few label changes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <vector>

#include "../tests/optics/ReferenceLenses.h"
#include "BenchScenes.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/OptToolsState.h"
#include "optics/OptVariables.h"
#include "optics/Optimizer.h"
#include "optics/plots/SphChrThumbnail.h"
#include "optics/plots/SpotThumbnail.h"
#include "platform/RasterCanvas.h"

namespace {

void Pass(benchmark::State& state, bool thumbnails)
{
    EnsureGuiApplication();
    const std::unique_ptr<TDsgDataObj> design = DesignOf(CookeTriplet());
    Cfg = TConfig{};
    Globals.CurrentDesign = design.get();
    FillArraySystem(*design);
    ArraySys.VarRadius.fill(0);
    ArraySys.VarConic.fill(0);
    ArraySys.VarThickness.fill(0);
    for (size_t s = 1; s <= 6; ++s) ArraySys.VarRadius[s] = 1;
    ArraySys.VarThickness[7] = 1;
    BuildVariableList();
    std::vector<double> corrections, predicted;
    QImage sphChr(160, 160, QImage::Format_RGB32), spot(160, 160, QImage::Format_RGB32);
    for (auto _ : state) {
        TryVariables(*design, corrections, predicted);
        if (!thumbnails) continue;
        sphChr.fill(Qt::white);
        spot.fill(Qt::white);
        RasterCanvas a(sphChr), b(spot);
        DrawSphChrThumbnail(a, *design, 0);
        DrawSpotThumbnail(b, *design, 0);
    }
    Globals.CurrentDesign = nullptr;
}

void BM_OptimizePassEngine(benchmark::State& state) { Pass(state, false); }
void BM_OptimizePassWindow(benchmark::State& state) { Pass(state, true); }

}  // namespace

BENCHMARK(BM_OptimizePassEngine)->Name("BM_OptimizePass/engine")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimizePassWindow)->Name("BM_OptimizePass/window")->Unit(benchmark::kMillisecond);
