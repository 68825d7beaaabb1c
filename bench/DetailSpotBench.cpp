// Speed of the detail spot diagram's picture: DrawPlot of the window on a
// raster canvas of its default 512 x 385 picture, for the Cooke triplet of
// data/Examples at the default settings (hexapolar pattern of 6 rings,
// automatic scale, symbols), three fields and three wavelengths. Beside
// it, the spot kernels the drawing calls, alone, to show where the time goes.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "analysis/spot/DetailSD.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/DesignFiles.h"
#include "optics/SpotStats.h"
#include "platform/RasterCanvas.h"

namespace {

// Text widths need the fonts of a GUI application; no window is shown.
void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "viron_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

struct TCookeScene {
    TDsgDataObj Design;
    TCookeScene()
    {
        Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
        if (!LoadDesignFile(Design, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg"))
            throw std::runtime_error("CookeTriplet.dsg not read");
        Globals.CurrentDesign = &Design;
        Selection.AnalysisFLD[10] = Selection.AnalysisWL[10] = SelectAll;
    }
};

void BM_DrawDetailSpot(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene scene;
    TFrameTestHost host;
    TDetailSD window(host);
    QImage image(512, 385, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterCanvas canvas(image);
        window.DrawPlot(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["fields"] = static_cast<double>(window.CellValues().size());
    Globals.CurrentDesign = nullptr;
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
    Globals.CurrentDesign = nullptr;
}
BENCHMARK(BM_DetailSpotKernels)->Name("BM_DetailSpotKernels/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
