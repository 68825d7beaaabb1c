// Speed of the versus sweeps on the Cooke triplet of data/Examples (three
// fields, three wavelengths) at the settings a user starts with: the spot
// size versus focus (density SSFDensity, +/- ddmax, the pattern RayPattern
// of Nr, Na, Rd) and the wavefront error versus focus (density WFFDensity),
// each as the focus sweep runs it, every ray traced once and only the image
// plane moved, and the same samples with a whole trace per focus position
// (the design's image plane moved by SetBFL, then the kernel of each
// field). Beside them the traces of one spot diagram of every field and
// wavelength at the design's focus, the cost the spot sweep is held to.
// Items processed are the samples of the curves (points x fields).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/DesignFiles.h"
#include "optics/SpotStats.h"
#include "optics/WavefrontStats.h"
#include "optics/common/CodeTables.h"
#include "optics/common/FieldServices.h"
#include "optics/common/Selection.h"
#include "optics/sweeps/VersusSweep.h"

namespace {

std::unique_ptr<TDsgDataObj> Cooke()
{
    Cfg = TConfig{};
    Cfg.GlassCatPath = std::string(VIRON_SOURCE_DIR) + "/data/GlassCat/";
    auto d = std::make_unique<TDsgDataObj>();
    LoadDesignFile(*d, std::string(VIRON_SOURCE_DIR) + "/data/Examples/CookeTriplet.dsg");
    SelectFields(SelectAll, *d);
    SelectWavelengths(SelectAll, *d);
    return d;
}

struct TFocusCase {
    TVersusQuantity Quantity;
    uint8_t Density;
};

TFocusCase SpotCase() { return {TVersusQuantity::Spot, TConfig{}.SSFDensity}; }
TFocusCase WavefrontCase() { return {TVersusQuantity::Wavefront, TConfig{}.WFFDensity}; }

TVersusRequest FocusRequest(const TFocusCase& c)
{
    return {.Quantity = c.Quantity, .Steps = GetSampleCountFromIndex(c.Density), .From = -Cfg.ddmax, .To = Cfg.ddmax};
}

void Report(benchmark::State& state, const TVersusRequest& request, const TDsgDataObj& d, double first)
{
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (request.Steps + 1) * d.GetActiveFieldCount());
    state.counters["points"] = request.Steps + 1;
    state.counters["first"] = first;  // the first point of the first curve
}

void BM_FocusSweepCached(benchmark::State& state, TFocusCase (*caseOf)())
{
    const auto d = Cooke();
    const TVersusRequest request = FocusRequest(caseOf());
    double first = 0;
    for (auto _ : state) first = RunVersusSweep(*d, request).Curves[0].Points[0].V[0];
    Report(state, request, *d, first);
}

void BM_FocusSweepFull(benchmark::State& state, TFocusCase (*caseOf)())
{
    const auto d = Cooke();
    const TVersusRequest request = FocusRequest(caseOf());
    const double focus = d->GetBFL();
    double first = 0;
    for (auto _ : state) {
        for (int k = request.Steps; k >= 0; --k) {
            d->SetBFL(focus + request.From + k * (request.To - request.From) / request.Steps);
            ForActiveFields(*d, [&](int32_t f) {
                const double v = request.Quantity == TVersusQuantity::Spot ? CalcSpotRmsAtField(f, *d).R
                                                                        : CalcWavefrontStatsAtField(f, *d).Rms;
                if (f == 0) first = v;
            });
        }
        d->SetBFL(focus);
    }
    Report(state, request, *d, first);
}

void BM_SpotDiagramRays(benchmark::State& state)
{
    const auto d = Cooke();
    double first = 0;
    for (auto _ : state)
        ForActiveFields(*d, [&](int32_t f) {
            SetFieldPoint(f, *d);
            ForActiveWavelengths(*d, [&](int32_t w) { first = CalcSpotRms(w, *d).R; });
        });
    state.counters["first"] = first;
}

}  // namespace

BENCHMARK_CAPTURE(BM_FocusSweepCached, cooke, SpotCase)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FocusSweepFull, cooke, SpotCase)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpotDiagramRays)->Name("BM_SpotDiagramRays/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FocusSweepCached, cooke, WavefrontCase)
    ->Name("BM_WavefrontVsFocusCached/cooke")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FocusSweepFull, cooke, WavefrontCase)
    ->Name("BM_WavefrontVsFocusFull/cooke")
    ->Unit(benchmark::kMillisecond);
