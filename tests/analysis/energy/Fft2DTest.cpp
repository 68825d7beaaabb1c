/*
 * Tests the 2-D FFT against slow reference sums in extended precision, and the tables of permitted
 * sizes. Random grids go through the transform and are compared with directly summed rows, with
 * their own energy and with the input after the way back; impulses are compared with plane waves.
 * The transform works in place, so each test keeps or rebuilds its input separately. The value of
 * a direction doubles as the sign of the exponent in the reference sums.
 */
#include "analysis/energy/Fft2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <vector>

#include "analysis/energy/FftSizes.h"

namespace {

using TCx = std::complex<long double>;

constexpr int32_t Sizes[] = {32, 64, 128, 256, 512, 1024, 2048};

// A fixed seed repeats the same grid in each run, so a failure can be reproduced.
void FillRandom(TComplexGrid& g, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int32_t r = 0; r < g.Size(); ++r)
        for (int32_t c = 0; c < g.Size(); ++c) {
            g.Re(r, c) = u(rng);
            g.Im(r, c) = u(rng);
        }
}

void CopyGrid(const TComplexGrid& from, TComplexGrid& to)
{
    for (int32_t r = 0; r < from.Size(); ++r)
        for (int32_t c = 0; c < from.Size(); ++c) {
            to.Re(r, c) = from.Re(r, c);
            to.Im(r, c) = from.Im(r, c);
        }
}

TCx At(const TComplexGrid& g, int32_t r, int32_t c) { return {g.Re(r, c), g.Im(r, c)}; }

// exp(sign 2 pi i m / n), m = 0 .. n-1, in extended precision.
std::vector<TCx> UnitRoots(int32_t n, int sign)
{
    std::vector<TCx> roots(static_cast<size_t>(n));
    for (int32_t m = 0; m < n; ++m) {
        const long double a = sign * 2 * std::numbers::pi_v<long double> * m / n;
        roots[static_cast<size_t>(m)] = {std::cos(a), std::sin(a)};
    }
    return roots;
}

// a + w b, without the library's checks for infinite parts (which make the
// sums below ten times slower).
TCx MulAdd(TCx a, TCx w, TCx b)
{
    return {a.real() + w.real() * b.real() - w.imag() * b.imag(), a.imag() + w.real() * b.imag() + w.imag() * b.real()};
}

// Row k of the direct 2-D DFT, as two 1-D sums (first along r, then along c).
std::vector<TCx> DirectRow(const TComplexGrid& x, int32_t k, int sign)
{
    const int32_t n = x.Size();
    const std::vector<TCx> roots = UnitRoots(n, sign);
    // The roots repeat after n, so the exponent is reduced first: for n = 32, row 5 and k = 31
    // give 155, which is root 27.
    const auto root = [&](int64_t m) { return roots[static_cast<size_t>(m % n)]; };
    // Summing over r first leaves one value per column, so a row costs two sums of n x n terms
    // instead of one of n x n for each of its n outputs.
    std::vector<TCx> y(static_cast<size_t>(n));
    for (int32_t r = 0; r < n; ++r) {
        const TCx w = root(static_cast<int64_t>(r) * k);
        for (int32_t c = 0; c < n; ++c) y[static_cast<size_t>(c)] = MulAdd(y[static_cast<size_t>(c)], w, At(x, r, c));
    }
    std::vector<TCx> row(static_cast<size_t>(n));
    for (int32_t l = 0; l < n; ++l)
        for (int32_t c = 0; c < n; ++c)
            row[static_cast<size_t>(l)] =
                MulAdd(row[static_cast<size_t>(l)], root(static_cast<int64_t>(c) * l), y[static_cast<size_t>(c)]);
    return row;
}

// The largest |a - b| over a grid, against the largest |b|.
struct TDifference {
    double Largest = 0, Scale = 0;
    void Add(TCx a, TCx b)
    {
        Largest = std::max(Largest, static_cast<double>(std::abs(a - b)));
        Scale = std::max(Scale, static_cast<double>(std::abs(b)));
    }
    // Needs at least one non-zero reference value, or the division has no meaning.
    double Relative() const { return Largest / Scale; }
};

class Fft2DSizes : public ::testing::TestWithParam<int32_t> {};

// The first rows of the transform (each of which depends on every input)
// against the direct sums, both ways round; the two largest sizes forward only.
TEST_P(Fft2DSizes, FirstRowsAgreeWithTheDirectTransform)
{
    const int32_t n = GetParam();
    TComplexGrid x(n);
    FillRandom(x, static_cast<unsigned>(n));
    for (TFftDirection direction : {TFftDirection::Forward, TFftDirection::Backward}) {
        // The direct sums grow with the square of the size, so the backward check stops at 512.
        if (direction == TFftDirection::Backward && n > 512) continue;
        TComplexGrid X(n);
        CopyGrid(x, X);
        TFft2D fft(n);
        fft.Transform(X, direction);
        TDifference diff;
        // Row n - 1 is the frequency -1, which together with row 1 shows a wrong sign of the
        // exponent.
        for (int32_t k : {0, 1, 2, n - 1}) {
            const std::vector<TCx> want = DirectRow(x, k, static_cast<int>(direction));
            for (int32_t l = 0; l < n; ++l) diff.Add(At(X, k, l), want[static_cast<size_t>(l)]);
        }
        EXPECT_LT(diff.Relative(), 1e-14) << "size " << n << " direction " << static_cast<int>(direction);
    }
}

TEST_P(Fft2DSizes, InverseOfForwardGivesTheInputAndEnergyIsKept)
{
    const int32_t n = GetParam();
    TComplexGrid x(n), y(n);
    FillRandom(x, 7u + static_cast<unsigned>(n));
    CopyGrid(x, y);
    long double before = 0;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) before += std::norm(At(x, r, c));
    TFft2D fft(n);
    fft.Forward(y);
    // Parseval: sum |X|^2 = N^2 sum |x|^2.
    long double after = 0;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) after += std::norm(At(y, r, c));
    // The factor N^2 holds only if the forward transform is unscaled; the inverse must then divide
    // by N^2 to give the input back below.
    EXPECT_NEAR(static_cast<double>(after / (before * n * n)), 1, 1e-13);
    fft.Inverse(y);
    TDifference diff;
    for (int32_t r = 0; r < n; ++r)
        for (int32_t c = 0; c < n; ++c) diff.Add(At(y, r, c), At(x, r, c));
    // The allowance grows with the number of halvings of the size: 5e-14 for 32, 1.1e-13 for 2048.
    EXPECT_LT(diff.Largest, 1e-14 * std::log2(n));
}

INSTANTIATE_TEST_SUITE_P(EverySize, Fft2DSizes, ::testing::ValuesIn(Sizes));

// A unit impulse at (r0, c0) gives the plane wave exp(sign 2 pi i (r0 k + c0 l) / N).
TEST(Fft2D, ShiftedDeltaGivesAPlaneWave)
{
    struct TCase {
        int32_t N, R0, C0;
    };
    // Unequal row and column positions show swapped axes. For the impulse at (5, 17) in 32, output
    // (2, 3) has the exponent 5 x 2 + 17 x 3 = 61, reduced to 29.
    for (const TCase& t : {TCase{32, 0, 0}, TCase{32, 5, 17}, TCase{128, 1, 0}, TCase{512, 3, 300}, TCase{2048, 2047, 1}}) {
        for (TFftDirection direction : {TFftDirection::Forward, TFftDirection::Backward}) {
            TComplexGrid g(t.N);
            g.Clear();
            g.Re(t.R0, t.C0) = 1;
            TFft2D fft(t.N);
            fft.Transform(g, direction);
            const std::vector<TCx> roots = UnitRoots(t.N, static_cast<int>(direction));
            TDifference diff;
            for (int32_t k = 0; k < t.N; ++k)
                for (int32_t l = 0; l < t.N; ++l)
                    diff.Add(At(g, k, l), roots[static_cast<size_t>((static_cast<int64_t>(t.R0) * k + static_cast<int64_t>(t.C0) * l) % t.N)]);
            EXPECT_LT(diff.Largest, 1e-14 * std::log2(t.N)) << t.N << " " << t.R0 << " " << t.C0;
        }
    }
}

TEST(Fft2D, BitReversal)
{
    // The second argument is the number of bits turned round: 00001 becomes 10000, or 16, in five
    // bits, while in eleven the same 1 becomes 1024.
    EXPECT_EQ(BitReverse(1, 5), 16u);
    EXPECT_EQ(BitReverse(3, 5), 24u);
    EXPECT_EQ(BitReverse(31, 5), 31u);
    EXPECT_EQ(BitReverse(1, 11), 1024u);
    EXPECT_EQ(BitReverse(0, 11), 0u);
}

TEST(Fft2D, SizesOutsideTheTableAreRefused)
{
    // 16 and 4096 are powers of two just outside the table, so being a power of two is not enough.
    for (int32_t n : {0, 16, 100, 300, 4096}) EXPECT_THROW(TFft2D{n}, EFftError) << n;
    TFft2D fft(64);
    TComplexGrid other(128);
    EXPECT_THROW(fft.Forward(other), EFftError);
}

// A stored size is what the dialog shows: a table size, else the first item.
TEST(FftSizes, StoredSizesMapThroughTheTable)
{
    struct TCase {
        int32_t Stored, Fft, Sample;
    };
    // 512 and 2048 are valid transform sizes but too large for the sample grid, which falls back
    // to 32. The low 16 bits of 65536 + 256 are 256, so a value cut to 16 bits would be wrongly
    // accepted.
    for (const TCase& t : {TCase{32, 32, 32}, TCase{256, 256, 256}, TCase{512, 512, 32}, TCase{2048, 2048, 32},
                           TCase{300, 32, 32}, TCase{0, 32, 32}, TCase{-256, 32, 32}, TCase{4096, 32, 32},
                           TCase{65536 + 256, 32, 32}}) {
        EXPECT_EQ(FftSizeOfSetting(t.Stored), t.Fft) << t.Stored;
        EXPECT_EQ(SampleGridOfSetting(t.Stored), t.Sample) << t.Stored;
    }
    EXPECT_EQ(FftSizeIndex(32), 0);
    EXPECT_EQ(FftSizeIndex(2048), 6);
    // Unlike the two functions for stored settings, the index lookup has no fallback and throws
    // for a size outside the table.
    EXPECT_THROW(FftSizeIndex(300), EFftError);
}

}  // namespace
