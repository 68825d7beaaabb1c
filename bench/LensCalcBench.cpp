// Speed of the single-lens calculator: one Calc of each search (the
// bi-convex bisection, the meniscus's 0.001 mm steps) and the pictures of
// its window (the 360 x 300 lens drawing and the 32 x 32 lens type).
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchScenes.h"
#include "catalogs/LensDrawings.h"
#include "catalogs/LensSolver.h"
#include "platform/RasterCanvas.h"

namespace {

void BM_LensCalcSolve(benchmark::State& state)
{
    const int shape = static_cast<int>(state.range(0));
    TLensValues lens;
    lens.D = 50;
    lens.N = 1.5f;
    lens.FL = 200;
    lens.Te = 3;
    lens.R1 = 50;  // the meniscus's given radius; the bi lens finds its own
    for (auto _ : state) {
        TLensValues v = lens;
        RunLensSolver(imDiamFLTe, shape, v);
        EvaluateLens(v);
        benchmark::DoNotOptimize(v.FL);
    }
}
BENCHMARK(BM_LensCalcSolve)->Arg(lsBiConvex)->Arg(lsPosMeniscus);

void BM_LensDrawing(benchmark::State& state)
{
    EnsureGuiApplication();
    QImage picture(LensDrawingWidth, LensDrawingHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        RasterCanvas canvas(picture);
        DrawLensDrawing(canvas, static_cast<int>(state.range(0)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LensDrawing)->DenseRange(0, 5);

void BM_LensIcon(benchmark::State& state)
{
    EnsureGuiApplication();
    QImage picture(LensIconSize, LensIconSize, QImage::Format_ARGB32);
    for (auto _ : state) {
        picture.fill(Qt::transparent);
        RasterCanvas canvas(picture);
        DrawLensIcon(canvas, lsBiConvex, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LensIcon);

}  // namespace
