// The wave aberrator's computation: its transform against a direct DFT,
// the star image of a clear pupil against the Airy pattern, the pupil
// with an obstruction, the phase screen, the drift, the display curve and
// the palettes' read-out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "mirrortest/AberratorState.h"
#include "mirrortest/PhaseScreen.h"
#include "mirrortest/WaveAberrator.h"
#include "mirrortest/WaveFFT.h"
#include "optics/RandomSource.h"

namespace {

constexpr double Pi = std::numbers::pi;

// Gives the same k every time and counts the draws.
class TConstantRandom : public TRandomSource {
public:
    explicit TConstantRandom(int k) : k_(k) {}
    int32_t Below(int32_t) override
    {
        ++Draws;
        return k_;
    }
    long Draws = 0;

private:
    int k_;
};

std::complex<double> DirectDFT(const TWaveRow& x, int k, int sign)
{
    std::complex<double> sum = 0;
    for (int n = 0; n < WaveGridSize; ++n) sum += x[n] * std::polar(1.0, sign * 2 * Pi * n * k / WaveGridSize);
    return sum;
}

TEST(WaveFFTTest, BitReversalReversesSevenBits)
{
    const auto& r = WaveBitReversal();
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 64);
    EXPECT_EQ(r[3], 96);
    EXPECT_EQ(r[6], 48);
    EXPECT_EQ(r[127], 127);
    for (int k = 0; k < WaveGridSize; ++k) EXPECT_EQ(r[r[k]], k);
}

TEST(WaveFFTTest, RowTransformEqualsTheDirectDFTOnRandomData)
{
    std::mt19937 engine(56);
    std::uniform_real_distribution<double> value(-1, 1);
    for (int sign : {1, -1}) {
        TWaveRow x, row;
        for (auto& z : x) z = {value(engine), value(engine)};
        for (int n = 0; n < WaveGridSize; ++n) row[WaveBitReversal()[n]] = x[n];
        WaveRowFFT(row, sign);
        for (int k = 0; k < WaveGridSize; ++k) {
            // Single-precision twiddles: a few parts in 10^6 of the sum's size.
            EXPECT_NEAR(row[k].real(), DirectDFT(x, k, sign).real(), 2e-4) << "sign " << sign << " k " << k;
            EXPECT_NEAR(row[k].imag(), DirectDFT(x, k, sign).imag(), 2e-4) << "sign " << sign << " k " << k;
        }
    }
}

TEST(WaveFFTTest, GridTransformEqualsTheDirectTwoDimensionalDFT)
{
    std::mt19937 engine(113);
    std::uniform_real_distribution<double> value(-1, 1);
    auto x = std::make_unique<TWaveGrid>();
    for (auto& row : *x)
        for (auto& z : row) z = {value(engine), value(engine)};
    auto grid = std::make_unique<TWaveGrid>(*x);
    WaveGridFFT(*grid, 1);
    const int samples[][2] = {{0, 0}, {1, 0}, {0, 1}, {5, 77}, {64, 64}, {127, 3}, {100, 127}, {33, 12}};
    for (const auto& s : samples) {
        std::complex<double> sum = 0;
        for (int u = 0; u < WaveGridSize; ++u)
            for (int v = 0; v < WaveGridSize; ++v)
                sum += (*x)[u][v] * std::polar(1.0, 2 * Pi * (u * s[0] + v * s[1]) / WaveGridSize);
        EXPECT_NEAR((*grid)[s[0]][s[1]].real(), sum.real(), 5e-3) << s[0] << "," << s[1];
        EXPECT_NEAR((*grid)[s[0]][s[1]].imag(), sum.imag(), 5e-3) << s[0] << "," << s[1];
    }
}

// The star image of a clear pupil of radius R grid points: its first dark
// ring lies at 1.22 lambda F, which on the transform's grid is
// 1.22 x 128 / (2 R) samples from the centre.
TEST(WaveAberratorTest, AClearPupilGivesTheAiryPatternWithItsFirstDarkRingAt122LambdaF)
{
    TWaveAberratorShared shared;
    auto grid = std::make_unique<TWaveGrid>();
    TPixelImage picture;
    for (int radius : {8, 10, 20}) {
        TWaveControls c;
        c.Aperture = radius;
        MakePupilFunction(*grid, c, shared);
        RunWaveFFT(*grid, shared, picture);
        const auto intensity = [&](int k) { return (*grid)[(k + WaveGridSize) % WaveGridSize][0].real(); };
        int first = 1;
        while (intensity(first + 1) < intensity(first)) ++first;
        // The minimum between the samples, from a parabola through three of them.
        const double a = intensity(first - 1), b = intensity(first), d = intensity(first + 1);
        const double ring = first + 0.5 * (a - d) / (a - 2 * b + d);
        // The samples are finer than the ring on the small pupils; on the
        // default one (ring at 3.9) the darkest sample is the nearest.
        if (radius < 20)
            EXPECT_NEAR(ring, 1.22 * WaveGridSize / (2.0 * radius), 0.2) << "R " << radius;
        else
            EXPECT_EQ(first, 4);
        EXPECT_LT(b / intensity(0), 0.01) << "R " << radius;
        // Round: the same on both axes and both sides.
        for (int k = 1; k < 20; ++k) {
            EXPECT_NEAR(intensity(-k), intensity(k), 1e-6 * intensity(0));
            EXPECT_NEAR((*grid)[0][k].real(), intensity(k), 1e-6 * intensity(0));
        }
        // The brightest pixel in the middle of the picture, the corner dark.
        EXPECT_EQ(picture.At(64, 64), ColorToArgb(clWhite)) << "R " << radius;
        EXPECT_LT(GetRValue(ArgbToColor(picture.At(0, 0))), 8) << "R " << radius;
    }
}

TEST(WaveAberratorTest, PupilIsOpenOnlyBetweenTheObstructionAndTheRim)
{
    TWaveAberratorShared shared;
    auto grid = std::make_unique<TWaveGrid>();
    for (int obstruction : {0, 50}) {
        TWaveControls c;
        c.Obstr = obstruction;
        c.Defocus = 7;
        c.Coma = -3;
        MakePupilFunction(*grid, c, shared);
        for (int u = 0; u < WaveGridSize; ++u)
            for (int v = 0; v < WaveGridSize; ++v) {
                const auto t = static_cast<float>(std::hypot(u - 64, v - 64) / 20);
                const bool open = obstruction * 0.01 < t && t < 1;
                EXPECT_NEAR(std::abs((*grid)[u][v]), open ? 1.0 : 0.0, 1e-12) << u << "," << v;
            }
    }
}

TEST(WaveAberratorTest, DefocusPhaseGrowsWithTheSquareOfTheRadius)
{
    TWaveAberratorShared shared;
    auto grid = std::make_unique<TWaveGrid>();
    TWaveControls c;
    c.Defocus = 5;  // half a wave: pi at the rim
    MakePupilFunction(*grid, c, shared);
    for (int du : {3, 10, 19}) {
        const double t = du / 20.0;
        EXPECT_NEAR(std::arg((*grid)[64 + du][64]), 5 * WaveCoefficientStep * t * t, 1e-6) << du;
    }
}

TEST(WaveAberratorTest, TurbulenceDriftTurnsAtTheEndsAndStepsSideways)
{
    TWaveAberratorShared s;
    TWaveControls c;
    c.TrblSpeed = 20;
    TurbulenceTick(c, s);
    EXPECT_EQ(s.OffX, 256);  // turbulence off: no drift
    c.Turbulence = true;
    const int expectedX[] = {276, 296, 316, 336, 356, 376, 396, 376, 356};
    for (int i = 0; i < 9; ++i) {
        TurbulenceTick(c, s);
        EXPECT_EQ(s.OffX, expectedX[i]) << "tick " << i + 1;
        EXPECT_EQ(s.OffY, i < 6 ? 256 : 276) << "tick " << i + 1;
    }
    EXPECT_EQ(s.DirX, -1);
    EXPECT_EQ(s.DirY, 1);
}

TEST(PhaseScreenTest, SubdivisionDrawsOnceForEveryNewPointAndAddsItsDisplacement)
{
    TPhaseScreen screen;
    TConstantRandom flat(101);  // no displacement at all
    BuildPhaseScreen(screen, flat);
    for (double v : screen.Values) ASSERT_EQ(v, 0);
    // Nine rounds of n^2 centres and 4 n^2 edge points, n = 2, 4, ..., 512.
    long draws = 0;
    for (long n = 2; n <= 512; n *= 2) draws += 5 * n * n;
    EXPECT_EQ(flat.Draws, draws);

    TConstantRandom rising(1);  // (101 - 1) x h x 0.05 = 5 h
    BuildPhaseScreen(screen, rising);
    EXPECT_EQ(screen.At(128, 128), 640);  // the first centre: corners 0, h 128
    // Its edge point: the centre's 640 and three zeros averaged, plus half the displacement.
    EXPECT_EQ(screen.At(0, 128), 160 + 320);
    for (int i : {0, 256, 512})
        for (int j : {0, 256, 512}) EXPECT_EQ(screen.At(i, j), 0) << i << "," << j;
}

TEST(PhaseScreenTest, TurbulenceAddsTheScreenUnderTheSampleWindowToThePhase)
{
    TWaveAberratorShared shared;
    TConstantRandom rising(1);
    ResetWaveTurbulence(shared, rising);
    EXPECT_EQ(shared.OffX, 256);
    auto grid = std::make_unique<TWaveGrid>();
    TWaveControls c;
    c.Turbulence = true;
    c.TrblAmount = 5;
    MakePupilFunction(*grid, c, shared);
    // Grid point (74, 64): 16 x 10 / 20 = 8 screen points right of the window centre.
    const double phase = 0.05 * shared.Screen.At(264, 256) / 10 * Pi;
    const std::complex<double> expected = std::polar(1.0, static_cast<double>(static_cast<float>(phase)));
    EXPECT_NEAR((*grid)[74][64].real(), expected.real(), 1e-6);
    EXPECT_NEAR((*grid)[74][64].imag(), expected.imag(), 1e-6);
}

TEST(WaveAberratorTest, DisplayCurveIsStraightThenTheSquareRoot)
{
    const auto& g = WaveDisplayCurve();
    EXPECT_EQ(g[0], 0);
    EXPECT_DOUBLE_EQ(g[49], 4.5 * 0.049);
    EXPECT_DOUBLE_EQ(g[50], std::sqrt(0.050001));
    EXPECT_DOUBLE_EQ(g[1000], std::sqrt(1.000001));
    for (int i = 1; i <= 1000; ++i) EXPECT_GT(g[i], g[i - 1]) << i;
}

TEST(WaveAberratorTest, ReadOutGivesBackTheDisplayedValueAlsoWithInverseImage)
{
    for (TWavePalette palette : {TWavePalette::Red, TWavePalette::Green, TWavePalette::Blue, TWavePalette::Gray})
        for (bool inverse : {false, true})
            for (double x : {0.0, 0.2, 0.5, 0.73, 1.0}) {
                const TColor pixel = WavePaletteColor(palette, inverse, x);
                EXPECT_NEAR(WaveReadout(palette, inverse, pixel), x, 0.5 / 255 + 1e-12)
                    << static_cast<int>(palette) << " " << inverse << " " << x;
            }
    // The rainbow by the place of the colour in the spectrum (460 nm).
    EXPECT_NEAR(WaveReadout(TWavePalette::Rainbow, false, WavePaletteColor(TWavePalette::Rainbow, false, 0.2)), 0.2,
                0.003);
    EXPECT_NEAR(WaveReadout(TWavePalette::Rainbow, true, WavePaletteColor(TWavePalette::Rainbow, true, 0.8)), 0.8,
                0.003);
    EXPECT_EQ(WaveReadoutText(0.25), "I=0.2500 [Intensity]");
}

TEST(WaveAberratorTest, SliderHintsAndKeyPreview)
{
    EXPECT_EQ(WaveSliderHint("Defocus: ", -7), "Defocus: " + std::string("     -7.00"));
    const std::string text = WaveAberratorKeyText();
    EXPECT_EQ(text.substr(0, 45), std::string(43, '_') + "\r\n");
    EXPECT_NE(text.find("Ins       ->  Increase obstruction"), std::string::npos);
    EXPECT_NE(text.find("Space Bar ->  Turbulence on/off"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11);
}

}  // namespace
