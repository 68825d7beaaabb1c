/*
 * Checks how a plot turns world points into canvas pixels, reading the results from the log of a
 * recording canvas. The canvas gives the device range, the viewport picks a part of it and the
 * window sets the world range shown there. Relative and polar input, transforms and projections
 * change a point before it is drawn, and lines are clipped on the way. The plot keeps a last and a
 * current point, so the order of moves and lines matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlotCanvasFixture.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "support/ScriptedUiServices.h"

using Log = std::vector<std::string>;

TEST(PantoGraph, CreateTakesTheCanvasSize)
{
    RecordingCanvas canvas(512, 385);
    TPantoGraph plot(canvas);
    EXPECT_EQ(plot.DeviceMaxX(), 511);
    EXPECT_EQ(plot.DeviceMaxY(), 384);
    EXPECT_TRUE(plot.Clipping());
    EXPECT_FALSE(plot.Relative());
    EXPECT_EQ(plot.Projection(), 3);
    EXPECT_EQ(plot.CurrentPoint().Size, 4);
    EXPECT_EQ(plot.LastPoint().Size, 3);
    EXPECT_EQ(plot.DeviceX(), 0);
    EXPECT_EQ(plot.DeviceY(), 0);

    // WorldToDevice counts y upward from the bottom, so the top of the default window, 0 to 1, is
    // 384; the canvas counts downward, and the point is drawn in row 384 - 384 = 0.
    int x = 0, y = 0;
    plot.WorldToDevice(HomVector2D(1, 1), x, y);
    EXPECT_EQ(x, 511);
    EXPECT_EQ(y, 384);
    plot.PlotPoint(HomVector2D(1, 1), 0x0000FF);
    EXPECT_EQ(canvas.Log, Log{"Pixel 511,0 0x0000FF"});
}

TEST(PantoGraph, CreateReadsTheClipRectangle)
{
    RecordingCanvas canvas(512, 385);
    // The maximum is the right edge less one, 159 - 1 = 158; the left edge of 1 is not taken off.
    canvas.SetClipRect({1, 1, 159, 159});
    TPantoGraph plot(canvas);
    EXPECT_EQ(plot.DeviceMaxX(), 158);
    EXPECT_EQ(plot.DeviceMaxY(), 158);
}

TEST(PantoGraph, ViewportRoundsHalvesToEven)
{
    RecordingCanvas canvas(512, 385);
    TPantoGraph plot(canvas);
    plot.SetViewport(0.15, 0.9, 0.25, 0.9);
    EXPECT_EQ(plot.ViewLeft(), 77);    // 76.65
    EXPECT_EQ(plot.ViewRight(), 460);  // 459.9
    EXPECT_EQ(plot.ViewBottom(), 96);
    EXPECT_EQ(plot.ViewTop(), 346);  // 345.6
    EXPECT_EQ(plot.DeviceX(), 77);
    EXPECT_EQ(plot.DeviceY(), 96);
    EXPECT_DOUBLE_EQ(plot.ScaleX(), 383.0);
    plot.SetViewport(0.5, 1, 0, 1);
    EXPECT_EQ(plot.ViewLeft(), 256);  // 255.5

    RecordingCanvas small(6, 6);
    // A canvas of 6 pixels has the range 0 to 5: 0.5 * 5 = 2.5 goes down to 2 and 0.3 * 5 = 1.5 up
    // to 2. The 255.5 above would also become 256 if halves went up, so it cannot tell the two
    // rules apart.
    TPantoGraph plot6(small);
    plot6.SetViewport(0.5, 1, 0.3, 1);
    EXPECT_EQ(plot6.ViewLeft(), 2);    // 2.5
    EXPECT_EQ(plot6.ViewBottom(), 2);  // 1.5
}

TEST(PantoGraph, WindowAndViewportErrors)
{
    RecordingCanvas canvas(512, 385);
    TPantoGraph plot(canvas);
    plot.SetWindow(0, 640, 0, 420);
    // A refused call must leave window, viewport and scale as they were; this scale is compared
    // after each case.
    const double scaleX = plot.ScaleX();

    struct Case {
        bool window;
        double a, b, c, d;
        const char* box;
    };
    const Case cases[] = {
        {true, 0, 0, 0, 1, "Window parameter error(s):\rxMin =0.00  xMax =0.00  \ryMin =0.00  yMax =1.00"},
        {true, 0, 1, 2, 1, "Window parameter error(s):\rxMin =0.00  xMax =1.00  \ryMin =2.00  yMax =1.00"},
        {false, 0, 1.01, 0, 1, "View parameter error(s):\rxMin =0.00  xMax =1.01  \ryMin =0.00  yMax =1.00"},
        {false, -0.1, 1, 0, 1, "View parameter error(s):\rxMin =-0.10  xMax =1.00  \ryMin =0.00  yMax =1.00"},
        {false, 0.5, 0.5, 0, 1, "View parameter error(s):\rxMin =0.50  xMax =0.50  \ryMin =0.00  yMax =1.00"},
    };
    for (const Case& c : cases) {
        TestUi().Calls.clear();
        try {
            if (c.window) plot.SetWindow(c.a, c.b, c.c, c.d);
            else plot.SetViewport(c.a, c.b, c.c, c.d);
            ADD_FAILURE() << c.box;
        } catch (const EGraphicsError& e) {
            EXPECT_STREQ(e.what(), "Window/Viewport Error");
        }
        EXPECT_EQ(TestUi().Calls, Log{std::string("MessageBox Error [] ") + c.box});
        EXPECT_EQ(plot.WindowXMax(), 640);
        EXPECT_EQ(plot.ViewRight(), 511);
        EXPECT_EQ(plot.ScaleX(), scaleX);
    }
}

TEST_F(PlotCanvas, LinesAreClippedToTheWindow)
{
    struct Case {
        double x0, y0, x1, y1;
        Log lines;
    };
    const Case cases[] = {
        {50, 50, 60, 70, {"Line 50,50 60,30"}},           // inside
        {50, 50, 250, 50, {"Line 50,50 100,50"}},         // to the right edge
        {-50, 50, 50, 50, {"Line 0,50 50,50"}},           // starts at the left edge crossing
        {-50, 50, 150, 50, {"Line 0,50 100,50"}},         // through both edges
        {-10, -10, 10, 10, {"Line 0,100 10,90"}},         // through the bottom-left corner
        {50, 120, 50, -20, {"Line 50,0 50,100"}},         // top to bottom
        {-10, 10, -5, 20, {}},                            // both left
        {20, 110, 80, 120, {}},                           // both above
        {100, 100, 100, 0, {"Line 100,0 100,100"}},       // on the edge is inside
    };
    for (const Case& c : cases) {
        canvas.Log.clear();
        // In the fixture a world unit is a pixel and y turns over as 100 - y: (60, 70) is drawn at
        // 60,30. When the start lies outside, the line begins at the crossing, as -50,50 to 50,50
        // does at 0,50.
        plot.MoveTo2D(c.x0, c.y0);
        plot.LineTo2D(c.x1, c.y1);
        EXPECT_EQ(Ops(), c.lines) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
        EXPECT_EQ(plot.LastPoint()[0], c.x1);  // the unclipped point
        EXPECT_EQ(plot.LastPoint()[1], c.y1);
    }
}

TEST_F(PlotCanvas, MoveOutsideKeepsTheDevicePoint)
{
    plot.MoveTo2D(20, 30);
    plot.MoveTo2D(200, 30);
    EXPECT_EQ(plot.DeviceX(), 20);
    EXPECT_EQ(plot.DeviceY(), 30);
    // The line starts from the unclipped point (200, 30), not from the device point kept at (20,
    // 30), and so enters at x = 100.
    plot.LineTo2D(50, 30);
    EXPECT_EQ(Ops(), Log{"Line 100,70 50,70"});

    plot.SetClipping(false);
    canvas.Log.clear();
    plot.MoveTo2D(200, 30);
    EXPECT_EQ(plot.DeviceX(), 200);
    plot.LineTo2D(50, 30);
    EXPECT_EQ(Ops(), Log{"Line 200,70 50,70"});
}

TEST_F(PlotCanvas, PointsOnlyInsideTheViewport)
{
    plot.PlotPoint(HomVector2D(100, 100), 0xFF0000);
    plot.PlotPoint(HomVector2D(101, 100), 0xFF0000);
    plot.PlotPoint(HomVector2D(-0.4, 0), 0xFF0000);  // rounds onto the edge
    // 101 is one pixel past the right edge and leaves no entry; -0.4 passes because the rounded
    // pixel is tested, not the world value.
    EXPECT_EQ(Ops(), (Log{"Pixel 100,0 0xFF0000", "Pixel 0,100 0xFF0000"}));
    EXPECT_EQ(plot.LastPoint()[0], -0.4);
}

TEST_F(PlotCanvas, RectangleIsNotClipped)
{
    canvas.Pen.Color = 0x00FF00;
    plot.Rectangle(HomVector2D(-10, -10), HomVector2D(150, 50), 0x0000FF);
    EXPECT_EQ(canvas.Log, (Log{"Pen 0x0000FF Solid 1 Copy", "Brush 0xFFFFFF Solid", "Rectangle -10,50 150,110"}));
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00u);
    EXPECT_EQ(plot.LastPoint()[0], 0);  // left alone
}

TEST(PantoGraph, DeviceToWorld)
{
    RecordingCanvas canvas(512, 385);
    TPantoGraph plot(canvas);
    plot.SetViewport(0.15, 0.9, 0.25, 0.9);
    plot.SetWindow(0, 640, 0, 420);
    double wx = 9, wy = 9;
    // Column 76 is one left of the viewport, which starts at 77. A miss sets both results to 0
    // instead of leaving the 9s.
    EXPECT_FALSE(plot.DeviceToWorld(76, 200, wx, wy));
    EXPECT_EQ(wx, 0);
    EXPECT_EQ(wy, 0);
    EXPECT_FALSE(plot.DeviceToWorld(200, 384 - 347, wx, wy));  // one row above
    ASSERT_TRUE(plot.DeviceToWorld(77, 384 - 96, wx, wy));
    EXPECT_EQ(wx, 0);
    EXPECT_EQ(wy, 0);
    ASSERT_TRUE(plot.DeviceToWorld(460, 384 - 346, wx, wy));
    EXPECT_DOUBLE_EQ(wx, 640);
    EXPECT_DOUBLE_EQ(wy, 420);

    // A viewport that rounded to no pixels maps nothing back.
    RecordingCanvas tiny(2, 2);
    TPantoGraph thin(tiny);
    // 0.4 of the range 0 to 1 rounds to 0, so left and right coincide and the scale is 0: the
    // mapping has no inverse, even for a pixel on that edge.
    thin.SetViewport(0, 0.4, 0, 1);
    EXPECT_EQ(thin.ScaleX(), 0);
    EXPECT_FALSE(thin.DeviceToWorld(0, 0, wx, wy));
}

TEST(PantoGraph, ColorModes)
{
    RecordingCanvas canvas(10, 10);
    TPantoGraph plot(canvas);
    EXPECT_EQ(TPantoGraph::SwapBlackWhite(clBlack), clWhite);
    EXPECT_EQ(TPantoGraph::SwapBlackWhite(clWhite), clBlack);
    EXPECT_EQ(TPantoGraph::SwapBlackWhite(0x0000FF), 0x0000FFu);
    EXPECT_EQ(TPantoGraph::SwapBlackWhiteIf(clBlack, false), clBlack);
    EXPECT_EQ(TPantoGraph::SwapBlackWhiteIf(clBlack, true), clWhite);

    plot.ColorMode = 1;
    plot.SetPenColor(clBlack);
    plot.SetBrushColor(clWhite);
    EXPECT_EQ(canvas.Pen.Color, clWhite);
    EXPECT_EQ(canvas.Brush.Color, clBlack);
    plot.SetPenColor(0x0000FF);
    EXPECT_EQ(canvas.Pen.Color, 0x0000FFu);
    EXPECT_EQ(plot.ModeColor(clWhite), clBlack);

    // In mode 2 the requested colours are ignored: pen and brush keep what mode 1 left in them.
    plot.ColorMode = 2;
    plot.SetPenColor(0x00FF00);
    plot.SetBrushColor(0x00FF00);
    EXPECT_EQ(canvas.Pen.Color, 0x0000FFu);
    EXPECT_EQ(canvas.Brush.Color, clBlack);
    EXPECT_EQ(plot.ModeColor(0x123456), 0x0000FFu);  // the pen's colour
}

TEST_F(PlotCanvas, Projections)
{
    const THomVector v = HomVector3D(2, 3, 4);
    struct Case {
        uint8_t mode;
        double x, y;
    };
    // Modes 0, 1 and 2 drop z, y and x in turn. Mode 3 divides by z about the middle of the
    // window: 50 + 50 * 2 / 4 = 75 and 50 + 50 * 3 / 4 = 87.5.
    for (const Case c : {Case{0, 2, 3}, Case{1, 2, 4}, Case{2, 3, 4}, Case{3, 75, 87.5}}) {
        plot.SetProjection(c.mode);
        const THomVector p = plot.Project3D(v);
        EXPECT_EQ(p.Size, 3);
        EXPECT_EQ(p[0], c.x) << int(c.mode);
        EXPECT_EQ(p[1], c.y) << int(c.mode);
        EXPECT_EQ(p[2], 1.0);
    }
    // A depth of 1e-7 counts as none and gives the middle of the window; dividing by it would put
    // the point 2.5e9 units away.
    const THomVector eye = plot.Project3D(HomVector3D(5, 5, 1e-7));
    EXPECT_EQ(eye[0], 50);
    EXPECT_EQ(eye[1], 50);
    EXPECT_EQ(plot.Project3D(HomVector2D(1, 1)).Size, 1);
}

TEST_F(PlotCanvas, ClipsAgainstTheViewingPyramid)
{
    // The pyramid holds the points whose x and y lie between -z and z. At z = 1 the end x = 2 is
    // cut to 1.
    THomVector a = HomVector3D(0, 0, 1), b = HomVector3D(2, 0, 1);
    ASSERT_TRUE(plot.ClipLine(a, b));
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(a[0], 0);

    // Crossing the plane y = -z from below: t = (zA + yA) / ((yA - yB) - (zB - zA)).
    a = HomVector3D(0, -4, 2);
    b = HomVector3D(0, 0, 2);
    ASSERT_TRUE(plot.ClipLine(a, b));
    // t = (2 - 4) / ((-4 - 0) - (2 - 2)) = 0.5, so y = -4 + 0.5 * 4 = -2, which is -z.
    EXPECT_EQ(a[1], -2);
    EXPECT_EQ(a[2], 2);

    a = HomVector3D(2, 0, 1);
    b = HomVector3D(3, 0, 1);
    EXPECT_FALSE(plot.ClipLine(a, b));

    // Perspective drawing: (1, 0, 1) is the right edge of the window.
    plot.MoveTo(HomVector3D(0, 0, 1));
    plot.LineTo(HomVector3D(2, 0, 1));
    EXPECT_EQ(Ops(), Log{"Line 50,50 100,50"});
}

TEST_F(PlotCanvas, RelativeAndPolarPoints)
{
    // After Create the current point is the 3D origin: a 2D point cannot be added to it.
    plot.SetRelative(true);
    // The failed move leaves the current point alone: the moves below still start at the origin.
    EXPECT_THROW(plot.MoveTo2D(1, 1), EVectorError);

    plot.SetProjection(0);
    plot.SetClipping(false);
    plot.MoveTo(HomVector3D(10, 20, 0));
    plot.LineTo(HomVector3D(5, 5, 0));
    EXPECT_EQ(Ops(), Log{"Line 10,80 15,75"});
    EXPECT_EQ(plot.CurrentPoint()[0], 15);
    EXPECT_EQ(plot.CurrentPoint()[1], 25);

    canvas.Log.clear();
    // The second corner is added to the first, not to the old current point, and becomes the new
    // current point.
    plot.Rectangle(HomVector3D(5, 5, 0), HomVector3D(10, 10, 0), clBlack);  // corners (20,30) and (30,40)
    EXPECT_EQ(Ops().back(), "Rectangle 20,60 30,70");
    EXPECT_EQ(plot.CurrentPoint()[0], 30);

    plot.SetRelative(false);
    plot.SetClipping(true);
    plot.SetCoordMode(1);
    canvas.Log.clear();
    plot.MoveTo2D(50, 0);
    // Coordinate mode 1 reads the pair as radius and angle: 50 at a quarter turn is (0, 50).
    plot.LineTo2D(50, std::acos(-1.0) / 2);
    EXPECT_EQ(Ops(), Log{"Line 50,100 0,50"});
}

TEST_F(PlotCanvas, InstalledTransformsTurnThePointsTheyMatch)
{
    // A quarter turn about the vertical axis: x' = z, z' = -x.
    THomMatrix turn;
    turn.Size = 4;
    // A point is a row, so Elements[i][j] carries coordinate i into coordinate j: the 1 at [2][0]
    // puts z into x'.
    turn.Elements[0][2] = -1;
    turn.Elements[1][1] = 1;
    turn.Elements[2][0] = 1;
    plot.SetTransform(turn);
    plot.SetProjection(0);
    const THomVector p = plot.ProjectPoint(HomVector3D(3, 4, 7));
    EXPECT_EQ(p.Size, 3);
    EXPECT_EQ(p[0], 7);
    EXPECT_EQ(p[1], 4);
    // 2D points keep going through untransformed until a 2D matrix is set.
    EXPECT_EQ(plot.ProjectPoint(HomVector2D(3, 4))[0], 3);
    plot.SetClipping(false);
    plot.MoveTo(HomVector3D(10, 20, 30));
    // Turned, the ends are (30, 20, -10) and (40, 0, 0); projection 0 then drops the z.
    plot.LineTo(HomVector3D(0, 0, 40));
    EXPECT_EQ(Ops(), Log{"Line 30,80 40,100"});
    plot.ResetTransform(1);
    EXPECT_EQ(plot.ProjectPoint(HomVector3D(3, 4, 7))[0], 3);
}
