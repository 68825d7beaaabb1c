#include "analysis/energy/FftPasses.h"

#include <cpuid.h>

// The butterflies work on vectors of four doubles (AVX2, or pairs of SSE2
// registers in the baseline build) or of eight (AVX-512): each build of the
// passes takes the width its processor runs natively, since a wider vector
// split by the compiler is many times slower. The vectors never cross a
// function boundary outside this file.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using V4 = double __attribute__((vector_size(32)));
using V8 = double __attribute__((vector_size(64)));
constexpr int32_t W = FftStripLanes;          // lanes per strip row
constexpr int32_t RowD = FftStripRowDoubles;  // doubles per strip row

#define FFT_INLINE [[gnu::always_inline]] inline

template <class V>
FFT_INLINE V Load(const double* p)
{
    return *reinterpret_cast<const V*>(p);
}
template <class V>
FFT_INLINE void Store(double* p, V v)
{
    *reinterpret_cast<V*>(p) = v;
}

// The outputs of a radix-4 butterfly from A0 and B1, B2, B3 (the
// sub-transforms of residues 1, 2, 3 already times their twiddles):
// X_q = A0 + j^q B1 + j^2q B2 + j^3q B3 with j = -i (forward) or +i.
template <bool Backward, class V>
FFT_INLINE void Radix4Outputs(double* p0, double* p1, double* p2, double* p3, int32_t o, int32_t oi, V a0r, V a0i,
                              V b1r, V b1i, V b2r, V b2i, V b3r, V b3i)
{
    const V s02r = a0r + b2r, s02i = a0i + b2i, d02r = a0r - b2r, d02i = a0i - b2i;
    const V s13r = b1r + b3r, s13i = b1i + b3i, d13r = b1r - b3r, d13i = b1i - b3i;
    Store(p0 + o, s02r + s13r);
    Store(p0 + oi, s02i + s13i);
    Store(p2 + o, s02r - s13r);
    Store(p2 + oi, s02i - s13i);
    if (!Backward) {
        Store(p1 + o, d02r + d13i);
        Store(p1 + oi, d02i - d13r);
        Store(p3 + o, d02r - d13i);
        Store(p3 + oi, d02i + d13r);
    } else {
        Store(p1 + o, d02r - d13i);
        Store(p1 + oi, d02i + d13r);
        Store(p3 + o, d02r + d13i);
        Store(p3 + oi, d02i - d13r);
    }
}

// One radix-4 butterfly over the strip rows p0 .. p3 = rows b + k + m s of
// a block, in place. With bit-reversed input the sub-transform of residue 1
// lies at block position 2 and that of residue 2 at position 1.
template <bool Backward, class V>
FFT_INLINE void Radix4(double* p0, double* p1, double* p2, double* p3, const double* tw)
{
    constexpr int32_t L = sizeof(V) / sizeof(double);
    const double sign = Backward ? -1 : 1;  // conjugate twiddles backward
    const V w1r = V{} + tw[0], w1i = V{} + sign * tw[1];
    const V w2r = V{} + tw[2], w2i = V{} + sign * tw[3];
    const V w3r = V{} + tw[4], w3i = V{} + sign * tw[5];
    for (int32_t o = 0; o < W; o += L) {
        const int32_t oi = W + o;
        const V x1r = Load<V>(p2 + o), x1i = Load<V>(p2 + oi);
        const V x2r = Load<V>(p1 + o), x2i = Load<V>(p1 + oi);
        const V x3r = Load<V>(p3 + o), x3i = Load<V>(p3 + oi);
        Radix4Outputs<Backward, V>(p0, p1, p2, p3, o, oi, Load<V>(p0 + o), Load<V>(p0 + oi),  //
                                   x1r * w1r - x1i * w1i, x1r * w1i + x1i * w1r,               //
                                   x2r * w2r - x2i * w2i, x2r * w2i + x2i * w2r,               //
                                   x3r * w3r - x3i * w3i, x3r * w3i + x3i * w3r);
    }
}

// The first radix-4 pass of an even power of two joins transforms of
// length 1: every twiddle is 1.
template <bool Backward, class V>
FFT_INLINE void Radix4Unit(double* p0, double* p1, double* p2, double* p3)
{
    constexpr int32_t L = sizeof(V) / sizeof(double);
    for (int32_t o = 0; o < W; o += L) {
        const int32_t oi = W + o;
        Radix4Outputs<Backward, V>(p0, p1, p2, p3, o, oi, Load<V>(p0 + o), Load<V>(p0 + oi), Load<V>(p2 + o),
                                   Load<V>(p2 + oi), Load<V>(p1 + o), Load<V>(p1 + oi), Load<V>(p3 + o),
                                   Load<V>(p3 + oi));
    }
}

template <class V>
FFT_INLINE void Radix2Unit(double* p0, double* p1)
{
    constexpr int32_t L = sizeof(V) / sizeof(double);
    for (int32_t o = 0; o < RowD; o += L) {
        const V a = Load<V>(p0 + o), b = Load<V>(p1 + o);
        Store(p0 + o, a + b);
        Store(p1 + o, a - b);
    }
}

// The radix-4 passes with twiddles that join sub-transforms of length
// s = sBegin, 4 sBegin, ... below sEnd, over `count` strip rows; `pass`
// numbers the first of them.
template <bool Backward, class V>
FFT_INLINE void TwiddlePasses(const TFftPassTables& t, double* rows, int32_t count, int32_t sBegin, int32_t sEnd,
                              int32_t pass)
{
    for (int32_t s = sBegin; s < sEnd; s *= 4, ++pass) {
        const double* tw = t.Twiddles + t.PassOffsets[pass];
        const int32_t span = s * RowD;
        for (int32_t b = 0; b < count; b += 4 * s)
            for (int32_t k = 0; k < s; ++k) {
                double* p = rows + (b + k) * RowD;
                Radix4<Backward, V>(p, p + span, p + 2 * span, p + 3 * span, tw + 6 * k);
            }
    }
}

// Rows of a strip that stay in the first-level cache (32 KB): the passes
// that join within such a block run block by block, the rest over the strip.
constexpr int32_t CachedRows = 256;

// The transform of every lane of a strip whose rows are in bit-reversed
// order; the result is in natural order.
template <bool Backward, class V>
FFT_INLINE void StripTransform(const TFftPassTables& t, double* strip)
{
    const int32_t n = t.N, block = n < CachedRows ? n : CachedRows;
    const bool odd = t.Log2N % 2 == 1;
    const int32_t sFirst = odd ? 2 : 4;
    int32_t sSplit = sFirst, localPasses = 0;
    while (4 * sSplit <= block) {
        sSplit *= 4;
        ++localPasses;
    }
    for (int32_t b0 = 0; b0 < n; b0 += block) {
        double* rows = strip + b0 * RowD;
        if (odd)
            for (int32_t j = 0; j < block; j += 2) Radix2Unit<V>(rows + j * RowD, rows + (j + 1) * RowD);
        else
            for (int32_t b = 0; b < block; b += 4)
                Radix4Unit<Backward, V>(rows + b * RowD, rows + (b + 1) * RowD, rows + (b + 2) * RowD,
                                        rows + (b + 3) * RowD);
        TwiddlePasses<Backward, V>(t, rows, block, sFirst, sSplit, 0);
    }
    TwiddlePasses<Backward, V>(t, strip, n, sSplit, n, localPasses);
}

// In place: a b c d as the rows of a 4 x 4 block become its columns.
FFT_INLINE void Transpose4(V4& a, V4& b, V4& c, V4& d)
{
    const V4 t0 = __builtin_shufflevector(a, b, 0, 4, 2, 6), t1 = __builtin_shufflevector(a, b, 1, 5, 3, 7);
    const V4 t2 = __builtin_shufflevector(c, d, 0, 4, 2, 6), t3 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
    a = __builtin_shufflevector(t0, t2, 0, 1, 4, 5);
    b = __builtin_shufflevector(t1, t3, 0, 1, 4, 5);
    c = __builtin_shufflevector(t0, t2, 2, 3, 6, 7);
    d = __builtin_shufflevector(t1, t3, 2, 3, 6, 7);
}

// Rows r0 .. r0 + W - 1 into the strip: grid column c becomes strip row
// BitRev[c], grid row r0 + l its lane l.
FFT_INLINE void GatherRows(const TFftPassTables& t, const double* re, const double* im, size_t stride, double* strip)
{
    for (int32_t c = 0; c < t.N; c += 4)
        for (int32_t part = 0; part < 2; ++part)
            for (int32_t g = 0; g < W / 4; ++g) {
                const double* src = (part ? im : re) + static_cast<size_t>(4 * g) * stride + c;
                V4 a = Load<V4>(src), b = Load<V4>(src + stride), cc = Load<V4>(src + 2 * stride),
                   d = Load<V4>(src + 3 * stride);
                Transpose4(a, b, cc, d);
                double* dst = strip + part * W + 4 * g;
                Store(dst + t.BitRev[c] * RowD, a);
                Store(dst + t.BitRev[c + 1] * RowD, b);
                Store(dst + t.BitRev[c + 2] * RowD, cc);
                Store(dst + t.BitRev[c + 3] * RowD, d);
            }
}

FFT_INLINE void ScatterRows(const TFftPassTables& t, double* re, double* im, size_t stride, const double* strip)
{
    for (int32_t c = 0; c < t.N; c += 4)
        for (int32_t part = 0; part < 2; ++part)
            for (int32_t g = 0; g < W / 4; ++g) {
                const double* src = strip + c * RowD + part * W + 4 * g;
                V4 a = Load<V4>(src), b = Load<V4>(src + RowD), cc = Load<V4>(src + 2 * RowD),
                   d = Load<V4>(src + 3 * RowD);
                Transpose4(a, b, cc, d);
                double* dst = (part ? im : re) + static_cast<size_t>(4 * g) * stride + c;
                Store(dst, a);
                Store(dst + stride, b);
                Store(dst + 2 * stride, cc);
                Store(dst + 3 * stride, d);
            }
}

// Columns c0 .. c0 + W - 1 into the strip (grid row r becomes strip row
// BitRev[r]) and back.
FFT_INLINE void GatherColumns(const TFftPassTables& t, const double* re, const double* im, size_t stride, double* strip)
{
    for (int32_t r = 0; r < t.N; ++r) {
        double* row = strip + t.BitRev[r] * RowD;
        const size_t at = static_cast<size_t>(r) * stride;
        for (int32_t o = 0; o < W; o += 4) {
            Store(row + o, Load<V4>(re + at + o));
            Store(row + W + o, Load<V4>(im + at + o));
        }
    }
}

FFT_INLINE void ScatterColumns(const TFftPassTables& t, double* re, double* im, size_t stride, const double* strip)
{
    for (int32_t r = 0; r < t.N; ++r) {
        const double* row = strip + r * RowD;
        const size_t at = static_cast<size_t>(r) * stride;
        for (int32_t o = 0; o < W; o += 4) {
            Store(re + at + o, Load<V4>(row + o));
            Store(im + at + o, Load<V4>(row + W + o));
        }
    }
}

template <bool Backward, class V>
FFT_INLINE void RowPass(const TFftPassTables& t, double* re, double* im, size_t stride, double* strip)
{
    for (int32_t r0 = 0; r0 < t.N; r0 += W) {
        const size_t first = static_cast<size_t>(r0) * stride;
        GatherRows(t, re + first, im + first, stride, strip);
        StripTransform<Backward, V>(t, strip);
        ScatterRows(t, re + first, im + first, stride, strip);
    }
}

template <bool Backward, class V>
FFT_INLINE void ColumnPass(const TFftPassTables& t, double* re, double* im, size_t stride, double* strip)
{
    for (int32_t c0 = 0; c0 < t.N; c0 += W) {
        GatherColumns(t, re + c0, im + c0, stride, strip);
        StripTransform<Backward, V>(t, strip);
        ScatterColumns(t, re + c0, im + c0, stride, strip);
    }
}

template <class V>
FFT_INLINE void BothPasses(const TFftPassTables& t, double* re, double* im, size_t stride, double* strip,
                           bool backward)
{
    if (backward) {
        RowPass<true, V>(t, re, im, stride, strip);
        ColumnPass<true, V>(t, re, im, stride, strip);
    } else {
        RowPass<false, V>(t, re, im, stride, strip);
        ColumnPass<false, V>(t, re, im, stride, strip);
    }
}

__attribute__((target("arch=x86-64-v4"))) void TransformWide(const TFftPassTables& t, double* re, double* im,
                                                              size_t stride, double* strip, bool backward)
{
    BothPasses<V8>(t, re, im, stride, strip, backward);
}

__attribute__((target_clones("arch=x86-64-v3", "default"))) void TransformNarrow(const TFftPassTables& t, double* re,
                                                                                    double* im, size_t stride,
                                                                                    double* strip, bool backward)
{
    BothPasses<V4>(t, re, im, stride, strip, backward);
}

// Whether the processor runs the x86-64-v4 level that TransformWide is built
// for: AVX-512 F, BW, CD, DQ and VL on top of the v3 level. Asked feature by
// feature, as clang's builtin knows neither the level names nor F16C, MOVBE,
// LZCNT and XSAVE, which come from cpuid here (the builtin's AVX answers
// include the operating system's saving of the vector registers).
bool RunsX86_64_V4()
{
    const bool vectors = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                         __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq") &&
                         __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx2") &&
                         __builtin_cpu_supports("fma") && __builtin_cpu_supports("bmi") &&
                         __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") &&
                         __builtin_cpu_supports("sse4.2");
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!vectors || !__get_cpuid(1, &a, &b, &c, &d)) return false;
    const bool f16cMovbeXsave = (c & bit_F16C) && (c & bit_MOVBE) && (c & bit_XSAVE);
    if (!__get_cpuid(0x80000001, &a, &b, &c, &d)) return false;
    return f16cMovbeXsave && (c & bit_LZCNT);
}

}  // namespace

void FftTransform2D(const TFftPassTables& t, double* re, double* im, size_t stride, double* strip, bool backward)
{
    static const bool wide = RunsX86_64_V4();
    if (wide)
        TransformWide(t, re, im, stride, strip, backward);
    else
        TransformNarrow(t, re, im, stride, strip, backward);
}
