/*
 * Draws the curve grid on a canvas that logs its calls as text, and compares the log with
 * coordinates worked out by hand. Cfg selects the grid's type and colour, so the fixture saves it
 * before each test and puts it back afterwards. The last test checks the colours given to curve
 * numbers.
 */
#include "optics/plots/CurveGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"

using Log = std::vector<std::string>;

namespace {

class CurveGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = Cfg;
        Cfg.GridColor = 0x808080;
        Cfg.BlackBkgr = false;
        // Differs from the grid colour, so a test can tell whether drawing put the pen back.
        canvas.Pen.Color = 0x0000FF;
    }
    void TearDown() override { Cfg = saved_; }

    std::vector<std::string> Lines(const char* prefix) const
    {
        std::vector<std::string> out;
        // rfind with position 0 matches at the start of the line alone. Matches keep their drawing
        // order, on which the index checks rely.
        for (const std::string& line : canvas.Log)
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    RecordingCanvas canvas{700, 500};

private:
    TConfig saved_;
};

}  // namespace

// The curve area is 350, 180, 230 x 170: grid steps 23 and 17.
TEST_F(CurveGrid, SolidLinesAtTheNineInnerSteps)
{
    Cfg.GridType = 0;
    DrawCurveGrid(canvas);
    const Log lines = Lines("Line ");
    // Each step draws a horizontal line, then a vertical one. Step 9 gives y = 180 + 9*17 = 333
    // and x = 350 + 9*23 = 557, at indices 16 and 17.
    ASSERT_EQ(lines.size(), 18u);
    EXPECT_EQ(lines[0], "Line 350,197 580,197");
    EXPECT_EQ(lines[1], "Line 373,180 373,350");
    EXPECT_EQ(lines[16], "Line 350,333 580,333");
    EXPECT_EQ(lines[17], "Line 557,180 557,350");
    EXPECT_EQ(canvas.Log.front(), "Pen 0x808080 Solid 1 Copy");
    EXPECT_EQ(canvas.Pen.Color, 0x0000FFu);
    EXPECT_EQ(canvas.Pen.Style, TPenStyle::Solid);
}

TEST_F(CurveGrid, CrossingsAreExactly81Pixels)
{
    Cfg.GridType = 1;
    DrawCurveGrid(canvas);
    const Log pixels = Lines("Pixel ");
    // Equal sizes mean that nothing but pixels was logged, not even a pen change.
    EXPECT_EQ(pixels.size(), canvas.Log.size());
    ASSERT_EQ(pixels.size(), 81u);
    EXPECT_EQ(pixels.front(), "Pixel 373,197 0x808080");
    EXPECT_EQ(pixels.back(), "Pixel 557,333 0x808080");
}

TEST_F(CurveGrid, DottedLinesAndAnUnknownType)
{
    Cfg.GridType = 2;
    Cfg.BlackBkgr = true;
    // A black grid would vanish on the black background, so it is drawn white.
    Cfg.GridColor = clBlack;
    DrawCurveGrid(canvas);
    EXPECT_EQ(canvas.Log.front(), "Pen 0xFFFFFF Dot 1 Copy");
    EXPECT_EQ(Lines("Line ").size(), 18u);
    EXPECT_EQ(canvas.Pen.Style, TPenStyle::Solid);

    // The log keeps growing between calls, so it must be emptied before checking that an unknown
    // type draws nothing.
    canvas.Log.clear();
    Cfg.GridType = 3;
    DrawCurveGrid(canvas);
    EXPECT_TRUE(canvas.Log.empty());
}

TEST_F(CurveGrid, CurveColours)
{
    Cfg.DefColor = 0x123456;
    // Numbers 1 to 9 have fixed colours; 0, 10 and negative numbers fall back to DefColor.
    const TColor expected[] = {0x123456, 0xFF0000, 0x00FF00, 0x0000FF, 0x000080, 0x008000,
                               0xFFFF00, 0xFF00FF, 0x808000, 0xC0DCC0, 0x123456};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(GetCurveColor(n), expected[n]) << n;
    EXPECT_EQ(GetCurveColor(-1), 0x123456u);
}
