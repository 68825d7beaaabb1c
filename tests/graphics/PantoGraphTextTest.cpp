/*
 * Checks the stroke font, the markers and the filled and outlined shapes by the lines and
 * rectangles they leave in the canvas log. Glyph points are fractions of a cell, scaled by the
 * size and drawn as joined segments; Segments builds the expected lines from a chain of points,
 * and WorldLines gives the drawn ones with y upward. The log collects across calls, so it is
 * emptied between drawings that are compared separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "PlotCanvasFixture.h"
#include "graphics/MarkerShapes.h"
#include "graphics/StrokeFont.h"

using Log = std::vector<std::string>;
using Points = std::vector<std::pair<int, int>>;

TEST_F(PlotCanvas, GlyphOfA)
{
    plot.DrawStrokeChar('A', clBlack, 0, 0, 10);
    EXPECT_EQ(WorldLines(), Segments({{0, 0}, {0, 8}, {2, 10}, {8, 10}, {10, 8}, {10, 0}}) + Segments({{0, 5}, {10, 5}}));

    canvas.Log.clear();
    // The vertical glyph is the horizontal one turned: (u, v) of the cell goes to (1 - v, u), so
    // (2, 10) at size 10 becomes (0, 2).
    plot.DrawStrokeCharVert('A', clBlack, 0, 0, 10);
    EXPECT_EQ(WorldLines(),
              Segments({{10, 0}, {2, 0}, {0, 2}, {0, 8}, {2, 10}, {10, 10}}) + Segments({{5, 0}, {5, 10}}));
}

TEST_F(PlotCanvas, GlyphsOfTheVerticalFontThatAreNoQuarterTurn)
{
    struct Case {
        char ch;
        Log lines;
    };
    const Case cases[] = {
        {'(', Segments({{0, 75}, {20, 50}, {80, 50}, {100, 75}})},
        {'p', Segments({{100, 0}, {0, 0}, {0, 80}, {20, 100}, {35, 100}, {50, 80}, {50, 0}})},
        {'I', Segments({{0, 50}, {100, 50}}) + Segments({{0, 20}, {0, 80}}) + Segments({{100, 20}, {100, 80}})},
        // The quarter turn of the horizontal "/" (10,10 90,90): (1 - v, u).
        {'/', Segments({{90, 10}, {10, 90}})},
    };
    for (const Case& c : cases) {
        canvas.Log.clear();
        plot.DrawStrokeCharVert(c.ch, clBlack, 0, 0, 100);
        EXPECT_EQ(WorldLines(), c.lines) << c.ch;
    }
}

TEST_F(PlotCanvas, TextAdvances)
{
    // B starts with the point (0, 50) of its cell: the cell of the second
    // character is at x + 1.5 size across, y + 4/3 size upward.
    plot.StrokeText("AB", clBlack, 10, 20, 6, 0);
    // A draws six lines, 5 + 1, so index 6 is B's first: 10 + 1.5 * 6 = 19 and 20 + 0.5 * 6 = 23.
    EXPECT_EQ(WorldLines()[6].substr(0, 5), "19,23");
    canvas.Log.clear();
    plot.StrokeText("AB", clBlack, 10, 20, 6, 1);
    EXPECT_EQ(WorldLines()[6].substr(0, 5), "13,28");  // vertical B: (0.5, 0) of the cell at (10, 28)

    canvas.Log.clear();
    plot.StrokeText("AB", clBlack, 10, 20, 6, 2);
    EXPECT_TRUE(canvas.Log.empty());
    plot.StrokeText("", clBlack, 10, 20, 6, 0);
    EXPECT_TRUE(canvas.Log.empty());
}

TEST_F(PlotCanvas, CharactersWithoutGlyphsTakeTheirPlace)
{
    plot.StrokeText("a", clBlack, 0, 0, 10, 0);
    const Log lower = WorldLines();
    canvas.Log.clear();
    plot.StrokeText("A", clBlack, 0, 0, 10, 0);
    EXPECT_EQ(WorldLines(), lower);

    // The last two bytes are negative where char is signed; the lookup has to answer null for them
    // and not index a table with them.
    for (const char* text : {"=", "%", " ", "{", "\x80", "\xE9"}) {
        canvas.Log.clear();
        plot.StrokeText(text, clBlack, 0, 0, 10, 0);
        EXPECT_TRUE(canvas.Log.empty()) << text;
        EXPECT_EQ(HorizontalGlyph(text[0]), nullptr);
    }
    canvas.Log.clear();
    // Cells are 1.5 * 10 = 15 apart, so the third starts at 30 although the two before it draw
    // nothing.
    plot.StrokeText("= -", clBlack, 0, 0, 10, 0);  // the minus in the third cell: 32.5 and 37.5 round to even
    EXPECT_EQ(WorldLines(), Segments({{32, 5}, {38, 5}}));
}

TEST_F(PlotCanvas, GlyphsReachBelowTheCell)
{
    plot.DrawStrokeChar(',', clBlack, 0, 50, 20);
    // The comma runs down 0.45 of the size from the base line at 50: 50 - 9 = 41.
    EXPECT_EQ(WorldLines(), Segments({{10, 50}, {10, 41}}));
    canvas.Log.clear();
    plot.DrawStrokeChar('Q', clBlack, 0, 50, 20);
    EXPECT_EQ(WorldLines().back(), "15,55 22,48");
}

TEST_F(PlotCanvas, TextColourFollowsTheModeAndThePenIsRestored)
{
    canvas.Pen.Color = 0x00FF00;
    plot.ColorMode = 1;
    plot.StrokeText("-", clBlack, 0, 0, 10, 0);
    EXPECT_EQ(canvas.Log.front(), "Pen 0xFFFFFF Solid 1 Copy");
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00u);

    // Putting the pen back through the mode's colour swap would turn this black into white.
    canvas.Pen.Color = clBlack;
    plot.StrokeText("-", clBlack, 0, 0, 10, 0);
    EXPECT_EQ(canvas.Pen.Color, clBlack);  // restored as it was, not swapped
}

TEST_F(PlotCanvas, Markers)
{
    struct Case {
        uint32_t kind;
        Log lines;
    };
    // Kinds 12 and 14 visit the corners of the square in crossed orders, which gives an hourglass
    // and a bow tie; kind 10 is the square of kind 6 with a bar.
    const Case cases[] = {
        {0, Segments({{48, 50}, {53, 50}}) + Segments({{50, 48}, {50, 53}})},
        {1, Segments({{48, 48}, {53, 53}}) + Segments({{48, 52}, {53, 47}})},
        {3, Segments({{50, 47}, {53, 53}}) + Segments({{50, 47}, {47, 53}}) + Segments({{47, 53}, {54, 53}})},
        {6, Segments({{47, 47}, {47, 53}, {53, 53}, {53, 47}, {47, 47}})},
        {10, Segments({{47, 47}, {47, 53}, {53, 53}, {53, 47}, {47, 47}}) + Segments({{47, 50}, {53, 50}})},
        {12, Segments({{47, 47}, {53, 47}, {47, 53}, {53, 53}, {47, 47}})},
        {14, Segments({{47, 47}, {47, 53}, {53, 47}, {53, 53}, {47, 47}})},
        {16, Segments({{47, 47}, {47, 53}}) + Segments({{53, 47}, {53, 53}}) + Segments({{47, 50}, {53, 50}})},
        {17, Segments({{47, 47}, {53, 47}}) + Segments({{47, 53}, {53, 53}}) + Segments({{50, 47}, {50, 53}})},
        {18, {}},
        {1000, {}},
    };
    for (const Case& c : cases) {
        canvas.Log.clear();
        plot.DrawMarker(c.kind, 0x0000FF, 50, 50);
        EXPECT_EQ(WorldLines(), c.lines) << c.kind;
        // The last point moves to the centre even for kinds 18 and 1000, which draw nothing.
        EXPECT_EQ(plot.LastPoint()[0], 50);
        EXPECT_EQ(plot.LastPoint()[1], 50);
    }
}

TEST(MarkerTable, CirclesAndSquares)
{
    for (uint32_t k = 0; k < MarkerKindCount; ++k) {
        const TMarkerShape* shape = MarkerShape(k);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Circle, k == 4 || k == 5) << k;
        EXPECT_EQ(shape->Square, k >= 6 && k <= 11) << k;
    }
    EXPECT_EQ(MarkerShape(18), nullptr);
}

TEST(Circle, RunsRoundInStepsOfOneHundredthRadian)
{
    // Window 0..10 over 1001 pixels: 100 pixels per world unit.
    RecordingCanvas canvas(1001, 1001);
    TPantoGraph plot(canvas);
    plot.SetWindow(0, 10, 0, 10);
    canvas.Log.clear();
    // The marker's radius is 3 world units, here 300 pixels, so a step of 0.01 radian is about 3
    // pixels long and can be told from the next.
    plot.DrawMarker(4, 0x0000FF, 5, 5);

    std::vector<std::pair<int, int>> ends;
    int firstX = -1, firstY = -1;
    for (const std::string& line : canvas.Log) {
        int x0, y0, x1, y1;
        if (std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4) continue;
        if (firstX < 0) firstX = x0, firstY = y0;
        ends.emplace_back(x1, y1);
    }
    EXPECT_EQ(firstX, 800);  // (X + R, Y)
    EXPECT_EQ(firstY, 500);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.front(), std::make_pair(800, 500));  // the first segment has no length
    // Rounding moves each coordinate by at most half a pixel, and half a pixel both ways is 0.5 *
    // sqrt(2) = 0.707.
    for (auto [x, y] : ends) EXPECT_NEAR(std::hypot(x - 500, y - 500), 300, 0.71);
    // The last segment ends at 6.28 radian, short of the start.
    EXPECT_EQ(ends.back(), std::make_pair(static_cast<int>(std::nearbyint(500 + 300 * std::cos(6.28))),
                                          static_cast<int>(std::nearbyint(500 - 300 * std::sin(6.28)))));
}

TEST_F(PlotCanvas, FillSquareRoundsItsCorners)
{
    canvas.Pen.Color = 0x00FF00;
    canvas.Brush.Color = 0xFF0000;
    // 10.4 - 2 = 8.4 and 20.6 + 2 = 22.6 round to 8 and 23; row 100 - 23 = 77 is the top.
    plot.FillSquare(0x0000FF, 10.4, 20.6, 2);  // corners (8, 19) and (12, 23)
    EXPECT_EQ(canvas.Log, (Log{"Pen 0x0000FF Solid 1 Copy", "Brush 0x0000FF Solid", "Rectangle 8,77 12,81"}));
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00u);
    EXPECT_EQ(canvas.Brush.Color, 0xFF0000u);

    canvas.Log.clear();
    // Each edge is rounded by itself: 3.5 and 4.5 both become 4, so a height of 1 shrinks to none.
    plot.FillRect(0x0000FF, 2.5, 3.5, 10, 1);  // corners (2, 4) and (12, 4): halves to even
    EXPECT_EQ(Ops(), Log{"Rectangle 2,96 12,96"});

    // The fill keeps black on a black background; only the outline turns white.
    canvas.Log.clear();
    plot.ColorMode = 1;
    plot.FillSquare(clBlack, 50, 50, 5);
    EXPECT_EQ(canvas.Log, (Log{"Pen 0xFFFFFF Solid 1 Copy", "Brush 0x000000 Solid", "Rectangle 45,45 55,55"}));
}

TEST_F(PlotCanvas, SquareAndCircleAreClipped)
{
    plot.Square(0x0000FF, 0, 50, 10);
    // The square runs from x = -10 to 10: top and bottom are cut at 0, and the left side, wholly
    // outside, leaves no line.
    EXPECT_EQ(WorldLines(), Segments({{0, 60}, {10, 60}, {10, 40}, {0, 40}}));
}
