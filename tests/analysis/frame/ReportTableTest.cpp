// The report panel of the canvas pictures and the curve painting of the
// per-wavelength windows on a recording canvas: the panel's lines, the
// column heads that shrink to their column, the listed rows of a thinned
// table, the gaps of curves with samples that have no value, and the
// scales with their failure when they have no value.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/frame/CanvasCurves.h"
#include "analysis/frame/ReportTable.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "graphics/RecordingCanvas.h"
#include "optics/plots/PlotTexts.h"

namespace {

bool Logged(const RecordingCanvas& c, const std::string& line)
{
    return std::find(c.Log.begin(), c.Log.end(), line) != c.Log.end();
}

TEST(ReportTable, ThePanelsTitleLinesAndColumnHeads)
{
    RecordingCanvas c(640, 420);
    c.Font.Name = "Small Font";
    c.Font.Size = 7;
    DrawReportPanel(c, "Test Report", {{90, "Label", "Value", std::nullopt}, {100, "Coloured", "Red", 0x0000FF}});
    EXPECT_TRUE(Logged(c, "Rectangle 100,55 301,391"));
    EXPECT_TRUE(Logged(c, "TextOut 115,90 Label"));
    EXPECT_TRUE(Logged(c, "TextOut 215,100 Red"));
    EXPECT_TRUE(Logged(c, "Font Small Font 7 0x0000FF"));

    // Heads wider than the 45 pixels of a column are written smaller; four
    // columns give three.
    const size_t from = c.Log.size();
    const int n = DrawColumnHeads(c, 145, {{"486.13 nm", 1}, {"587.56 nm", 2}, {"656.27 nm", 3}, {"700.00 nm", 4}});
    EXPECT_EQ(n, 3);
    const std::vector<std::string> log(c.Log.begin() + static_cast<std::ptrdiff_t>(from), c.Log.end());
    EXPECT_TRUE(Logged(c, "TextOut 115,145 Lambda"));
    EXPECT_TRUE(Logged(c, "TextOut 245,145 656.27 nm"));
    EXPECT_FALSE(Logged(c, "TextOut 290,145 700.00 nm"));
    EXPECT_EQ(c.Font.Size, 7);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "Font Small Font 5 0x000003") != log.end());
    EXPECT_TRUE(Logged(c, "Font Small Font 7 0x000000"));
    c.Font.Size = 5;
    EXPECT_LE(c.TextWidth("656.27 nm"), 42);
}

TEST(ReportTable, TableRowsInOneSizeThatFitsTheirColumns)
{
    RecordingCanvas c(640, 420);
    c.Font.Name = "Small Font";
    c.Font.Size = 8;
    const auto curves = [](float value) {
        TCurveSet set;
        for (int i = 0; i < 4; ++i) {
            TWavelengthCurve curve;
            curve.Color = static_cast<TColor>(i + 1);
            curve.Samples = {{0, 1, true}, {10, value, true}, {20, 0, false}};
            set.Add(curve);
        }
        return set;
    };
    const auto narrow = [](const TCurveSample& k) { return k.Valid ? FormatReal(5, 1, k.Value) : NotAvailable(5); };
    const auto cell = [](const TCurveSample& k) { return k.Valid ? FormatReal(8, 2, k.Value) : NotAvailable(8); };
    // Cells that fit the 45 pixels of a column keep the font.
    DrawTableRows(c, curves(-12.5f), ListedRows(1, 1, 1), 160, 6, 110, 45, narrow);
    EXPECT_TRUE(Logged(c, "TextOut 115,170   0.00"));
    EXPECT_TRUE(Logged(c, "TextOut 245,170   1.0"));
    EXPECT_FALSE(Logged(c, "TextOut 290,170   1.0"));  // three columns at the most
    EXPECT_FALSE(Logged(c, "Font Small Font 7 0x000001"));
    // "-1234.50" is too wide for 37 pixels: every cell of the table smaller.
    const size_t from = c.Log.size();
    DrawTableRows(c, curves(-1234.5f), ListedRows(1, 3, 1), 195, 5, 110, 40, cell);
    EXPECT_TRUE(Logged(c, "TextOut 150,215 -1234.50"));
    EXPECT_TRUE(Logged(c, "TextOut 230,225      n/a"));
    int smallest = 8;
    for (size_t i = from; i < c.Log.size(); ++i)
        if (c.Log[i].rfind("Font Small Font ", 0) == 0) smallest = std::min(smallest, c.Log[i][16] - '0');
    EXPECT_LT(smallest, 8);
    c.Font.Size = smallest;
    EXPECT_LE(c.TextWidth("-1234.50"), 37);
    EXPECT_EQ(c.Font.Size, smallest);
}

TEST(ReportTable, ListedRowsOfAThinnedTable)
{
    Globals.NumPlotPoints = 20;
    std::vector<std::pair<int, int>> rows;
    for (const TListedRow& r : ListedRows(1, 21, 2)) rows.emplace_back(r.Row, r.Sample);
    // Samples 1, 3, ..., 21 in rows 1 .. 11, the last row once.
    std::vector<std::pair<int, int>> expected;
    for (int r = 1; r <= 11; ++r) expected.emplace_back(r, 2 * r - 1);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(ListedRows(1, 21, 1).size(), 21u);
    EXPECT_EQ(ListedRows(1, 21, 1).back().Row, 21);
    EXPECT_EQ(NotAvailable(8), "     n/a");
}

TEST(CanvasCurves, SamplesWithoutValueAreGapsAndTheScalesNeedAValue)
{
    TCurveSet set;
    TWavelengthCurve c;
    c.Color = 0x00FF00;
    c.NmText = "550.00";
    for (int k = 0; k < 5; ++k) c.Samples.push_back({static_cast<float>(k), 0.01f * static_cast<float>(k), k != 2});
    c.Samples[2].Value = 99;  // what a failed search would have left: never plotted, never the maximum
    set.Add(c);
    EXPECT_FLOAT_EQ(set.MaxAberration, 0.04f);
    TCurvePicture p;
    p.ArgRange = 4;
    RecordingCanvas canvas(640, 420);
    const TCurveScales s = PaintCurvePicture(canvas, set, p, {1, TCurveUnit::Millimetres, true});
    EXPECT_DOUBLE_EQ(s.X, 110 / static_cast<double>(0.04f));
    EXPECT_DOUBLE_EQ(s.Y, 62.5);
    // Five axis lines, then sample 1 to 2 and 4 to 5.
    const auto lines = std::count_if(canvas.Log.begin(), canvas.Log.end(), [](const std::string& l) { return l.rfind("Line ", 0) == 0; });
    EXPECT_EQ(lines, 7);
    EXPECT_TRUE(Logged(canvas, "Line 470,350 498,288"));
    EXPECT_TRUE(Logged(canvas, "Line 552,162 580,100"));
    EXPECT_TRUE(Logged(canvas, "TextOut 155,190      n/a"));

    // Scale settings: 1000 microns or 1 mm at the edge, 110 pixels per mm.
    EXPECT_DOUBLE_EQ(CurveScales(set, p, {1000, TCurveUnit::Microns, false}).X, 110);
    EXPECT_DOUBLE_EQ(CurveScales(set, p, {1, TCurveUnit::Millimetres, false}).X, 110);
    EXPECT_THROW(CurveScales(set, p, {0, TCurveUnit::Millimetres, false}), EZeroDivide);
    EXPECT_THROW(CurveScales(TCurveSet{}, p, {1, TCurveUnit::Millimetres, true}), EZeroDivide);
}

}  // namespace
