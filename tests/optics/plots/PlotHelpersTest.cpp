/*
 * Checks the small helpers that plots share: rounding a scale to a convenient value, names and
 * texts for units, markers and defocus, pen styles per wavelength, and filling the plot area. Most
 * are plain functions of their arguments, but two marker names read Globals.CurrentDesign, which
 * must be set before the call.
 */
#include "optics/plots/PlotHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"

TEST(PlotHelpers, NiceScaleValue)
{
    // The steps widen with size: 101 goes up to 150, 1001 to 2000, and 12345 is kept. The result
    // can fall below the input, as 1.5 gives 1 and 10.5 gives 10.
    const struct {
        double x, nice;
    } cases[] = {
        {0.2, 0.25}, {0.25, 0.25}, {0.3, 0.5}, {0.7, 1}, {1, 1}, {1.5, 1}, {2.7, 2.5},
        {3, 5}, {5.5, 5}, {6.2, 10}, {9.9, 10}, {10, 10}, {10.5, 10}, {12, 25},
        {26, 50}, {60, 75}, {99.5, 100}, {100, 100}, {101, 150}, {151, 200}, {949, 950},
        {951, 1000}, {999, 1000}, {1000, 1000}, {1001, 2000}, {8500, 9000}, {9999, 10000}, {12345, 12345},
        {0, 0}, {-0.5, 0}, {-3, -3}, {-250, -250},
    };
    for (const auto& c : cases) EXPECT_EQ(NiceScaleValue(c.x), c.nice) << c.x;
    // Negative zero compares equal to 0, so the table cannot catch it; the sign bit does.
    EXPECT_FALSE(std::signbit(NiceScaleValue(-0.5)));
    EXPECT_THROW(NiceScaleValue(std::numeric_limits<double>::quiet_NaN()), EMathError);
}

TEST(PlotHelpers, PenStylesAndNames)
{
    const TPenStyle styles[] = {TPenStyle::Solid, TPenStyle::Dot,        TPenStyle::Dash,
                                TPenStyle::DashDot, TPenStyle::DashDotDot, TPenStyle::Solid};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(GetWavelengthPenStyle(i), styles[i]) << i;
    // Numbers outside 1 to 4 fall back to a solid line.
    EXPECT_EQ(GetWavelengthPenStyle(-1), TPenStyle::Solid);

    EXPECT_EQ(ScaleUnitsName(0), "microns");
    EXPECT_EQ(ScaleUnitsName(1), "millimeters");
    EXPECT_EQ(ScaleUnitsName(2), "AD");
    EXPECT_EQ(ScaleUnitsName(3), "");

    // Markers 6 and 7 are left out because their names need a current design; the next test covers
    // them.
    const char* markers[] = {"Vert.Bar", "Cross", "Circle", "Square", "Horz.Bar", "Vert.Bar"};
    for (uint8_t k = 0; k < 6; ++k) EXPECT_EQ(ScaleMarkerName(k), markers[k]);
    EXPECT_EQ(ScaleMarkerName(8), "");
}

TEST(PlotHelpers, MarkerNamesWithTheCurrentDesignsSizes)
{
    TDsgDataObj design;
    design.NewDefault();
    TDsgDataObj* saved = Globals.CurrentDesign;
    // The global now points at a local object, so it must be put back before the test ends.
    Globals.CurrentDesign = &design;
    EXPECT_EQ(ScaleMarkerName(6), "AD " + design.GetAiryDiameterText() + "mc");
    EXPECT_EQ(ScaleMarkerName(7), "UL 10.00mc");  // the user limit is 0.01 mm
    Globals.CurrentDesign = saved;
}

TEST(PlotHelpers, DefocusAndScaleTexts)
{
    // The five steps run evenly from minus to plus the given defocus: step 2 is (2 - 3)/2 * 0.4 =
    // -0.20. Steps outside 1 to 5 give zero. Texts are padded to ten characters.
    EXPECT_EQ(GetDefocusText(1, 0.4), "     -0.40");
    EXPECT_EQ(GetDefocusText(2, 0.4), "     -0.20");
    EXPECT_EQ(GetDefocusText(3, 0.4), "      0.00");
    EXPECT_EQ(GetDefocusText(5, 0.4), "      0.40");
    EXPECT_EQ(GetDefocusText(6, 0.4), "      0.00");
    EXPECT_EQ(GetDefocusText(0, 0.4), "      0.00");

    // 12.25 is exact in binary, so this is a true tie, which rounding to even would turn into
    // 12.2.
    EXPECT_EQ(FormatScaleValue(0, 12.25), "12.3");  // ties away from zero
    EXPECT_EQ(FormatScaleValue(1, 0.0125), "0.0125");
    EXPECT_EQ(FormatScaleValue(2, 3), "3.0");
    EXPECT_EQ(FormatScaleValue(3, 3), "");
}

TEST(PlotHelpers, FillPlotAreaFramesTheViewportInTheBrush)
{
    // A size of 101 makes the viewport fractions whole pixels: 0.2 * 100 = 20 and 0.8 * 100 = 80.
    RecordingCanvas canvas(101, 101);
    TPantoGraph plot(canvas);
    plot.SetViewport(0.2, 0.8, 0.1, 0.9);
    canvas.Pen.Color = 0x00FF00;
    canvas.Brush.Color = 0xFFFFFF;
    // The colour argument goes to the outline's pen; the fill uses the brush already set.
    FillPlotArea(plot, clBlack);
    EXPECT_EQ(canvas.Log, (std::vector<std::string>{"Pen 0x000000 Solid 1 Copy", "Brush 0xFFFFFF Solid",
                                                    "Rectangle 20,10 80,90"}));
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00u);
}
