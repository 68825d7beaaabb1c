// The light spectrum picture: the Balmer lines against the Rydberg formula,
// their columns, the three spectra, photo plate order, the interval marks
// and how Low and High keep their distance.
#include <gtest/gtest.h>

#include <cmath>

#include "base/SpectrumLib.h"
#include "catalogs/LightStrip.h"

TEST(LightStrip, BalmerLinesFollowTheRydbergFormula)
{
    // 1 / lambda = R_H (1/4 - 1/n^2), with the hydrogen Rydberg constant of
    // vacuum wavelengths: R_H = R_inf / (1 + m_e / m_p).
    const double rInf = 1.0973731568160e-2;  // per nm
    const double rH = rInf / (1 + 1 / 1836.15267343);
    const double published[] = {656.470, 486.274, 434.173, 410.294, 397.124, 389.019, 383.651};
    for (int n = 3; n <= 9; ++n) {
        const double lambda = BalmerWavelengths()[static_cast<size_t>(n - 3)];
        EXPECT_NEAR(lambda, 1 / (rH * (0.25 - 1.0 / (n * n))), 0.002) << n;
        EXPECT_NEAR(lambda, published[n - 3], 0.0006) << n;
    }
}

TEST(LightStrip, HydrogenEmissionShowsSevenBrightColumnsOnBlack)
{
    // 656.47 nm: 276.47 * 599 / 400 = 414.01, column 414.
    EXPECT_EQ(SpectrumColumn(656.470, 380, 780, SpectrumWidth), 414);
    TSpectrumSettings s;
    s.Kind = TSpectrumKind::Emission;
    std::vector<int> bright;
    for (int i = 0; i < SpectrumWidth; ++i)
        if (SpectrumColumnColor(s, i, SpectrumWidth) != clBlack) bright.push_back(i);
    ASSERT_EQ(bright.size(), 7u);
    EXPECT_EQ(bright.back(), 414);
    EXPECT_EQ(SpectrumColumnColor(s, 414, SpectrumWidth), WavelengthToColor(380 + 400.0 * 414 / 600));

    // Absorption: the same columns black on the spectrum.
    s.Kind = TSpectrumKind::Absorption;
    for (int i = 0; i < SpectrumWidth; ++i) {
        const bool line = std::find(bright.begin(), bright.end(), i) != bright.end();
        EXPECT_EQ(SpectrumColumnColor(s, i, SpectrumWidth) == clBlack, line) << i;
    }
    // A range without lines has none.
    s.Low = 700;
    s.High = 780;
    for (int i = 0; i < SpectrumWidth; ++i) EXPECT_NE(SpectrumColumnColor(s, i, SpectrumWidth), clBlack) << i;
}

TEST(LightStrip, IntervalMarksAndPhotoPlateOrder)
{
    TSpectrumSettings s;
    s.ShowInterval = true;
    std::vector<int> values, xs;
    for (const TSpectrumMark& m : SpectrumMarks(s, SpectrumWidth)) {
        values.push_back(m.Value);
        xs.push_back(m.X);
        EXPECT_EQ(m.Color, m.Value >= 470 && m.Value <= 620 ? clBlack : clWhite) << m.Value;
    }
    EXPECT_EQ(values, (std::vector<int>{350, 400, 450, 500, 550, 600, 650, 700, 750}));
    EXPECT_LT(xs.front(), 0);  // 350 lies left of the picture
    EXPECT_EQ(xs[1], 30);      // 400 nm: 600 * 20 / 400
    EXPECT_EQ(xs.back(), 555);
    // On black every mark is white; mirrored, the marks are too.
    s.Kind = TSpectrumKind::Emission;
    s.PhotoPlate = true;
    const auto mirrored = SpectrumMarks(s, SpectrumWidth);
    EXPECT_EQ(mirrored[1].X, SpectrumWidth - 30 - 1);
    for (const TSpectrumMark& m : mirrored) EXPECT_EQ(m.Color, clWhite);
    s.ShowInterval = false;
    EXPECT_TRUE(SpectrumMarks(s, SpectrumWidth).empty());
}

TEST(LightStrip, LowAndHighKeepTenNanometresAndSetTheInterval)
{
    struct TCase {
        int Low, High;
        bool LowChanged;
        int ExpLow, ExpHigh, Interval, Min;
    };
    const TCase cases[] = {
        {774, 780, true, 774, 784, 1, 0},    // Low raised to 6 nm below High
        {380, 384, false, 374, 384, 1, 0},   // High lowered near Low
        {380, 395, true, 380, 395, 5, 0},
        {380, 480, true, 380, 480, 10, 0},
        {380, 780, false, 380, 780, 50, 15},
        {380, 500, false, 380, 500, 50, 0},
    };
    for (const TCase& c : cases) {
        TSpectrumSettings s;
        s.Low = c.Low;
        s.High = c.High;
        if (c.LowChanged) s.LowChanged();
        else s.HighChanged();
        EXPECT_EQ(s.Low, c.ExpLow) << c.Low << " " << c.High;
        EXPECT_EQ(s.High, c.ExpHigh) << c.Low << " " << c.High;
        EXPECT_EQ(s.Interval, c.Interval) << c.Low << " " << c.High;
        EXPECT_EQ(s.IntervalMin, c.Min) << c.Low << " " << c.High;
    }
    EXPECT_EQ(SpectrumColorText(RGB(255, 12, 0)), "R=255  G=12  B=0");
}
