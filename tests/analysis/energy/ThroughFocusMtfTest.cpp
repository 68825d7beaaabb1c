// The geometric MTF through focus: on a copy of the design around its own
// back focal distance, each position the mean of the 21 MTF samples.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/GeoMtf.h"
#include "analysis/energy/ThroughFocusMtf.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"

namespace {

class ThroughFocusMtfDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePattern(0, 20, 36, 6);
        Cfg.GridSize = 45;
        // A range of 0.1 mm with density 0 gives 10 intervals, so 11 positions 0.02 mm apart.
        Cfg.ddmax = 0.1f;
        Cfg.MTFFocusDensity = 0;
        Cfg.GeomTFMTFScale = 100;
    }
};

TEST_F(ThroughFocusMtfDesign, FocusPositionsAndTheUsersFocusStays)
{
    auto d = SlowParaboloid(0.02);
    const double bfl = d->GetBFL();
    // A sweep centred on this shared value instead of the design's own focus would fail the
    // CentreBFL and label checks below.
    ArraySys.GlobalBFL = 12.5f;  // left by another window
    std::vector<double> fractions;
    // The callback reports progress. It is called once for each position and its last value is
    // exactly 1.
    const std::optional<TThroughFocusMtf> m =
        ComputeThroughFocusMtf(*d, [&](double f) { fractions.push_back(f); });
    ASSERT_TRUE(m);
    // The comparison is exact because the sweep must not move the caller's design at all, not even
    // there and back with rounding.
    EXPECT_EQ(d->GetBFL(), bfl);
    ASSERT_EQ(m->Defocus.size(), 11u);
    ASSERT_EQ(m->Tangential.size(), 11u);
    for (size_t k = 0; k < 11; ++k) EXPECT_NEAR(m->Defocus[k], -0.1 + 0.02 * static_cast<double>(k), 1e-6);
    EXPECT_EQ(m->ListStep, 1);
    EXPECT_EQ(fractions.size(), 11u);
    EXPECT_DOUBLE_EQ(fractions.back(), 1);
    // The labels are the sweep's own focus positions.
    EXPECT_EQ(m->CentreBFL, bfl);
    EXPECT_EQ(ThroughFocusMtfAxisLabels(*m), (std::array<std::string, 3>{FormatReal(4, 2, bfl - 0.1f),
                                                                         FormatReal(4, 2, bfl),
                                                                         FormatReal(4, 2, bfl + 0.1f)}));
    // The image plane 0.02 beyond the mirror's focus (a thickness of
    // -100.02): the perfect image is at sample 6 (back focal distance
    // -100.00), where every frequency is transferred.
    EXPECT_NEAR(m->Tangential[6], 1, 1e-5);
    EXPECT_NEAR(m->Sagittal[6], 1, 1e-5);
    // Sample 6 must be a strict maximum, so a curve that is flat around the focus fails as well.
    for (size_t k = 0; k < 11; ++k) {
        if (k != 6) {
            EXPECT_LT(m->Tangential[k], m->Tangential[6]);
        }
    }
    // Symmetric about the focus: the disc grows the same way either side.
    EXPECT_NEAR(m->Tangential[4], m->Tangential[8], 2e-3);
}

TEST_F(ThroughFocusMtfDesign, EachPositionIsTheMeanGeometricMtfAtThatFocus)
{
    auto d = ShippedCooke();
    ActivateOnly(*d, {1}, {1});
    // ListStep grows with the density, so that Intervals / ListStep stays 10: here 20 / 2.
    Cfg.MTFFocusDensity = 1;  // 20 intervals
    const std::optional<TThroughFocusMtf> m = ComputeThroughFocusMtf(*d);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->Defocus.size(), 21u);
    EXPECT_EQ(m->ListStep, 2);
    const double bfl = d->GetBFL();
    // ComputeGeomMtf takes its highest frequency from GeomMTFScale and the sweep takes it from
    // GeomTFMTFScale. They have to be equal, or the two means would run over different
    // frequencies.
    Cfg.GeomMTFScale = Cfg.GeomTFMTFScale;
    // Both ends, the centre (10, defocus 0) and one position between them stand for the whole
    // sweep.
    for (const size_t k : {0u, 7u, 10u, 20u}) {
        // The focus is moved on a fresh copy in each pass. Moving d itself would make the offsets
        // add up from one pass to the next.
        TDsgDataObj moved;
        moved.Assign(*d);
        moved.SetBFL(bfl + m->Defocus[k]);
        const std::optional<TGeomMtf> at = ComputeGeomMtf(moved);
        ASSERT_TRUE(at);
        // The sums are kept in float because the results are floats compared to within a few units
        // in the last place.
        float t = 0, s = 0;
        for (size_t j = 0; j < GeomMtfSamples; ++j) {
            t += at->Tangential[j];
            s += at->Sagittal[j];
        }
        EXPECT_FLOAT_EQ(m->Tangential[k], t / GeomMtfSamples) << k;
        EXPECT_FLOAT_EQ(m->Sagittal[k], s / GeomMtfSamples) << k;
        // An MTF is 1 at zero frequency, so even if the other 20 samples were zero the mean could
        // not fall below 1 / 21.
        EXPECT_GE(m->Tangential[k], 1.0f / 21);
        EXPECT_LE(m->Tangential[k], 1.0f);
    }
}

TEST_F(ThroughFocusMtfDesign, DensitiesGiveTheirPositions)
{
    auto d = SlowParaboloid(0);
    for (const uint8_t density : {0, 4, 9}) {
        Cfg.MTFFocusDensity = density;
        const std::optional<TThroughFocusMtf> m = ComputeThroughFocusMtf(*d);
        ASSERT_TRUE(m);
        // Densities 0, 4 and 9 give 10, 50 and 100 intervals. The number is even in each case, so
        // there is a middle position.
        EXPECT_EQ(m->Intervals, 10 * (density + 1));
        EXPECT_EQ(m->Defocus.size(), static_cast<size_t>(m->Intervals + 1));
        // The ends and the middle are compared exactly: they must not carry the rounding that
        // repeated adding of a step would leave.
        EXPECT_EQ(m->Defocus.front(), -0.1f);
        EXPECT_EQ(m->Defocus[static_cast<size_t>(m->Intervals / 2)], 0);
        EXPECT_EQ(m->Defocus.back(), 0.1f);
    }
}

TEST_F(ThroughFocusMtfDesign, APositionWithoutRaysFailsAndLeavesTheDesign)
{
    auto d = SlowParaboloid(0);
    // This aperture lets no ray through, so a position has nothing to average and the sweep throws
    // instead of returning zeros.
    TSurfDataObj& s = *d->Surfaces.GetItem(1);
    s.ApertureType = aperCircular;
    s.AperPrm1 = 6;
    s.AperPrm2 = 10;
    const double bfl = d->GetBFL();
    EXPECT_THROW(ComputeThroughFocusMtf(*d), EZeroDivide);
    // The focus must be intact after the exception too, when no code at the end of the sweep has
    // run.
    EXPECT_EQ(d->GetBFL(), bfl);
    // Having no active wavelength is not an error like the one above: the result is just an empty
    // optional.
    ActivateOnly(*d, {0}, {});
    EXPECT_FALSE(ComputeThroughFocusMtf(*d));
}

TEST_F(ThroughFocusMtfDesign, PositionsTheGridCannotResolveAreGaps)
{
    // The paraboloid through +-20 mm: 1000 cells over its disc of radius
    // defocus / 20 resolve 1000 / (16 2 defocus / 20) c/mm, so 125 c/mm
    // within 5 mm of the focus.
    auto d = SlowParaboloid(0);
    // The positions are 4 mm apart, from -20 to 20. At 4 mm the limit is 1000 / 6.4 = 156 c/mm,
    // above the 125 asked for. At 8 mm it is 1000 / 12.8 = 78, below it. So -4, 0 and 4 have
    // values and the other eight are gaps.
    Cfg.ddmax = 20;
    Cfg.GeomTFMTFScale = 125;
    const std::optional<TThroughFocusMtf> m = ComputeThroughFocusMtf(*d);
    ASSERT_TRUE(m);
    for (size_t k = 0; k < m->Defocus.size(); ++k) {
        SCOPED_TRACE(m->Defocus[k]);
        const bool near = std::fabs(m->Defocus[k]) < 5;
        // A gap stores 0 as its modulus, so HasValue has to be asked before the number is used;
        // the number alone does not tell a gap from a low MTF.
        EXPECT_EQ(m->HasValue(k), near);
        if (!near) EXPECT_EQ(m->Tangential[k], 0);
        if (near) EXPECT_GE(m->Tangential[k], 1.0f / 21);
    }
    const std::vector<std::string> csv = ThroughFocusMtfCsvLines(*m);
    // Four heading lines, one line for each of the 11 positions and the note that explains n/a.
    ASSERT_EQ(csv.size(), 4u + 11 + 1);
    EXPECT_EQ(csv[4], "-20 ; n/a ; n/a");
    EXPECT_EQ(csv.back(), "n/a: the counting grid does not resolve 125.00 cycles/mm at that focus");
    const std::string text = ThroughFocusMtfText(*m);
    EXPECT_NE(text.find("\r\n-20.000               n/a               n/a\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n" + csv.back() + "\r\n\r\n"), std::string::npos);
    EXPECT_EQ(ThroughFocusMtfPlotNote(*m), "Gaps: the grid does not resolve 125.00 c/mm");
}

TEST(ThroughFocusMtfTexts, TextViewAndCsvLines)
{
    Globals.DesignTitle = "Test lens";
    Globals.DsgFileName = "test.dsg";
    Cfg.AnalysedField = 1;
    // The result is filled in by hand so that the expected texts depend on the formatting alone.
    // All positions are marked as resolved, so neither n/a nor the closing note may appear.
    TThroughFocusMtf m;
    m.WavelengthText = "587.56 nm";
    m.Defocus = {-0.1f, 0, 0.1f};
    m.Tangential = {0.5f, 0.75f, 0.5f};
    m.Sagittal = {0.25f, 1, 0.25f};
    m.Resolved = {true, true, true};
    auto d = SlowParaboloid(0);
    d->Fields.GetItem(0)->YField = 14;
    Cfg.MTFFocusDensity = 0;
    // The line with the field angle is made by the computation, not by the text routines, so it is
    // taken from a real sweep after YField has been set to 14.
    m.FieldAngleLine = ComputeThroughFocusMtf(*d)->FieldAngleLine;
    EXPECT_EQ(m.FieldAngleLine, "Y Half Field Angle  w  = 14.00\xB0");
    // The text view puts the sagittal column before the tangential one, and the CSV does the same,
    // although the sweep's curves are assigned here in the opposite order.
    EXPECT_EQ(ThroughFocusMtfText(m),
              "Test lens\r\n\r\nY Half Field Angle  w  = 14.00\xB0\r\nWavelength          WL = 587.56 nm\r\n\r\n"
              "Defocus[mm]         Modulus of MTF\r\n              Sagittal          Tangential\r\n"
              "-0.100        0.25000000        0.50000000\r\n"
              " 0.000        1.00000000        0.75000000\r\n"
              " 0.100        0.25000000        0.50000000\r\n\r\n");
    // The CSV writes the stored float at full length, so 0.1f appears as 0.100000001490116 where
    // the text view rounds it to 0.100.
    EXPECT_EQ(ThroughFocusMtfCsvLines(m),
              (std::vector<std::string>{"Test lens, File: [test.dsg]", "", "Wavelength 587.56 nm",
                                        "Frequency ; Sag.MTF ; Tang.MTF", "-0.100000001490116 ; 0.25 ; 0.5",
                                        "0 ; 1 ; 0.75", "0.100000001490116 ; 0.25 ; 0.5"}));
}

}  // namespace
