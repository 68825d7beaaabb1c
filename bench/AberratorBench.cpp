// Speed of the aberrators: one frame of the wave aberrator's timer (pupil
// function, transform, intensity, display curve and palette into the
// 128 x 128 picture) at its default sliders with turbulence on, and one
// Seidel spot (20000 tries) at its defaults on the 400 x 400 picture.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "mirrortest/PhaseScreen.h"
#include "mirrortest/SeidelAberrator.h"
#include "mirrortest/WaveAberrator.h"
#include "optics/RandomSource.h"
#include "platform/RasterCanvas.h"

namespace {

void BM_WaveAberratorFrame(benchmark::State& state)
{
    TStdRandomSource random;
    auto shared = std::make_unique<TWaveAberratorShared>();
    ResetWaveTurbulence(*shared, random);
    auto grid = std::make_unique<TWaveGrid>();
    TPixelImage picture;
    TWaveControls c;
    c.Turbulence = true;
    c.Coma = 4;
    for (auto _ : state) {
        TurbulenceTick(c, *shared);
        MakePupilFunction(*grid, c, *shared);
        RunWaveFFT(*grid, *shared, picture);
        benchmark::DoNotOptimize(picture.Pixels.data());
    }
}

void BM_DrawSeidelSpot(benchmark::State& state)
{
    TStdRandomSource random;
    QImage image(400, 400, QImage::Format_RGB32);
    RasterCanvas canvas(image);
    for (auto _ : state) benchmark::DoNotOptimize(DrawSeidelSpot(canvas, TSeidelValues(), true, false, random));
}

}  // namespace

BENCHMARK(BM_WaveAberratorFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawSeidelSpot)->Unit(benchmark::kMillisecond);
