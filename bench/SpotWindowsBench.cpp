// Speed of the spot diagram windows' pictures: DrawPlot of each window on
// a raster canvas of its designed picture, for the Cooke triplet of
// data/Examples (three fields, three wavelengths) at the default settings:
// the combination plot (one field), the through-focus spot diagrams (five
// image planes, every ray traced once for them), the matrix spot diagrams,
// the full-field spot diagram (five field points of a half field of 10
// degrees) and spot size versus focus, field and wavelength (their sweeps
// of 10 or 20 steps). Counters give what each drawing holds.
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "analysis/spot/CombPlot.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotVersusPlot.h"

namespace {

size_t Rows(const TSpotTableWindow& w) { return w.RowValues().size(); }
size_t Curves(const TVersusPlotWindow& w) { return w.Result().Curves.size(); }

void BM_DrawCombPlot(benchmark::State& state)
{
    BenchWindowPicture<TCombPlot>(state, [](const TCombPlot& w) { return w.FieldValues().size(); });
}
BENCHMARK(BM_DrawCombPlot)->Name("BM_DrawCombPlot/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawMultiSD(benchmark::State& state) { BenchWindowPicture<TMultiSD>(state, Rows); }
BENCHMARK(BM_DrawMultiSD)->Name("BM_DrawMultiSD/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawMatrixSD(benchmark::State& state) { BenchWindowPicture<TMatrixSD>(state, Rows); }
BENCHMARK(BM_DrawMatrixSD)->Name("BM_DrawMatrixSD/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawFullFieldSD(benchmark::State& state)
{
    Globals.AnalysedFieldAngle = 10;
    BenchWindowPicture<TFullFieldSD>(state, [](const TFullFieldSD& w) { return w.Spots().size(); });
    Globals.AnalysedFieldAngle = 0;
}
BENCHMARK(BM_DrawFullFieldSD)->Name("BM_DrawFullFieldSD/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSSvsFocus(benchmark::State& state) { BenchWindowPicture<TSSvsFocus>(state, Curves); }
BENCHMARK(BM_DrawSSvsFocus)->Name("BM_DrawSSvsFocus/cooke")->Unit(benchmark::kMillisecond);
// The same drawing under the name the through-focus issue gives it.
BENCHMARK(BM_DrawSSvsFocus)->Name("BM_DrawSpotVsFocus/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSSvsField(benchmark::State& state) { BenchWindowPicture<TSSvsField>(state, Curves); }
BENCHMARK(BM_DrawSSvsField)->Name("BM_DrawSSvsField/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSSvsWL(benchmark::State& state) { BenchWindowPicture<TSSvsWL>(state, Curves); }
BENCHMARK(BM_DrawSSvsWL)->Name("BM_DrawSSvsWL/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
