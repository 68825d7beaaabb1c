/*
 * Checks the frames drawn around the plot areas, and the clipping and colour helpers beside them,
 * through the text log and final state of a recording canvas. Colours come from Cfg, which the
 * fixture restores after each test. Drawing a frame leaves the canvas clipped to its inside but
 * gives back the pen, font and brush colours, so what is drawn next cannot spill over the outline.
 */
#include "optics/plots/PlotFrames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"

using Log = std::vector<std::string>;

namespace {

// Settings are process-wide: each test gets its own copy back.
class PlotFrames : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Cfg; }
    void TearDown() override { Cfg = saved_; }

    RecordingCanvas canvas{700, 500};

private:
    TConfig saved_;
};

// One row per area. The member pointers name the two Cfg colours its routine reads, so a single
// loop can set them and check each frame the same way.
struct FrameCase {
    const char* name;
    void (*draw)(DeviceCanvas&);
    uint32_t TConfig::*frame;
    uint32_t TConfig::*fill;
    TRect outline;  // left, top, right, bottom; right and bottom exclusive
    // In each row this is the outline shrunk by one pixel on every side. The outline itself does
    // not follow one rule: PW runs from 300 to 300 + 326 = 626, CW lies one pixel outside its
    // area, and MTD ends at 159 although the area is 160 wide.
    TRect inside;
};

// The thumbnail routines take a background mode as well, which the draw pointer has no room for,
// so these wrappers fix it to normal.
void Thumbnail(DeviceCanvas& c) { DrawThumbnailFrame(c, bkgrNormal); }
void ThumbnailPlot(DeviceCanvas& c) { DrawThumbnailPlotFrame(c, bkgrNormal); }

// The outline and fill rectangles of every area, worked out by hand from
// the area table (left, top, width, height).
const FrameCase FrameCases[] = {
    {"MW 1,1 640x420", DrawMainFrame, &TConfig::MWFrColor, &TConfig::MWBkColor, {1, 1, 640, 420}, {2, 2, 639, 419}},
    {"LW 100,55 505x320", DrawLayoutFrame, &TConfig::LWFrColor, &TConfig::LWBkColor, {100, 55, 605, 375},
     {101, 56, 604, 374}},
    {"PW 300,55 326x336", DrawPlotFrame, &TConfig::PWFrColor, &TConfig::PWBkColor, {300, 55, 626, 391},
     {301, 56, 625, 390}},
    {"CW 350,180 230x170", DrawCurveFrame, &TConfig::CWFrColor, &TConfig::CWBkColor, {349, 179, 581, 351},
     {350, 180, 580, 350}},
    {"RW 100,55 201x336", DrawReportFrame, &TConfig::RWFrColor, &TConfig::RWBkColor, {100, 55, 301, 391},
     {101, 56, 300, 390}},
    {"MTD 0,0 160x160", Thumbnail, &TConfig::MTDFrColor, &TConfig::MTDBkColor, {0, 0, 159, 159}, {1, 1, 158, 158}},
    {"TDW 20,20 120x120", ThumbnailPlot, &TConfig::TDWFrColor, &TConfig::TDWBkColor, {20, 20, 140, 140},
     {21, 21, 139, 139}},
};

// Must match the canvas's log format, since the expected log lines are built from it.
std::string Rect(const TRect& r)
{
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + " " + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

}  // namespace

TEST_F(PlotFrames, EachFrameOutlinesFillsAndClipsItsArea)
{
    Cfg.BlackBkgr = false;
    for (const FrameCase& c : FrameCases) {
        SCOPED_TRACE(c.name);
        Cfg.*c.frame = 0x112233;
        Cfg.*c.fill = 0x445566;
        // Hides the fixture's canvas on purpose of the loop: each case needs an empty log, because
        // the whole log is compared.
        RecordingCanvas canvas(700, 500);
        // Three different colours, none of them used by the frame, so that a missed or swapped
        // restore shows.
        canvas.Pen.Color = 0x0000AA;
        canvas.Font.Color = 0x00BB00;
        canvas.Brush.Color = 0xCC0000;

        c.draw(canvas);

        // The order matters: clipping to the outline first lets the border be drawn whatever clip
        // was set before, and narrowing the clip before the fill keeps the border from being
        // painted over.
        EXPECT_EQ(canvas.Log, (Log{"Clip " + Rect(c.outline), "Pen 0x112233 Solid 1 Copy", "Brush 0x445566 Solid",
                                   "Rectangle " + Rect(c.outline), "Clip " + Rect(c.inside),
                                   "FillRect " + Rect(c.inside)}));
        EXPECT_EQ(canvas.ClipRect(), c.inside);
        EXPECT_EQ(canvas.Pen.Color, 0x0000AAu);
        EXPECT_EQ(canvas.Font.Color, 0x00BB00u);
        EXPECT_EQ(canvas.Brush.Color, 0xCC0000u);
    }
}

TEST_F(PlotFrames, BlackBackgroundFillsBlackAndTurnsABlackFrameWhite)
{
    Cfg.BlackBkgr = true;
    Cfg.PWBkColor = 0x00E0E0;
    Cfg.PWFrColor = clBlack;
    DrawPlotFrame(canvas);
    // Entry 0 is the clip, so the pen is entry 1 and the brush entry 2.
    EXPECT_EQ(canvas.Log[1], "Pen 0xFFFFFF Solid 1 Copy");
    EXPECT_EQ(canvas.Log[2], "Brush 0x000000 Solid");

    Cfg.PWFrColor = 0x0000FF;
    // Without emptying the log, entry 1 would still be the white pen of the first call.
    canvas.Log.clear();
    DrawPlotFrame(canvas);
    EXPECT_EQ(canvas.Log[1], "Pen 0x0000FF Solid 1 Copy");
}

TEST_F(PlotFrames, ThumbnailFramesTakeTheirModeNotTheSetting)
{
    // The setting says normal while the argument says black; the results show that the argument
    // decides.
    Cfg.BlackBkgr = false;
    Cfg.MTDFrColor = clBlack;
    Cfg.MTDBkColor = 0x00FF00;
    DrawThumbnailFrame(canvas, bkgrBlack);
    EXPECT_EQ(canvas.Log[1], "Pen 0xFFFFFF Solid 1 Copy");
    EXPECT_EQ(canvas.Log[2], "Brush 0x000000 Solid");
    EXPECT_EQ(canvas.ClipRect(), (TRect{1, 1, 158, 158}));
}

TEST_F(PlotFrames, ClipRoutines)
{
    // The first three clips equal the insides of their frames. The two thumbnail clips cover the
    // whole area, 160 and 120 pixels square, so drawing under them can reach the frame.
    const struct {
        void (*clip)(DeviceCanvas&);
        TRect rect;
    } cases[] = {
        {ClipToLayoutArea, {101, 56, 604, 374}}, {ClipToPlotArea, {301, 56, 625, 390}},
        {ClipToCurveArea, {350, 180, 580, 350}}, {ClipToThumbnail, {0, 0, 160, 160}},
        {ClipToThumbnailPlot, {20, 20, 140, 140}},
    };
    for (const auto& c : cases) {
        // The same canvas serves all cases, so a match also shows that a new clip replaces the
        // last one rather than being cut down by it.
        c.clip(canvas);
        EXPECT_EQ(canvas.ClipRect(), c.rect);
    }
}

TEST_F(PlotFrames, PenBrushAndFontModes)
{
    canvas.Pen.Color = 1;
    canvas.Brush.Color = 2;
    canvas.Font.Color = 3;
    // Mode 2 is neither normal nor black, and both routines then leave the canvas as it was.
    SetFramePenBrush(canvas, 0x808080, 0x0000FF, 2);
    SetTextFontBrush(canvas, 0x808080, 0x0000FF, 2);
    EXPECT_EQ(canvas.Pen.Color, 1u);
    EXPECT_EQ(canvas.Brush.Color, 2u);
    EXPECT_EQ(canvas.Font.Color, 3u);

    SetFramePenBrush(canvas, clBlack, 0x0000FF, bkgrNormal);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, 0x0000FFu);
    // Black mode ignores the given fill and turns black text white so that it stays readable;
    // other text colours, such as the grey below, are kept.
    SetTextFontBrush(canvas, clBlack, 0x00FF00, bkgrBlack);
    EXPECT_EQ(canvas.Font.Color, clWhite);
    EXPECT_EQ(canvas.Brush.Color, clBlack);
    SetTextFontBrush(canvas, 0x808080, 0x00FF00, bkgrBlack);
    EXPECT_EQ(canvas.Font.Color, 0x808080u);
    EXPECT_EQ(canvas.Pen.Color, clBlack);  // the text routine leaves the pen alone

    EXPECT_EQ(BlackToWhite(clBlack), clWhite);
    // Exact black alone is swapped; a nearly black colour passes unchanged.
    EXPECT_EQ(BlackToWhite(0x000001), 0x000001u);
    EXPECT_EQ(ColorForBkgr(clBlack, false), clBlack);
    EXPECT_EQ(ColorForBkgr(clBlack, true), clWhite);
}

TEST_F(PlotFrames, OneKeptColourTrioASecondSaveReplacesTheFirst)
{
    // There is a single slot for saved colours, so save and restore pairs cannot be nested: after
    // an inner save, the outer restore gets the inner colours, here 0x11 instead of 0x10.
    canvas.Pen.Color = 0x10;
    canvas.Font.Color = 0x20;
    canvas.Brush.Color = 0x30;
    SaveCanvasColors(canvas);
    canvas.Pen.Color = 0x11;
    canvas.Font.Color = 0x21;
    canvas.Brush.Color = 0x31;
    SaveCanvasColors(canvas);
    canvas.Pen.Color = canvas.Font.Color = canvas.Brush.Color = 0;
    RestoreCanvasColors(canvas);
    EXPECT_EQ(canvas.Pen.Color, 0x11u);
    EXPECT_EQ(canvas.Font.Color, 0x21u);
    EXPECT_EQ(canvas.Brush.Color, 0x31u);
}

TEST(SystemColors, SettingsThatHoldSystemColoursDrawInFixedValues)
{
    EXPECT_EQ(ColorToRGB(0xFF00000F), RGB(240, 240, 240));  // clBtnFace
    EXPECT_EQ(ColorToRGB(0xFF000005), clWhite);             // clWindow
    // The ARGB form has its top byte set to FF, fully opaque.
    EXPECT_EQ(ColorToArgb(0xFF00000F), 0xFFF0F0F0u);
    EXPECT_EQ(ColorToRGB(0x00123456), 0x00123456u);
    EXPECT_EQ(ColorToRGB(0xFF0000FF), 0xFF0000FFu);  // no system colour of that index
}
