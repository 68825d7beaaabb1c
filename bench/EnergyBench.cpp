// Speed of the energy analyses' computations (what their windows run before
// they draw) on the Cooke triplet of data/Examples at the windows' default
// settings: the hexapolar pattern of 6 rings, GridSize 45 (which the MTF
// grids outgrow for the spot), the primary wavelength. The single-field
// analyses (geometric MTF, through-focus MTF with 11 focus positions,
// surface PSF of 1 Airy radius) take the 14 degree field; encircled energy
// (5 Airy radii) takes all three fields, vignetting (20 field steps to 20
// degrees) all three wavelengths.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "analysis/energy/EncircledEnergy.h"
#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/SurfacePsf.h"
#include "analysis/energy/ThroughFocusMtf.h"
#include "analysis/energy/Vignetting.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/DesignFiles.h"

namespace {

struct TCookeScene {
    TDsgDataObj Design;
    // Active: the listed fields and wavelengths (list indices).
    TCookeScene(std::initializer_list<int> fields, std::initializer_list<int> wavelengths)
    {
        Cfg = TConfig();
        Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
        if (!LoadDesignFile(Design, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg"))
            throw std::runtime_error("CookeTriplet.dsg not read");
        for (int i = 0; i < Design.Fields.Count(); ++i) Design.Fields.GetItem(i)->Active = 0;
        for (int i = 0; i < Design.Wavelengths.Count(); ++i) Design.Wavelengths.GetItem(i)->Active = 0;
        for (int f : fields) Design.Fields.GetItem(f)->Active = 1;
        for (int w : wavelengths) Design.Wavelengths.GetItem(w)->Active = 1;
        Cfg.MTFFocusDensity = 0;
    }
};

void BM_GeoMtf(benchmark::State& state)
{
    TCookeScene scene({1}, {1});
    for (auto _ : state) benchmark::DoNotOptimize(ComputeGeomMtf(scene.Design));
}
BENCHMARK(BM_GeoMtf)->Name("BM_GeoMtf/cooke")->Unit(benchmark::kMicrosecond);

void BM_ThroughFocusMtf(benchmark::State& state)
{
    TCookeScene scene({1}, {1});
    for (auto _ : state) benchmark::DoNotOptimize(ComputeThroughFocusMtf(scene.Design));
}
BENCHMARK(BM_ThroughFocusMtf)->Name("BM_ThroughFocusMtf/cooke")->Unit(benchmark::kMicrosecond);

void BM_SurfacePsf(benchmark::State& state)
{
    TCookeScene scene({1}, {1});
    const double airy = scene.Design.GetAiryRadius();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeSurfacePsf(scene.Design, airy));
}
BENCHMARK(BM_SurfacePsf)->Name("BM_SurfacePsf/cooke")->Unit(benchmark::kMicrosecond);

void BM_EncircledEnergy(benchmark::State& state)
{
    TCookeScene scene({0, 1, 2}, {1});
    const double airy = scene.Design.GetAiryRadius();
    for (auto _ : state) benchmark::DoNotOptimize(ComputeEncircledEnergy(scene.Design, airy));
}
BENCHMARK(BM_EncircledEnergy)->Name("BM_EncircledEnergy/cooke")->Unit(benchmark::kMicrosecond);

void BM_Vignetting(benchmark::State& state)
{
    TCookeScene scene({0, 1, 2}, {0, 1, 2});
    for (auto _ : state) benchmark::DoNotOptimize(ComputeVignetting(scene.Design));
}
BENCHMARK(BM_Vignetting)->Name("BM_Vignetting/cooke")->Unit(benchmark::kMicrosecond);

}  // namespace
