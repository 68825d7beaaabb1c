/*
 * Checks how a grid view is laid out on pages and what is then drawn on them. A layout is built
 * from the view, the print settings, the page number line and a canvas for measuring, so the tests
 * change view and settings before they construct it. Pages are drawn on a recording canvas, and
 * the tests look for whole texts in its log instead of comparing pixels. Widths, scale and page
 * count are read straight from the layout.
 */
#include "app/controls/xpGridPrint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/controls/GridFixture.h"
#include "graphics/RecordingCanvas.h"

using namespace gridfixture;

namespace {

const std::string PageLine = "Page [Page #] from [Total Pages]";

class xpGridPrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddColumns(view);
        Fill(view.Data());
        settings.HeaderRight = "12/20/2026 10:15";
        settings.FooterLeft = "VIRON optical design\nsecond line";
        settings.FooterRight = "[CookeTriplet.dsg]";
    }

    // The texts drawn on one page, in drawing order.
    std::vector<std::string> PageTexts(const TGridPrintLayout& layout, int page)
    {
        // The canvas takes the layout's own page size, which exceeds A4 when a wide table is
        // scaled.
        RecordingCanvas canvas(layout.PageWidth(), layout.PageHeight());
        layout.DrawPage(canvas, page);
        std::vector<std::string> texts;
        for (const std::string& line : canvas.Log) {
            if (line.rfind("TextOut ", 0) != 0) continue;
            // Position 8 is just past "TextOut ". The search skips the next word, and what follows
            // its blank is the drawn text, whose own leading blanks are kept, as in "   21.48138".
            const size_t blank = line.find(' ', 8);
            texts.push_back(line.substr(blank + 1));
        }
        return texts;
    }

    // Compares whole texts, so "Surface" is not found in "Surfaces - Cooke triplet".
    static bool Has(const std::vector<std::string>& texts, const std::string& t)
    {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    }

    TxpGridStyles styles;
    TGridView view;
    TGridPrintSettings settings;
    // Handed to the layout for measuring and never drawn on by these tests. Its size does not
    // matter, as the page size comes out as A4 all the same.
    RecordingCanvas measure{1, 1};
};

TEST_F(xpGridPrintTest, NarrowTableIsWidenedToThePage)
{
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    EXPECT_EQ(layout.Scale(), 1.0);
    EXPECT_EQ(layout.PageWidth(), A4Width);
    EXPECT_EQ(layout.PageHeight(), A4Height);
    const std::vector<int>& w = layout.ColumnWidths();
    ASSERT_EQ(w.size(), 5u);  // the visible columns
    // The sum must fit exactly, so pixels lost by rounding the single widths have to be shared out
    // among the columns.
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), A4Width - 2 * 57);
    EXPECT_GT(w[2], w[0]);  // in proportion: Comment (155) wider than Surface (75)
}

TEST_F(xpGridPrintTest, WideTableScalesThePage)
{
    for (int c = 0; c < view.ColumnCount(); ++c) view.SetColumnWidth(c, 150);
    for (int c = 0; c < view.ColumnCount(); ++c) view.SetColumnVisible(c, true);
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    // The 680 is the A4 width 794 less two margins of 57. Nine columns of 150 need 1350, so the
    // scale is about 0.504. The page grows to about 1576 units instead of the columns shrinking,
    // and the margin grows to 113.
    EXPECT_NEAR(layout.Scale(), 680.0 / (9 * 150), 1e-12);
    EXPECT_GT(layout.PageWidth(), A4Width);
    const std::vector<int>& w = layout.ColumnWidths();
    const int margin = static_cast<int>(std::lround(57 / layout.Scale()));
    EXPECT_EQ(std::accumulate(w.begin(), w.end(), 0), layout.PageWidth() - 2 * margin);
    EXPECT_NEAR(static_cast<double>(layout.PageHeight()) / layout.PageWidth(), 1123.0 / 794, 1e-3);
}

TEST_F(xpGridPrintTest, OnePageWithTheSixTextsAndThePageNumberLine)
{
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    // PageNumbers is not set here, so this test also relies on its being on by default.
    ASSERT_EQ(layout.PageCount(), 1);
    const std::vector<std::string> t = PageTexts(layout, 0);
    EXPECT_EQ(t.front(), "12/20/2026 10:15");
    for (const char* s : {"Surfaces - Cooke triplet", "Surface", "Radius", "OBJECT", "   21.48138", "Total 7 Surfaces",
                          "VIRON optical design", "second line", "[CookeTriplet.dsg]", "Page 1 from 1"})
        EXPECT_TRUE(Has(t, s)) << s;
    EXPECT_EQ(t.back(), "Page 1 from 1");  // the last line of the right footer text
}

TEST_F(xpGridPrintTest, ManyRowsRunOverPages)
{
    // Seven records times 30. Fill replaces the records from SetUp, or the footer below would
    // count 217.
    Fill(view.Data(), 30);  // 210 records
    settings.PageNumbers = true;
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    // With a single page the first would also be the last, and the caption and footer checks could
    // not tell them apart.
    ASSERT_GT(layout.PageCount(), 1);
    const int n = layout.PageCount();
    int rows = 0;
    for (int p = 0; p < n; ++p) {
        const std::vector<std::string> t = PageTexts(layout, p);
        EXPECT_TRUE(Has(t, "Surface")) << "column headers on page " << p + 1;
        EXPECT_EQ(Has(t, "Surfaces - Cooke triplet"), p == 0) << "caption on the first page only";
        EXPECT_EQ(Has(t, "Total 210 Surfaces"), p == n - 1) << "footer row on the last page only";
        EXPECT_TRUE(Has(t, "Page " + std::to_string(p + 1) + " from " + std::to_string(n)));
        // Each record draws one type text, one of these two, while the header draws "Type". The
        // count is therefore the number of records on the page, and the total shows that none is
        // lost or repeated at a page break.
        rows += static_cast<int>(std::count_if(t.begin(), t.end(), [](const std::string& s) {
            return s == "STANDARD" || s == "EVENASPH";
        }));
    }
    EXPECT_EQ(rows, 210);
}

TEST_F(xpGridPrintTest, CallersSwitchesAreObeyed)
{
    settings.PageNumbers = false;
    settings.PrintCaption = false;
    // Switches off the table's footer row. The page footer texts stay, as the last check shows.
    settings.PrintFooters = false;
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    const std::vector<std::string> t = PageTexts(layout, 0);
    EXPECT_FALSE(Has(t, "Page 1 from 1"));
    EXPECT_FALSE(Has(t, "Surfaces - Cooke triplet"));
    EXPECT_FALSE(Has(t, "Total 7 Surfaces"));
    EXPECT_TRUE(Has(t, "[CookeTriplet.dsg]"));
}

TEST_F(xpGridPrintTest, EmptyTablePrintsOnePageOfHeaders)
{
    view.Data().ClearRows();
    const TGridPrintLayout layout(view, settings, PageLine, measure);
    ASSERT_EQ(layout.PageCount(), 1);
    const std::vector<std::string> t = PageTexts(layout, 0);
    EXPECT_TRUE(Has(t, "Glass"));
    // The count of no records is empty text, not 0, so the two blanks of the mask meet.
    EXPECT_TRUE(Has(t, "Total  Surfaces"));
}

TEST(xpGridPrintTextTest, PagePlaceholders)
{
    // The numbers put in count from 1, whereas DrawPage takes a page index from 0.
    EXPECT_EQ(PageNumberText("Page [Page #] from [Total Pages]", 2, 5), "Page 2 from 5");
    EXPECT_EQ(PageNumberText("[Page #]/[Page #]", 3, 3), "3/3");
    EXPECT_EQ(PageNumberText("plain", 1, 1), "plain");
}

}  // namespace
