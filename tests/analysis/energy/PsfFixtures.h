#pragma once
// Wavefront grids built in code for the PSF engine tests, and the stages
// of one computation from such a grid.
#include <cstdint>
#include <utility>

#include "analysis/energy/FftPsfEngine.h"

// A grid of n steps of W(x, y), x and y relative to the pupil radius, 0
// outside the pupil.
template <class F>
TOpdSampleGrid WavefrontGridOf(int32_t n, F&& w)
{
    TOpdSampleGrid g;
    g.Steps = n;
    g.Opd.assign(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1), 0.0);
    for (int32_t i = -n / 2; i <= n / 2; ++i)
        for (int32_t j = -n / 2; j <= n / 2; ++j) {
            const double x = 2.0 * i / n, y = 2.0 * j / n;
            if (x * x + y * y <= 1) g.At(i, j) = w(x, y);
        }
    return g;
}

inline TOpdSampleGrid PerfectWavefront()
{
    return WavefrontGridOf(32, [](double, double) { return 0.0; });
}

// The PSF of the grid with a pupil of R cells in an N grid, as slot 0.
inline void ComputeFromGrid(TFftPsfEngine& e, TOpdSampleGrid g, double R, int32_t N,
                            TPsfProgressView* progress = nullptr)
{
    e.SetWavefrontGrid(std::move(g), 0);
    e.InitFFT(R, N);
    e.BuildPupilFunction(progress);
    e.FFT2D();
    e.ComputeIntensity();
}
