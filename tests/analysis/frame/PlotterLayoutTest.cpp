// The five regions of a plotter picture: their viewports and boxes, the
// Show Frame rules and colour modes of the plot area, and the two layouts
// of the design block.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/frame/FrameTestHost.h"
#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/PlotterLayout.h"
#include "analysis/frame/TestPlotWindow.h"
#include "graphics/RecordingCanvas.h"
#include "optics/DesignFixtures.h"
#include "support/ScriptedUiServices.h"

namespace {

// Keeps the drawing order, which the tests rely on when they compare the whole list or take its
// last entry. rfind with position 0 matches only at the start of a line.
std::vector<std::string> Rectangles(const RecordingCanvas& c)
{
    std::vector<std::string> out;
    for (const std::string& line : c.Log)
        if (line.rfind("Rectangle ", 0) == 0) out.push_back(line);
    return out;
}

// On a 1001 x 1001 canvas a viewport fraction f lands on pixel 1000 f.
TEST(PlotterLayout, FiveRegionsAreBoxedAndTheirWorldsSet)
{
    RecordingCanvas canvas(1001, 1001);
    const TWindowDescriptor d = TestPlotDescriptor();  // plot viewport 0.13 .. 0.87
    TPlotterViews v = BeginPlotterPicture(canvas, d, false, false);
    // Four boxes, because the last argument is false and the plot area then gets none.
    // Neighbouring boxes overlap by ten pixels: the first ends at x = 710 where the second starts
    // at 700, and the third ends at y = 800 where those two start at 790.
    EXPECT_EQ(Rectangles(canvas), (std::vector<std::string>{"Rectangle 0,790 710,1000", "Rectangle 700,790 1000,1000",
                                                            "Rectangle 0,0 1000,800", "Rectangle 0,0 1000,40"}));
    EXPECT_EQ(v.Plot.ViewLeft(), 130);
    EXPECT_EQ(v.Plot.ViewRight(), 870);
    // Viewport heights count up from the bottom edge, while the canvas counts down from the top.
    // Bottom 250 and top 900 are therefore canvas rows 750 and 100, as in the plot box of the next
    // test.
    EXPECT_EQ(v.Plot.ViewBottom(), 250);
    EXPECT_EQ(v.Plot.ViewTop(), 900);
    EXPECT_EQ(v.Plot.WindowXMax(), 640);
    EXPECT_EQ(v.Plot.WindowYMax(), 420);
    EXPECT_EQ(v.Title.WindowXMax(), 250);
    EXPECT_EQ(v.Title.WindowYMax(), 10);
    EXPECT_EQ(v.Info.WindowXMax(), 1000);
    EXPECT_EQ(v.Design.WindowXMax(), 300);
    EXPECT_EQ(v.Label.WindowYMax(), 420);
}

TEST(PlotterLayout, ShowFrameBoxesThePlotAreaByTheWindowsRule)
{
    struct TCase {
        TShowFrameKind Kind;
        TPlotColorMode Mode;
        bool Black;
        const char* Brush;  // of the plot area's box
    };
    // Box uses a white brush, which the colour swap of FollowsBackground turns black on a black
    // background. FillByBackground takes the opposite of the background: black when Black is
    // false, white when it is true.
    const TCase cases[] = {
        {TShowFrameKind::Box, TPlotColorMode::FollowsBackground, false, "Brush 0xFFFFFF Solid"},
        {TShowFrameKind::Box, TPlotColorMode::FollowsBackground, true, "Brush 0x000000 Solid"},
        {TShowFrameKind::FillBlack, TPlotColorMode::AlwaysNormal, false, "Brush 0x000000 Solid"},
        {TShowFrameKind::FillByBackground, TPlotColorMode::AlwaysNormal, false, "Brush 0x000000 Solid"},
        {TShowFrameKind::FillByBackground, TPlotColorMode::AlwaysNormal, true, "Brush 0xFFFFFF Solid"},
    };
    for (const TCase& c : cases) {
        TWindowDescriptor d = TestPlotDescriptor();
        d.PlotViewportX = SpotPlotViewport;
        d.ShowFrameKind = c.Kind;
        d.PlotColorMode = c.Mode;
        RecordingCanvas canvas(1001, 1001);
        TPlotterViews v = BeginPlotterPicture(canvas, d, c.Black, true);
        const std::vector<std::string> boxes = Rectangles(canvas);
        // The plot area's box is drawn after the other four, so it is the last entry. The
        // assertion stops the test before back() could be called on an empty list.
        ASSERT_EQ(boxes.size(), 5u);
        EXPECT_EQ(boxes.back(), "Rectangle 150,100 900,750");
        const auto box = std::find(canvas.Log.begin(), canvas.Log.end(), boxes.back());
        // A brush stays in force until the next one is set, so the nearest Brush line before the
        // box is the one that filled it. The reverse iterator made from box starts at the line
        // just before it.
        const auto brush = std::find_if(std::make_reverse_iterator(box), canvas.Log.rend(),
                                        [](const std::string& l) { return l.rfind("Brush ", 0) == 0; });
        ASSERT_NE(brush, canvas.Log.rend());
        EXPECT_EQ(*brush, c.Brush) << static_cast<int>(c.Kind) << c.Black;
        // An AlwaysNormal plot area stays at mode 0 even on a black background, while the info
        // region follows the Black flag in each case.
        EXPECT_EQ(v.Plot.ColorMode, c.Mode == TPlotColorMode::AlwaysNormal ? 0 : c.Black ? 1 : 0);
        EXPECT_EQ(v.Info.ColorMode, c.Black ? 1 : 0);
    }
}

TEST(PlotterLayout, TheDesignBlockLayouts)
{
    TDsgDataObj design;
    design.Designer = "A. Designer";
    design.FileName = "COOKE.DSG";
    // The clock is pinned so that the drawn date and the expected text come from the same instant.
    TestUi().Clock = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365);
    const std::string date = PlotDateTimeText(TestUi().Clock);
    struct TCase {
        TDesignBlockLayout Layout;
        double Date, Designer, File;
    };
    // DateFirst puts the date at 85, the designer at 65 and the file name at 55. DesignerFirst
    // moves the date to 50 and the other two up to 85 and 65.
    for (const TCase& c : {TCase{TDesignBlockLayout::DateFirst, 85, 65, 55}, TCase{TDesignBlockLayout::DesignerFirst, 50, 85, 65}}) {
        RecordingCanvas drawn(300, 100), expected(300, 100);
        TPantoGraph a(drawn), b(expected);
        a.SetWindow(0, 300, 0, 100);
        b.SetWindow(0, 300, 0, 100);
        DrawDesignBlock(a, design, c.Layout);
        b.StrokeText(date, clBlack, 10, c.Date, 7, 0);
        b.StrokeText("A. Designer", clBlack, 10, c.Designer, 7, 0);
        b.StrokeText("COOKE.DSG", clBlack, 10, c.File, 7, 0);
        b.StrokeText("VIRON KX, Pellarix", clBlack, 10, 5, 7, 0);
        // Both canvases have the same size and world, so equal logs mean equal calls. The order
        // counts too: the date is written first in both layouts, wherever it stands.
        EXPECT_EQ(drawn.Log, expected.Log);
    }
}

// Texts and lines of the plot area show against what lies behind it: the
// legend area's box (white, or black on a black background), or the Show
// Frame fill; a plot area that swaps its colours gets the ink it will swap.
TEST(PlotterLayout, ThePlotAreasInkShowsAgainstItsBackground)
{
    auto design = MirrorDesign(2000, 0, 1000, 100);
    // Makes the mirror the current design. Declared after the design, the scope ends before the
    // design is destroyed.
    CurrentDesignScope scope(*design);
    using M = TPlotColorMode;
    using F = TShowFrameKind;
    // Kind matters only while Frame is true; with Frame off the ink of an AlwaysNormal area
    // depends on Black alone. The FollowsBackground rows all expect black, because the swap turns
    // it white where that is needed.
    const struct {
        M Mode;
        F Kind;
        bool Frame, Black;
        TColor Ink;
    } rows[] = {
        {M::AlwaysNormal, F::FillByBackground, false, false, clBlack},
        {M::AlwaysNormal, F::FillByBackground, false, true, clWhite},
        {M::AlwaysNormal, F::FillByBackground, true, false, clWhite},  // filled black
        {M::AlwaysNormal, F::FillByBackground, true, true, clBlack},   // filled white
        {M::AlwaysNormal, F::FillBlack, true, false, clWhite},
        {M::AlwaysNormal, F::FillBlack, true, true, clWhite},
        {M::AlwaysNormal, F::Box, true, true, clBlack},                 // the white brush
        {M::FollowsBackground, F::Box, false, true, clBlack},           // swapped to white
        {M::FollowsBackground, F::Box, true, true, clBlack},
        {M::FollowsBackground, F::None, false, false, clBlack},
    };
    for (const auto& r : rows) {
        TWindowDescriptor d = TestPlotDescriptor();
        d.PlotColorMode = r.Mode;
        d.ShowFrameKind = r.Kind;
        // A pointer to a member of TConfig: the descriptor names the flag, and its value is taken
        // from Cfg. Both flags are set before the window is built, and each row overwrites those
        // of the row before.
        d.ShowFrameSetting = &TConfig::DWFShowFrame;
        Cfg.DWFShowFrame = r.Frame;
        Cfg.BlackBkgr = r.Black;
        TFrameTestHost host;
        TTestPlotWindow w(d, host);
        EXPECT_EQ(w.PlotInk(), r.Ink) << static_cast<int>(r.Mode) << " " << static_cast<int>(r.Kind) << " " << r.Frame
                                      << " " << r.Black;
    }
}

}  // namespace
