// Speed of the 2-D FFT of the PSF engine against FFTW: BM_Fft2D/N is our
// forward transform of an N x N grid of complex doubles in place,
// BM_Fftw2D/N the same transform by FFTW (FFTW_MEASURE plan, one thread,
// in place). Run together, each FFTW row also reports "ours/fftw", the
// ratio of our time to FFTW's at that size.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <chrono>
#include <map>
#include <random>

#include "analysis/energy/Fft2D.h"

namespace {

constexpr int64_t BenchSizes[] = {256, 512, 1024, 2048};

// Seconds per transform of our runs, by size, for the ratio.
std::map<int64_t, double>& OurTimes()
{
    static std::map<int64_t, double> times;
    return times;
}

// Runs `transform` in the benchmark loop; the time per call.
template <class F>
double TimedLoop(benchmark::State& state, F&& transform)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) transform();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(0));
    return spent.count() / static_cast<double>(state.iterations());
}

void BM_Fft2D(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    TComplexGrid grid(n);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) {
            grid.Re(r, c) = u(rng);
            grid.Im(r, c) = u(rng);
        }
    TFft2D fft(n);
    OurTimes()[n] = TimedLoop(state, [&] {
        fft.Forward(grid);
        benchmark::DoNotOptimize(grid.Re());
        benchmark::ClobberMemory();
    });
}

void BM_Fftw2D(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto* data = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * static_cast<size_t>(n) * n));
    // Planning with FFTW_MEASURE overwrites the array: fill it afterwards.
    fftw_plan plan = fftw_plan_dft_2d(n, n, data, data, FFTW_FORWARD, FFTW_MEASURE);
    std::mt19937 rng(1);
    std::uniform_real_distribution<double> u(-1, 1);
    for (size_t i = 0; i < static_cast<size_t>(n) * n; ++i) {
        data[i][0] = u(rng);
        data[i][1] = u(rng);
    }
    const double fftwTime = TimedLoop(state, [&] {
        fftw_execute(plan);
        benchmark::DoNotOptimize(data);
        benchmark::ClobberMemory();
    });
    fftw_destroy_plan(plan);
    fftw_free(data);
    const auto ours = OurTimes().find(n);
    if (ours != OurTimes().end()) state.counters["ours/fftw"] = ours->second / fftwTime;
}

void FftSizeArgs(benchmark::internal::Benchmark* b)
{
    for (int64_t n : BenchSizes) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

// Ours first, so that each FFTW row finds our time at its size.
BENCHMARK(BM_Fft2D)->Apply(FftSizeArgs);
BENCHMARK(BM_Fftw2D)->Apply(FftSizeArgs);
