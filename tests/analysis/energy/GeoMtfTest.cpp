// The geometric MTF: the profiles of the counting grid against the closed
// form of a uniform disc, the tangential MTF from the spread along y in
// every table, and a perfect image.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/GeoMtf.h"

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

TEST_F(GeoMtfDesign, TheGridMtfIsTheTransformOfTheRaysThemselves)
{
    // The Cooke triplet at 14 degrees, up to the frequency whose period is
    // four cells: counting on the grid keeps the direct transform of the
    // intercepts. (Beyond it the cells blur the finer periods, as any
    // counting of rays in cells does; the rays are many, so that the blur
    // of each ray's place does not add up by chance.)
    auto d = ShippedCooke();
    UsePattern(1, 5, 36, 20);
    ActivateOnly(*d, {1}, {1});
    const double cell = 2 * ComputeGeomMtf(*d)->HalfWidth / Cfg.GridSize;
    Cfg.GeomMTFScale = static_cast<float>(0.25 / cell);
    const std::optional<TGeomMtf> m = ComputeGeomMtf(*d);
    ASSERT_TRUE(m);
    SetFieldPoint(1, *d);
    const TSpotIntercepts spot = TraceSpotIntercepts(*d, 1, 1);
    ASSERT_EQ(spot.Rays.size(), 1260u);
    EXPECT_EQ(m->Counted, static_cast<int32_t>(spot.Rays.size()));
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        const double w = 2 * std::numbers::pi * m->Frequency[k];
        std::complex<double> ty, tx;
        for (const TIntercept& r : spot.Rays) {
            ty += std::polar(1.0, w * r.Y);
            tx += std::polar(1.0, w * r.X);
        }
        const auto n = static_cast<double>(spot.Rays.size());
        EXPECT_NEAR(m->Tangential[k], std::abs(ty) / n, 0.02) << m->Frequency[k];
        EXPECT_NEAR(m->Sagittal[k], std::abs(tx) / n, 0.02) << m->Frequency[k];
    }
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
    TCountingGrid grid(45, CoveringHalfWidth(spot, 45));
    grid.Count(spot.Rays);
    const TMtfSamples m = GridMtfSamples(grid, 200);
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
