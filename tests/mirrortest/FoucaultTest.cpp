// The simulated Foucault test: the state of the mirror's samples against
// the knife (the sphere's straight border, the moving source's half-lit
// zones, the zones of a paraboloid at their own centres of curvature as a
// mirror maker's book gives them, the samples on the edges), and the window
// on the frame: the single and through-focus pictures with their texts,
// mirror data it cannot simulate, the keys, the refresh message with Lock,
// the read-out and a close while the through-focus drawing runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/RefreshRouting.h"
#include "base/FormatReal.h"
#include "base/SpectrumLib.h"
#include "core/CoreGlobals.h"
#include "graphics/FloatFormat.h"
#include "core/Settings.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/MirrorTestPicture.h"
#include "optics/DesignFixtures.h"
#include "support/ScriptedUiServices.h"

namespace {

using namespace mirrortestpicture;

constexpr TTestMirror Sphere{200, 1200, 0, 0, 0};
constexpr TTestMirror Paraboloid{200, 1200, 1, 0, 0};

struct TCounts {
    int Dark = 0, Lit = 0;
};

// ---- the samples ----

struct TBorderCase {
    uint8_t Orientation, Approach;
    double dXke, dF;
};

TEST(FoucaultSamples, ASphereIsCutAlongAStraightBorderAcrossTheWholeMirror)
{
    const TBorderCase cases[] = {{1, 0, 0.01, 1}, {1, 1, 0.01, 1}, {0, 0, -0.02, -2}, {0, 1, 0.005, 3}};
    for (const TBorderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "orientation " << int(c.Orientation) << " approach " << int(c.Approach));
        const TKnife knife{c.dXke, c.Approach, c.Orientation};
        const double z = ZonalCentre(Sphere, 0);
        const double w = Sphere.R() + c.dF - z;
        // The border u (or v) = -dXke Z / W, the same line for every row.
        const double border = -c.dXke * z / w;
        TCounts n;
        ForEachMirrorSample(Sphere, c.dF, [&](const TMirrorSample& s) {
            EXPECT_DOUBLE_EQ(s.Z, z);
            const double along = c.Orientation == 0 ? s.V : s.U;
            if (std::abs(along - border) < 1e-9) return;
            // E = W along / Z beyond -dXke on the knife's side.
            const bool beyond = (w * along / z > -c.dXke);
            const bool dark = c.Approach == 0 ? beyond : (w * along / z < -c.dXke);
            EXPECT_EQ(FoucaultSampleDark(s, knife), dark) << s.U << " " << s.V;
            const bool sideOfBorder = w > 0 ? along > border : along < border;
            EXPECT_EQ(dark, c.Approach == 0 ? sideOfBorder : !sideOfBorder);
            (dark ? n.Dark : n.Lit)++;
        });
        EXPECT_GT(n.Dark, 1000);
        EXPECT_GT(n.Lit, 1000);
    }
}

TEST(FoucaultSamples, AMovingSourceAtTheParaboloidsCentreLightsTheRightHalfOfEveryZone)
{
    TTestMirror m = Paraboloid;
    m.Source = 1;
    const TKnife knife{0, 0, 1};
    ForEachMirrorSample(m, 0, [&](const TMirrorSample& s) {
        // E = -(r^2 / 2R) u / Z.
        EXPECT_NEAR(s.Across(1), -(s.R2 / (2 * m.R())) * s.U / s.Z, 1e-12);
        if (s.U != 0) EXPECT_EQ(FoucaultSampleDark(s, knife), s.U < 0) << s.U;
    });
}

// With the knife in the plane of a zone's centre of curvature (r0^2 / R
// beyond the centre's for a fixed source, r0^2 / 2R for a moving one) the
// zone's rays all meet there: a knife a hair off the axis darkens the whole
// zone at once, while zones inside and outside it show light and shadow.
TEST(FoucaultSamples, AParaboloidsZoneAtItsOwnCentreOfCurvatureDarkensAtOnce)
{
    for (uint8_t source : {0, 1}) {
        SCOPED_TRACE(source ? "moving source" : "fixed source");
        TTestMirror m = Paraboloid;
        m.Source = source;
        const double r0 = 60, R = m.R();
        const double dF = source == 0 ? r0 * r0 / R : r0 * r0 / (2 * R);
        for (uint8_t orientation : {0, 1}) {
            const TKnife knife{0.002, 0, orientation};
            TCounts zone, inner, outer;
            ForEachMirrorSample(m, dF, [&](const TMirrorSample& s) {
                const double r = std::sqrt(s.R2);
                TCounts* n = std::abs(r - r0) < 0.35 ? &zone : r < 20 ? &inner : r > 90 ? &outer : nullptr;
                if (n) (FoucaultSampleDark(s, knife) ? n->Dark : n->Lit)++;
            });
            EXPECT_GT(zone.Dark, 300);
            EXPECT_EQ(zone.Lit, 0);
            for (const TCounts& n : {inner, outer}) {
                EXPECT_GT(n.Dark, 100);
                EXPECT_GT(n.Lit, 100);
            }
        }
    }
}

TEST(FoucaultSamples, SamplesOnTheEdgeAndOnTheObstructionAreDrawn)
{
    const auto has = [](const TTestMirror& m, double u, double v) {
        bool found = false;
        ForEachMirrorSample(m, 0, [&](const TMirrorSample& s) { found = found || (s.U == u && s.V == v); });
        return found;
    };
    EXPECT_TRUE(has(Paraboloid, 100, 0));
    EXPECT_TRUE(has(Paraboloid, 0, -100));
    EXPECT_TRUE(has(Paraboloid, 0, 0));  // CO 0 keeps the centre
    TTestMirror obstructed = Paraboloid;
    obstructed.CO = 40;  // its edge at r = 20, the sample 30 steps of 2/3 mm out
    EXPECT_TRUE(has(obstructed, 20, 0));
    EXPECT_FALSE(has(obstructed, 0, 0));
    int count = 0;
    ForEachMirrorSample(obstructed, 0, [&](const TMirrorSample& s) {
        ++count;
        EXPECT_GE(std::sqrt(s.R2), 20);
        EXPECT_LE(std::sqrt(s.R2), 100);
    });
    EXPECT_GT(count, 60000);
}

TEST(FoucaultSamples, ThePaletteShadesFromTheCentreToTheEdge)
{
    TMirrorSample centre;
    centre.Z = Paraboloid.R();
    EXPECT_EQ(FoucaultSampleColor(centre, Paraboloid, 3, false), RGB(200, 200, 200));
    EXPECT_EQ(FoucaultSampleColor(centre, Paraboloid, 0, true), RGB(100, 0, 0));
    TMirrorSample edge;
    edge.R2 = 100 * 100;
    edge.Z = ZonalCentre(Paraboloid, edge.R2);
    // t = r^2 R / (Z h^2), just below 1 at the edge.
    const double t = edge.R2 * Paraboloid.R() / (edge.Z * 100 * 100);
    EXPECT_EQ(FoucaultSampleColor(edge, Paraboloid, 4, false), BlendColors(RGB(255, 225, 0), RGB(225, 155, 0), t));
    EXPECT_EQ(FoucaultSampleColor(edge, Paraboloid, 5, false), std::nullopt);
}

TEST(FoucaultSamples, MirrorDataThatCannotBeSimulatedAreNamed)
{
    const TTestMirror bad[] = {{0, 1200, 1, 0, 0},   {-50, 1200, 1, 0, 0}, {200, 0, 1, 0, 0},
                               {200, 50, 0, 0, 0},   {200, -40, 0, 0, 0},  {NAN, 1200, 1, 0, 0},
                               {200, 100, -1e4, 0, 0}};
    for (const TTestMirror& m : bad) EXPECT_FALSE(TestMirrorProblem(m).empty()) << m.D1 << " " << m.F1;
    EXPECT_TRUE(TestMirrorProblem({200, 51, 0, 0, 0}).empty());  // just below 4 |F1|
    EXPECT_TRUE(TestMirrorProblem({200, -1200, 1, 0, 0}).empty());
}

TEST(FoucaultSamples, ThroughFocusPlanesRunFromInsideToOutside)
{
    const float want[] = {-3, -2, -1, 0, 1, 2, 3};
    for (int k = 0; k < ThroughPatterns; ++k) EXPECT_NEAR(ThroughShift(k, 3), want[k], 1e-6) << k;
}

// ---- the window ----

class FoucaultWindow : public MirrorTestWindowTest<TFoucault> {
protected:
    void SetUp() override
    {
        Globals.FoucaultTitle = "Test mirror";
        MirrorTestWindowTest::SetUp();
    }
    int SamplesOf(const TTestMirror& m) const
    {
        int n = 0;
        ForEachMirrorSample(m, 0, [&](const TMirrorSample&) { ++n; });
        return n;
    }
};

constexpr int AreaBoxes = 4;  // the information, date, upper-frame and title boxes

TEST_F(FoucaultWindow, OneFoucaultgramAtTheCentreOfCurvature)
{
    Cfg.FoucaultMode = 0;
    w->Redraw();
    EXPECT_TRUE(w->Problem().empty());
    EXPECT_EQ(Squares(Picture()), AreaBoxes + SamplesOf(FoucaultMirror()));
    EXPECT_EQ(Globals.MirrorRadius, 2400);
    EXPECT_TRUE(InfoText(Picture(), "Location [Radius of Curvature]", 350, 45));
    EXPECT_TRUE(InfoText(Picture(), "KE Longitudinal Shift: " + FormatReal(8, 3, 0), 350, 55));
    EXPECT_TRUE(InfoText(Picture(), "Radius of Curvature  : " + FormatReal(8, 2, 2400), 10, 55));
    EXPECT_TRUE(HasText(Picture(), 0, 0.71, 0, 0.21, 1000, 100, "Test mirror", 10, 85, 7));
    EXPECT_TRUE(TitleText(Picture(), "Foucaultgram", 100));
    Cfg.dF = -0.5f;
    w->Redraw();
    EXPECT_TRUE(InfoText(Picture(), "Location [Inside Radius of Curvature]", 350, 45));
    // The frame of the picture area is one box more.
    Cfg.FGShowFrame = true;
    w->Redraw();
    EXPECT_EQ(Squares(Picture()), AreaBoxes + 1 + SamplesOf(FoucaultMirror()));
}

TEST_F(FoucaultWindow, ThroughFocusLabelsSevenPicturesAndLeavesTheShiftAt0)
{
    Cfg.FoucaultMode = 1;
    Cfg.dF = 1.5f;
    int turns = 0;
    TestUi().OnProcessMessages = [&] { ++turns; };
    w->Redraw();
    TestUi().OnProcessMessages = nullptr;
    EXPECT_EQ(turns, 7);
    EXPECT_EQ(Cfg.dF, 0);
    EXPECT_EQ(Squares(Picture()), AreaBoxes + 7 * SamplesOf(FoucaultMirror()));
    const struct {
        const char* Label;
        double X, Y;
    } labels[] = {{"dF:-3.00", 170, 285}, {"dF:-2.00", 295, 285}, {"dF:-1.00", 420, 285}, {"dF: 0.00", 295, 145},
                  {"dF: 1.00", 170, 10},  {"dF: 2.00", 295, 10},  {"dF: 3.00", 420, 10}};
    for (const auto& l : labels) EXPECT_TRUE(PlotText(Picture(), l.Label, l.X, l.Y, 5)) << l.Label;
    EXPECT_TRUE(InfoText(Picture(), "Maximal Defocus +/-  : " + FormatReal(8, 3, 3), 350, 55));
}

TEST_F(FoucaultWindow, MirrorDataItCannotSimulateDrawAnEmptyDiscWithTheReason)
{
    const struct {
        float D1, F1, E1;
        uint8_t Mode;
    } cases[] = {{0, 1200, 1, 0}, {-100, 1200, 1, 1}, {200, 0, 1, 0}, {200, 50, 0, 0}, {200, -30, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.D1 << " " << c.F1 << " " << c.E1);
        Cfg.D1 = c.D1;
        Cfg.F1 = c.F1;
        Cfg.E1 = c.E1;
        Cfg.FoucaultMode = c.Mode;
        Cfg.dF = 0.25f;
        w->Redraw();
        ASSERT_FALSE(w->Problem().empty());
        EXPECT_EQ(Squares(Picture()), AreaBoxes);
        EXPECT_TRUE(PlotText(Picture(), w->Problem(), 195, 70, 6));
        w->MouseMove(256, 180);
        EXPECT_EQ(host.Captions.back(), w->NumberedCaption());
    }
}

TEST_F(FoucaultWindow, TheKeysMoveTheKnife)
{
    Cfg.dXke = 0.01f;
    w->KeyDown(TPlotKey::Right);
    EXPECT_FLOAT_EQ(Cfg.dXke, 0.011f);
    w->KeyDown(TPlotKey::Down);
    EXPECT_FLOAT_EQ(Cfg.dF, 0.05f);
    w->KeyDown(TPlotKey::End);
    EXPECT_EQ(Cfg.dF, 3);
    w->KeyDown(TPlotKey::Back);
    EXPECT_EQ(Cfg.FoucaultMode, 1);
    EXPECT_EQ(Cfg.dF, 0);  // the through-focus drawing
    Cfg.KnifeEdgeDir = 0;
    Cfg.dFmax = 5;
    const int paints = host.Paints;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(host.Paints, paints + 1);
    EXPECT_EQ(Cfg.FoucaultMode, 0);
    EXPECT_EQ(Cfg.KnifeEdgeDir, 1);
    EXPECT_EQ(Cfg.dFmax, 3);
    EXPECT_EQ(Cfg.dXke, 0);
    w->KeyDown(TPlotKey::LetterA);
    EXPECT_EQ(host.Paints, paints + 1);
}

TEST_F(FoucaultWindow, TheRefreshMessageRedrawsUnlessLocked)
{
    const int message = WmUser + 0x37;
    EXPECT_EQ(RefreshMessageOf("TFrmFoucault"), message);
    const int paints = host.Paints;
    w->RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 1);
    w->Command(TFrameCommand::Lock);
    w->RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 1);
    EXPECT_FALSE(w->Menu().Enabled("MiSettings"));
    EXPECT_FALSE(w->Menu().Enabled("MiUpdate"));
    EXPECT_FALSE(w->Menu().Enabled("MiZoomIn"));
    EXPECT_FALSE(w->Menu().Enabled("MiBlackBkgr"));
    EXPECT_FALSE(w->Menu().Enabled("MiDuplicate"));
    EXPECT_TRUE(w->Menu().Enabled("MiLock"));
    w->Command(TFrameCommand::Lock);
    w->RefreshMessage(message);
    EXPECT_EQ(host.Paints, paints + 2);
}

TEST_F(FoucaultWindow, TheReadoutGivesMillimetresOnThePatternUnderThePointer)
{
    RecordingCanvas mapping(512, 385);
    TPantoGraph plot(mapping);
    plot.SetViewport(0.15, 0.9, 0.25, 0.9);
    plot.SetWindow(0, 640, 0, 420);
    // The picture pixel nearest to a point of the picture area's world.
    const auto pixel = [&](double wx, double wy) {
        std::pair best{0, 0};
        double bestX = 1e9, bestY = 1e9, x = 0, y = 0;
        for (int i = 0; i < 512; ++i)
            if (plot.DeviceToWorld(i, 200, x, y) && std::abs(x - wx) < bestX) bestX = std::abs(x - wx), best.first = i;
        for (int j = 0; j < 385; ++j)
            if (plot.DeviceToWorld(256, j, x, y) && std::abs(y - wy) < bestY) bestY = std::abs(y - wy), best.second = j;
        return best;
    };
    Cfg.FoucaultMode = 0;
    auto [x, y] = pixel(320, 210);
    w->MouseMove(x, y);
    double wx = 0, wy = 0;
    ASSERT_TRUE(plot.DeviceToWorld(x, y, wx, wy));
    // 250 world units over the 200 mm of the mirror.
    EXPECT_EQ(host.Captions.back(), w->NumberedCaption() + "    X=" + FloatToStrFixed((wx - 320) / 1.25, 4, 2) +
                                        " [mm]   Y=" + FloatToStrFixed((wy - 210) / 1.25, 4, 2) + " [mm]");
    Cfg.FoucaultMode = 1;
    std::tie(x, y) = pixel(445, 75);
    w->MouseMove(x, y);
    EXPECT_EQ(Globals.PlotOrgX, 445);
    EXPECT_EQ(Globals.PlotOrgY, 75);
    // Between the bands the centre stays.
    std::tie(x, y) = pixel(260, 75);
    w->MouseMove(x, y);
    EXPECT_EQ(Globals.PlotOrgX, 445);
    w->MouseMove(2, 2);
    EXPECT_EQ(host.Captions.back(), w->NumberedCaption());
}

TEST_F(FoucaultWindow, ACloseDuringTheThroughFocusDrawingEndsItAndClosesAfterwards)
{
    Cfg.FoucaultMode = 1;
    Cfg.dF = 1;
    Cfg.ShowCloseQueryDlg = false;
    int turns = 0, paints = 0;
    TestUi().OnProcessMessages = [&] {
        if (++turns != 2) return;
        // What arrives between two patterns: an update waits, a close ends the drawing.
        paints = host.Paints;
        w->Command(TFrameCommand::Update);
        w->KeyDown(TPlotKey::Down);
        host.CloseWindow();
        EXPECT_FALSE(host.Closed);
    };
    w->Redraw();
    TestUi().OnProcessMessages = nullptr;
    EXPECT_EQ(turns, 2);
    EXPECT_TRUE(host.Closed);
    EXPECT_EQ(host.Paints, paints);  // the kept commands never ran
    EXPECT_EQ(Cfg.dF, 0);
}

TEST_F(FoucaultWindow, CommandsArrivingDuringTheThroughFocusDrawingRunAfterIt)
{
    Cfg.FoucaultMode = 1;
    int turns = 0;
    TestUi().OnProcessMessages = [&] {
        if (++turns == 1) w->KeyDown(TPlotKey::Back);  // to Single, after this drawing
    };
    const int paints = host.Paints;
    w->Redraw();
    TestUi().OnProcessMessages = nullptr;
    EXPECT_EQ(turns, 7);
    EXPECT_EQ(Cfg.FoucaultMode, 0);
    EXPECT_EQ(host.Paints, paints + 2);
    EXPECT_EQ(Squares(Picture()), AreaBoxes + SamplesOf(FoucaultMirror()));
}

}  // namespace
