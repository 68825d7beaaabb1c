// The energy analyses on the shipped Cooke triplet at the windows' default
// settings, as their text views and CSV files give them, against the spot
// kernels and the rays themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/energy/EncircledEnergy.h"
#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/EnergyTexts.h"
#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/SurfacePsf.h"
#include "analysis/energy/ThroughFocusMtf.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/SpotStats.h"

namespace {

class CookeEnergy : public ::testing::Test {
protected:
    void SetUp() override
    {
        cooke_ = ShippedCooke();
        Globals.DesignTitle = cooke_->Title;
        Globals.DsgFileName = "CookeTriplet.dsg";
        UsePattern(1, 5, 36, 6);
        Cfg.GridSize = 45;
    }
    TDsgDataObj& Cooke() { return *cooke_; }

private:
    std::unique_ptr<TDsgDataObj> cooke_;
};

// The number cells of a CSV line (" ; " apart).
std::vector<double> CsvValues(const std::string& line)
{
    std::vector<double> v;
    for (const std::string& cell : SplitToList(line, ";"))
        if (!Trim(cell).empty()) v.push_back(StrToDouble(Trim(cell)));
    return v;
}

TEST_F(CookeEnergy, GeometricMtfTableAtFourteenDegrees)
{
    ActivateOnly(Cooke(), {1}, {1});
    const std::optional<TGeomMtf> m = ComputeGeomMtf(Cooke());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Counted, 126);
    const std::string text = GeomMtfText(*m);
    EXPECT_EQ(text.rfind("Cooke Triplet 50 mm f/5\r\n\r\nHalf Field Angle    w  = 0.00,14.00 deg\r\n"
                         "Wavelength          WL = 587.56 nm\r\n",
                         0),
              0u);
    const std::vector<std::string> csv = GeomMtfCsvLines(*m);
    ASSERT_EQ(csv.size(), 4u + GeomMtfSamples);
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        const std::vector<double> row = CsvValues(csv[4 + k]);
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0], 5.0 * static_cast<double>(k));
        // The CSV numbers give the singles back.
        EXPECT_EQ(static_cast<float>(row[1]), m->Sagittal[k]);
        EXPECT_EQ(static_cast<float>(row[2]), m->Tangential[k]);
        EXPECT_GE(m->Tangential[k], 0);
        EXPECT_LE(m->Tangential[k], 1);
        const std::string line = FormatReal(6, 2, m->Frequency[k]) + "   " + FormatReal(15, 8, m->Sagittal[k]) +
                                 "   " + FormatReal(15, 8, m->Tangential[k]) + "\r\n";
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(m->Tangential[0], 1);
    // Tangential and sagittal differ off axis; on axis they agree.
    EXPECT_GT(std::fabs(m->Tangential[8] - m->Sagittal[8]), 0.01);
    ActivateOnly(Cooke(), {0}, {1});
    const std::optional<TGeomMtf> axial = ComputeGeomMtf(Cooke());
    for (size_t k = 0; k < GeomMtfSamples; ++k) EXPECT_NEAR(axial->Tangential[k], axial->Sagittal[k], 0.02);
}

TEST_F(CookeEnergy, EncircledEnergyAtTheAiryRadiusAndAt125Microns)
{
    // With GridSize 20 the first sample stands at 2W/21: W = 10.5 Airy
    // radii puts it on the Airy radius, W = 0.13125 mm on 12.5 microns,
    // where the spot kernels count the rays within.
    ActivateOnly(Cooke(), {0, 1, 2}, {1});
    Cfg.GridSize = 20;
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    Cfg.GeomEEScale = 10.5f;
    const double airy = Cooke().GetAiryRadius();
    const TEncircledEnergy inAiry = ComputeEncircledEnergy(Cooke(), airy);
    Cfg.GeomEEScaleUnit = eeMillimetres;
    Cfg.GeomEEScale = 0.13125f;
    const TEncircledEnergy in0125 = ComputeEncircledEnergy(Cooke(), airy);
    ASSERT_EQ(inAiry.Curves.size(), 3u);
    for (int32_t f = 0; f < 3; ++f) {
        SetFieldPoint(f, Cooke());
        const TVignettingStats v = CalcVignettingStats(1, Cooke());
        const TEECurve& a = inAiry.Curves[static_cast<size_t>(f)];
        EXPECT_NEAR(a.Radius[0], airy, 1e-15);
        EXPECT_NEAR(a.Percent[0], 100.0 * v.WithinAiry / v.Total, 1e-12) << f;
        EXPECT_NEAR(in0125.Curves[static_cast<size_t>(f)].Percent[0], 100.0 * v.Within0125 / v.Total, 1e-12) << f;
        EXPECT_LE(a.Percent.back(), 100) << f;
    }
    EXPECT_DOUBLE_EQ(inAiry.Curves[0].Percent.back(), 100);  // 11 Airy radii hold the axial spot
    const std::vector<std::string> csv = EncircledEnergyCsvLines(inAiry);
    EXPECT_EQ(csv[2], "Limit [AD] ;587.56 nm ;");
    EXPECT_EQ(CsvValues(csv[3]).at(0), 1);
}

TEST_F(CookeEnergy, SurfacePsfCountsTheRaysWithinItsSquare)
{
    ActivateOnly(Cooke(), {1}, {1});
    Cfg.ADNum = 3;
    const double airy = Cooke().GetAiryRadius();
    const TSurfacePsf psf = ComputeSurfacePsf(Cooke(), airy);
    ASSERT_EQ(psf.Surfaces.size(), 1u);
    SetFieldPoint(1, Cooke());
    const TSpotIntercepts spot = TraceSpotIntercepts(Cooke(), 1, 1);
    int32_t inside = 0;
    for (const TIntercept& r : spot.Rays) inside += std::fabs(r.X) <= 3 * airy && std::fabs(r.Y) <= 3 * airy;
    EXPECT_EQ(psf.Surfaces[0].Counted, inside);
    EXPECT_GT(inside, 0);
    EXPECT_LT(inside, 126);
}

TEST_F(CookeEnergy, ThroughFocusMtfAroundTheShippedFocus)
{
    ActivateOnly(Cooke(), {0}, {1});
    Cfg.MTFFocusDensity = 0;
    Cfg.ddmax = 0.1f;
    const std::optional<TThroughFocusMtf> m = ComputeThroughFocusMtf(Cooke());
    ASSERT_TRUE(m);
    EXPECT_EQ(ThroughFocusMtfAxisLabels(*m), (std::array<std::string, 3>{"42.11", "42.21", "42.31"}));
    const std::string text = ThroughFocusMtfText(*m);
    EXPECT_NE(text.find("\r\nY Half Field Angle  w  = 0.00\xB0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n 0.000   "), std::string::npos);
    // On axis the two means agree and every position passes some contrast.
    for (size_t k = 0; k < m->Defocus.size(); ++k) {
        EXPECT_NEAR(m->Tangential[k], m->Sagittal[k], 0.02) << k;
        EXPECT_GT(m->Tangential[k], 1.0f / 21);
    }
}

}  // namespace
