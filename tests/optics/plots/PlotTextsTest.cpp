/*
 * Checks the header and vertical texts of the plots by drawing on a recording canvas and comparing
 * its operation log with expected strings. The header tests share a fixture that fills the global
 * settings and the current design with known values, then puts both back. Their log is filtered to
 * font and text entries, so a comparison covers order, colour and position together. The vertical
 * text test works on a canvas of its own, without the fixture.
 */
#include "optics/plots/PlotTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"

using Log = std::vector<std::string>;

namespace {

class GraphHeader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both copies must be taken before the assignments below: the globals outlive the test,
        // and TearDown has only these copies to restore from.
        saved_ = Cfg;
        savedDesign_ = Globals.CurrentDesign;
        design.Designer = "A. Maker";
        design.Title = "Cooke";
        design.FileName = "cooke.dsg";
        // The global now points into the fixture, so TearDown has to reset it before this object
        // is destroyed.
        Globals.CurrentDesign = &design;
        Cfg.BlackBkgr = false;
        Cfg.MWBkColor = 0xEEEEEE;
        Cfg.MWFrColor = 0x111111;
        Cfg.MWFtColor = 0x222222;
        // A different colour for each item lets the font entry in the log show which setting was
        // used for the text after it.
        Cfg.WinTitleFontColor = 0x000001;
        Cfg.DesignerFontColor = 0x000002;
        Cfg.DsgTitleFontColor = 0x000003;
        Cfg.DsgFileFontColor = 0x000004;
        Cfg.ShowWinTitle = Cfg.ShowDesigner = Cfg.ShowDsgTitle = Cfg.ShowDsgFile = true;
        Cfg.ShowCopyright = false;
    }
    void TearDown() override
    {
        Cfg = saved_;
        Globals.CurrentDesign = savedDesign_;
    }

    // The text lines of the log and the font lines just before them.
    Log Texts() const
    {
        Log out;
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        for (const std::string& line : canvas.Log)
            if (line.rfind("TextOut ", 0) == 0 || line.rfind("Font ", 0) == 0) out.push_back(line);
        return out;
    }

    TDsgDataObj design;
    RecordingCanvas canvas{642, 422};

private:
    TConfig saved_;
    TDsgDataObj* savedDesign_ = nullptr;
};

}  // namespace

// The recording canvas measures text as 0.6 of the character height per
// character: 7 pixels at size 8 (11 pixels high), 5 at size 7 (9 pixels).
TEST_F(GraphHeader, ItemsInTheirColoursAndPlaces)
{
    DrawGraphHeader(canvas, "Ray Fan");
    // The first clip is the 642 x 422 canvas less 2 each way; the one left at the end starts at
    // 2,2, one pixel further in.
    EXPECT_EQ(canvas.Log.front(), "Clip 1,1 640,420");
    EXPECT_EQ(Texts(), (Log{
                           "Font Small Font 8 0x000001",
                           "TextOut 296,5 Ray Fan",  // (642 - 7 * 7) / 2
                           "Font Small Font 7 0x000002",
                           "TextOut 301,20 A. Maker",  // (642 - 8 * 5) / 2
                           "Font Small Font 8 0x000003",
                           "TextOut 303,35 Cooke",  // (642 - 5 * 7) / 2
                           "Font Small Font 7 0x000004",
                           "TextOut 525,37 [cooke.dsg]",
                       }));
    EXPECT_EQ(canvas.Brush.Color, 0xEEEEEEu);
    EXPECT_EQ(canvas.ClipRect(), (TRect{2, 2, 639, 419}));
}

TEST_F(GraphHeader, SwitchesSignatureAndBlackBackground)
{
    Cfg.ShowWinTitle = Cfg.ShowDesigner = Cfg.ShowDsgTitle = false;
    Cfg.ShowCopyright = true;
    Cfg.BlackBkgr = true;
    Cfg.MWFtColor = clBlack;
    // The directories must not appear in the header: the expected text is the bare file name, at
    // the same 525,37 as with all items shown.
    design.FileName = "/home/user/designs/cooke.dsg";
    DrawGraphHeader(canvas, "Ray Fan");
    EXPECT_EQ(Texts(), (Log{
                           "Font Small Font 8 0xFFFFFF",
                           "TextOut 10,380 VIRON KX",
                           "Font Small Font 8 0x0000FF",
                           "TextOut 20,403 Pellarix",
                           "Font Small Font 7 0x000004",
                           "TextOut 525,37 [cooke.dsg]",
                       }));
    // MWBkColor is still 0xEEEEEE here, so black shows that BlackBkgr takes precedence.
    EXPECT_EQ(canvas.Brush.Color, clBlack);
}

TEST_F(GraphHeader, NoCurrentDesignWritesTheTitleOnly)
{
    // The switches for designer, title and file stay on from SetUp, so it is the null design alone
    // that suppresses those items.
    Globals.CurrentDesign = nullptr;
    DrawGraphHeader(canvas, "Ray Fan");
    const Log texts = Texts();
    // One font entry and one text entry; the assertion stops the test before texts[1] could be
    // read out of range.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "TextOut 296,5 Ray Fan");
}

TEST(VerticalText, UprightFontOfTheCanvasFaceThenTheOldFont)
{
    RecordingCanvas canvas(200, 200);
    canvas.Font.Name = "Courier";
    canvas.Font.Size = 12;
    canvas.Font.Bold = true;
    canvas.Font.Color = 0x0000FF;
    const TCanvasFont before = canvas.Font;
    DrawVerticalText(30, 150, "Energy", canvas);
    // Escapement counts tenths of a degree, so 900 is a quarter turn. Putting the old font back
    // leaves no entry in this log, hence the separate comparison with the copy.
    EXPECT_EQ(canvas.Log, (Log{"Font Courier 7 0x0000FF Esc 900", "Brush 0xFFFFFF Solid", "TextOut 30,150 Energy"}));
    EXPECT_EQ(canvas.Font, before);
}
