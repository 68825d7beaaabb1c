// Speed of the spherical aberration window's picture: DrawPlot of the
// window (its computation and painting) on a raster canvas of the fixed
// 640 x 420 picture, for the Cooke triplet of data/Examples at the default
// settings: three wavelengths of 21 zones, each zone's focus searched by
// bisection with real rays. Beside it, the zone searches alone and the
// painting alone (Black Background's repaint), to show where the time goes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <memory>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "analysis/aberr/LongitudinalZones.h"
#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FocusServices.h"
#include "platform/RasterCanvas.h"

namespace {

// The window on the Cooke triplet with its choice "All", and its picture.
struct TSphAberrScene {
    TCookeScene Cooke;
    TFrameTestHost Host;
    std::unique_ptr<TSphAberr> Window;
    QImage Image{640, 420, QImage::Format_RGB32};
    TSphAberrScene()
    {
        EnsureGuiApplication();
        Selection.AnalysisWL[SphAberrSlot] = SelectAll;
        Window = std::make_unique<TSphAberr>(Host);
    }
};

void BM_DrawSpherAberr(benchmark::State& state)
{
    TSphAberrScene scene;
    for (auto _ : state) {
        RasterCanvas canvas(scene.Image);
        scene.Window->DrawPlot(canvas);
        benchmark::DoNotOptimize(scene.Image.constBits());
    }
    state.counters["curves"] = static_cast<double>(scene.Window->Results().Curves.size());
}
BENCHMARK(BM_DrawSpherAberr)->Name("BM_DrawSpherAberr/cooke")->Unit(benchmark::kMillisecond);

// The painting from the stored zones alone.
void BM_RepaintSpherAberr(benchmark::State& state)
{
    TSphAberrScene scene;
    {
        RasterCanvas canvas(scene.Image);
        scene.Window->DrawPlot(canvas);
    }
    for (auto _ : state) {
        RasterCanvas canvas(scene.Image);
        scene.Window->RepaintPlot(canvas);
        benchmark::DoNotOptimize(scene.Image.constBits());
    }
}
BENCHMARK(BM_RepaintSpherAberr)->Name("BM_RepaintSpherAberr/cooke")->Unit(benchmark::kMillisecond);

// The zone searches of one computation alone, on a copy of the design.
void BM_SpherAberrZones(benchmark::State& state)
{
    TCookeScene scene;
    TDsgDataObj d;
    d.Assign(scene.Design);
    const double halfWidth = std::abs(SetParaxialFocus(d.GetPrimaryWLIndex(), d)) / 10;
    for (auto _ : state) {
        double sum = 0;
        ForActiveWavelengths(d, [&](int32_t wl) {
            for (const TZone& z : ZoneFociOf(d, wl, halfWidth, d.EPD / 40).Zones) sum += z.Focus.value_or(0);
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SpherAberrZones)->Name("BM_SpherAberrZones/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
