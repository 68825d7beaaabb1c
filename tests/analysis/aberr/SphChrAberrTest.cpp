// The spherochromatic aberration window: with the primary wavelength alone
// the spherical aberration window's curve; a singlet's three curves start
// at their paraxial focal shifts from the primary focus and bend by their
// own zones' aberrations, as tables of zones; the global design's focus as
// it was; the Explorer item; keys, read-out, text and the descriptor row.
#include <gtest/gtest.h>

#include "analysis/aberr/AberrCurveDlg.h"
#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/spot/SpotFixtures.h"
#include "base/TextHelpers.h"
#include "support/ScriptedUiServices.h"

namespace {

using C = TFrameCommand;

class SphChrAberr : public AberrWindowTest<TSphChrAberr> {
protected:
    // The one-argument Open hides the two-argument one of the base, so the tests below open their
    // windows in the spherochromatic slot without naming it.
    void Open(std::unique_ptr<TDsgDataObj> design) { AberrWindowTest::Open(std::move(design), SphChrAberrSlot); }
};

// The paraxial back focal distance of wavelength slot wl.
double ParaxialFocusOf(const TDsgDataObj& design, int32_t wl)
{
    // SetParaxialFocus works on a design it may change, and the one passed in is const and often
    // the global one. The copy keeps the caller's focus as it was.
    TDsgDataObj d;
    d.Assign(design);
    return SetParaxialFocus(wl, d);
}

TEST_F(SphChrAberr, ThePrimaryWavelengthAloneGivesTheSphericalAberrationCurve)
{
    auto mirror = SphericalMirror(200, 40, {0.45, 0.55, 0.65});
    mirror->PrimaryWL = 2;
    // PrimaryWL counts from one and GetItem from zero: PrimaryWL 2 is item 1, the 0.55 wavelength,
    // which is the one left active here.
    for (int i : {0, 2}) mirror->Wavelengths.GetItem(i)->Active = 0;
    Cfg.ShowDlg = true;  // the Active flags as they stand
    Open(std::move(mirror));
    // The second window has a host of its own but reads the same current design, so both compute
    // from identical input and their samples can be compared exactly.
    TFrameTestHost other;
    TSphAberr sph(other);
    sph.Shown("1");
    ASSERT_EQ(w->Results().Curves.size(), 1u);
    const TWavelengthCurve& c = Curve();
    for (size_t k = 0; k < 21; ++k) {
        EXPECT_EQ(c.Samples[k].Value, sph.Results().Curves[0].Samples[k].Value) << k;
        EXPECT_NEAR(c.Samples[k].Value, MirrorLA(200, static_cast<double>(k)), 2e-7) << k;
    }
}

TEST_F(SphChrAberr, ASingletsCurvesStartAtTheirParaxialFocalShifts)
{
    auto singlet = ShippedDesign("Singlet.dsg");
    // This moves the image plane away from the paraxial focus. The curves must still count from
    // the paraxial focus, and the window must leave the 99 in the global design.
    singlet->SetBFL(99);
    Open(std::move(singlet));
    EXPECT_EQ(global->GetBFL(), 99);
    ASSERT_EQ(w->Results().Curves.size(), 3u);
    const double p = ParaxialFocusOf(*global, global->GetPrimaryWLIndex());
    for (const TWavelengthCurve& c : w->Results().Curves) {
        const double shift = ParaxialFocusOf(*global, c.Wavelength) - p;
        // The axis zone has no crossing to trace, so its expected value is the shift alone. Each
        // later zone adds its own aberration, which TracedLA measures from the paraxial focus of
        // the curve's own wavelength.
        std::vector<double> expected{shift};
        for (size_t k = 1; k < 21; ++k) expected.push_back(shift + TracedLA(*global, c.Wavelength, c.Samples[k].Arg));
        PrintZoneTable("Singlet f/5 N-BK7 from the primary paraxial focus", c, expected);
        EXPECT_FLOAT_EQ(c.Samples[0].Value, static_cast<float>(shift));
        for (size_t k = 0; k < 21; ++k) {
            EXPECT_TRUE(c.Samples[k].Valid);
            EXPECT_NEAR(c.Samples[k].Value, expected[k], 1e-6) << k;
        }
        // Undercorrected: every zone's focus nearer than the wavelength's paraxial one.
        EXPECT_LT(c.Samples[20].Value, c.Samples[0].Value);
    }
    // Blue focuses first, red last.
    EXPECT_LT(Curve(0).Samples[0].Value, 0);
    // The primary wavelength is the reference of all the curves, so its own shift is a difference
    // of equal numbers and exactly 0.
    EXPECT_EQ(Curve(1).Samples[0].Value, 0);
    EXPECT_GT(Curve(2).Samples[0].Value, 0);
}

TEST_F(SphChrAberr, TheExplorerItemFollowsTheExplorer)
{
    Open(SphericalMirror(200, 40));
    const TFrameMenuItem* item = w->Menu().Find("MiExplorer");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption, "&Explorer");
    EXPECT_EQ(item->Hint, "Optical explorer vs. surfaces data");
    EXPECT_FALSE(w->Menu().Checked("MiExplorer"));
    // Changing the host's state does not reach the menu by itself; Activated brings the check mark
    // up to date.
    host.Explorer = true;
    w->Activated();
    EXPECT_TRUE(w->Menu().Checked("MiExplorer"));
    w->Command(C::Explorer);
    EXPECT_FALSE(host.Explorer);
    w->RefreshMessage(1030);
    // One paint came from Open and one from the refresh message, so neither the activation nor the
    // Explorer command painted.
    EXPECT_EQ(host.Paints, 2);
}

TEST_F(SphChrAberr, KeysReadOutAndText)
{
    Open(SphericalMirror(200, 40));
    const std::pair<TPlotKey, float> keys[] = {{TPlotKey::Up, 0.95f}, {TPlotKey::Left, 0.95f},
                                               {TPlotKey::Down, 1.05f}, {TPlotKey::Right, 1.05f}};
    for (const auto& [key, after] : keys) {
        // Scale and unit are set again for each key, so each result is one step of 0.05 from 1.
        // The last key, Right, leaves 1.05 mm, which Back then turns into 1050 microns.
        Cfg.SphChrScale = 1;
        Cfg.SphChrScaleUnit = 1;
        w->KeyDown(key);
        EXPECT_FLOAT_EQ(Cfg.SphChrScale, after) << static_cast<int>(key);
    }
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.SphChrScaleUnit, 0);
    EXPECT_FLOAT_EQ(Cfg.SphChrScale, 1050);
    Cfg.UseMaxAberr = false;
    Cfg.SphChrScale = 1000;
    Update();
    // The scale of 1000 microns spans 110 pixels from the axis at x 470: (415 - 470) / 110 = -0.5
    // mm, or -500 microns. Upwards, 250 pixels stand for the half aperture of 20 mm.
    w->MouseMove(415, 100);
    EXPECT_EQ(host.LastCaption(), " Spherochromatic Aberration 1    LA=-500.0000 [mc]   H=20.00 [mm]");
    w->Command(C::ShowAsText);
    ASSERT_EQ(host.TextWindows.size(), 1u);
    EXPECT_EQ(host.TextWindows[0].first, " Spherochromatic Aberration");
    const std::vector<std::string> lines = SplitToList(host.TextWindows[0].second, "\r\n");
    EXPECT_EQ(lines[0], "Spherochromatic Aberration Data");
    EXPECT_EQ(lines[5], "Height [mm]    550.00 nm         ");
    EXPECT_TRUE(Logged("TextOut 115,110 Y Half Field Angle"));
    bool title = false;
    // The search text begins at the comma before the y coordinate, so the title may stand at any
    // x.
    for (const std::string& l : Log()) title = title || l.find(",70 Spherochromatic Aberration Report") != std::string::npos;
    EXPECT_TRUE(title);
}

}  // namespace
