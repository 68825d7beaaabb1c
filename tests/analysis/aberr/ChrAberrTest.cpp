// The chromatic aberration window: a singlet's longitudinal colour against
// its paraxial foci per wavelength and each zone's real-ray axis crossing,
// as tables of wavelengths; a model glass's indices by the design's rule
// (not those of air); one active wavelength; none; a glass found nowhere;
// the global design's focus and the borrowed pattern as they were; the
// picture's legend, wavelength axis and table; text, CSV, read-out, keys.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "optics/plots/PlotHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

class ChrAberr : public AberrWindowTest<TChrAberr> {};

// The design at the one wavelength lambda (nm) with its indices by its own
// rule, focused paraxially: its paraxial back focal distance.
double ParaxialFocusAt(const TDsgDataObj& design, double lambda, TDsgDataObj& at)
{
    at.Assign(design);
    at.Wavelengths.GetItem(0)->Value = lambda / 1000;
    at.UpdateRefractiveIndices();
    return SetParaxialFocus(0, at);
}

// Each sample of the window: the zone's axis crossing at the sample's
// wavelength, from the primary's paraxial focus p.
std::vector<double> ExpectedShifts(const TDsgDataObj& design, const TWavelengthCurve& c, double h, double p,
                                   std::vector<double>* paraxial = nullptr)
{
    std::vector<double> e;
    for (const TCurveSample& k : c.Samples) {
        TDsgDataObj at;
        const double f = ParaxialFocusAt(design, k.Arg, at);
        if (paraxial) paraxial->push_back(f - p);
        e.push_back(f - p + TracedLA(at, 0, static_cast<float>(h)));
    }
    return e;
}

TEST_F(ChrAberr, ASingletsColourAgainstItsParaxialFociAndZoneCrossings)
{
    auto singlet = ShippedDesign("Singlet.dsg");
    singlet->SetBFL(98.5);
    Open(std::move(singlet));
    EXPECT_EQ(global->GetBFL(), 98.5);
    EXPECT_EQ(Cfg.RayPattern, 1);
    EXPECT_FLOAT_EQ(w->StartWavelength(), 486.13f);
    EXPECT_FLOAT_EQ(w->EndWavelength(), 656.27f);
    EXPECT_EQ(Cfg.WLs, w->StartWavelength());
    EXPECT_EQ(Cfg.WLe, w->EndWavelength());
    TDsgDataObj copy;
    copy.Assign(*global);
    const double p = SetParaxialFocus(global->GetPrimaryWLIndex(), copy);
    EXPECT_DOUBLE_EQ(w->ReferenceFocus(), p);
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    EXPECT_EQ(w->ZoneLabels()[0], " 5.00");
    EXPECT_EQ(w->ZoneLabels()[2], "10.00");
    for (size_t z = 0; z < 3; ++z) {
        const TWavelengthCurve& c = Curve(z);
        const double h = 20 * (0.25 + 0.125 * static_cast<double>(z));
        std::vector<double> paraxial;
        const std::vector<double> expected = ExpectedShifts(*global, c, h, p, &paraxial);
        PrintCurveTable(("Singlet f/5 N-BK7, zone " + w->ZoneLabels()[z] + " mm: against its axis crossing").c_str(),
                        "WL [nm]", c, expected);
        for (size_t k = 0; k < 21; ++k) {
            SCOPED_TRACE(std::to_string(z) + " " + std::to_string(k));
            EXPECT_TRUE(c.Samples[k].Valid);
            EXPECT_NEAR(c.Samples[k].Value, expected[k], 1e-6);
            // The paraxial colour and the zone's spherical aberration, which
            // hardly changes with the wavelength (undercorrected: nearer).
            EXPECT_LT(c.Samples[k].Value, paraxial[k]);
            EXPECT_NEAR(c.Samples[k].Value - paraxial[k], c.Samples[0].Value - paraxial[0], 5e-3);
        }
        if (z == 0) PrintCurveTable("The paraxial foci per wavelength", "WL [nm]", c, paraxial);
        // f / V of N-BK7 between F and C: red focuses further.
        EXPECT_NEAR(c.Samples[20].Value - c.Samples[0].Value, 100 / 64.17, 0.05);
    }
}

TEST_F(ChrAberr, AModelGlassHasItsDispersion)
{
    // A singlet of the model glass 1.5168 / 64.17 and its paraxial focus.
    auto d = DesignOf({{0, 0, {1, 1, 1}}, {103.36, 5, {1.5, 1.5, 1.5}, "1.5168"}, {-103.36, 97, {1, 1, 1}}, {0, 0, {1, 1, 1}}},
                      {0.48613, 0.58756, 0.65627}, 10);
    d->Surfaces.GetItem(1)->GlassSolve.Prm1 = 1.5168;
    d->Surfaces.GetItem(1)->GlassSolve.Prm2 = 64.17;
    d->PrimaryWL = 2;
    d->UpdateRefractiveIndices();
    CompleteDesignOptics(*d);
    Open(std::move(d));
    TDsgDataObj copy;
    copy.Assign(*global);
    const double p = SetParaxialFocus(1, copy);
    const std::vector<double> expected = ExpectedShifts(*global, Curve(2), 5, p);
    PrintCurveTable("Model glass 1.5168 / 64.17, rim zone", "WL [nm]", Curve(2), expected);
    for (size_t k = 0; k < 21; ++k) EXPECT_NEAR(Curve(2).Samples[k].Value, expected[k], 1e-6) << k;
    EXPECT_NEAR(Curve(2).Samples[20].Value - Curve(2).Samples[0].Value, 100 / 64.17, 0.05);
}

TEST_F(ChrAberr, OneActiveWavelengthWidensTheAxisAndNoneDrawsNoCurve)
{
    auto mirror = SphericalMirror(200, 40, {0.45, 0.55, 0.65});
    for (int i : {0, 2}) mirror->Wavelengths.GetItem(i)->Active = 0;
    Open(std::move(mirror));
    EXPECT_FLOAT_EQ(w->StartWavelength(), 549.999f);
    EXPECT_FLOAT_EQ(w->EndWavelength(), 550.001f);
    for (const TWavelengthCurve& c : w->Results().Curves)
        for (const TCurveSample& k : c.Samples) {
            EXPECT_EQ(k.Arg, w->StartWavelength());
            if (k.Valid) {
                EXPECT_EQ(RoundPixel(350 - (k.Arg - w->StartWavelength()) * w->Scales().Y), 350);
            }
        }
    // A mirror has no colour: the zones' spherical aberration alone.
    EXPECT_NEAR(Curve(2).Samples[0].Value, MirrorLA(200, 20), 2e-7);

    global->Wavelengths.GetItem(1)->Active = 0;
    Cfg.WLs = 400;
    Update();
    EXPECT_TRUE(w->Results().Curves.empty());
    EXPECT_EQ(Cfg.WLs, 400);
    EXPECT_TRUE(Logged("Rectangle 300,55 626,391"));
    EXPECT_FALSE(Logged("Rectangle 100,55 301,391"));
}

TEST_F(ChrAberr, AGlassFoundNowhereCountsAsAirWithoutAQuestion)
{
    auto d = DesignOf({{0, 0, {1}}, {103.36, 5, {1.5}, "NOSUCHGLASS"}, {-103.36, 97, {1}}, {0, 0, {1}}}, {0.58756}, 10);
    CompleteDesignOptics(*d);
    TestUi().Calls.clear();
    Open(std::move(d));
    for (const std::string& call : TestUi().Calls) EXPECT_EQ(call.find("MessageBox"), std::string::npos) << call;
    // Air everywhere: no focus in the bracket, every zone a gap.
    for (const TWavelengthCurve& c : w->Results().Curves)
        for (const TCurveSample& k : c.Samples) EXPECT_FALSE(k.Valid);
    EXPECT_EQ(global->Surfaces.GetItem(1)->Glass, "NOSUCHGLASS");
    EXPECT_NE(w->BuildTextTable().find("               n/a\r\n"), std::string::npos);
}

TEST_F(ChrAberr, ThePictureTextAndCsv)
{
    Cfg.ChrScaleUnit = 0;
    Cfg.UseDashes = true;
    Open(ShippedDesign("Singlet.dsg"));
    for (const char* text : {"TextOut 315,65  5.00 mm", "TextOut 315,75  7.50 mm", "TextOut 315,85 10.00 mm",
                             "TextOut 115,90 Aberration Type", "TextOut 215,90 Longitudinal",
                             "TextOut 215,100 0.5876 mc", "TextOut 115,110 Half Field Angle",
                             "TextOut 215,110 0.00,0.00 deg", "TextOut 115,145 Height", "TextOut 152,145  5.00mm",
                             "TextOut 236,145 10.00mm", "TextOut 115,155 WL [nm]", "TextOut 195,155 LA [mc]",
                             "TextOut 115,165 486.13", "TextOut 115,365 656.27"})
        EXPECT_TRUE(Logged(text)) << text;
    EXPECT_TRUE(Logged("Line 160,140 185,140"));
    bool yTitle = false;
    for (const std::string& l : Log()) yTitle = yTitle || l.find(",85 Lambda [nm]") != std::string::npos;
    EXPECT_TRUE(yTitle);
    // The wavelength axis: 486.13 nm on the bottom line, 656.27 nm at the top.
    EXPECT_DOUBLE_EQ(w->Scales().Y, 250.0 / (656.27f - 486.13f));
    EXPECT_EQ(Count("Line "), 5u + 3u * 20u + 3u);

    const std::vector<std::string> lines = SplitToList(w->BuildTextTable(), "\r\n");
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(lines[0], "Chromatic Aberration Data");
    EXPECT_EQ(lines[3], "Back Focal Length   BFL = " + global->GetBFLText());
    EXPECT_EQ(lines[5], "Lambda[nm]       5.00 mm           7.50 mm         10.00 mm");
    EXPECT_EQ(lines[6], "486.13   " + FormatReal(15, 8, Curve(0).Samples[0].Value) + "   " +
                            FormatReal(15, 8, Curve(1).Samples[0].Value) + "   " + FormatReal(15, 8, Curve(2).Samples[0].Value));
    const std::vector<std::string> csv = w->CsvLines();
    ASSERT_EQ(csv.size(), 24u);
    EXPECT_EQ(csv[2], "WL [nm] ;  5.00 ;  7.50 ; 10.00");
    EXPECT_EQ(csv[3], FloatToStrGeneral(486.13f) + " ; " + FloatToStrGeneral(Curve(0).Samples[0].Value) + " ; " +
                          FloatToStrGeneral(Curve(1).Samples[0].Value) + " ; " + FloatToStrGeneral(Curve(2).Samples[0].Value));
}

TEST_F(ChrAberr, ReadOutAndKeys)
{
    Cfg.UseMaxAberr = false;
    Cfg.ChrScale = 1;
    Cfg.ChrScaleUnit = 1;
    Open(SphericalMirror(200, 40, {0.45, 0.55, 0.65}));
    w->MouseMove(525, 225);  // 55 of 110 pixels per mm; half the 200 nm
    EXPECT_EQ(host.LastCaption(), " Chromatic Aberration 1    LA=0.5000 [mm]   WL=550.00 [nm]");
    w->KeyDown(TPlotKey::Right);
    EXPECT_FLOAT_EQ(Cfg.ChrScale, 1.05f);
    w->KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.ChrScale, 1);
    w->KeyDown(TPlotKey::Back);
    EXPECT_FLOAT_EQ(Cfg.ChrScale, 1000);
    EXPECT_EQ(Cfg.ChrScaleUnit, 0);
    const int paints = host.Paints;
    w->KeyDown(TPlotKey::Up);  // not one of its keys
    EXPECT_EQ(host.Paints, paints);
}

}  // namespace
