/*
 * Holds the tables for one transform size and runs the strip passes with them. The constructor
 * lays out the bit-reversal and twiddle tables in the order the passes read them, and Transform
 * lends them out with the strip buffer for the length of one call.
 */
#include "analysis/energy/Fft2D.h"

#include <cmath>
#include <numbers>
#include <string>

#include "analysis/energy/FftPasses.h"
#include "analysis/energy/FftSizes.h"

uint32_t BitReverse(uint32_t i, int32_t bits)
{
    uint32_t result = 0;
    for (int32_t b = 0; b < bits; ++b) {
        // The lowest bit of i enters first and ends up highest: i = 6 with 5 bits, 00110, gives
        // 01100 = 12.
        result = 2 * result + (i & 1);
        i >>= 1;
    }
    return result;
}

TFft2D::TFft2D(int32_t n) : n_(n), log2n_(FftSizeIndex(n) + 5)
{
    bitRev_.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) bitRev_[static_cast<size_t>(i)] = static_cast<uint16_t>(BitReverse(i, log2n_));
    // The passes with twiddles join sub-transforms of length s = 2, 8, 32 ...
    // (odd powers of two) or 4, 16, 64 ... (even ones) into length 4s.
    for (int32_t s = log2n_ % 2 == 1 ? 2 : 4; s < n; s *= 4) {
        // A pass stores 6 s doubles, so for n = 32 the passes s = 2 and s = 8 start at 0 and 12.
        passOffsets_.push_back(static_cast<int32_t>(twiddles_.size()));
        for (int32_t k = 0; k < s; ++k)
            for (int32_t m = 1; m <= 3; ++m) {
                // In extended precision, so that each is right to the last bit of a double.
                const long double a =
                    -2 * std::numbers::pi_v<long double> * static_cast<long double>(m * k) / (4.0L * s);
                // Cosine then sine for m = 1, 2, 3: the butterfly reads these six doubles from
                // offset 6 k of its pass.
                twiddles_.push_back(static_cast<double>(std::cos(a)));
                twiddles_.push_back(static_cast<double>(std::sin(a)));
            }
    }
    strip_.Reserve(static_cast<size_t>(n) * FftStripRowDoubles);
}

void TFft2D::Transform(TComplexGrid& grid, TFftDirection direction)
{
    if (grid.Size() != n_)
        throw EFftError("FFT of size " + std::to_string(n_) + " given a grid of size " + std::to_string(grid.Size()));
    const TFftPassTables t{n_, log2n_, bitRev_.data(), twiddles_.data(), passOffsets_.data()};
    FftTransform2D(t, grid.Re(), grid.Im(), grid.Stride(), strip_.Data(), direction == TFftDirection::Backward);
}

void TFft2D::Inverse(TComplexGrid& grid)
{
    Transform(grid, TFftDirection::Backward);
    grid.Scale(1.0 / (static_cast<double>(n_) * n_));
}
