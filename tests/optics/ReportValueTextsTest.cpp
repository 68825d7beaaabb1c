/*
 * Checks the numbers and formatted texts that a report shows for a design. The tests put known
 * values into a design and into the shared globals ArraySys, Cfg and Globals, then compare the
 * results with hand-worked values or exact strings, padding included. Where a helper takes no
 * design argument, a CurrentDesignScope first makes the test's design the current one.
 */
#include "optics/ReportValueTexts.h"

#include <gtest/gtest.h>

#include "core/ArraySystem.h"
#include "core/Settings.h"
#include "optics/DesignFixtures.h"
#include "optics/RaySampling.h"
#include "optics/common/FieldServices.h"

namespace {

using ReportValueTexts = KernelTest;

TEST_F(ReportValueTexts, AiryRadiusFromTheArrayFocalRatioAndThePrimaryWavelength)
{
    auto d = DesignOf({{0, 0, {1}}, {0, 0, {1}}}, {0.45, 0.55}, 100);
    CurrentDesignScope current(*d);
    // Focal ratio 1000 / 100 = 10, so at 550 nm the radius is 1.2197e-6 * 550 * 10 = 0.00671 mm.
    ArraySys.GlobalEFL = 1000;
    ArraySys.GlobalEPD = 100;
    d->PrimaryWL = 2;
    EXPECT_DOUBLE_EQ(CalcAiryRadius(), 1.2197e-6 * 550 * 10);
    EXPECT_DOUBLE_EQ(GetAiryDiameter(), 2 * 1.2197e-6 * 550 * 10);
    d->PrimaryWL = 0;  // counts as the first wavelength
    EXPECT_DOUBLE_EQ(GetAiryRadius(), 1.2197e-6 * 450 * 10);
    // A zero pupil diameter leaves no focal ratio; the result is 0, not an infinity.
    ArraySys.GlobalEPD = 0;
    EXPECT_EQ(CalcAiryRadius(), 0);
    // The argument counts from 0, unlike PrimaryWL: 1 is the second wavelength, 0.55 um.
    EXPECT_DOUBLE_EQ(GetWavelengthMm(1), 0.00055);
    EXPECT_DOUBLE_EQ(GetPrimaryWavelengthNm(), 450);
}

TEST_F(ReportValueTexts, LengthAndAngleTexts)
{
    auto d = DesignOf({{0, 0, {1}}, {100, 48.123, {1.5}}, {0, 0, {1}}}, {0.5876}, 10);
    CurrentDesignScope current(*d);
    ArraySys.SurfaceCount = 4;
    // The array text takes the thickness at index SurfaceCount, while the design text takes that
    // of the surface before the image, 48.123.
    ArraySys.SurfThickness[4] = 61.487536;
    EXPECT_EQ(GetBFLText(), "61.49");
    EXPECT_EQ(GetDsgBFLText(), "48.12");
    ArraySys.GlobalEFL = 5;
    // Padded to six characters, so 5 and 100 line up in a column.
    EXPECT_EQ(GetEFLText(), "  5.00");
    ArraySys.GlobalEFL = 100.0038f;
    EXPECT_EQ(GetEFLText(), "100.00");
    Globals.AnalysedFieldAngle = 0.5;
    EXPECT_EQ(GetFieldAngleText(), "0.50\xB0");
    Globals.AnalysedFieldAngle = -14;
    EXPECT_EQ(GetFieldAngleText(), "-14.00\xB0");
    EXPECT_EQ(GetPrimaryWavelengthText(*d), "587.60 nm");
}

TEST_F(ReportValueTexts, ActiveFieldAndWavelengthLeaveTheTextWhenNoneIsActive)
{
    auto d = DoubleGaussDesign();
    CurrentDesignScope current(*d);
    std::string field = "kept", wavelength = "kept";
    // With entry 0 off, the first active entry is index 1 in both lists: 10 degrees and 587.6 nm.
    d->Fields.GetItem(0)->Active = 0;
    d->Wavelengths.GetItem(0)->Active = 0;
    GetActiveFieldText(*d, field);
    GetActiveWavelengthText(wavelength);
    EXPECT_EQ(field, "0.00,10.00 deg");
    EXPECT_EQ(wavelength, "587.60 nm");
    for (int i = 0; i < 3; ++i) d->Fields.GetItem(i)->Active = d->Wavelengths.GetItem(i)->Active = 0;
    field = wavelength = "kept";
    GetActiveFieldText(*d, field);
    GetActiveWavelengthText(wavelength);
    EXPECT_EQ(field, "kept");
    EXPECT_EQ(wavelength, "kept");
}

TEST_F(ReportValueTexts, ChiefRayImagePoint)
{
    // Through 100 mm of air at 10 degrees the chief ray lands 100 tan 10 deg up.
    auto d = DesignOf({{0, 0, {1}}, {0, 100, {1}}, {0, 0, {1}}}, {0.55}, 10);
    d->Fields.GetItem(0)->YField = 10;
    SetFieldPoint(0, *d);
    Cfg.RayPattern = 1;
    EXPECT_EQ(GetChiefRayImageText(0, *d), "0.00,17.63 mm");
    // Read after the text call, which also leaves the unrounded point in RaySampling.
    EXPECT_NEAR(RaySampling.ChiefImageY, 17.6327, 1e-4);
    EXPECT_EQ(RaySampling.ChiefImageX, 0);
}

TEST_F(ReportValueTexts, SettingTexts)
{
    Cfg.Vignetting = false;
    EXPECT_EQ(GetVignettingText(), "Off");
    Cfg.Vignetting = true;
    EXPECT_EQ(GetVignettingText(), "On");
    Cfg.CO = 0;
    EXPECT_EQ(GetObstructionText(), "No");
    Cfg.CO = 25;
    EXPECT_EQ(GetObstructionText(), "25 mm");
    Cfg.Rotation = 90;
    EXPECT_EQ(GetRotationText(), "90\xB0");
    Cfg.LambdaSrc = 555;
    EXPECT_EQ(GetSourceWavelengthText(), "  555.00 nm");
    const char* motions[] = {"Fixed", "Moving", ""};
    for (uint8_t m = 0; m < 3; ++m) {
        Globals.LightSourceMode = m;
        EXPECT_EQ(GetSourceMotionText(), motions[m]);
    }
}

TEST_F(ReportValueTexts, ProgressIsRoundedToEvenPercent)
{
    // 12.5 and 37.5 are exact in binary, so they are true ties: one goes down to 12, the other up
    // to 38. Single digits are padded to two places.
    const std::pair<float, const char*> cases[] = {
        {1.0f, "100 %"}, {0.125f, "12 %"}, {0.375f, "38 %"}, {0.05f, " 5 %"}, {0, " 0 %"}};
    for (const auto& [progress, text] : cases) {
        Globals.Progress = progress;
        EXPECT_EQ(GetProgressText(), text) << progress;
    }
}

}  // namespace
