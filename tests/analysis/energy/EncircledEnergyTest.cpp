// The geometric encircled energy: counted by distance from the chief ray,
// over the rays traced, at the sample radii of the grid setting.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/EncircledEnergy.h"
#include "analysis/energy/EnergyFixtures.h"
#include "optics/SpotStats.h"

namespace {

// The points of a fine square lattice inside a disc of radius R: a
// uniformly filled disc of spots.
std::vector<double> UniformDiscDistances(double R)
{
    // The lattice step is R / 400, so about 500,000 points (pi x 400 squared) fall in the disc.
    // With equal area per point, the share within r tends to (r / R) squared, the law the next
    // test checks.
    std::vector<double> d;
    const int n = 400;
    for (int i = -n; i <= n; ++i)
        for (int j = -n; j <= n; ++j) {
            const double x = R * i / n, y = R * j / n, r = std::hypot(x, y);
            if (r <= R) d.push_back(r);
        }
    return d;
}

// Twelve radii from 0.1 R to 1.2 R: inside the disc the percentage follows the square (0.5 R gives
// 25), and from R on it must stay at 100, so the expected radius is capped at R. Entry 9 stands at
// R itself and entry 11 at 1.2 R. The loss flag must give the complement to 100 at the same radii.
TEST(EncircledEnergy, AUniformDiscRisesAsTheSquareOfTheRadiusAndReachesAll)
{
    const double R = 0.04;
    const std::vector<double> d = UniformDiscDistances(R);
    std::vector<double> radii;
    for (int s = 1; s <= 12; ++s) radii.push_back(s * R / 10);
    const std::vector<double> e = EnclosedPercent(d, static_cast<int32_t>(d.size()), radii, false);
    for (size_t s = 0; s < radii.size(); ++s) {
        const double r = std::min(radii[s], R);
        EXPECT_NEAR(e[s], 100 * r * r / (R * R), 0.3) << radii[s];
    }
    EXPECT_DOUBLE_EQ(e[9], 100);
    EXPECT_DOUBLE_EQ(e[11], 100);
    const std::vector<double> loss = EnclosedPercent(d, static_cast<int32_t>(d.size()), radii, true);
    for (size_t s = 0; s < radii.size(); ++s) EXPECT_NEAR(loss[s], 100 - e[s], 1e-12);
    // Rays that did not arrive keep the total from being reached.
    EXPECT_DOUBLE_EQ(EnclosedPercent(d, static_cast<int32_t>(2 * d.size()), radii, false).back(), 50);
}

class EncircledEnergyDesign : public ::testing::Test {
protected:
    // The settings are global and a computation may store a corrected grid size in them, so every
    // test starts from the same values. The scale is not set here: each test has to choose one
    // before it computes, since a zero scale throws.
    void SetUp() override
    {
        UsePattern(1, 5, 36, 6);
        Cfg.GridSize = 20;
        Cfg.GeomEEScaleUnit = eeMillimetres;
        Cfg.Energy = 0;
    }
};

// The first sample stands at 2 x 0.01 / 21, just under 0.001 mm, and must already enclose every
// ray. With Energy at 1 the same curve is given as loss, hence 0 throughout.
TEST_F(EncircledEnergyDesign, APerfectImageHasAllItsEnergyAtTheFirstRadius)
{
    auto d = SlowParaboloid(0);
    Cfg.GeomEEScale = 0.01f;
    const TEncircledEnergy ee = ComputeEncircledEnergy(*d, d->GetAiryRadius());
    ASSERT_EQ(ee.Curves.size(), 1u);
    for (double p : ee.Curves[0].Percent) EXPECT_DOUBLE_EQ(p, 100);
    Cfg.Energy = 1;
    const TEncircledEnergy loss = ComputeEncircledEnergy(*d, d->GetAiryRadius());
    for (double p : loss.Curves[0].Percent) EXPECT_DOUBLE_EQ(p, 0);
}

TEST_F(EncircledEnergyDesign, TheDefocusedParaboloidFollowsItsDisc)
{
    // Radius of the defocused disc: 1 mm x 5 / (100 - 25/400).
    auto d = SlowParaboloid(1);
    UsePattern(0, 100, 72, 6);
    const double R = 5 / (ParaboloidFocal - 25 / (4 * ParaboloidFocal));
    // Sample radii are multiples of 2 x 1.2 R / 21, about 0.114 R. The first eight lie inside the
    // disc, up to 0.914 R; the last three lie beyond it, the eleventh at 1.257 R, where every ray
    // must be counted.
    Cfg.GeomEEScale = static_cast<float>(1.2 * R);
    const TEncircledEnergy ee = ComputeEncircledEnergy(*d, d->GetAiryRadius());
    const TEECurve& c = ee.Curves.at(0);
    ASSERT_EQ(ee.SampleCount, 11);
    for (size_t s = 0; s < c.Radius.size(); ++s) {
        const double r = std::min(c.Radius[s], R);
        // A finite set of rays makes the curve climb in steps, so the tolerance is about one
        // percentage point.
        EXPECT_NEAR(c.Percent[s], 100 * r * r / (R * R), 1.01) << c.Radius[s];
    }
    EXPECT_DOUBLE_EQ(c.Percent.back(), 100);
}

TEST_F(EncircledEnergyDesign, SampleRadiiComeFromTheGridSetting)
{
    auto d = SlowParaboloid(1);
    Cfg.GeomEEScale = 0.021f;
    const struct {
        // A setting of 12 is raised to 20 and written back to the settings, so it gives the same
        // samples as 20. An odd setting rounds its half up: 45 gives 23 + 1 = 24 samples.
        int32_t GridSize, Samples, ListStep, StoredSize;
    } cases[] = {{20, 11, 1, 20}, {40, 21, 2, 40}, {45, 24, 2, 45}, {80, 41, 4, 80}, {12, 11, 1, 20}};
    for (const auto& k : cases) {
        Cfg.GridSize = k.GridSize;
        const TEncircledEnergy ee = ComputeEncircledEnergy(*d, d->GetAiryRadius());
        EXPECT_EQ(ee.SampleCount, k.Samples) << k.GridSize;
        EXPECT_EQ(ee.ListStep, k.ListStep) << k.GridSize;
        EXPECT_EQ(Cfg.GridSize, k.StoredSize) << k.GridSize;
        // Taken from the stored size, not the one asked for, and from the single-precision scale.
        // For 20 the step is 2 x 0.021 / 21 = 0.002 mm and the last of 11 samples stands at 0.022
        // mm, slightly beyond the scale.
        const double c = 2 * static_cast<double>(Cfg.GeomEEScale) / (k.StoredSize + 1);
        EXPECT_DOUBLE_EQ(ee.Curves[0].Radius[0], c);
        EXPECT_DOUBLE_EQ(ee.Curves[0].Radius.back(), k.Samples * c);
    }
}

TEST_F(EncircledEnergyDesign, TheScaleUnitsGiveTheSameLength)
{
    auto d = SlowParaboloid(1);
    const double airy = 0.004;
    const struct {
        uint8_t Unit;
        float Scale;
    } cases[] = {{eeMicrons, 60}, {eeMillimetres, 0.06f}, {eeAiryDisks, 15}};
    for (const auto& k : cases) {
        Cfg.GeomEEScaleUnit = k.Unit;
        Cfg.GeomEEScale = k.Scale;
        EXPECT_NEAR(ComputeEncircledEnergy(*d, airy).Scale, 0.06, 1e-8) << int(k.Unit);
    }
    Cfg.GeomEEScale = 0;
    EXPECT_THROW(ComputeEncircledEnergy(*d, airy), EZeroDivide);
}

TEST_F(EncircledEnergyDesign, BlockedRaysAreLostLightWhateverTheVignettingSetting)
{
    auto d = ClippedCooke();
    ActivateOnly(*d, {2}, {1});
    Cfg.GeomEEScale = 5;  // mm: far beyond the spot
    for (bool vignetting : {false, true}) {
        Cfg.Vignetting = vignetting;
        const TEncircledEnergy ee = ComputeEncircledEnergy(*d, d->GetAiryRadius());
        // The vignetting statistics take no field argument, so the field point must be set before
        // the call.
        SetFieldPoint(2, *d);
        const TVignettingStats v = CalcVignettingStats(1, *d);
        ASSERT_GT(v.Vignetted, 0);
        // Blocked rays stay in the total: with 20 of 100 blocked the curve would end at 80, under
        // either setting.
        EXPECT_DOUBLE_EQ(ee.Curves[0].Percent.back(), 100.0 * (v.Total - v.Vignetted) / v.Total);
        EXPECT_EQ(ee.Curves[0].Traced, v.Total);
    }
}

TEST_F(EncircledEnergyDesign, OneCurvePerFieldAndWavelength)
{
    auto d = ShippedCooke();
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    Cfg.GeomEEScale = 5;
    const TEncircledEnergy ee = ComputeEncircledEnergy(*d, d->GetAiryRadius());
    ASSERT_EQ(ee.Curves.size(), 9u);
    // Three fields by three wavelengths: the middle curve, 1 x 3 + 1 = 4, pairs field 1 with
    // wavelength 1 whichever of the two runs faster.
    EXPECT_EQ(ee.Curves[4].Field, 1);
    EXPECT_EQ(ee.Curves[4].Wavelength, 1);
    EXPECT_EQ(ee.WavelengthTexts, (std::vector<std::string>{"486.13", "587.56", "656.27"}));
    EXPECT_EQ(ee.FieldText, d->Fields.GetItem(0)->GetFieldText());
    for (const TEECurve& c : ee.Curves)
        for (size_t s = 1; s < c.Percent.size(); ++s) EXPECT_GE(c.Percent[s], c.Percent[s - 1]);
}

TEST(EncircledEnergyTexts, AxisTitlesAndRadiusTexts)
{
    EXPECT_EQ(EncircledEnergyXAxisTitle(eeMicrons), "Radius from chief ray [mc]");
    EXPECT_EQ(EncircledEnergyXAxisTitle(eeMillimetres), "Radius from chief ray [mm]");
    EXPECT_EQ(EncircledEnergyXAxisTitle(eeAiryDisks), "Radius from chief ray [AD]");
    EXPECT_EQ(EncircledEnergyYAxisTitle(0), "Encircled Energy [%]");
    EXPECT_EQ(EncircledEnergyYAxisTitle(1), "Energy Loss [%]");
    TEncircledEnergy ee;
    ee.AiryRadius = 0.004;
    const struct {
        uint8_t Unit;
        const char* Text;
    } cases[] = {{eeMicrons, "  5.00"}, {eeMillimetres, "0.0050"}, {eeAiryDisks, "  1.25"}};
    for (const auto& k : cases) {
        ee.Unit = k.Unit;
        EXPECT_EQ(EncircledEnergyRadiusText(ee, 0.005), k.Text);
    }
}

TEST(EncircledEnergyTexts, TextViewAndCsvLines)
{
    Globals.DesignTitle = "Test lens";
    Globals.DsgFileName = "test.dsg";
    TEncircledEnergy ee;
    ee.Unit = eeMicrons;
    ee.SampleCount = 2;
    ee.FieldText = "0.00,1.00 deg";
    ee.WavelengthTexts = {"550.00", "650.00"};
    // One field at two wavelengths. Each curve becomes a column and each radius a row, so the row
    // at 1 micron reads 25 and 50.
    ee.Curves = {{0, 0, {0.001, 0.002}, {25, 100}, 4, 0}, {0, 1, {0.001, 0.002}, {50, 75}, 4, 1}};
    EXPECT_EQ(EncircledEnergyText(ee),
              "Test lens\r\n\r\nHalf Field Angle w = 0.00,1.00 deg\r\n\r\nChief Ray Encircled Energy [%]\r\n\r\n"
              "Limit [mc]     550.00 nm         650.00 nm         \r\n"
              "  1.00       25.00000000       50.00000000\r\n"
              "  2.00      100.00000000       75.00000000\r\n\r\n");
    // The CSV cells carry no padding or fixed decimals, but the separators are compared exactly,
    // trailing blanks included.
    EXPECT_EQ(EncircledEnergyCsvLines(ee),
              (std::vector<std::string>{"Test lens, File: [test.dsg]", "", "Limit [mc] ;550.00 nm ;650.00 nm ;",
                                        "1 ; 25 ;  50 ;  ", "2 ; 100 ;  75 ;  "}));
}

}  // namespace
