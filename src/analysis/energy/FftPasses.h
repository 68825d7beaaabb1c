#pragma once
// The vector passes of the 2-D FFT (Fft2D.h): the first transforms along
// the second index of every row, the second along the first index of every
// column. Both gather FftStripLanes rows or columns at a time into a strip
// buffer in bit-reversed order, one line of the transform per buffer row
// with the lanes side by side, so that each butterfly works on whole
// vectors; the row pass transposes 4 x 4 blocks on the way in and out.
// The passes are built for AVX-512, for AVX2 with FMA and for plain SSE2,
// and run in the build the processor supports.
#include <cstddef>
#include <cstdint>

inline constexpr int32_t FftStripLanes = 8;
// Doubles in one strip row: the real lanes, then the imaginary lanes.
inline constexpr int32_t FftStripRowDoubles = 2 * FftStripLanes;

struct TFftPassTables {
    int32_t N = 0;
    int32_t Log2N = 0;
    const uint16_t* BitRev = nullptr;  // N entries
    // Per radix-4 pass with twiddles, in the order the passes run, six
    // doubles per butterfly k: w^k, w^2k, w^3k (re, im), w = exp(-2 pi i / 4s)
    // for the pass that joins sub-transforms of length s.
    const double* Twiddles = nullptr;
    const int32_t* PassOffsets = nullptr;  // into Twiddles
};

// Both passes over the N x N grid in place. Backward: the kernel
// exp(+2 pi i jk / N) instead of exp(-2 pi i jk / N). `strip` holds
// N * FftStripRowDoubles doubles and starts on a 64-byte boundary; re, im
// and every row start (stride doubles apart) on a 32-byte one.
void FftTransform2D(const TFftPassTables& t, double* re, double* im, size_t stride, double* strip, bool backward);
