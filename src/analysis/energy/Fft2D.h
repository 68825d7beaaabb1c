#pragma once
// The 2-D discrete Fourier transform of a TComplexGrid of one of the sizes
// 32, 64, ... 2048:
//   X[k, l] = sum over r, c of x[r, c] exp(sign 2 pi i (r k + c l) / N),
// sign -1 forward and +1 backward, in place and unscaled; Inverse is the
// backward transform divided by N^2, so that Inverse(Forward(x)) = x.
//
// Radix-4 passes (one radix-2 pass first for an odd power of two) over
// strips of eight rows or columns (FftPasses.h); the twiddle factors and
// the bit-reversal table are computed once, when the transform of a size is
// made, the twiddles each from its own sine and cosine. One object serves
// one computation at a time (it owns the strip buffer).
#include <cstdint>
#include <vector>

#include "analysis/energy/ComplexGrid.h"
#include "analysis/energy/FftSizes.h"

enum class TFftDirection : int8_t { Forward = -1, Backward = 1 };

class TFft2D {
public:
    // Raises EFftError for a size that is not one of FftSizes.h.
    explicit TFft2D(int32_t n);

    int32_t Size() const { return n_; }

    // Raises EFftError for a grid of another size.
    void Transform(TComplexGrid& grid, TFftDirection direction);
    void Forward(TComplexGrid& grid) { Transform(grid, TFftDirection::Forward); }
    void Inverse(TComplexGrid& grid);

private:
    int32_t n_, log2n_;
    std::vector<uint16_t> bitRev_;
    std::vector<double> twiddles_;
    std::vector<int32_t> passOffsets_;
    TAlignedDoubles strip_;
};

// The lowest `bits` bits of i in reverse order.
uint32_t BitReverse(uint32_t i, int32_t bits);
