/*
 * Checks the text log of RecordingCanvas and the helpers for font height, dash patterns and
 * colours. Most canvas tests draw on a canvas of their own and compare the whole log, so an extra,
 * missing or reordered line fails them. The graph tests parse the same log lines, so their wording
 * and order matter beyond these tests.
 */
#include "graphics/RecordingCanvas.h"

#include <gtest/gtest.h>


using Log = std::vector<std::string>;

// State is logged lazily, when an operation needs it. The pixel therefore comes before the green
// dotted pen line, since SetPixel uses no pen.
TEST(RecordingCanvas, StateLinesComeBeforeTheFirstOperationThatUsesThem)
{
    RecordingCanvas c(100, 50);
    c.Pen.Color = 0x0000FF;
    c.MoveTo(1, 2);
    c.LineTo(3, 4);
    c.LineTo(5, 6);
    c.Pen.Style = TPenStyle::Dot;
    c.Pen.Color = 0x00FF00;  // changed twice, written once
    c.SetPixel(7, 8, 0xABCDEF);
    c.Polyline({{0, 0}, {10, 0}});
    c.Brush.Style = TBrushStyle::Clear;
    c.FillRect({1, 2, 3, 4});
    c.Font.Bold = true;
    c.Font.Escapement = 900;
    c.TextOut(5, 6, "Hg");
    EXPECT_EQ(c.Log, (Log{
                         "Pen 0x0000FF Solid 1 Copy",
                         "Line 1,2 3,4",
                         "Line 3,4 5,6",
                         "Pixel 7,8 0xABCDEF",
                         "Pen 0x00FF00 Dot 1 Copy",
                         "Line 0,0 10,0",
                         "Brush 0xFFFFFF Clear",
                         "FillRect 1,2 3,4",
                         "Font DejaVu Sans 8 0x000000 Bold Esc 900",
                         "TextOut 5,6 Hg",
                     }));
    // A polyline leaves the pen on its last point.
    EXPECT_EQ(c.PenPos(), (TPoint{10, 0}));
}

TEST(RecordingCanvas, ShapesNormaliseTheirCorners)
{
    RecordingCanvas c(100, 50);
    c.Rectangle(30, 40, 10, 20);
    c.Ellipse(5, 1, 2, 9);
    c.Polygon({{1, 1}, {5, 1}, {3, 4}});
    EXPECT_EQ(c.Log, (Log{"Pen 0x000000 Solid 1 Copy", "Brush 0xFFFFFF Solid", "Rectangle 10,20 30,40",
                          "Ellipse 2,1 5,9", "Polygon 1,1 5,1 3,4"}));
}

// Rectangles are cut to the canvas: -5 becomes 0 and 70 becomes the height 50. One wholly outside
// is logged as the empty 0,0 0,0, distinct from "Clip off".
TEST(RecordingCanvas, ClipRectangle)
{
    RecordingCanvas c(100, 50);
    EXPECT_FALSE(c.HasClipRect());
    EXPECT_EQ(c.ClipRect(), (TRect{0, 0, 100, 50}));
    c.SetClipRect({-5, 10, 80, 70});
    EXPECT_EQ(c.ClipRect(), (TRect{0, 10, 80, 50}));
    c.SetClipRect({200, 0, 300, 10});
    EXPECT_TRUE(c.ClipRect().IsEmpty());
    c.ClearClipRect();
    EXPECT_EQ(c.Log, (Log{"Clip 0,10 80,50", "Clip 0,0 0,0", "Clip off"}));
}

TEST(RecordingCanvas, FixedTextMetrics)
{
    RecordingCanvas c(100, 50);
    c.Font.Size = 8;  // 11 pixels at 96 dpi
    // The height is size * 96 / 72, rounded: 8 gives 10.67 and so 11, 10 gives 13.33 and so 13.
    EXPECT_EQ(FontPixelHeight(c.Font), 11);
    EXPECT_EQ(c.TextWidth("abc"), 21);
    EXPECT_EQ(c.TextHeight("abc"), 13);
    c.Font.Size = 10;
    EXPECT_EQ(FontPixelHeight(c.Font), 13);
    c.Font.Size = 7;
    EXPECT_EQ(FontPixelHeight(c.Font), 9);
    EXPECT_EQ(c.TextWidth(""), 0);
}

TEST(PenDashPattern, OnlyDashedStylesHaveOne)
{
    EXPECT_TRUE(PenDashPattern(TPenStyle::Solid).empty());
    EXPECT_TRUE(PenDashPattern(TPenStyle::Clear).empty());
    for (TPenStyle s : {TPenStyle::Dash, TPenStyle::Dot, TPenStyle::DashDot, TPenStyle::DashDotDot})
        EXPECT_EQ(PenDashPattern(s).size() % 2, 0u);
}

TEST(Color, ConversionsToPicturePixels)
{
    EXPECT_EQ(ColorToArgb(0x0000FF), 0xFFFF0000u);  // red
    EXPECT_EQ(ColorToArgb(0x00FF00), 0xFF00FF00u);
    EXPECT_EQ(ColorToArgb(0xFF0000), 0xFF0000FFu);  // blue
    // The top byte 0x12 is dropped and alpha becomes 0xFF; blue 34, green 56 and red 78 change
    // their order.
    EXPECT_EQ(ColorToArgb(0x12345678), 0xFF785634u);
    EXPECT_EQ(ArgbToColor(0x80112233), 0x332211u);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
