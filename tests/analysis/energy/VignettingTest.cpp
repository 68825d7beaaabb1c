// The vignetting sweep: its counts against the spot kernels' vignetting
// statistics, the field samples and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/Vignetting.h"
#include "optics/SpotStats.h"

namespace {

class VignettingDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsePattern(1, 5, 36, 6);
        // Density 0 splits the field range into 10 intervals, hence the 11 angles in each row
        // below.
        Cfg.VignDensity = 0;
        Cfg.VignPlot = 0;
        Cfg.VignImage = 0;
        Cfg.AnalysedField = 1;
    }
};

TEST_F(VignettingDesign, CountsAreTheSpotKernelsVignettingStatistics)
{
    auto d = ClippedCooke();
    // Both plot kinds run over the same rays: the counts must agree with the statistics either
    // way, and only the percentage made from them differs.
    for (const uint8_t plot : {0, 1}) {
        Cfg.VignPlot = plot;
        const TVignetting v = ComputeVignetting(*d);
        ASSERT_EQ(v.Rows.size(), 3u);
        EXPECT_FLOAT_EQ(v.MaxFieldAngle, 20);
        for (const TVignettingRow& row : v.Rows) {
            ASSERT_EQ(row.Angle.size(), 11u);
            for (size_t i = 0; i < row.Angle.size(); ++i) {
                // SetFieldAngle takes no design: the angle reaches CalcVignettingStats through
                // shared state, so it has to be set before each call.
                SetFieldAngle(row.Angle[i]);
                const TVignettingStats s = CalcVignettingStats(row.Wavelength, *d);
                EXPECT_EQ(row.Traced[i], s.Total);
                EXPECT_EQ(row.Vignetted[i], s.Vignetted);
                // Plot 0 shows the share of rays that pass and plot 1 the share that is lost. With
                // 16 of 126 rays vignetted that is 87.3 and 12.7 percent. Starting the product
                // with 100.0 keeps the division of the integer counts in floating point.
                const double share = 100.0 * (plot == 0 ? s.Total - s.Vignetted : s.Vignetted) / s.Total;
                EXPECT_FLOAT_EQ(row.Value[i], static_cast<float>(share));
            }
            EXPECT_EQ(row.Vignetted.front(), 0);  // the axial beam passes
            EXPECT_GT(row.Vignetted.back(), 0);
        }
    }
}

TEST_F(VignettingDesign, NothingClipsTheShippedTriplet)
{
    auto d = ShippedCooke();
    // With no ray clipped the shares are exactly 100 and 0, so they are compared without a
    // tolerance.
    const TVignetting v = ComputeVignetting(*d);
    for (const TVignettingRow& row : v.Rows)
        for (const float value : row.Value) EXPECT_EQ(value, 100);
    Cfg.VignPlot = 1;
    const TVignetting loss = ComputeVignetting(*d);
    for (const TVignettingRow& row : loss.Rows)
        for (const float value : row.Value) EXPECT_EQ(value, 0);
}

TEST_F(VignettingDesign, FieldSamplesFromTheDensityAndTheFields)
{
    auto d = ShippedCooke();
    ActivateOnly(*d, {0, 1, 2}, {1});
    const struct {
        uint8_t Density;
        int32_t Intervals, ListStep;
    } cases[] = {{0, 10, 1}, {4, 50, 5}, {9, 100, 10}};
    // Density n gives 10 (n + 1) intervals and a list step of n + 1. A finer sweep still ends at
    // the outermost field, 20 degrees, and its first step shrinks to match: 2 degrees for 10
    // intervals, 0.2 for 100.
    for (const auto& c : cases) {
        Cfg.VignDensity = c.Density;
        const TVignetting v = ComputeVignetting(*d);
        EXPECT_EQ(v.Intervals, c.Intervals);
        EXPECT_EQ(v.ListStep, c.ListStep);
        ASSERT_EQ(v.Rows.at(0).Angle.size(), static_cast<size_t>(c.Intervals + 1));
        EXPECT_FLOAT_EQ(v.Rows[0].Angle.back(), 20);
        EXPECT_FLOAT_EQ(v.Rows[0].Angle[1], 20.0f / c.Intervals);
    }
    EXPECT_DOUBLE_EQ(ComputeVignetting(*d).MaxOffAxisDistance, d->EFL * std::tan(20 * std::numbers::pi / 180));
    // Only the axial field: the sweep stays within 1e-6 degree of the axis.
    ActivateOnly(*d, {0}, {1});
    // The limit takes the place of a largest angle of 0, for which all the samples of the sweep
    // would coincide.
    EXPECT_FLOAT_EQ(ComputeVignetting(*d).MaxFieldAngle, 1e-6f);
    // A range set by the keys.
    EXPECT_FLOAT_EQ(ComputeVignetting(*d, 7.5).Rows[0].Angle.back(), 7.5f);
}

TEST(VignettingRange, UpAndDownStepTheLargestAngle)
{
    // In the angle picture a key press moves the limit by 0.025 degrees. Stepping down from 0.01
    // would give a negative angle and stops at 0.
    EXPECT_DOUBLE_EQ(SteppedMaxFieldAngle(20, true, 0, 50), 20.025);
    EXPECT_DOUBLE_EQ(SteppedMaxFieldAngle(0.01, false, 0, 50), 0);
    // In the distance picture the step is 0.5 mm in the image, turned back into an angle: 50 tan
    // 20 is 18.20 mm, one step up is 18.70 mm, and that is about 20.50 degrees. From 0.1 degrees,
    // only 0.09 mm off the axis, a step down ends at 0.
    const double a = SteppedMaxFieldAngle(20, true, 1, 50);
    EXPECT_NEAR(50 * std::tan(a * std::numbers::pi / 180), 50 * std::tan(20 * std::numbers::pi / 180) + 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(SteppedMaxFieldAngle(0.1, false, 1, 50), 0);
}

TEST(VignettingTexts, TitlesTextViewAndCsv)
{
    const struct {
        uint8_t Field, Image;
        const char* Title;
    } titles[] = {{0, 0, "X Half Field Angle [deg]"},   {1, 0, "Y Half Field Angle [deg]"},
                  {2, 0, "XY Half Field Angle [deg]"},  {0, 1, "X off-Axis Distance [mm]"},
                  {1, 1, "Y off-Axis Distance [mm]"},   {2, 1, "XY off-Axis Distance [mm]"}};
    for (const auto& t : titles) {
        // The letter of the axis comes from the global AnalysedField, while the quantity and its
        // unit come from the argument.
        Cfg.AnalysedField = t.Field;
        EXPECT_EQ(VignettingXAxisTitle(t.Image), t.Title);
    }
    EXPECT_EQ(VignettingYAxisTitle(0), "Relative Illumination [%]");
    EXPECT_EQ(VignettingYAxisTitle(1), "Light Loss [%]");

    Globals.DesignTitle = "Test lens";
    Globals.DsgFileName = "test.dsg";
    TVignetting v;
    v.EFL = 50;
    v.WavelengthTexts = {"550.00"};
    // The lists are the angles, the values, the rays traced and the rays vignetted. 87.5 is
    // deliberately not what 16 of 126 gives, so the texts have to print the stored value instead
    // of working it out again.
    v.Rows = {{0, {0, 45}, {100, 87.5f}, {126, 126}, {0, 16}}};
    EXPECT_EQ(VignettingText(v), "Test lens\r\n\r\n            Relative Illumination [%]\r\n"
                                 "w [deg]        550.00 nm         \r\n"
                                 " 0.000      100.00000000\r\n"
                                 "45.000       87.50000000\r\n\r\n");
    EXPECT_EQ(VignettingCsvLines(v),
              (std::vector<std::string>{"Test lens, File: [test.dsg]", "", ";Relative Illumination [%]",
                                        "w [deg] ;550.00 nm ; ", "0 ; 100 ; ", "45 ; 87.5 ; "}));
    // The image setting turns the angle into a distance when the line is written: 50 tan 45 = 50.
    // Changing Plot swaps the heading and leaves the stored 87.5 alone.
    v.Image = 1;
    v.Plot = 1;
    EXPECT_EQ(VignettingCsvLines(v)[3], "dY [mm] ;550.00 nm ; ");
    EXPECT_EQ(VignettingCsvLines(v)[2], ";Light Loss [%]");
    EXPECT_EQ(VignettingCsvLines(v)[5], "50 ; 87.5 ; ");
}

}  // namespace
