/*
 * Drives TXYGraph and its TAxis without a window: direct calls take the place of mouse, keyboard
 * and check-list input, and results are read from the axes, the curves, the Readout and Mark
 * fields or the log of a paint. A mouse move does the hit test and leaves a selection in the
 * graph; the press or drag that follows acts on it, so hovering has to come first. Pan offsets
 * gather in pixels, and a paint folds whole main intervals of them into the range. Most pixel
 * numbers rest on the fixture's 275 x 280 control, where one unit is 20 pixels.
 */
#include "graphics/XYGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/RecordingCanvas.h"

namespace {

constexpr TColor clRed = 0x0000FF;

// A loaded graph whose axes are 200 pixels long (range 0 .. 10, 5 main and
// 5 sub intervals: a sub tick every 8 pixels, a main tick every 40).
class XYGraphModel : public ::testing::Test {
protected:
    TXYGraph g;
    int repaints = 0;

    void SetUp() override
    {
        g.OnRepaint = [this] { ++repaints; };
        g.Loaded();
        g.SetBounds(275, 280);
        Paint();
        repaints = 0;
    }

    // Uses a new canvas for each call, so the log holds the lines of this paint alone. Painting is
    // not read-only for the graph: a pan offset of a main interval or more is folded into the axis
    // range on the way.
    std::vector<std::string> Paint()
    {
        RecordingCanvas c(g.Width(), g.Height());
        g.Paint(c);
        return c.Log;
    }

    // Control pixel of a value pair.
    int Px(double x) const { return g.XToPixel(x); }
    // Rows grow downwards, so a larger value gives a smaller row: with the default range y = 0 is
    // row 230 and y = 5 is row 130.
    int Py(double y) const { return g.YToPixel(y); }

    void Move(int x, int y, TXYMouseState s = {}) { g.MouseMove(x, y, s); }
    // The move comes first because it is what selects the point under the mouse; the press then
    // works on that selection.
    void Click(int x, int y, TXYMouseButton b = TXYMouseButton::Left)
    {
        g.MouseMove(x, y, {});
        g.MouseDown(b, x, y, {});
    }
};

// The texts a paint wrote, with their positions: "x,y text".
std::vector<std::string> Texts(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    for (const std::string& l : log)
        if (l.rfind("TextOut ", 0) == 0) out.push_back(l.substr(8));
    return out;
}

std::vector<std::string> TextsOnly(const std::vector<std::string>& log)
{
    std::vector<std::string> out;
    // The position "x,y" holds no blank, so the first blank ends it and later blanks stay part of
    // the text.
    for (const std::string& t : Texts(log)) out.push_back(t.substr(t.find(' ') + 1));
    return out;
}

TEST_F(XYGraphModel, ValueToPixelRoundsHalvesToEvenAndAddsThePanOffset)
{
    // 256 pixels over 0 .. 8: 32 pixels per unit, so sixty-fourths land on halves.
    TAxis a;
    a.SetMax(8);
    a.SetLength(256);
    // At 32 pixels per unit 3/64 is 1.5 pixels and 5/64 is 2.5, and both round to 2. Rounding
    // comes before the pan is added: 5/64 with pan 7 gives 2 + 7 = 9, while rounding 9.5 would
    // give 10. The value 1e30 is held at 1000000000, which still fits an int.
    struct Case {
        double v;
        int pan;
        int pixel;
    } const cases[] = {
        {0, 0, 0},          {1.0 / 64, 0, 0},  {3.0 / 64, 0, 2},  {5.0 / 64, 0, 2},  {7.0 / 64, 0, 4},
        {-1.0 / 64, 0, 0},  {-3.0 / 64, 0, -2}, {8, 0, 256},       {5.0 / 64, 7, 9},  {3.0 / 64, -5, -3},
        {1e30, 0, 1000000000},
    };
    for (const Case& c : cases) {
        a.PanOffset = c.pan;
        EXPECT_EQ(a.ValueToPixel(c.v), c.pixel) << c.v << " pan " << c.pan;
    }
    // Pixel to value is the inverse, pan included.
    a.PanOffset = 7;
    EXPECT_DOUBLE_EQ(a.PixelToValue(7 + 32), 1);
    EXPECT_DOUBLE_EQ(a.PixelToValue(7), 0);
}

// A setter that gets an unusable value returns with the old one in place, so an empty or reversed
// range and a zero interval count never reach the scale computation.
TEST_F(XYGraphModel, RefusedPropertyValuesKeepTheOldOnes)
{
    TAxis a;
    a.SetMin(10);  // equals Max
    a.SetMax(0);   // equals Min
    a.SetMin(12);  // beyond Max
    EXPECT_EQ(a.Min(), 0);
    EXPECT_EQ(a.Max(), 10);
    a.SetDecimals(5);
    a.SetMainTicks(0);
    a.SetSubTicks(0);  // a zero would divide the tick spacing by zero
    EXPECT_EQ(a.Decimals(), 2);
    EXPECT_EQ(a.MainTicks(), 5);
    EXPECT_EQ(a.SubTicks(), 5);
    EXPECT_TRUE(std::isfinite(a.UnitsPerPixel));
    a.SetMin(-2);
    EXPECT_EQ(a.OrigMin, -2);
    // The length is held at 1 or more, so a tiny control cannot give a zero or negative scale.
    a.SetLength(-30);  // a control narrower than its margins
    EXPECT_EQ(a.AxisLength(), 1);
}

// The offset is rounded to sub ticks of 8 pixels, halves to even, and each full five of them shift
// the range by one main step of 2 units. A pan of 44 is 5.5 sub ticks, rounds to 6 and so moves
// one step: the range becomes -2 .. 8 and 44 - 40 = 4 pixels remain. A pan of 36 is 4.5, rounds to
// 4 and moves nothing.
TEST_F(XYGraphModel, PanMovesTheRangeInWholeMainStepsAndKeepsTheScaleWhereThePanPutIt)
{
    struct Case {
        int pan;  // pixels, one move
        double min, max;
        int offset;
    } const cases[] = {
        {0, 0, 10, 0},    {19, 0, 10, 19},     {36, 0, 10, 36},  // 4.5 sub ticks round to 4
        {44, -2, 8, 4},   {120, -6, 4, 0},     {-20, 0, 10, -20},
        {-44, 2, 12, -4}, {-200, 10, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pan);
        TAxis& a = g.XAxis;
        // Every case starts from 0 .. 10 again; otherwise the range shifted by the case before
        // would carry over.
        a.Reset();
        a.PanOffset = c.pan;
        // For pan 44 this is (100 - 44) / 20 = 2.8. Afterwards it is -2 + (100 - 4) / 20, again
        // 2.8, so folding the pan makes no visible jump.
        const double before = a.PixelToValue(100);
        a.NormalizePan();
        EXPECT_DOUBLE_EQ(a.Min(), c.min);
        EXPECT_DOUBLE_EQ(a.Max(), c.max);
        EXPECT_EQ(a.PanOffset, c.offset);
        EXPECT_NEAR(a.PixelToValue(100), before, 1e-12);  // the value under a pixel stays
        EXPECT_LT(std::abs(a.PanOffset), 40 + 4);
    }
}

TEST_F(XYGraphModel, DefaultLabelsWithFourSubTicksBetweenThem)
{
    const std::vector<std::string> texts = TextsOnly(Paint());
    // Relies on the paint order: graph title, six x labels, x title, then the y axis with its
    // title last.
    const std::vector<std::string> x(texts.begin() + 1, texts.begin() + 7);  // after the graph title
    // Drawn from the right end: the view is not panned to the right.
    EXPECT_EQ(x, (std::vector<std::string>{"10.00", "8.00", "6.00", "4.00", "2.00", "0.00"}));
    EXPECT_EQ(texts[0], "Graph-Title");
    EXPECT_EQ(texts[7], "X-Axis-Title");
    EXPECT_EQ(texts.back(), "Y-Axis-Title");

    // Ticks of the x axis run down from the plot area's bottom edge (row 230):
    // 26 of them, every fifth one a main tick of 10 pixels.
    int main = 0, sub = 0;
    for (const std::string& l : Paint()) {
        int x0, y0, x1, y1;
        // Counts upright lines that start on row 230. The end row tells the kinds apart: 240 for a
        // main tick, 235 for a sub tick.
        if (std::sscanf(l.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4 || y0 != 230 || x0 != x1) continue;
        if (y1 == 240) ++main;
        if (y1 == 235) ++sub;
    }
    EXPECT_EQ(main, 6);
    EXPECT_EQ(sub, 20);
}

TEST_F(XYGraphModel, LabelsKeepTheirValuesAtTheirTicksAfterAPanBeyondAMainInterval)
{
    g.XAxis.PanOffset = 44;  // one main interval (40 pixels) and a half sub tick
    const std::vector<std::string> texts = Texts(Paint());
    EXPECT_DOUBLE_EQ(g.XAxis.Min(), -2);
    // Each x label sits centred on the pixel of its own value.
    int checked = 0;
    for (const std::string& t : texts) {
        int x, y;
        char label[32];
        // Texts on row 240 are the x labels. The width 31 leaves room for the terminating zero in
        // label[32].
        if (std::sscanf(t.c_str(), "%d,%d %31s", &x, &y, label) != 3 || y != 240) continue;
        // This canvas only measures text; it needs the font of the axis labels for the half width
        // to match the painted one.
        RecordingCanvas c(1, 1);
        c.Font = g.Fonts.AxisScale();
        const int centre = x + c.TextWidth(label) / 2;
        EXPECT_EQ(centre, g.XToPixel(std::atof(label))) << label;
        ++checked;
    }
    // After the pan the main ticks lie 4, 44, 84, 124 and 164 pixels along the axis, for -2 to 6.
    // The one for 8 would be at 204, beyond the 200 pixel axis, and gets no label.
    EXPECT_EQ(checked, 5);
}

TEST_F(XYGraphModel, ZoomRange)
{
    TAxis a;
    // Each end moves outwards by width * (1 - 1 / factor), here 10 * (1 - 1 / 1.02) = 0.196.
    // Factors below 1 make that negative and narrow the range.
    a.ZoomBy(1.02);
    EXPECT_NEAR(a.Min(), -0.196, 5e-4);
    EXPECT_NEAR(a.Max(), 10.196, 5e-4);
    TAxis b;
    b.ZoomBy(1);
    EXPECT_EQ(b.Min(), 0);
    EXPECT_EQ(b.Max(), 10);

    struct Case {
        double z;
        // The limits 0.2 and 5 are themselves accepted; 0.19 and 6 lie just outside. Each case
        // gets a new graph, so no earlier zoom can count as taken.
        bool taken;
    } const cases[] = {{6, false}, {5, true}, {0.2, true}, {0.19, false}, {1, true}};
    for (const Case& c : cases) {
        TXYGraph h;
        h.SetZoom(c.z);
        EXPECT_EQ(h.Zoom() == c.z, c.taken) << c.z;
    }
}

TEST_F(XYGraphModel, RightDragZoomsInTwoPercentStepsWithinTheLimit)
{
    const int x = Px(5), y = Py(5);
    TXYMouseState right;
    right.Right = true;
    g.MouseDown(TXYMouseButton::Right, x, y, right);  // re-centres on (5, 5): nothing moves
    EXPECT_EQ(g.Readout.Mode, "Zoom: Aspect");
    EXPECT_EQ(g.Readout.XOut, "1.000");
    // One pixel to the right is one step with factor 0.98. Both ends move inwards, which is why
    // the width shrinks by about 4 per cent and not by 2.
    Move(x + 1, y, right);
    const double width = g.XAxis.Max() - g.XAxis.Min();
    EXPECT_NEAR(width, 10 * (3 - 2 / 0.98), 1e-9);  // about 4 per cent narrower
    EXPECT_NEAR(g.YAxis.Max() - g.YAxis.Min(), width, 1e-9);  // aspect zoom: both axes
    // Up to the magnification limit, then nothing more.
    for (int i = 2; i < 200; ++i) Move(x + i, y, right);
    // The tolerance of 0.25 covers the step size: a step changes the magnification by about 4 per
    // cent, so near a limit of 5 the last accepted one may stop about 0.2 short.
    const double limit = g.XAxis.Max() - g.XAxis.Min();
    EXPECT_NEAR(10 / limit, g.MaxZoom, 0.25);
    Move(x + 200, y, right);
    // Compared exactly, since a refused step must leave the range untouched rather than clamp it a
    // little further.
    EXPECT_EQ(g.XAxis.Max() - g.XAxis.Min(), limit);
    // Free zoom: dragging up zooms the y axis only.
    g.ResetView();
    g.AspectZoom = false;
    g.MouseDown(TXYMouseButton::Right, x, y, right);
    Move(x, y - 1, right);
    EXPECT_EQ(g.Readout.Mode, "Zoom: Free");
    EXPECT_EQ(g.XAxis.Max() - g.XAxis.Min(), 10);
    EXPECT_LT(g.YAxis.Max() - g.YAxis.Min(), 10);
}

TEST_F(XYGraphModel, RightClickRecentresInTenVisibleSteps)
{
    // Read before the press, because the press moves the range and the same pixels then stand for
    // other values. Here they are 0.5 and 9.5.
    const double mx = g.XValueAt(70), my = g.YValueAt(40);
    std::vector<double> centres;
    // Samples the centre at each repaint, which shows that the steps between are really painted
    // and not just computed.
    g.OnRepaint = [&] { centres.push_back(g.XAxis.Centre()); };
    g.MouseDown(TXYMouseButton::Right, 70, 40, {});
    ASSERT_EQ(centres.size(), 10u);
    EXPECT_NEAR(centres.back(), mx, 1e-12);
    EXPECT_NEAR(g.YAxis.Centre(), my, 1e-12);
    // The target 0.5 lies left of the old centre 5, so the centre has to fall with every step,
    // without a pause or an overshoot.
    for (size_t i = 1; i < centres.size(); ++i) EXPECT_LT(centres[i], centres[i - 1]);
    EXPECT_DOUBLE_EQ(g.XAxis.Max() - g.XAxis.Min(), 10);  // the width is kept
}

// Names are compared without regard to case, and a taken name gets the first free number: "Data"
// meets "DATA" and "Data1" and becomes "Data2". An empty name is allowed once; the second becomes
// "1". Names are cut to 32 characters.
TEST_F(XYGraphModel, AddCurveMakesNamesUnique)
{
    g.AddCurve("DATA", clRed, 1, TPenStyle::Solid, true);
    g.AddCurve("Data1", clRed, 1, TPenStyle::Solid, true);
    EXPECT_EQ(g.Curve(g.AddCurve("Data", clRed, 1, TPenStyle::Solid, true)).Name, "Data2");
    EXPECT_EQ(g.Curve(g.AddCurve("", clRed, 1, TPenStyle::Solid, true)).Name, "");
    EXPECT_EQ(g.Curve(g.AddCurve("", clRed, 1, TPenStyle::Solid, true)).Name, "1");
    // Starts at a value that is no valid answer, so the test sees FindCurve write the index on
    // success and -1 on failure.
    int index = 7;
    EXPECT_TRUE(g.FindCurve("data2", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(g.FindCurve("none", index));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(g.Curve(g.AddCurve(std::string(40, 'a'), clRed, 1, TPenStyle::Solid, true)).Name.size(), 32u);
}

// GetPoint adds the curve's offset and SetPoint takes it off again, while AddPoint and InsertPoint
// store what they are given. With offset 2 the stored 1 reads as 3, setting 3 stores 1, but
// inserting 5 stores 5.
TEST_F(XYGraphModel, PointsAreStoredWithoutTheOffsets)
{
    const int c = g.AddCurve("c", clRed, 1, TPenStyle::Solid, true);
    g.SetXOffset(c, 2);
    g.AddPoint(c, 1, 1);
    double x = 0, y = 0;
    g.GetPoint(c, 0, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
    g.SetPoint(c, 0, 3, 1);
    EXPECT_EQ(g.Curve(c).Points[0].X, 1);
    g.InsertPoint(c, 0, 5, 5);
    EXPECT_EQ(g.Curve(c).Points[0].X, 5);
    // Indices out of range do nothing.
    g.InsertPoint(c, 9, 1, 1);
    g.InsertPoint(c, -1, 1, 1);
    g.SetPoint(c, 2, 1, 1);
    g.DeletePoint(c, 5);
    g.AddPoint(7, 1, 1);
    // The marker value 42 shows that GetPoint leaves its outputs alone when the index is out of
    // range.
    x = y = 42;
    g.GetPoint(c, 4, x, y);
    EXPECT_EQ(x, 42);
    EXPECT_EQ(g.Curve(c).Points.size(), 2u);
    EXPECT_EQ(g.GetXOffset(9), 0);
}

// A curve (1, 1) (3, 1) (3.5, 4.5) and a hidden one at (1.2, 1.2).
class XYGraphHits : public XYGraphModel {
protected:
    // The hidden point lies 4 pixels right of and 4 above (1, 1), within reach of several hit
    // tests. It must never be selected: the case 10 pixels right of (1, 1) would find it, 6 pixels
    // away, if hidden curves counted. AngleLinked is set so that the slope is reported.
    void SetUp() override
    {
        XYGraphModel::SetUp();
        g.AngleLinked = true;
        const int c = g.AddCurve("Spline", 0x00FFFF, 1, TPenStyle::Solid, true);
        g.AddPoint(c, 1, 1);
        g.AddPoint(c, 3, 1);
        g.AddPoint(c, 3.5, 4.5);
        const int h = g.AddCurve("Hidden", clRed, 1, TPenStyle::Solid, false);
        g.AddPoint(h, 1.2, 1.2);
        g.SetMode(xyModeMove);
    }
};

// The reach is a square, not a circle: each distance has to be below 10 pixels on its own. So 9
// right and 9 up still hits, though it is over 12 pixels away, while 10 along one axis misses.
TEST_F(XYGraphHits, HitTestSelectsWithinTenPixelsInBothDirections)
{
    struct Case {
        const char* what;
        int dx, dy;  // from the pixel of (1, 1)
        int point;   // -1: none
    } const cases[] = {
        {"on the point", 0, 0, 0},
        {"9 pixels right and up", 9, -9, 0},
        {"10 pixels right", 10, 0, -1},
        {"10 pixels down", 0, 10, -1},
        {"half way to the second point", 20, 0, -1},
        {"2 pixels from the second point", 38, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Move(Px(1) + c.dx, Py(1) + c.dy);
        EXPECT_EQ(g.PointSelected(), c.point >= 0);
        if (c.point >= 0) {
            EXPECT_EQ(g.SelPoint(), c.point);
        }
        EXPECT_EQ(g.Mark.Shown, c.point >= 0);
    }
}

TEST_F(XYGraphHits, HitTestPrefersTheNearerPoint)
{
    const int c = g.AddCurve("Near", clRed, 1, TPenStyle::Solid, true);
    g.AddPoint(c, 1.2, 1);  // 4 pixels right of (1, 1)
    // At 3 pixels right the new point is 1 pixel away and (1, 1) is 3; at 1 pixel right it is the
    // other way round. Both are in reach each time, so only the distance decides.
    Move(Px(1) + 3, Py(1));
    EXPECT_EQ(g.SelCurve(), c);
    Move(Px(1) + 1, Py(1));
    EXPECT_EQ(g.SelCurve(), 0);
}

TEST_F(XYGraphHits, ReadOutsOfTheSelectedPoint)
{
    Move(Px(3), Py(1));
    EXPECT_EQ(g.Readout.XOut, "3.000");
    EXPECT_EQ(g.Readout.YOut, "1.000");
    EXPECT_EQ(g.Readout.Curve, "Spline");
    EXPECT_EQ(g.Readout.Item, "1");
    EXPECT_EQ(g.Readout.Color, 0x00FFFFu);
    EXPECT_EQ(g.Readout.Angle, "81.870");  // atan(3.5 / 0.5)
    EXPECT_TRUE(g.Readout.OutputsEnabled);
    Move(Px(1), Py(1));
    // The slope is that of the segment to the next point, here from (1, 1) to (3, 1), which is
    // level.
    EXPECT_EQ(g.Readout.Angle, "0.000");
    // Away from every point: the read-outs of the point go.
    Move(Px(6), Py(8));
    EXPECT_EQ(g.Readout.Curve, "");
    EXPECT_EQ(g.Readout.Item, "");
    EXPECT_EQ(g.Readout.Angle, "");
    EXPECT_EQ(g.Readout.Color, g.Colors.GraphBkGnd());
    EXPECT_FALSE(g.Readout.OutputsEnabled);  // mode 1 without a selection
}

// From (8, 8) to (7, 9) the direction is 135 degrees, but the read-out gives 45: the slope is
// shown as if the next point lay on the right.
TEST_F(XYGraphHits, SlopeToAPointOnTheLeftIsMirrored)
{
    const int c = g.AddCurve("Back", clRed, 1, TPenStyle::Solid, true);
    g.AddPoint(c, 8, 8);
    g.AddPoint(c, 7, 9);
    Move(Px(8), Py(8));
    EXPECT_EQ(g.Readout.Angle, "45.000");
}

TEST_F(XYGraphHits, WithoutAPointTheMouseValuesAreShown)
{
    g.SetMode(xyModeNone);
    Move(Px(6), Py(8));
    EXPECT_EQ(g.Readout.Mode, "Mouse: Position");
    EXPECT_EQ(g.Readout.XOut, "6.000");
    EXPECT_EQ(g.Readout.YOut, "8.000");
    EXPECT_FALSE(g.PointSelected());  // mode 0 does not hit-test
}

TEST_F(XYGraphHits, DraggingTheSelectedPointMovesIt)
{
    Move(Px(3), Py(1));
    TXYMouseState left;
    left.Left = true;
    g.MouseDown(TXYMouseButton::Left, Px(3), Py(1), left);
    // At 20 pixels per unit the point goes from (3, 1) to (4, 3); rows count downwards, so -40 is
    // upwards.
    Move(Px(3) + 20, Py(1) - 40, left);  // 1 unit right, 2 units up
    double x, y;
    g.GetPoint(0, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 4);
    EXPECT_DOUBLE_EQ(y, 3);
    EXPECT_EQ(g.Readout.Mode, "Edit: Move");
    EXPECT_EQ(g.Readout.XOut, "4.000");
    EXPECT_EQ(g.XAxis.PanOffset, 0);  // a selected point is moved, the view is not panned
}

TEST_F(XYGraphHits, TypedValueWithADecimalCommaMovesTheSelectedPoint)
{
    Move(Px(3), Py(1));
    // Only the x value is replaced, and y stays 1. The hover before it supplies the selected point
    // that the typed value applies to.
    g.XInExit("1,5");
    double x, y;
    g.GetPoint(0, 1, x, y);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 1);
    g.XInExit("abc");  // not a number: ignored
    g.GetPoint(0, 1, x, y);
    EXPECT_EQ(x, 1.5);
}

TEST_F(XYGraphHits, InsertAndDeleteModes)
{
    g.SetMode(xyModeInsert);
    Click(Px(3) + 2, Py(1));
    ASSERT_EQ(g.Curve(0).Points.size(), 4u);
    // The new point takes the mouse position, 2 pixels or 0.1 units right of x = 3, and not that
    // of the selected point, which moves on to index 2.
    EXPECT_NEAR(g.Curve(0).Points[1].X, 3.1, 1e-12);  // inserted before the selected point
    g.SetMode(xyModeDelete);
    Click(Px(1), Py(1));
    ASSERT_EQ(g.Curve(0).Points.size(), 3u);
    EXPECT_NEAR(g.Curve(0).Points[0].X, 3.1, 1e-12);
    // The second click of a double click finds no selection any more.
    g.MouseDown(TXYMouseButton::Left, Px(1), Py(1), {});
    EXPECT_EQ(g.Curve(0).Points.size(), 3u);
}

TEST_F(XYGraphHits, CursorModeReadsDeltasFromTheClickedReference)
{
    g.SetMode(xyModeCursor);
    g.MouseDown(TXYMouseButton::Left, Px(2), Py(2), {});
    EXPECT_EQ(g.Readout.Mode, "Mouse: Cursor");
    EXPECT_TRUE(g.Mark.Shown);
    EXPECT_TRUE(g.Mark.Cross);
    EXPECT_EQ(g.Mark.X, Px(2));
    // The read-outs are now differences from the clicked reference (2, 2): 5 - 2 = 3 and 3 - 2 =
    // 1.
    Move(Px(5), Py(3));
    EXPECT_EQ(g.Readout.XOut, "3.000");
    EXPECT_EQ(g.Readout.YOut, "1.000");
}

TEST_F(XYGraphHits, PanningTheViewOrTheCheckedCurves)
{
    g.SetMode(xyModeNone);
    TXYMouseState left;
    left.Left = true;
    g.MouseDown(TXYMouseButton::Left, 100, 100, left);
    Move(110, 95, left);
    EXPECT_EQ(g.Readout.Mode, "Pan: Graph");
    EXPECT_FALSE(g.Readout.OutputsEnabled);
    EXPECT_EQ(g.XAxis.PanOffset, 10);
    // A move 5 rows up is a positive y offset, as the offset follows the value direction and not
    // the row count.
    EXPECT_EQ(g.YAxis.PanOffset, 5);

    TXYGraph h;
    h.PanListLinked = true;
    h.Loaded();
    const int c = h.AddCurve("c", clRed, 1, TPenStyle::Solid, true);
    h.AddPoint(c, 1, 1);
    h.PanListCheck(0, true);
    EXPECT_TRUE(h.PanCurves());
    h.MouseDown(TXYMouseButton::Left, 100, 100, left);
    h.MouseMove(110, 90, left);
    EXPECT_EQ(h.Readout.Mode, "Pan: Curves");
    // This graph never gets bounds, so the expected shift is written with its own scale instead of
    // fixed numbers. The curve offsets take up the drag in value units, and the view's pan stays
    // 0.
    EXPECT_DOUBLE_EQ(h.GetXOffset(c), 10 * h.XAxis.UnitsPerPixel);
    EXPECT_DOUBLE_EQ(h.GetYOffset(c), 10 * h.YAxis.UnitsPerPixel);
    EXPECT_EQ(h.XAxis.PanOffset, 0);
    EXPECT_TRUE(h.Readout.OutputsEnabled);
}

TEST_F(XYGraphHits, ResetViewRestoresTheLoadedRange)
{
    g.XAxis.PanOffset = 55;
    g.XAxis.ZoomBy(0.9);
    g.YAxis.ZoomBy(1.3);
    // The paint folds 55 pixels of pan into the range, so the reset has to restore Min and Max as
    // well and not just clear the offset.
    Paint();
    g.DoubleClick();
    EXPECT_EQ(g.XAxis.Min(), 0);
    EXPECT_EQ(g.XAxis.Max(), 10);
    EXPECT_EQ(g.YAxis.Max(), 10);
    EXPECT_EQ(g.XAxis.PanOffset, 0);
}

// An entry's check mark starts from the visibility given to AddCurve, and unticking it hides the
// curve. Clearing removes the curves and both lists, and puts the default title back.
TEST_F(XYGraphHits, ViewListHidesCurvesAndClearEmptiesTheGraph)
{
    TXYGraph h;
    h.ViewListLinked = true;
    h.PanListLinked = true;
    h.Loaded();
    h.AddCurve("a", clRed, 1, TPenStyle::Solid, true);
    h.AddCurve("b", clRed, 1, TPenStyle::Solid, false);
    ASSERT_EQ(h.ViewList.size(), 2u);
    EXPECT_TRUE(h.ViewList[0].Checked);
    EXPECT_FALSE(h.ViewList[1].Checked);
    h.ViewListCheck(0, false);
    EXPECT_FALSE(h.Curve(0).Visible);
    h.SetGraphTitle("Mine");
    h.ClearClick();
    EXPECT_EQ(h.CurveCount(), 0);
    EXPECT_TRUE(h.ViewList.empty());
    EXPECT_TRUE(h.PanList.empty());
    EXPECT_EQ(h.GraphTitle(), "Graph-Title");
    EXPECT_FALSE(h.HintVisible);
}

TEST_F(XYGraphModel, NothingIsPaintedBeforeLoading)
{
    TXYGraph h;
    int n = 0;
    h.OnRepaint = [&] { ++n; };
    h.SetGraphTitle("x");
    h.XAxis.SetTitle("y");
    EXPECT_EQ(n, 0);
    h.Loaded();
    h.Colors.SetGraphBkGnd(clWhite);
    // One repaint in all: the title changes made before Loaded() ask for none, then or later.
    EXPECT_EQ(n, 1);
}

TEST_F(XYGraphModel, CurvesAreDrawnAsOnePolylineClippedToThePlotArea)
{
    const int c = g.AddCurve("c", clRed, 2, TPenStyle::Dash, true);
    g.AddPoint(c, 0, 0);
    g.AddPoint(c, 5, 5);
    g.AddPoint(c, 12, 5);
    g.Curve(c).Markers.push_back({1, 0, clWhite});
    const std::vector<std::string> log = Paint();
    // Gives the position of a line in the log, or log.size() if it is absent, which is why the
    // clip line is asserted first.
    const auto at = [&](const std::string& s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
    // The right and bottom edges are exclusive: columns 60 to 260 and rows 30 to 230 can be
    // painted. The segment to x = 12 is logged in full up to column 300, and this rectangle does
    // the cutting.
    const auto clip = at("Clip 60,30 261,231");
    ASSERT_LT(clip, static_cast<long>(log.size()));
    EXPECT_LT(clip, at("Pen 0x0000FF Dash 2 Copy"));
    EXPECT_LT(at("Pen 0x0000FF Dash 2 Copy"), at("Line 60,230 160,130"));
    EXPECT_LT(at("Line 60,230 160,130"), at("Line 160,130 300,130"));
    EXPECT_LT(at("Line 156,126 164,126"), at("Clip off"));  // the square marker at (5, 5)
}

}  // namespace
