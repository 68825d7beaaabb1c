// Drawing speed of the 2D and 3D optical layouts of the Cooke triplet
// (data/Examples) at the windows' default settings, on the recording
// canvas (every drawing call formatted into its log line). The 2D layout
// draws on the five canvases of a 512 x 385 plotter picture, the 3D
// layout its 640 x 420 picture with wire-frame meshes of 36 x 10
// segments. Items processed are traced rays.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "analysis/layout/Opt2DLayout.h"
#include "analysis/layout/Opt3DLayout.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFiles.h"
#include "optics/plots/PlotHelpers.h"

namespace {

std::unique_ptr<TDsgDataObj> Cooke()
{
    Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    LoadDesignFile(*d, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg");
    Globals.CurrentDesign = d.get();
    Globals.FirstSurface = 1;
    Globals.LastSurface = d->Surfaces.Count() - 1;
    return d;
}

void BM_Draw2DLayout(benchmark::State& state)
{
    auto d = Cooke();
    RecordingCanvas canvas(512, 385);
    for (auto _ : state) {
        canvas.Log.clear();
        TPantoGraph title(canvas), plot(canvas), info(canvas), legend(canvas);
        title.SetViewport(0, 1, 0.96, 1);
        plot.SetViewport(0.15, 0.9, 0.25, 0.9);
        info.SetViewport(0, 0.71, 0, 0.21);
        legend.SetViewport(0, 1, 0.2, 1);
        title.SetWindow(0, 250, 0, 10);
        info.SetWindow(0, 1000, 0, 100);
        legend.SetWindow(0, 640, 0, 420);
        DrawOpt2DLayout({title, plot, info, legend}, *d);
        benchmark::DoNotOptimize(canvas.Log.data());
    }
    state.SetItemsProcessed(state.iterations() * d->Fields.Count() * d->Wavelengths.Count() * Cfg.Nr);
    Globals.CurrentDesign = nullptr;
}

void BM_Draw3DLayout(benchmark::State& state)
{
    auto d = Cooke();
    Cfg.OYScale = 0.5f;
    Cfg.OZScale = 1;
    RecordingCanvas canvas(640, 420);
    TOpt3DLayout layout{TLayout3DOptions{}};
    for (auto _ : state) {
        canvas.Log.clear();
        layout.DrawPlot(canvas, " Optical 3D Layout");
        benchmark::DoNotOptimize(canvas.Log.data());
    }
    // Per wavelength one mesh of (Nz + 1)(Ns + 1) rays and per field a Y fan of 2 (Nr + 1).
    const int64_t rays = d->Wavelengths.Count() * ((Cfg.Nz + 1) * (Cfg.Ns + 1) + d->Fields.Count() * 2 * (Cfg.Nr + 1));
    state.SetItemsProcessed(state.iterations() * rays);
    Globals.CurrentDesign = nullptr;
}

}  // namespace

BENCHMARK(BM_Draw2DLayout)->Name("BM_Draw2DLayout/cooke")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Draw3DLayout)->Name("BM_Draw3DLayout/cooke")->Unit(benchmark::kMillisecond);
