// Speed of the through-focus fans' and the wavefront error versus focus,
// field and wavelength pictures: DrawPlot of each window on a raster
// canvas of its default picture, for the Cooke triplet of data/Examples at
// the default settings (three fields, three wavelengths; the fans 21 points
// in five focus columns, the versus plots 11 points per curve). The
// through-focus fans trace each fan once and move only the image plane;
// the versus-focus sweep does the same (SweepBench.cpp has it against a
// whole trace per focus position).
#include <benchmark/benchmark.h>

#include "BenchScenes.h"
#include "analysis/aberr/ThroughFocusRA.h"
#include "analysis/wavefront/ThroughFocusWF.h"
#include "analysis/wavefront/WavefrontVersus.h"

namespace {

int MatrixRows(const TThroughFocusFanWindow& w) { return w.Matrix().Rows; }
int Curves(const TVersusPlotWindow& w) { return static_cast<int>(w.Result().Curves.size()); }

void BM_DrawTangRA(benchmark::State& state) { BenchWindowPicture<TTangRA>(state, MatrixRows); }
BENCHMARK(BM_DrawTangRA)->Name("BM_DrawTangRA/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSagRA(benchmark::State& state) { BenchWindowPicture<TSagRA>(state, MatrixRows); }
BENCHMARK(BM_DrawSagRA)->Name("BM_DrawSagRA/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawTangWF(benchmark::State& state) { BenchWindowPicture<TTangWF>(state, MatrixRows); }
BENCHMARK(BM_DrawTangWF)->Name("BM_DrawTangWF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawSagWF(benchmark::State& state) { BenchWindowPicture<TSagWF>(state, MatrixRows); }
BENCHMARK(BM_DrawSagWF)->Name("BM_DrawSagWF/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawWFvsFocus(benchmark::State& state) { BenchWindowPicture<TWFvsFocus>(state, Curves); }
BENCHMARK(BM_DrawWFvsFocus)->Name("BM_DrawWFvsFocus/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawWFvsField(benchmark::State& state) { BenchWindowPicture<TWFvsField>(state, Curves); }
BENCHMARK(BM_DrawWFvsField)->Name("BM_DrawWFvsField/cooke")->Unit(benchmark::kMillisecond);

void BM_DrawWFvsWL(benchmark::State& state) { BenchWindowPicture<TWFvsWL>(state, Curves); }
BENCHMARK(BM_DrawWFvsWL)->Name("BM_DrawWFvsWL/cooke")->Unit(benchmark::kMillisecond);

}  // namespace
