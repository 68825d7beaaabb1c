// The simulated Ronchi test: the grating's bands across a sphere against
// the count of a grating frequency times the grating's distance from the
// centre of curvature times the diameter over the radius, the shadow or
// light through the centre for even and odd frequencies, the colours, and
// the window on the frame: its texts in single and through-focus mode,
// mirror data and gratings it cannot draw, the keys and the refresh message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Ronchi.h"
#include "mirrortest/MirrorTestPicture.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace mirrortestpicture;

constexpr TTestMirror Sphere{200, 1200, 0, 0, 0};

// The dark bands met along the diameter across the grating's lines.
int DarkBandsAcross(const TTestMirror& m, double dF, const TGrating& g)
{
    int bands = 0;
    bool dark = false;
    ForEachMirrorSample(m, dF, [&](const TMirrorSample& s) {
        // Across vertical lines the row v = 0, across horizontal ones the column u = 0.
        if ((g.Orientation == 1 ? s.V : s.U) != 0) return;
        const bool shadow = RonchiSampleShadow(s, g);
        if (shadow && !dark) ++bands;
        dark = shadow;
    });
    return bands;
}

TEST(RonchiSamples, TheDarkBandsAcrossASphereAreFrequencyTimesOffsetTimesDiameterOverRadius)
{
    // The sphere's zones all meet at Z = R + (R - sqrt(R^2 - h^2)); a grating
    // W from there sees the returning cone W D / Z wide: N = dL W D / Z
    // periods across the diameter. With N = n + 1/4 the line holds the
    // bands -n .. n, the dark ones those of the frequency's parity.
    const double R = Sphere.R(), h = Sphere.H();
    const double Z = R + (R - std::sqrt(R * R - h * h));
    const struct {
        int32_t dL, n;
        double Sign;
        uint8_t Orientation;
    } cases[] = {{10, 10, 1, 1}, {20, 8, -1, 0}, {5, 7, 1, 1}, {15, 4, 1, 0}, {1, 3, 1, 1}, {40, 12, -1, 1}, {7, 9, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dL " << c.dL << " n " << c.n);
        const double N = c.n + 0.25;
        const double W = c.Sign * N * Z / (c.dL * Sphere.D1);
        const int bands = DarkBandsAcross(Sphere, W + (Z - R), {c.dL, c.Orientation});
        EXPECT_EQ(bands, c.n + (c.n % 2 == c.dL % 2 ? 1 : 0));
        // The book's count with the radius itself differs by the sphere's small depth.
        EXPECT_NEAR(c.dL * std::abs(W) * Sphere.D1 / R, N, 0.01 * N);
    }
}

TEST(RonchiSamples, TheBandThroughTheCentreIsAShadowForAnEvenFrequencyAndLitForAnOdd)
{
    // T = 0 on the line u = 0 of a vertical grating: band 0 the whole way.
    int line = 0;
    ForEachMirrorSample(Sphere, 0, [&](const TMirrorSample& s) {
        if (s.U != 0) return;
        ++line;
        EXPECT_TRUE(RonchiSampleShadow(s, {10, 1})) << s.V;
        EXPECT_FALSE(RonchiSampleShadow(s, {11, 1})) << s.V;
    });
    EXPECT_EQ(line, 301);
}

TEST(RonchiSamples, BandIndicesCountHalfPeriodsOfTheGrating)
{
    // T = W v / Z, placed at 1.6 half periods of 1/20 mm: band 2.
    TMirrorSample s;
    s.Z = 2400;
    s.W = 3;
    const double halfPeriod = 1.0 / 20;
    s.V = 1.6 * halfPeriod * s.Z / s.W;
    EXPECT_TRUE(RonchiSampleShadow(s, {10, 0}));   // band 2, even frequency
    EXPECT_FALSE(RonchiSampleShadow(s, {11, 0}));  // 1.76 half periods of 1/22 mm: band 2, odd frequency
    s.V = 1.4 * halfPeriod * s.Z / s.W;
    EXPECT_FALSE(RonchiSampleShadow(s, {10, 0}));  // band 1
    EXPECT_TRUE(RonchiSampleShadow(s, {10, 1}));   // across a vertical grating u = 0: band 0
}

TEST(RonchiSamples, TheColoursOfTheDiskAndTheShadows)
{
    EXPECT_EQ(LitDiskColor(3, 0, 125), RGB(255, 255, 255));
    EXPECT_EQ(LitDiskColor(3, 125, 125), RGB(125, 125, 125));
    EXPECT_EQ(LitDiskColor(4, 125, 125), RGB(255, 185, 0));
    EXPECT_EQ(LitDiskColor(2, 62.5, 125), RGB(0, 0, 190));
    EXPECT_EQ(LitDiskColor(5, 10, 125), std::nullopt);
    const TColor shadows[] = {RGB(0, 0, 255), RGB(0, 128, 0), RGB(255, 0, 0), clBlack, clBlack, clBlack, clBlack};
    for (uint8_t p = 0; p < std::size(shadows); ++p) EXPECT_EQ(RonchiShadowColor(p), shadows[p]) << int(p);
}

// ---- the window ----

class RonchiWindow : public MirrorTestWindowTest<TRonchi> {
protected:
    void SetUp() override
    {
        Cfg.dL = 10;
        Globals.RonchiTitle = "Test mirror";
        MirrorTestWindowTest::SetUp();
    }
};

TEST_F(RonchiWindow, OneRonchigramWithItsTexts)
{
    Cfg.RonchiMode = 0;
    Cfg.dF = 0.5f;
    w->Redraw();
    EXPECT_TRUE(w->Problem().empty());
    EXPECT_EQ(host.Captions.front(), " Ronchigrams 1");
    EXPECT_EQ(Globals.MirrorRadius, 2400);
    EXPECT_TRUE(TitleText(Picture(), "Ronchigram", 105));
    EXPECT_TRUE(HasText(Picture(), 0, 0.71, 0, 0.21, 1000, 100, "Test mirror", 10, 85, 7));
    EXPECT_TRUE(InfoText(Picture(), "Grating Frequence    :   10 l/mm", 10, 25));
    EXPECT_TRUE(InfoText(Picture(), "Grating Defocus     :    0.500", 350, 65));
    EXPECT_TRUE(InfoText(Picture(), "Location [Outside Radius of Curvature]", 350, 55));
    EXPECT_TRUE(InfoText(Picture(), "Radius of Curvature  : " + FormatReal(8, 2, 2400), 10, 55));
    // The lit disk and the shadows: far fewer squares than drawn one by one
    // (180,000 for the disk), but at least one per world unit of the disk.
    EXPECT_GT(Squares(Picture()), 45000);
    EXPECT_LT(Squares(Picture()), 60000);
}

TEST_F(RonchiWindow, ThroughFocusLeavesTheDefocusAt0AndNamesTheLargest)
{
    Cfg.RonchiMode = 1;
    Cfg.dF = 1.5f;
    w->Redraw();
    EXPECT_EQ(Cfg.dF, 0);
    EXPECT_TRUE(InfoText(Picture(), "Maximal Defocus +/- :    3.000", 350, 55));
    EXPECT_TRUE(InfoText(Picture(), "Grating Defocus     :    0.000", 350, 65));
    EXPECT_TRUE(PlotText(Picture(), "dF:-3.00", 170, 285, 5));
}

TEST_F(RonchiWindow, GratingsAndMirrorsItCannotDrawShowTheReason)
{
    const struct {
        float D1, F1, E1;
        int32_t dL;
    } cases[] = {{200, 1200, 1, 0}, {200, 1200, 1, -3}, {0, 1200, 1, 10}, {200, 40, 0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.D1 << " " << c.F1 << " dL " << c.dL);
        Cfg.D1 = c.D1;
        Cfg.F1 = c.F1;
        Cfg.E1 = c.E1;
        Cfg.dL = c.dL;
        w->Redraw();
        EXPECT_FALSE(w->Problem().empty());
        EXPECT_EQ(Squares(Picture()), 4);  // the area boxes alone
    }
}

TEST_F(RonchiWindow, TheKeysMoveTheGratingAndChangeItsFrequency)
{
    Cfg.RonchiSrcPalette = 2;
    const uint8_t cycle[] = {1, 0, 3, 4, 2};  // Blue to Green, Red, Gray, True and Blue
    for (uint8_t next : cycle) {
        w->KeyDown(TPlotKey::Space);
        EXPECT_EQ(Cfg.RonchiSrcPalette, next);
    }
    w->KeyDown(TPlotKey::Right);
    EXPECT_FLOAT_EQ(Cfg.dF, 0.05f);
    w->KeyDown(TPlotKey::Left);
    w->KeyDown(TPlotKey::Left);
    EXPECT_FLOAT_EQ(Cfg.dF, -0.05f);
    w->KeyDown(TPlotKey::End);
    EXPECT_EQ(Cfg.dF, 3);
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.dL, 11);
    // The frequency keeps to 1 .. 255: the half period needs a grating.
    Cfg.dL = 1;
    w->KeyDown(TPlotKey::Down);
    EXPECT_EQ(Cfg.dL, 1);
    Cfg.dL = 255;
    w->KeyDown(TPlotKey::Up);
    EXPECT_EQ(Cfg.dL, 255);
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.RonchiMode, 1);
    Cfg.RonchiGridDir = 0;
    Cfg.RonchiPalette = 0;
    Cfg.RayDensity = 7;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.dF, 0);
    EXPECT_EQ(Cfg.dL, 10);
    EXPECT_EQ(Cfg.dFmax, 3);
    EXPECT_EQ(Cfg.RayDensity, 2);
    EXPECT_EQ(Cfg.RonchiMode, 0);
    EXPECT_EQ(Cfg.RonchiGridDir, 1);
    EXPECT_EQ(Cfg.RonchiSrcPalette, 3);
    EXPECT_EQ(RonchiShadowColor(Cfg.RonchiPalette), clBlack);  // Home leaves black shadows
    const int paints = host.Paints;
    for (TPlotKey key : {TPlotKey::Delete, TPlotKey::PageUp, TPlotKey::PageDown}) w->KeyDown(key);
    EXPECT_EQ(host.Paints, paints + 3);
    w->KeyDown(TPlotKey::LetterA);
    EXPECT_EQ(host.Paints, paints + 3);
}

TEST_F(RonchiWindow, ItsRefreshMessageKeyTableAndMenu)
{
    EXPECT_EQ(RefreshMessageOf("TFrmRonchi"), WmUser + 0x38);
    w->Command(TFrameCommand::Lock);
    EXPECT_FALSE(w->Menu().Enabled("MiAnimate"));  // with the Tools menu
    const int paints = host.Paints;
    w->RefreshMessage(WmUser + 0x38);
    EXPECT_EQ(host.Paints, paints);
    w->Command(TFrameCommand::Lock);
    w->RefreshMessage(WmUser + 0x38);
    EXPECT_EQ(host.Paints, paints + 1);
    w->Command(TFrameCommand::KeyPreview);
    for (const char* text : {"Set Grid to max. Defocus", "Increase Grid Frequence", "Start Animation", "Stop Animation",
                             "Change Color Palete", "Togle Single/Through Mode"})
        EXPECT_NE(host.KeyText.find(text), std::string::npos) << text;
    const TFrameMenuItem* animate = w->Menu().Find("MiAnimate");
    ASSERT_NE(animate, nullptr);
    EXPECT_EQ(animate->Caption, "&Animate...");
    EXPECT_EQ(animate->Hint, "Animate ronchigram through rdius of curvature");
    EXPECT_EQ(w->Menu().Find("MiSettings")->ShortCut, "Ctrl+S");
}

}  // namespace
