/*
 * Exercises the grid view without a window: footers, column chooser, filters, grouping, cell
 * styles and cell texts, and then the style repository and the placing of the columns button.
 * Filters, grouping and expansion decide which display rows the view holds, and a display row is
 * either a group heading or points to a record of the data. The tests change the view and then
 * read its rows, so a row index equals a record index only while nothing is filtered or grouped.
 * Column settings such as width and visibility must come back once a mode is switched off.
 */
#include "app/controls/xpGridView.h"

#include <gtest/gtest.h>

#include "app/controls/GridFixture.h"
#include "app/controls/xpGridLayout.h"

using namespace gridfixture;

namespace {

class xpGridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddColumns(view);
        Fill(view.Data());
    }
    // Lists record indexes in display order and leaves out group headings, so one comparison
    // checks both the selection and the order.
    std::vector<int> ShownRecords() const
    {
        std::vector<int> out;
        for (const TGridDisplayRow& r : view.Rows())
            if (!r.Group) out.push_back(r.Record);
        return out;
    }
    TxpGridStyles styles;  // the shared style source while the test runs
    TGridView view;
};

TEST_F(xpGridViewTest, FooterCountsTheColumnThroughItsMask)
{
    EXPECT_EQ(view.FooterText(colType), "Total 7 Surfaces");
    // A column without a footer gives empty text, unlike a counted column with no records, which
    // keeps the words of its mask.
    EXPECT_EQ(view.FooterText(colRadius), "");
    view.Data().ClearRows();
    EXPECT_EQ(view.FooterText(colType), "Total  Surfaces");
}

TEST_F(xpGridViewTest, FooterSwitchShowsTheDummyColumnWhileHidden)
{
    ASSERT_TRUE(view.FooterVisible());
    view.ToggleFooter();
    EXPECT_FALSE(view.FooterVisible());
    EXPECT_TRUE(view.Column(colDummy).Visible);
    // Of the two hidden columns just the dummy one reacts to the footer switch.
    EXPECT_FALSE(view.Column(colID).Visible);
    view.ToggleFooter();
    EXPECT_TRUE(view.FooterVisible());
    EXPECT_FALSE(view.Column(colDummy).Visible);
}

TEST_F(xpGridViewTest, ChooserOffersCaptionedColumnsAndAsksBeforeShowing)
{
    view.Column(colColor).HiddenForChooser = true;
    const std::vector<TChooserItem> items = view.ChooserItems();
    // There is an item for every column, offered or not, so items can be indexed by column number.
    // Shown says whether the chooser offers the column, Checked whether it is visible now.
    ASSERT_EQ(items.size(), static_cast<size_t>(view.ColumnCount()));
    EXPECT_FALSE(items[colDummy].Shown);  // no caption
    EXPECT_FALSE(items[colID].Shown);
    EXPECT_FALSE(items[colColor].Shown);  // marked hidden for the chooser
    EXPECT_TRUE(items[colStop].Shown);
    EXPECT_FALSE(items[colStop].Checked);
    EXPECT_TRUE(items[colRadius].Checked);

    std::vector<int> asked;
    view.OnBeforeShowColumn = [&](int c) { asked.push_back(c); };
    view.ChooserClick(colStop);   // shows: asks first
    view.ChooserClick(colRadius); // hides: no question
    EXPECT_EQ(asked, std::vector<int>{colStop});
    EXPECT_TRUE(view.Column(colStop).Visible);
    EXPECT_FALSE(view.Column(colRadius).Visible);
}

TEST_F(xpGridViewTest, FilterSwitches)
{
    // Read together with the width before any filter is on, since the buttons widen the columns by
    // 20 while this is set.
    view.EnlargeColumns = true;
    const int glassWidth = view.Column(colGlass).Width;

    // Filter mode gives every captioned column its button, 20 pixels wider.
    view.SetFilterMode(true);
    EXPECT_TRUE(view.FilterMode());
    EXPECT_TRUE(view.Column(colGlass).FilterButton);
    EXPECT_FALSE(view.Column(colDummy).FilterButton);
    EXPECT_EQ(view.Column(colGlass).Width, glassWidth + 20);

    // One column's filter: all others lose theirs and mode goes off.
    view.ToggleColumnFilter(colGlass);
    EXPECT_FALSE(view.FilterMode());
    EXPECT_TRUE(view.Column(colGlass).FilterButton);
    EXPECT_FALSE(view.Column(colType).FilterButton);
    // Glass already had its button from filter mode, so it must not be widened a second time to
    // glassWidth + 40.
    EXPECT_EQ(view.Column(colGlass).Width, glassWidth + 20);
    EXPECT_EQ(view.Column(colType).Width, 100);

    // The same column again with mode off: its filter goes off.
    view.ToggleColumnFilter(colGlass);
    EXPECT_FALSE(view.Column(colGlass).FilterButton);
    EXPECT_EQ(view.Column(colGlass).Width, glassWidth);

    // A criterion shows only matching records; the footer counts those.
    view.ToggleColumnFilter(colGlass);
    view.SetFilterValue(colGlass, TGridValue(std::string("sk16")));  // letter case ignored
    EXPECT_TRUE(view.FilterSet());
    EXPECT_EQ(ShownRecords(), (std::vector<int>{1, 5}));
    EXPECT_EQ(view.FooterText(colType), "Total 2 Surfaces");
    EXPECT_EQ(view.FilterText(), "Glass = sk16");
    // Record 0 has no glass and is filtered out, which gives -1. Record 5 is the second of the two
    // rows left, so its row is 1.
    EXPECT_EQ(view.RowOfRecord(0), -1);
    EXPECT_EQ(view.RowOfRecord(5), 1);

    view.ClearFilters();
    EXPECT_FALSE(view.FilterSet());
    // Clearing the criteria also takes away the button and the extra width, so no separate toggle
    // is needed.
    EXPECT_FALSE(view.Column(colGlass).FilterButton);
    EXPECT_EQ(view.Column(colGlass).Width, glassWidth);
    EXPECT_EQ(view.RowCount(), 7);
}

TEST_F(xpGridViewTest, FilterDataFlipsModeAndDropsCriteriaWhenOff)
{
    // A column of -1 means no single column: the call flips filter mode for the whole grid.
    view.ToggleColumnFilter(-1);
    EXPECT_TRUE(view.FilterMode());
    view.SetFilterValue(colType, TGridValue(std::string("EVENASPH")));
    EXPECT_EQ(ShownRecords(), std::vector<int>{4});
    // Leaving filter mode drops the criterion too, or records would stay hidden with no button
    // left to show why.
    view.ToggleColumnFilter(-1);
    EXPECT_FALSE(view.FilterMode());
    EXPECT_FALSE(view.FilterSet());
    EXPECT_EQ(view.RowCount(), 7);
    EXPECT_FALSE(view.Column(colType).FilterButton);
}

TEST_F(xpGridViewTest, DistinctValuesInOrder)
{
    // The values are sorted and each appears once, with the empty one kept. In record order SK16
    // would come before F2, as it is first used by record 1 and F2 by record 3.
    const std::vector<TGridValue> v = view.DistinctValues(colGlass);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0], TGridValue(std::string("")));
    EXPECT_EQ(v[1], TGridValue(std::string("F2")));
    EXPECT_EQ(v[2], TGridValue(std::string("SK16")));
}

TEST_F(xpGridViewTest, GroupingByTwoColumns)
{
    // A copy, because grouping overwrites the even style and the end of the test needs the old
    // one.
    const TGridStyle even = view.Styles.ContentEven;
    view.Styles.ContentOdd.Color = RGB(1, 2, 3);  // tell the two styles apart
    view.SetGroupByBoxVisible(true);
    view.GroupBy(colType);
    view.GroupBy(colGlass);
    EXPECT_FALSE(view.Column(colType).Visible);
    EXPECT_EQ(view.Styles.ContentEven, view.Styles.ContentOdd);  // no alternating rows

    // Groups start collapsed: one row per type.
    ASSERT_EQ(view.RowCount(), 2);
    EXPECT_TRUE(view.Rows()[0].Group);
    EXPECT_EQ(view.GroupRowText(view.Rows()[0]), "Type : EVENASPH");
    // Count is the number of records under the heading, not of its three glass groups.
    EXPECT_EQ(view.Rows()[1].Count, 6);

    view.FullExpand();
    // EVENASPH > "" > 4; STANDARD > "" > 0,2,6; F2 > 3; SK16 > 1,5
    ASSERT_EQ(view.RowCount(), 2 + 4 + 7);
    // These references are taken after FullExpand and last used before FullCollapse, because
    // rebuilding the rows can invalidate them.
    const TGridDisplayRow& level0 = view.Rows()[0];
    const TGridDisplayRow& level1 = view.Rows()[1];
    EXPECT_EQ(level1.Level, 1);
    // The low byte is red, as with the value 255 that is shown as "Red". So 0xFFE1C8 is red 200,
    // green 225, blue 255, and the second level has red and blue rotated on.
    EXPECT_EQ(view.CellStyle(0, colSurface).Color, TColor(0xFFE1C8));
    EXPECT_EQ(view.CellStyle(1, colSurface).Color, TColor(0xC8FFE1));
    EXPECT_EQ(level0.Level, 0);
    EXPECT_EQ(ShownRecords(), (std::vector<int>{4, 0, 2, 6, 3, 1, 5}));

    view.FullCollapse();
    EXPECT_EQ(view.RowCount(), 2);
    // The index is a display row, here STANDARD. Its three glass groups appear but stay collapsed,
    // so no record is shown yet.
    view.SetGroupExpanded(1, true);
    EXPECT_EQ(view.RowCount(), 2 + 3);

    // The box off: columns back, grouping gone, even rows as before.
    view.SetGroupByBoxVisible(false);
    EXPECT_TRUE(view.GroupedColumns().empty());
    EXPECT_TRUE(view.Column(colType).Visible);
    EXPECT_TRUE(view.Column(colGlass).Visible);
    EXPECT_EQ(view.Styles.ContentEven, even);
    EXPECT_EQ(view.RowCount(), 7);
}

TEST_F(xpGridViewTest, CellStylesLayColumnAndEditorStylesOverTheSheet)
{
    EXPECT_EQ(view.CellStyle(0, colRadius).Color, RGB(252, 252, 252));
    EXPECT_FALSE(view.CellStyle(0, colRadius).Bold);
    EXPECT_TRUE(view.CellStyle(0, colSurface).Bold);  // "RowBold"
    // The callback gets a record and a column. Returning nullopt leaves the cell with the styles
    // it already has.
    view.OnGetContentStyle = [&](int record, int column) -> std::optional<TGridStyle> {
        if (column == colRadius && record == 3) return *styles.Find("SolveVar");
        if (record == 0) return *styles.Find("RowObject");
        return std::nullopt;
    };
    EXPECT_EQ(view.CellStyle(3, colRadius).TextColor, RGB(255, 0, 0));
    // SolveVar sets a text colour and no background, so the sheet's background shows through.
    // Styles are laid over each other property by property.
    EXPECT_EQ(view.CellStyle(3, colRadius).Color, RGB(252, 252, 252));
    EXPECT_EQ(view.CellStyle(0, colGlass).Color, RGB(255, 255, 128));
    // RowObject colours record 0, yet the bold of the Surface column's own style survives.
    EXPECT_TRUE(view.CellStyle(0, colSurface).Bold);
}

TEST_F(xpGridViewTest, CellTextsAsShown)
{
    view.Data().SetCellValue(colColor, 1, TGridValue{});
    view.Data().SetCellValue(colColor, 2, int64_t{0x123456});
    EXPECT_EQ(view.CellText(0, colColor), "Red");
    EXPECT_EQ(view.CellText(1, colColor), "Color not selected");
    // A colour without a name is shown as $ and eight hex digits, padded with zeros.
    EXPECT_EQ(view.CellText(2, colColor), "$00123456");
    EXPECT_EQ(view.CellText(3, colStop), "True");
    EXPECT_EQ(view.CellText(0, colStop), "False");
    EXPECT_EQ(view.CellText(1, colRadius), "   21.48138");
}

TEST(xpGridStylesTest, FirstRepositoryIsTheSharedSource)
{
    // Holds only while no repository is alive, so the fixtures above must have destroyed theirs.
    EXPECT_EQ(SharedGridStyles(), nullptr);
    {
        TxpGridStyles first;
        TxpGridStyles second;
        // The second repository does not take over from the first. The inner block ends both,
        // which clears the shared source again.
        EXPECT_EQ(SharedGridStyles(), &first);
        EXPECT_EQ(first.Find("RowImage")->Color, RGB(0, 128, 255));
        EXPECT_EQ(first.Sheet(TxpGridStyles::SheetDefault).Header.Color, RGB(227, 227, 227));
        EXPECT_EQ(first.Find("NoSuchStyle"), nullptr);
    }
    EXPECT_EQ(SharedGridStyles(), nullptr);
}

TEST(xpGridLayoutTest, ColumnsButtonPlaces)
{
    struct TCase {
        TColumnsBtnType Type;
        bool Footer, Filter;
        int Grouped;
        bool Box;
        TButtonPlace Place;
    };
    // At the top, Y is the box height plus 1: one group gives 9 + 26 = 35, so 36. At the bottom, Y
    // is 400 - 20 = 380, less 30 more for the filter row. On the right, X is 600 - 18 - 1 = 581.
    const TCase cases[] = {
        {TColumnsBtnType::btTopLeft, true, false, 0, false, {17, 1, 16}},
        {TColumnsBtnType::btTopLeft, true, false, 1, true, {17, 36, 16}},
        {TColumnsBtnType::btTopLeft, true, false, 3, true, {17, 54, 16}},  // 9 x 3 + 26 + 1
        {TColumnsBtnType::btBottomLeft, true, false, 0, false, {17, 380, 18}},
        {TColumnsBtnType::btBottomLeft, true, true, 0, false, {17, 350, 18}},
        {TColumnsBtnType::btBottomRight, true, false, 0, false, {581, 380, 18}},
        {TColumnsBtnType::btBottomLeft, false, false, 0, false, {17, 1, 16}},  // footer hidden: top left
    };
    for (const TCase& c : cases) {
        const TGridGeometry g{600, 400, 12, GroupByBoxHeight(c.Box, c.Grouped), c.Footer, c.Filter};
        const TButtonPlace p = ColumnsButtonPlace(c.Type, g);
        EXPECT_EQ(p.X, c.Place.X);
        EXPECT_EQ(p.Y, c.Place.Y);
        EXPECT_EQ(p.Size, c.Place.Size);
    }
    // A hidden box takes no height even when columns are grouped. A visible one with two has 9 x 2
    // + 26 = 44.
    EXPECT_EQ(GroupByBoxHeight(false, 2), 0);
    EXPECT_EQ(GroupByBoxHeight(true, 2), 44);
}

}  // namespace
