#pragma once
// The wave aberrator's own transform: radix-2 over 128 points, in place,
// the twiddles advanced by a recurrence (no sine or cosine per point) and
// held, with the butterfly products, in single precision; the values keep
// double precision. No scaling. Sign +1 gives
//   X[k] = sum_n x[n] exp(+2 pi i n k / 128).
#include <array>
#include <complex>
#include <cstdint>

inline constexpr int WaveGridSize = 128;

using TWaveRow = std::array<std::complex<double>, WaveGridSize>;
// Indexed [u][v]: u the horizontal, v the vertical grid index.
using TWaveGrid = std::array<TWaveRow, WaveGridSize>;

// k with its seven bits reversed.
const std::array<uint8_t, WaveGridSize>& WaveBitReversal();

// Transforms Row, which holds its values in bit-reversed order already.
void WaveRowFFT(TWaveRow& row, int sign);

// The two-dimensional transform of Grid: every column, then every row,
// through the bit-reversal table.
void WaveGridFFT(TWaveGrid& grid, int sign);
