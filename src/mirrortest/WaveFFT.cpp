/*
 * Computes the 128 x 128 transform with one row-long scratch buffer. WaveGridFFT copies each
 * column, then each row, into it in bit-reversed order, which WaveRowFFT needs to leave its result
 * in natural order, and copies the result back. The bit-reversal table is built once, at the first
 * call.
 */
#include "mirrortest/WaveFFT.h"

#include <cmath>
#include <numbers>

namespace {

std::array<uint8_t, WaveGridSize> MakeBitReversal()
{
    std::array<uint8_t, WaveGridSize> table{};
    for (int k = 0; k < WaveGridSize; ++k) {
        int r = 0;
        for (int bit = 0; bit < 7; ++bit)
            if (k & (1 << bit)) r |= 1 << (6 - bit);
        table[k] = static_cast<uint8_t>(r);
    }
    return table;
}

}  // namespace

const std::array<uint8_t, WaveGridSize>& WaveBitReversal()
{
    static const std::array<uint8_t, WaveGridSize> table = MakeBitReversal();
    return table;
}

void WaveRowFFT(TWaveRow& row, int sign)
{
    for (int span = 2; span <= WaveGridSize; span *= 2) {
        const double step = sign * 2 * std::numbers::pi / span;
        const auto half = static_cast<float>(std::sin(step / 2));
        // Taken from the half angle because computing 1 - cos(step) directly would lose digits at
        // small steps, where the cosine is near 1.
        const float alpha = 2 * half * half;  // 1 - cos step
        const auto beta = static_cast<float>(std::sin(step));
        const int halfSpan = span / 2;
        for (int start = 0; start < WaveGridSize; start += span) {
            // The twiddle starts afresh in each block, so its rounding errors build up over at
            // most 64 steps.
            float wr = 1, wi = 0;
            for (int k = 0; k < halfSpan; ++k) {
                std::complex<double>& a = row[start + k];
                std::complex<double>& b = row[start + k + halfSpan];
                const auto tr = static_cast<float>(wr * b.real() - wi * b.imag());
                const auto ti = static_cast<float>(wr * b.imag() + wi * b.real());
                // b is written first since it needs the old a; tr and ti already hold what is
                // needed of the old b.
                b = {a.real() - tr, a.imag() - ti};
                a = {a.real() + tr, a.imag() + ti};
                // w := w + w (cos step - 1, sin step), from the old w.
                const float oldWr = wr;
                wr = wr - (alpha * wr + beta * wi);
                wi = wi - (alpha * wi - beta * oldWr);
            }
        }
    }
}

void WaveGridFFT(TWaveGrid& grid, int sign)
{
    const auto& reverse = WaveBitReversal();
    TWaveRow work;
    for (int v = 0; v < WaveGridSize; ++v) {
        for (int u = 0; u < WaveGridSize; ++u) work[reverse[u]] = grid[u][v];
        WaveRowFFT(work, sign);
        for (int u = 0; u < WaveGridSize; ++u) grid[u][v] = work[u];
    }
    for (int u = 0; u < WaveGridSize; ++u) {
        for (int v = 0; v < WaveGridSize; ++v) work[reverse[v]] = grid[u][v];
        WaveRowFFT(work, sign);
        grid[u] = work;
    }
}
