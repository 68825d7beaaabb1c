// The Mosby null test: the grid of the defaults as a mirror maker computes
// it, every traced point seen on its straight line across the mirror, the
// tracing within its pass bound, the four quadrants and the colours, and
// the window: its texts, its keys and the grid diameter it prints.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/FormatReal.h"
#include "mirrortest/MirrorTestPicture.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/NullTestFixture.h"

namespace {

using namespace mirrortestpicture;

// Checks the Mosby grid first as plain geometry and then in its window. MosbyProblem decides
// whether the data can be traced, MosbyGrid derives the measures of the grid, and TraceMosbyLine
// follows one line outwards until it leaves the grid's circle; DrawMosbyTest mirrors the strokes
// into four quadrants. The pattern tests compare the traced points with an independent solution by
// bisection. The window tests change Cfg or send keys and then read the recorded texts, the
// settings and the number of paints.
constexpr TMosbyData Defaults{150, 500, 1, 15, 25, 9};

// The zone r of the mirror that a grid point at radius rho shows: the
// point lies where the zone's rays cross the grid, rho = r dFm / R + E1 r^3 / R^2
// (their transverse aberration dFm inside the focus), solved by bisection.
double ZoneSeenAt(const TMosbyData& m, double rho)
{
    // This r is the R of the formula above; mid is the zone.
    const double r = 2 * m.F1;
    double lo = 0, hi = 1e6;
    // The radius has to grow with the zone, which holds for the positive dFm and E1 used here, and
    // the answer must lie below 1e6. 200 halvings bring lo and hi together as closely as a double
    // allows.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (mid * m.dFm / r + m.E1 * mid * mid * mid / (r * r) < rho ? lo : hi) = mid;
    }
    return lo;
}

TEST(MosbyPattern, TheDefaultGridAsTheBookGivesIt)
{
    const TMosbyGrid grid = MosbyGrid(Defaults);
    EXPECT_EQ(grid.R, 1000);
    EXPECT_NEAR(grid.Period, 150.0 / 9, 1e-12);
    // The divisor 1025 is R plus the 25 mm from the eye.
    EXPECT_NEAR(grid.G, 3.6585, 5e-5);  // 25 x 150 / 1025
    // 125 / 3.6585 = 34.1667: K turns millimetres on the grid into plot units, with G at 125.
    EXPECT_NEAR(grid.K, 34.1667, 5e-5);
    EXPECT_TRUE(MosbyProblem(Defaults).empty());

    const TMosbyLine first = TraceMosbyLine(Defaults, grid, 1);
    EXPECT_NEAR(first.StartX, -0.25463, 5e-6);
    // Segments hold rounded plot units: -0.25463 x 34.1667 = -8.7 becomes -9, and the end at
    // -0.4990 becomes -17.
    EXPECT_EQ(first.Segments.front().X, -9);
    EXPECT_EQ(first.Segments.front().Y, 0);
    EXPECT_NEAR(first.Passes, 4900, 50);
    EXPECT_NEAR(first.EndX, -0.4990, 5e-5);
    EXPECT_EQ(first.Segments.back().X, -17);

    // Line 10 starts outside the grid's circle: one stroke on its edge.
    const TMosbyLine tenth = TraceMosbyLine(Defaults, grid, 10);
    // Ten periods are a zone of 166.67 mm, so the start is 2.5 + 4.6296 = 7.1296 from the centre,
    // beyond G = 3.6585. The first pass already ends the line.
    EXPECT_NEAR(tenth.StartX, -7.1296, 5e-5);
    EXPECT_EQ(tenth.Passes, 1);
    ASSERT_EQ(tenth.Segments.size(), 1u);
    EXPECT_EQ(tenth.Segments[0], (TMosbySegment{-125, 0, -125, 0}));
}

TEST(MosbyPattern, EveryPointOfALineIsSeenOnItsStraightLineAcrossTheMirror)
{
    const TMosbyData cases[] = {Defaults, {200, 1200, 1, 10, 30, 7}, {150, 500, 0.4, 20, 25, 9}, {150, 500, 1, 15, 25, 21}};
    for (const TMosbyData& m : cases) {
        SCOPED_TRACE(testing::Message() << m.D1 << " " << m.F1 << " " << m.E1 << " " << m.Lm);
        const TMosbyGrid grid = MosbyGrid(m);
        for (int b = 1; b <= m.Lm + 1; ++b) {
            const double x0 = MosbyLineStart(m, grid, b);
            // At its start the line crosses the axis, so the squared radius is just x0 squared.
            // The tolerance grows with that value.
            EXPECT_NEAR(MosbyRadius2(m, grid, b, x0), x0 * x0, 1e-9 * (1 + x0 * x0));  // on the axis
            // Lines run from their start towards smaller x, so the points are taken below x0.
            for (double below : {0.01, 0.1, 0.5}) {
                const double x = x0 - below, q = MosbyRadius2(m, grid, b, x);
                // The radius cannot be less than the distance along x; otherwise y squared would
                // be negative.
                ASSERT_GE(q, x * x);
                const double rho = std::sqrt(q);
                // The mirror point in the grid point's direction, at its zone.
                EXPECT_NEAR(x * ZoneSeenAt(m, rho) / rho, -b * grid.Period, 1e-6 * b * grid.Period) << b;
            }
        }
    }
}

TEST(MosbyPattern, ALineEndsWhereItLeavesTheGridAndWithinItsBound)
{
    const TMosbyData cases[] = {Defaults, {150, 500, 1, -5, 25, 9}, {150, 500, 1e-4, 15, 25, 9},
                                {150, 500, 1e4, 15, 25, 9}, {150, 500, 1, 0, 25, 3}, {300, 800, 2, 15, 100, 21}};
    for (const TMosbyData& m : cases) {
        SCOPED_TRACE(testing::Message() << m.E1 << " " << m.dFm << " " << m.dEm << " " << m.Lm);
        // The pass bound is only asked of data that MosbyProblem accepts, so a refused case stops
        // here before it is traced.
        ASSERT_TRUE(MosbyProblem(m).empty());
        const TMosbyGrid grid = MosbyGrid(m);
        for (int b = 1; b <= m.Lm + 1; ++b) {
            const TMosbyLine line = TraceMosbyLine(m, grid, b);
            EXPECT_LE(line.Passes, MosbyLinePassBound(m, grid, b));
            // The last pass was the first beyond the circle, the one before inside it.
            EXPECT_GT(MosbyRadius2(m, grid, b, line.EndX), grid.G * grid.G);
            // Adding one step goes back to the pass before the last. The factor leaves room for
            // rounding in the repeated subtraction, and a line of a single pass has no earlier
            // one.
            if (line.Passes > 1) EXPECT_LE(MosbyRadius2(m, grid, b, line.EndX + MosbyStep), grid.G * grid.G * (1 + 1e-9));
            for (const TMosbySegment& s : line.Segments) {
                // The circle lies at 125 plot units; one more is allowed.
                EXPECT_LE(std::abs(s.PX), 126);
                EXPECT_LE(std::abs(s.PY), 126);
            }
        }
    }
}

TEST(MosbyPattern, MirrorDataItCannotTraceAreRefused)
{
    // NaN makes comparisons such as D1 <= 0 false, so it needs a check of its own. A distance of
    // -1025 would even give a positive grid, -1025 x 150 / -25 = 6150, so the sign of the distance
    // itself is tested. In the last case the grid is 10000 x 1000 / 10200 = 980 against a mirror
    // of 1000.
    const struct {
        TMosbyData M;
        const char* Problem;
    } cases[] = {
        {{0, 500, 1, 15, 25, 9}, "The mirror diameter must be positive"},
        {{-150, 500, 1, 15, 25, 9}, "The mirror diameter must be positive"},
        {{150, 0, 1, 15, 25, 9}, "The focal length must be positive"},
        {{150, -500, 1, 15, 25, 9}, "The focal length must be positive"},
        {{150, 500, 0, 15, 25, 9}, "The eccentricity must be positive"},
        {{150, 500, -0.5, 15, 25, 9}, "The eccentricity must be positive"},  // its lines never end
        {{150, 500, 1, 15, 0, 9}, "The distance from the eye must be positive"},
        {{150, 500, 1, 15, -1025, 9}, "The distance from the eye must be positive"},
        {{150, 500, 1, 15, 25, 0}, "The number of fringes must be 1 to 1000"},
        {{150, 500, 1, 15, 25, 1001}, "The number of fringes must be 1 to 1000"},
        {{NAN, 500, 1, 15, 25, 9}, "The mirror data are no numbers"},
        {{150, 500, 1, INFINITY, 25, 9}, "The mirror data are no numbers"},
        // A grid nearly as large as the mirror: millions of passes a line.
        {{1000, 100, 1, 15, 10000, 21}, "Calculation does not converge"},
    };
    for (const auto& c : cases) EXPECT_EQ(MosbyProblem(c.M), c.Problem) << c.M.D1 << " " << c.M.E1 << " " << c.M.Lm;
}

// The strokes of the pattern in one colour mode.
std::vector<std::string> PatternLog(const TMosbyData& m, TColor color, uint8_t colorMode)
{
    RecordingCanvas canvas(640, 420);
    TPantoGraph plot(canvas);
    // World units equal the canvas size, with the pattern centred at 320, 210. The test of the
    // quadrants sets up the same canvas and window so that its strokes can be compared as log
    // text.
    plot.SetWindow(0, 640, 0, 420);
    plot.ColorMode = colorMode;
    DrawMosbyTest(plot, m, {320, 210, 250}, color);
    return canvas.Log;
}

TEST(MosbyPattern, TheLinesAreMirroredIntoTheFourQuadrantsInTheLineColour)
{
    const std::vector<std::string> log = PatternLog(Defaults, NullTestColor(0), 0);
    std::set<std::string> pens;
    // The first 12 characters are the word Pen and the colour; width, style and mode are cut off.
    // One entry in the set means one colour for the whole pattern.
    for (const std::string& l : log)
        if (l.rfind("Pen ", 0) == 0) pens.insert(l.substr(0, 12));
    EXPECT_EQ(pens, (std::set<std::string>{"Pen " + ColorText(RGB(0, 0, 255))}));
    // Every stroke of the right half has its mirror image in the left half.
    RecordingCanvas canvas(640, 420);
    TPantoGraph plot(canvas);
    plot.SetWindow(0, 640, 0, 420);
    const TMosbyGrid grid = MosbyGrid(Defaults);
    const TMosbySegment s = TraceMosbyLine(Defaults, grid, 1).Segments[40];
    // The strokes at 320 + X end one unit higher in y than the traced point, those at 320 - X one
    // unit lower, in the upper and lower quadrants alike.
    for (const auto& [x0, y0, x1, y1] : {std::array{320 + s.PX, 210 + s.PY, 320 + s.X, 210 + s.Y + 1},
                                         std::array{320 - s.PX, 210 + s.PY, 320 - s.X, 210 + s.Y - 1},
                                         std::array{320 + s.PX, 210 - s.PY, 320 + s.X, 210 - s.Y + 1},
                                         std::array{320 - s.PX, 210 - s.PY, 320 - s.X, 210 - s.Y - 1}}) {
        // Lines(...).at(0) has to be the stroke just drawn, so the log is emptied for each one.
        canvas.Log.clear();
        plot.MoveTo2D(x0, y0);
        plot.LineTo2D(x1, y1);
        EXPECT_NE(std::find(log.begin(), log.end(), Lines(canvas.Log).at(0)), log.end()) << x0 << " " << y0;
    }
    // Black lines are white on a black background.
    for (const std::string& l : PatternLog(Defaults, NullTestColor(6), 1))
        if (l.rfind("Pen ", 0) == 0) EXPECT_EQ(l.substr(0, 12), "Pen " + ColorText(clWhite));
}

TEST(MosbyPattern, TheLineColoursAndTheirRound)
{
    EXPECT_EQ(NullTestColor(0), RGB(0, 0, 255));
    EXPECT_EQ(NullTestColor(1), RGB(0, 128, 0));
    EXPECT_EQ(NullTestColor(2), RGB(255, 0, 0));
    EXPECT_EQ(NullTestColor(6), clBlack);
    EXPECT_EQ(NullTestColor(4), clBlack);
    uint8_t p = 0;
    // Each result is fed into the next call, which walks the whole round 0, 1, 2, 6 and back to 0.
    for (uint8_t want : {1, 2, 6, 0}) EXPECT_EQ(p = NextNullTestPalette(p), want);
    // 4 is drawn black like 6 but is not part of the round, so it stays where it is.
    EXPECT_EQ(NextNullTestPalette(4), 4);
}

// ---- the window ----

using MosbyWindow = NullTestWindow<TMosby>;

TEST_F(MosbyWindow, ThePictureHoldsTheGridAndItsTexts)
{
    // The title is printed while drawing, so it must be set before Redraw.
    Globals.MosbyTitle = "Test mirror";
    w->Redraw();
    EXPECT_TRUE(w->Problem().empty());
    EXPECT_NEAR(w->GridDiameter(), 3.6585, 5e-5);
    // Drawing also publishes the radius, 2 x 500, and the centre of the pattern in Globals.
    EXPECT_EQ(Globals.MirrorRadius, 1000);
    EXPECT_EQ(Globals.PlotOrgX, 320);
    EXPECT_EQ(Globals.PlotOrgY, 210);
    EXPECT_TRUE(TitleText(Picture(), "Mosby Null Test", 95));
    EXPECT_TRUE(InfoText(Picture(), "Test mirror", 10, 85, 7));
    EXPECT_TRUE(InfoText(Picture(), "Central Obstruction  : " + FormatReal(8, 2, 0), 10, 35));
    EXPECT_TRUE(InfoText(Picture(), "Distance inside Focus : " + FormatReal(8, 3, 15), 350, 65));
    EXPECT_TRUE(InfoText(Picture(), "Distance from Eye     : " + FormatReal(8, 3, 25), 350, 55));
    EXPECT_TRUE(InfoText(Picture(), "Number of Fringes     :    9.000", 350, 45));
    EXPECT_TRUE(InfoText(Picture(), "Grid Diameter         :    3.659", 350, 35));
    // The pattern's strokes: each line's steps four times, and the circle.
    const TMosbyGrid grid = MosbyGrid(Defaults);
    size_t steps = 0;
    // Ten lines, one more than the 9 fringes, as the pattern traces Lm + 1 of them.
    for (int b = 1; b <= 10; ++b) steps += TraceMosbyLine(Defaults, grid, b).Segments.size();
    EXPECT_GT(Lines(Picture().Log).size(), 4 * steps + 600);
}

TEST_F(MosbyWindow, RefusedDataDrawTheEmptyDiscWithTheReasonAndKeepTheLastGrid)
{
    // A valid drawing first, so that there is a grid diameter to keep.
    w->Redraw();
    Cfg.E1 = -1;
    w->Redraw();
    EXPECT_EQ(w->Problem(), "The eccentricity must be positive");
    EXPECT_TRUE(PlotText(Picture(), w->Problem(), 195, 70, 6));
    EXPECT_TRUE(InfoText(Picture(), "Grid Diameter         :    3.659", 350, 35));
    // With refused data a mouse move adds no readout to the caption.
    w->MouseMove(256, 180);
    EXPECT_EQ(host.Captions.back(), w->NumberedCaption());
}

TEST_F(MosbyWindow, TheKeysChangeTheGridWithinItsLimits)
{
    // Page Up and Page Down change the number by 2, so an odd number stays odd. The arrows move a
    // distance by 0.5, which a float holds exactly, so the results can be compared for equality.
    const struct {
        TPlotKey Key;
        float dFm, dEm;
        int32_t Lm;
    } cases[] = {
        {TPlotKey::PageUp, 15, 25, 11}, {TPlotKey::PageDown, 15, 25, 7}, {TPlotKey::Left, 14.5f, 25, 9},
        {TPlotKey::Right, 15.5f, 25, 9}, {TPlotKey::Up, 15, 25.5f, 9},   {TPlotKey::Down, 15, 24.5f, 9},
    };
    for (const auto& c : cases) {
        // Keys write into Cfg, so each case starts from the same values.
        Cfg.dFm = 15, Cfg.dEm = 25, Cfg.Lm = 9;
        const int paints = host.Paints;
        w->KeyDown(c.Key);
        EXPECT_EQ(host.Paints, paints + 1);
        EXPECT_EQ(Cfg.dFm, c.dFm);
        EXPECT_EQ(Cfg.dEm, c.dEm);
        EXPECT_EQ(Cfg.Lm, c.Lm);
    }
    // The number of lines stops at 21 and 3, the ends that the keys can reach.
    Cfg.Lm = 21;
    w->KeyDown(TPlotKey::PageUp);
    EXPECT_EQ(Cfg.Lm, 21);
    Cfg.Lm = 3;
    w->KeyDown(TPlotKey::PageDown);
    EXPECT_EQ(Cfg.Lm, 3);
    const struct {
        TPlotKey Key;
        // A pointer to a member lets one table name the distance that each key changes.
        float TConfig::*Distance;
        // A step that would reach 0 or less gives 1 instead: 0.5 - 0.5 = 0 and 0.25 - 0.5 = -0.25
        // both end at 1. End puts the distance from the eye back to 25.
        float Before, After;
    } limits[] = {{TPlotKey::Left, &TConfig::dFm, 0.5f, 1}, {TPlotKey::Down, &TConfig::dEm, 0.25f, 1},
                  {TPlotKey::End, &TConfig::dEm, 40, 25}};
    for (const auto& l : limits) {
        Cfg.*l.Distance = l.Before;
        w->KeyDown(l.Key);
        EXPECT_EQ(Cfg.*l.Distance, l.After);
    }
    Cfg.MosbyPalette = 2;
    w->KeyDown(TPlotKey::Space);
    EXPECT_EQ(Cfg.MosbyPalette, 6);
    // Values away from what Home sets, so that each check below can fail. Home gives 5 fringes,
    // not the 9 that the other cases start from.
    Cfg.E1 = 0.5f, Cfg.Lm = 9, Cfg.MosbyPalette = 1, Cfg.dFm = 3;
    w->KeyDown(TPlotKey::Home);
    EXPECT_EQ(Cfg.Lm, 5);
    EXPECT_EQ(Cfg.E1, 1);
    EXPECT_EQ(Cfg.dFm, 15);
    EXPECT_EQ(Cfg.MosbyPalette, 6);
    const int paints = host.Paints;
    // Keys without a function must not even repaint.
    for (TPlotKey other : {TPlotKey::Insert, TPlotKey::Back, TPlotKey::LetterA}) w->KeyDown(other);
    EXPECT_EQ(host.Paints, paints);
}

}  // namespace
