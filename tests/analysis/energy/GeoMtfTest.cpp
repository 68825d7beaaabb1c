// The geometric MTF: the profiles of the counting grid against the closed
// form of a uniform disc and against the direct transform of the rays on
// the shipped designs, the grid that grows for a wide spot and the
// frequencies beyond what it resolves, the tangential MTF from the spread
// along y in every table, and a perfect image.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/GeoMtf.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/ShippedDesigns.h"

namespace {

// MTF of a uniformly filled disc of radius r at frequency nu.
double DiscMtf(double nu, double r)
{
    const double x = 2 * std::numbers::pi * nu * r;
    return x == 0 ? 1 : std::fabs(2 * std::cyl_bessel_j(1.0, x) / x);
}

class GeoMtfDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePattern(0, 100, 60, 6);
        Cfg.GridSize = 45;
    }
};

TEST_F(GeoMtfDesign, ADefocusedParaboloidHasTheMtfOfAUniformDisc)
{
    for (const double defocus : {0.5, 1.0, -2.0}) {
        auto d = SlowParaboloid(defocus);
        const double r = std::fabs(defocus) * 5 / (ParaboloidFocal - 25 / (4 * ParaboloidFocal));
        // Frequencies up to beyond the third zero of 2 J1(x)/x.
        Cfg.GeomMTFScale = static_cast<float>(11 / (2 * std::numbers::pi * r));
        const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Counted, 6000);
        for (size_t k = 0; k < GeomMtfSamples; ++k) {
            EXPECT_NEAR(m->Tangential[k], DiscMtf(m->Frequency[k], r), 0.01) << defocus << " " << m->Frequency[k];
            EXPECT_NEAR(m->Sagittal[k], DiscMtf(m->Frequency[k], r), 0.01) << defocus << " " << m->Frequency[k];
        }
        EXPECT_FLOAT_EQ(m->Tangential[0], 1);
        EXPECT_FLOAT_EQ(m->Frequency[20], Cfg.GeomMTFScale);
    }
}

TEST_F(GeoMtfDesign, APerfectImageTransfersEveryFrequency)
{
    auto d = SlowParaboloid(0);
    const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
    ASSERT_TRUE(m);
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        EXPECT_NEAR(m->Tangential[k], 1, 1e-6);
        EXPECT_NEAR(m->Sagittal[k], 1, 1e-6);
    }
}

// The direct transform of the intercepts, |sum exp(2 pi i f y)| / N (and
// with x), that counting on the grid stands for.
struct TRaySum {
    double Tangential, Sagittal;
};
TRaySum ExactRaySum(const TSpotIntercepts& spot, double f)
{
    const double w = 2 * std::numbers::pi * f;
    std::complex<double> ty, tx;
    for (const TIntercept& r : spot.Rays) {
        ty += std::polar(1.0, w * r.Y);
        tx += std::polar(1.0, w * r.X);
    }
    const auto n = static_cast<double>(spot.Rays.size());
    return {std::abs(ty) / n, std::abs(tx) / n};
}

TEST_F(GeoMtfDesign, TheGridMtfIsTheTransformOfTheRaysThemselves)
{
    // The double Gauss at 14 degrees, whose flared spot is half a millimetre
    // wide, and the Cooke triplet there, at the default grid and ray
    // pattern: the grid grows for the spot until the period of 100 c/mm
    // spans 64 cells or the grid has 1000, and counting keeps the direct
    // transform of the intercepts.
    UsePattern(1, 5, 36, 6);
    Cfg.GeomMTFScale = 100;
    const struct {
        const char* File;
        int Field;     // the 14 degree field
        int32_t Grid;  // cells per side
    } cases[] = {{"DoubleGauss.dsg", 2, 1000}, {"CookeTriplet.dsg", 1, 553}};
    for (const auto& c : cases) {
        auto d = ShippedDesign(c.File);
        ActivateOnly(*d, {c.Field}, {1});
        const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
        ASSERT_TRUE(m);
        SetFieldPoint(m->Field, *d);
        const TSpotIntercepts spot = TraceSpotIntercepts(*d, 1, 1);
        EXPECT_EQ(m->Counted, static_cast<int32_t>(spot.Rays.size()));
        EXPECT_EQ(m->GridSize, c.Grid) << c.File;
        EXPECT_EQ(m->Resolved, GeomMtfSamples);
        std::printf("%s, %s, %d cells of %.2f microns\n  f [c/mm]   tangential  ray sum   sagittal  ray sum\n",
                    c.File, m->FieldText.c_str(), m->GridSize, 2000 * m->HalfWidth / m->GridSize);
        for (const size_t k : {2u, 5u, 10u, 20u}) {  // 10, 25, 50 and 100 c/mm
            const TRaySum exact = ExactRaySum(spot, m->Frequency[k]);
            std::printf("  %8.1f   %10.4f %8.4f   %8.4f %8.4f\n", m->Frequency[k], m->Tangential[k], exact.Tangential,
                        m->Sagittal[k], exact.Sagittal);
            EXPECT_NEAR(m->Tangential[k], exact.Tangential, 0.01) << c.File << " " << m->Frequency[k];
            EXPECT_NEAR(m->Sagittal[k], exact.Sagittal, 0.01) << c.File << " " << m->Frequency[k];
        }
    }
}

TEST_F(GeoMtfDesign, FrequenciesBeyondTheGridsLimitHaveNoValue)
{
    // The paraboloid 4 mm out of focus: a disc of radius 0.2 mm on 1000
    // cells of 0.4 microns, whose 16 cells span the period of 156 c/mm; the
    // samples from 175 c/mm on are beyond it, the rest is the transform of
    // the rays.
    auto d = SlowParaboloid(4);
    Cfg.GeomMTFScale = 500;
    const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GridSize, MaxGridSize);
    EXPECT_NEAR(m->Limit, ResolvedFrequency(2 * m->HalfWidth / MaxGridSize), 1e-9);
    EXPECT_NEAR(m->Limit, 156, 0.5);
    EXPECT_EQ(m->Resolved, 7);
    const TSpotIntercepts spot = TraceSpotIntercepts(*d, 0, 0);
    for (size_t k = 0; k < 7; ++k) {
        const TRaySum exact = ExactRaySum(spot, m->Frequency[k]);
        EXPECT_NEAR(m->Tangential[k], exact.Tangential, 0.01) << k;
        EXPECT_NEAR(m->Sagittal[k], exact.Sagittal, 0.01) << k;
    }
    for (size_t k = 7; k < GeomMtfSamples; ++k) {
        EXPECT_FALSE(m->HasValue(k));
        EXPECT_EQ(m->Tangential[k], 0);
    }
    // The texts end the values with the note.
    const std::vector<std::string> lines = SplitToList(GeomMtfText(*m), "\r\n");
    EXPECT_EQ(lines[7 + 6].substr(0, 9), "150.00   ");
    EXPECT_EQ(lines[7 + 7], "175.00               n/a               n/a");
    const std::string limit = Trim(FormatReal(8, 2, m->Limit));
    EXPECT_EQ(lines[7 + 21], "n/a: beyond " + limit + " cycles/mm, the limit of the counting grid");
    const std::vector<std::string> csv = GeomMtfCsvLines(*m);
    ASSERT_EQ(csv.size(), 4u + GeomMtfSamples + 1);
    EXPECT_EQ(csv[4 + 7], "175 ; n/a ; n/a");
    EXPECT_EQ(csv.back(), lines[7 + 21]);
    EXPECT_EQ(GeomMtfPlotNote(*m), "Curve ends at " + limit + " c/mm, the limit of the grid");
}

TEST(GeoMtfGrid, TheGridGrowsUntilThePeriodSpans64Cells)
{
    const struct {
        int32_t Setting;
        double Deviation;  // mm
        float Frequency;   // c/mm
        int32_t Cells;
    } cases[] = {
        {45, 0, 100, 45},        // a perfect image
        {45, 0.002, 100, 45},    // 45 cells are enough
        {45, 0.005, 100, 65},    // a = 64
        {15, 0.005, 100, 65},
        {80, 0.005, 50, 80},     // a = 32
        {45, 0.005, 0, 45},      // only frequency 0
        {45, 1, 100, 1000},      // more than a grid can hold
        {5000, 0, 100, 1000},    // the setting within what a grid can hold
    };
    for (const auto& c : cases) {
        Cfg.GridSize = c.Setting;
        TSpotIntercepts spot;
        spot.Rays = {{c.Deviation, 0}, {0, -c.Deviation / 2}};
        const int32_t n = MtfGridSize(spot, c.Frequency);
        EXPECT_EQ(n, c.Cells) << c.Setting << " " << c.Deviation << " " << c.Frequency;
        if (n > c.Setting && n < MaxGridSize) {
            // The period of the frequency spans 64 cells of the covering grid.
            EXPECT_GE(1 / (c.Frequency * 2 * CoveringHalfWidth(spot, n) / n), CellsPerPeriod);
            EXPECT_LT(1 / (c.Frequency * 2 * CoveringHalfWidth(spot, n - 1) / (n - 1)), CellsPerPeriod + 1);
        }
    }
    EXPECT_DOUBLE_EQ(ResolvedFrequency(0.0005), 125);
    EXPECT_TRUE(std::isinf(ResolvedFrequency(0)));
}

TEST_F(GeoMtfDesign, ComputedForTheFirstActivePairOnly)
{
    auto d = ShippedCooke();
    ActivateOnly(*d, {1, 2}, {0, 2});
    const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Field, 1);
    EXPECT_EQ(m->Wavelength, 0);
    EXPECT_EQ(m->FieldText, d->Fields.GetItem(1)->GetFieldText());
    EXPECT_EQ(m->WavelengthText, "486.13 nm");
    ActivateOnly(*d, {}, {0});
    EXPECT_FALSE(ComputeGeomMtf(*d));
}

TEST_F(GeoMtfDesign, ASpotWithoutUnvignettedRaysEndsTheComputation)
{
    auto d = SlowParaboloid(1);
    TSurfDataObj& m = *d->Surfaces.GetItem(1);
    m.ApertureType = aperCircular;
    m.AperPrm1 = 6;  // blocks everything inside 6 mm
    m.AperPrm2 = 10;
    EXPECT_THROW(ComputeGeomMtf(*d), EZeroDivide);
}

TEST(GeoMtfProfiles, TheSpreadAlongYIsTheTangentialMtf)
{
    // Rays on a vertical line: only the y profile has a width.
    TSpotIntercepts spot;
    for (int i = -10; i <= 10; ++i) spot.Rays.push_back({0, i * 0.001});
    const TMtfSamples m = ProfileMtfSamples(CountSpotProfiles(spot, 200), 200);
    EXPECT_EQ(m.Resolved, GeomMtfSamples);
    EXPECT_LT(m.Tangential[10], 0.9);
    for (size_t k = 0; k < GeomMtfSamples; ++k) EXPECT_NEAR(m.Sagittal[k], 1, 1e-12);
    EXPECT_THROW(ProfileMtf(std::vector<double>(5, 0.0), 1, 2.5, 10), EInvalidOp);
}

TEST(GeoMtfTexts, TheTangentialColumnIsTheYProfileInTextAndCsv)
{
    Globals.DesignTitle = "Test lens";
    Globals.DsgFileName = "test.dsg";
    TGeomMtf m;
    m.FieldText = "0.00,14.00 deg";
    m.WavelengthText = "587.56 nm";
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        m.Frequency[k] = static_cast<float>(k) * 5;
        m.Tangential[k] = 1 - static_cast<float>(k) * 0.04f;
        m.Sagittal[k] = 1;
    }
    const std::string text = GeomMtfText(m);
    EXPECT_EQ(text.substr(0, text.find("  5.00")),
              "Test lens\r\n\r\nHalf Field Angle    w  = 0.00,14.00 deg\r\nWavelength          WL = 587.56 nm\r\n\r\n"
              "Spatial Freq.        Modulus of MTF\r\n[cycles/mm]   Sagittal           Tangential\r\n"
              "  0.00        1.00000000        1.00000000\r\n");
    EXPECT_NE(text.find("  5.00        1.00000000        0.95999998\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
    const std::vector<std::string> csv = GeomMtfCsvLines(m);
    ASSERT_EQ(csv.size(), 25u);
    EXPECT_EQ(std::vector<std::string>(csv.begin(), csv.begin() + 4),
              (std::vector<std::string>{"Test lens, File: [test.dsg]", "", "Wavelength 587.56 nm",
                                        "Frequency ; Sag.MTF ; Tang.MTF"}));
    EXPECT_EQ(csv[5], "5 ; 1 ; 0.959999978542328");
}

}  // namespace
