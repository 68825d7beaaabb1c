// Speed of the merit function behind autofocus and optimization, on the
// Cooke triplet of the trace benchmarks with the default merit settings
// (spot radius, 13 pupil angles, 4 zones: 65 rays per field and
// wavelength): one merit, a whole autofocus search from 2 mm out of focus,
// and one optimization pass over the six radii and the image distance.
// Each reports merit evaluations per second ("merits/s").
#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/optics/ReferenceLenses.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/Autofocus.h"
#include "optics/MeritFunctions.h"
#include "optics/OptToolsState.h"
#include "optics/OptVariables.h"
#include "optics/Optimizer.h"

namespace {

void ReportRate(benchmark::State& state, double merits)
{
    state.counters["merits/s"] = benchmark::Counter(merits, benchmark::Counter::kIsRate);
}

void BM_Merit(benchmark::State& state)
{
    const std::unique_ptr<TDsgDataObj> design = DesignOf(CookeTriplet());
    Cfg = TConfig{};
    double merits = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalcMerit(*design));
        ++merits;
    }
    ReportRate(state, merits);
}

void BM_AutoFocus(benchmark::State& state)
{
    const std::unique_ptr<TDsgDataObj> design = DesignOf(CookeTriplet());
    Cfg = TConfig{};
    const double bfl = design->GetBFL();
    double merits = 0;
    for (auto _ : state) {
        design->SetBFL(bfl + 2);
        TFocusOutcome out;
        benchmark::DoNotOptimize(RunAutoFocus(*design, &out));
        merits += 3.0 * out.Trials;
    }
    ReportRate(state, merits);
}

void BM_OptimizationPass(benchmark::State& state)
{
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
    double merits = 0;
    for (auto _ : state) {
        TryVariables(*design, corrections, predicted);
        merits += 3.0 * OptTools.OptVarCount;
    }
    Globals.CurrentDesign = nullptr;
    ReportRate(state, merits);
}

}  // namespace

BENCHMARK(BM_Merit)->Name("BM_Merit/cooke")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoFocus)->Name("BM_AutoFocus/cooke")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptimizationPass)->Name("BM_OptimizationPass/cooke")->Unit(benchmark::kMillisecond);
