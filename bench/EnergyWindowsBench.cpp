// Speed of the energy windows' pictures: DrawPlot of each window (its
// computation and painting) on a raster canvas of the fixed 640 x 420
// picture, for the Cooke triplet of data/Examples at the default settings
// with every field and wavelength chosen: the vignetting sweep of the
// three wavelengths over 21 field angles, the encircled energy of the
// three fields and wavelengths, the surface PSF of the three wavelengths
// on the 45-cell grid, and the geometric and through-focus MTF of the
// first field and wavelength.
#include <benchmark/benchmark.h>

#include "../tests/analysis/frame/FrameTestHost.h"
#include "BenchScenes.h"
#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"

namespace {

template <class W>
void DrawWindow(benchmark::State& state)
{
    EnsureGuiApplication();
    TCookeScene cooke;
    TFrameTestHost host;
    W window(host);
    const TPictureSize size = window.Descriptor().Picture;
    DrawRepeatedly(state, window, size.Width, size.Height);
}

void BM_DrawVignetting(benchmark::State& state) { DrawWindow<TVignettingWindow>(state); }
void BM_DrawGeomEE(benchmark::State& state) { DrawWindow<TGeomEEWindow>(state); }
void BM_DrawGeomSurfPSF(benchmark::State& state) { DrawWindow<TGeomSurfPSFWindow>(state); }
void BM_DrawGeomMTF(benchmark::State& state) { DrawWindow<TGeomMTFWindow>(state); }
void BM_DrawGeomTFMTF(benchmark::State& state) { DrawWindow<TGeomTFMTFWindow>(state); }

BENCHMARK(BM_DrawVignetting)->Name("BM_DrawVignetting/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGeomEE)->Name("BM_DrawGeomEE/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGeomSurfPSF)->Name("BM_DrawGeomSurfPSF/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGeomMTF)->Name("BM_DrawGeomMTF/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawGeomTFMTF)->Name("BM_DrawGeomTFMTF/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
