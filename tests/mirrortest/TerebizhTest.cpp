// The Terebizh null test: the rings of the defaults as a mirror maker
// computes them, the rings of a sphere evenly spaced, the rings and the
// Mosby lines seeing the mirror's zones alike, refused data, and the
// window: its texts, its keys and its circles.
#include <gtest/gtest.h>

#include <cmath>

#include "base/FormatReal.h"
#include "mirrortest/MirrorTestPicture.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/NullTestFixture.h"
#include "mirrortest/Terebizh.h"

namespace {

using namespace mirrortestpicture;

constexpr TTerebizhData Defaults{150, 500, 1, 25};

TEST(TerebizhPattern, TheDefaultTargetAsTheBookGivesIt)
{
    EXPECT_NEAR(TerebizhRingRadius(Defaults, 0.075), 2.2969, 5e-5);  // 0.075 (0.005625 x 1000 + 25)
    EXPECT_NEAR(TerebizhScale(Defaults), 54.42, 5e-3);
    EXPECT_NEAR(TerebizhRingRadius(Defaults, 0.00675), 0.16906, 5e-6);
    EXPECT_EQ(TerebizhZones(), (std::vector<int>{100, 99, 91, 89, 81, 79, 71, 69, 61, 59, 51, 49, 41, 39, 31, 29, 21,
                                                 19, 11, 9}));
    const std::vector<double> rings = TerebizhRings(Defaults);
    ASSERT_EQ(rings.size(), 20u);
    EXPECT_EQ(rings.front(), 125);
    EXPECT_EQ(rings[1], 123);  // 99 %
    EXPECT_EQ(rings.back(), 9);  // 9 %
    EXPECT_TRUE(std::is_sorted(rings.rbegin(), rings.rend()));
}

TEST(TerebizhPattern, ASpheresRingsAreEvenlySpaced)
{
    // Without the conic's term the ring of a zone grows with the zone itself.
    const TTerebizhData sphere{200, 800, 0, 20};
    const std::vector<int> zones = TerebizhZones();
    const std::vector<double> rings = TerebizhRings(sphere);
    for (size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(rings[i], std::nearbyint(1.25 * zones[i])) << zones[i];
}

TEST(TerebizhPattern, ItsRingsAndTheMosbyLinesSeeAZoneAtTheSameRadius)
{
    // Mosby line B starts on the axis where the zone B g of the mirror is
    // seen; the Terebizh ring of that zone has the same radius.
    for (const TMosbyData& m : {TMosbyData{150, 500, 1, 15, 25, 9}, TMosbyData{250, 1100, 0.7, 30, 40, 13}}) {
        const TMosbyGrid grid = MosbyGrid(m);
        const TTerebizhData t{m.D1, m.F1, m.E1, m.dFm};
        for (int b = 1; b <= m.Lm; ++b)
            EXPECT_NEAR(-MosbyLineStart(m, grid, b), TerebizhRingRadius(t, b * grid.Period / grid.R), 1e-12) << b;
    }
}

TEST(TerebizhPattern, ATargetWithoutAnEdgeRingIsRefused)
{
    const struct {
        TTerebizhData T;
        const char* Problem;
    } cases[] = {
        {{0, 500, 1, 25}, "The mirror diameter must be positive"},
        {{150, 0, 1, 25}, "The focal length must be positive"},
        {{150, -500, 1, 25}, "The focal length must be positive"},
        {{150, 500, NAN, 25}, "The mirror data are no numbers"},
        {{150, 500, 0, 0}, "The mirror's edge ring has no size on the target"},
        {{150, 500, -10, 25}, "The mirror's edge ring has no size on the target"},
    };
    for (const auto& c : cases) EXPECT_EQ(TerebizhProblem(c.T), c.Problem) << c.T.D1 << " " << c.T.E1;
    EXPECT_TRUE(TerebizhProblem({150, 500, 0, 25}).empty());  // a sphere
    EXPECT_TRUE(TerebizhProblem({150, 500, 1, 0}).empty());   // the target at the focus
}

using TerebizhWindow = NullTestWindow<TTerebizh>;

// The strokes of the target drawn into the picture area of a picture.
std::vector<std::string> TargetLines(int width, int height, const TTerebizhData& t)
{
    RecordingCanvas c(width, height);
    TPantoGraph p(c);
    p.SetViewport(0.15, 0.9, 0.25, 0.9);
    p.SetWindow(0, 640, 0, 420);
    DrawTerebizhTest(p, t, {320, 210, 250}, clBlack);
    return Lines(c.Log);
}

TEST(TerebizhPattern, TheEdgeAndTwentyZonesAreCircles)
{
    RecordingCanvas one(640, 420);
    TPantoGraph p(one);
    p.SetWindow(0, 640, 0, 420);
    p.Circle(clBlack, 320, 210, 125);
    EXPECT_EQ(TargetLines(640, 420, Defaults).size(), 21 * Lines(one.Log).size());
}

TEST_F(TerebizhWindow, ThePictureHoldsTheRingsAndItsTexts)
{
    Globals.TerebizhTitle = "Test target";
    w->Redraw();
    EXPECT_TRUE(w->Problem().empty());
    EXPECT_EQ(Globals.MirrorRadius, 1000);
    EXPECT_TRUE(TitleText(Picture(), "Terebizh Null Test", 100));
    EXPECT_TRUE(InfoText(Picture(), "Test target", 10, 85, 7));
    EXPECT_TRUE(InfoText(Picture(), "Mirror Diameter       : " + FormatReal(8, 2, 150), 10, 65));
    EXPECT_TRUE(InfoText(Picture(), "Radius of Curvature   : " + FormatReal(8, 2, 1000), 10, 55));
    EXPECT_TRUE(InfoText(Picture(), "Mirror Eccentriccity  : " + FormatReal(8, 3, 1), 10, 45));
    EXPECT_TRUE(InfoText(Picture(), "Distance inside Focus : " + FormatReal(8, 3, 25), 10, 35));
    EXPECT_TRUE(InfoText(Picture(), "Number of Fringes     :   10", 10, 25));
    EXPECT_TRUE(InfoText(Picture(), "All Lengths are in [mm]", 10, 5));
    EXPECT_FALSE(InfoText(Picture(), "Central Obstruction  : " + FormatReal(8, 2, 0), 10, 35));
    const std::vector<std::string> target = TargetLines(512, 385, Defaults), have = Lines(Picture().Log);
    EXPECT_NE(std::search(have.begin(), have.end(), target.begin(), target.end()), have.end());
}

TEST_F(TerebizhWindow, OnlyItsFiveKeysAct)
{
    Cfg.dFt = 0.5f;
    w->KeyDown(TPlotKey::Left);
    EXPECT_EQ(Cfg.dFt, 1);
    w->KeyDown(TPlotKey::Right);
    EXPECT_EQ(Cfg.dFt, 1.5f);
    Cfg.TerebizhPalette = 6;
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.TerebizhPalette, 0);
    Cfg.E1 = 0.3f;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.dFt, 25);
    EXPECT_EQ(Cfg.E1, 1);
    EXPECT_EQ(Cfg.TerebizhPalette, 6);
    const int paints = host.Paints;
    for (TPlotKey other : {TPlotKey::Up, TPlotKey::Down, TPlotKey::PageUp, TPlotKey::PageDown, TPlotKey::End,
                           TPlotKey::Back, TPlotKey::Insert})
        w->KeyDown(other);
    EXPECT_EQ(host.Paints, paints);
    EXPECT_EQ(Cfg.dFt, 25);
}

}  // namespace
