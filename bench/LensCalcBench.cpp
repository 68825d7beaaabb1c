// Speed of the single-lens calculator: one Calc of each search (the
// bi-convex bisection, the meniscus's 0.001 mm steps) and the pictures of
// its window (the 360 x 300 lens drawing and the 32 x 32 lens type), and
// the 1200 x 800 lens data sheet of a calculated lens.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchScenes.h"
#include "catalogs/LensCalc.h"
#include "catalogs/LensDrawings.h"
#include "catalogs/LensSheet.h"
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

void BM_LensSheet(benchmark::State& state)
{
    EnsureGuiApplication();
    TLensCalc calc;
    calc.FormShow();
    TLensControls& c = calc.Controls();
    c.Edits[leD].Text = "50";
    c.Edits[leFL].Text = "100";
    c.Edits[leTe].Text = "2";
    calc.BtCalcClick();
    for (int i = 0; i < 5; ++i) c.Texts[i] = "Comment " + std::to_string(i + 1);
    QImage picture(LensSheetWidth(false), LensSheetHeight(false), QImage::Format_RGB32);
    const TPixelImage noLogo;
    for (auto _ : state) {
        RasterCanvas canvas(picture);
        DrawLensSheet(canvas, c, "01/01/2026", noLogo);
        DrawLensIcon(canvas, c.LensType, LensSheetPicturePlace(canvas, false).X,
                     LensSheetPicturePlace(canvas, false).Y, LensDrawingWidth);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LensSheet)->Unit(benchmark::kMillisecond);

}  // namespace
