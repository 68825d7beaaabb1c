// The user-aperture points and the glass picker without their windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/controls/ControlsState.h"
#include "app/editors/EditorFixture.h"
#include "app/editors/GlassPickerLogic.h"
#include "app/editors/UserApertureLogic.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/SameText.h"
#include "core/formats/GlassCatalogFile.h"

using namespace editorfixture;

namespace {

// Exercises two pieces of dialog logic on temporary files. The point tests turn text lines into
// grid rows, edit or import them, and store the rows back as lines. The picker tests list a
// folder's catalogs, load the chosen one or all of them, move through the glasses and hand a pick
// to a design. The order matters in both: lines must be filled into the grid before row commands,
// and ListCatalogs comes before LoadCatalogs. Message boxes are answered and recorded through
// TestUi, so each fixture clears its calls before the test starts.
class UserPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddUserApertureColumns(view);
        TestUi().Calls.clear();
    }
    std::string Cell(int column, int record) const { return GridValueText(view.Data().ReadCellValue(column, record)); }
    // Joins number, X and Y with bars, so one comparison covers a whole row. A blank row reads
    // "||".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < view.Data().RecordCount(); ++r)
            rows.push_back(Cell(uaNr, r) + "|" + Cell(uaX, r) + "|" + Cell(uaY, r));
        return rows;
    }
    std::string File(const std::string& text)
    {
        // The file name is fixed because the import messages quote it; a new folder for each call
        // keeps the files apart.
        const std::string name = MakeTempFolder() + "points.txt";
        // Binary mode keeps the line ends as the test wrote them. The temporary stream closes at
        // the end of this statement, so the file is complete before its name is returned.
        std::ofstream(name, std::ios::binary) << text;
        return name;
    }
    TGridView view;
    TUserApertureState points;
};

TEST_F(UserPoints, LinesOfTwoOrThreePiecesAreRows)
{
    // Five lines give four rows: the empty line is skipped, while the line of four pieces becomes
    // a blank row. The line of two pieces has no number and takes its row's, 2.
    points.Lines = {"1 0.5 0.5", "-0.5 0.5", "", "7 0 -0.5", "1 2 3 4"};
    points.FillPointGrid(view.Data());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|0.5|0.5", "2|-0.5|0.5", "7|0|-0.5", "||"}));
    // The ID counts rows from 1, whatever number the line gives: record 2 has ID 3 and shows 7.
    EXPECT_EQ(view.Data().ReadCellValue(uaID, 2), TGridValue(int64_t{3}));
    // The blank fourth row is not in this total.
    EXPECT_EQ(view.FooterText(uaX), "Total 3 Rows");
    points.StorePointGrid(view.Data());
    // Storing writes the number given to the second point into its line. The blank row becomes two
    // spaces, the separators between three empty cells.
    EXPECT_EQ(points.Lines, (std::vector<std::string>{"1 0.5 0.5", "2 -0.5 0.5", "7 0 -0.5", "  "}));
}

TEST_F(UserPoints, AddInsertAndDeleteRows)
{
    points.Lines = {"1 0.5 0.5", "2 -0.5 0.5", "3 0 -0.5"};
    points.FillPointGrid(view.Data());
    points.AddRow(view.Data());
    EXPECT_EQ(points.Lines.back(), "4 0.00 0.00");
    // The new row goes in after record 0 and takes 1 as its number; the rows behind it keep
    // theirs, so 1 appears twice for now.
    points.InsertRow(view.Data(), 0);
    EXPECT_EQ(Rows()[1], "1|0.00|0.00");
    EXPECT_EQ(Rows()[2], "2|-0.5|0.5");

    // An edited X survives the deletion of another row.
    view.Data().SetCellValue(uaX, 4, std::string("9.75"));
    TestUi().MessageResults = {mrYes};
    points.DeleteRows(view.Data(), {1});
    // The question names the row by its position, 2 for record 1, and not by the 1 in its number
    // cell. The space after \xBA also ends the hex escape, which would otherwise take in a
    // following digit.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete Row N\xBA 2?"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|0.5|0.5", "2|-0.5|0.5", "3|0|-0.5", "4|9.75|0.00"}));
    TestUi().Calls.clear();
    // The one queued mrYes went to the deletion above, so this question is answered with No and
    // the rows stay.
    points.DeleteRows(view.Data(), {0, 2});  // No
    EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox YesNo [ Confirmation] Delete 2 selected rows?"});
    EXPECT_EQ(view.Data().RecordCount(), 4);

    TestUi().Calls.clear();
    // A record of -1 or an empty list means no selection. The message comes first, then EAbort
    // ends the command before a row is touched.
    EXPECT_THROW(points.InsertRow(view.Data(), -1), EAbort);
    EXPECT_THROW(points.DeleteRows(view.Data(), {}), EAbort);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"MessageBox Error [ Error] Surface not selected!",
                                                 "MessageBox Error [ Error] Row(s) not selected!"}));
}

TEST_F(UserPoints, ImportReadsPointFilesAndRefusesBrokenOnes)
{
    ASSERT_TRUE(points.Import(File("0.5 0.5\r\n-0.5 0.5\r\n\r\n0 -0.5\r\n"), view.Data()));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1|0.5|0.5", "2|-0.5|0.5", "3|0|-0.5"}));
    points.StorePointGrid(view.Data());
    const std::vector<std::string> good = points.Lines;

    // Import is stricter than filling the grid: one bad line refuses the whole file. Lines are
    // counted from 1, and the message changes its wording for several bad lines. In the second
    // text one line has a single piece and the other has five.
    const struct {
        const char* Text;
        const char* Message;
    } broken[] = {
        {"1 0.5 0.5\n2 x 0.5\n3 0 0\n",
         "Line 2 of points.txt is not a point (X Y or Nr X Y)!\r\nNo point was imported."},
        {"1\n2 0 0 0 0\n", "Lines 1, 2 of points.txt are not points (X Y or Nr X Y)!\r\nNo point was imported."},
        {"\n\n", "File points.txt holds no point!"},
    };
    for (const auto& b : broken) {
        TestUi().Calls.clear();
        EXPECT_FALSE(points.Import(File(b.Text), view.Data()));
        EXPECT_EQ(Boxes(), std::vector<std::string>{"MessageBox Error [ Error] " + std::string(b.Message)});
        // A refused file must leave both the stored lines and the three rows of the earlier
        // import.
        EXPECT_EQ(points.Lines, good);
        EXPECT_EQ(view.Data().RecordCount(), 3);
    }
    TestUi().Calls.clear();
    EXPECT_FALSE(points.Import(MakeTempFolder() + "missing.txt", view.Data()));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("Cannot read file"), std::string::npos);
}

class GlassPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeTempFolder();
        const std::string shipped = ShippedData() + "GlassCat/";
        TGlassObj schott;
        ASSERT_TRUE(LoadCatalog(schott, shipped + "schott.gls"));
        // B.gls and A.gls hold a few glasses each, C.gls one.
        Write("B.gls", schott, 0, 5);
        // B.gls takes glasses 0 to 4 of the Schott catalog, A.gls 5 to 7 and C.gls 8, nine in all
        // without overlap. Writing B before A lets the list test see that the names are sorted.
        Write("A.gls", schott, 5, 3);
        Write("C.gls", schott, 8, 1);
        std::ofstream(folder + "notes.txt") << "not a catalog";
        TestUi().Calls.clear();
    }
    // Saves count glasses of a set, from first on, as a new catalog. The range must lie within the
    // source set.
    void Write(const std::string& name, const TGlassObj& from, int first, int count)
    {
        TGlassObj set;
        for (int i = first; i < first + count; ++i) {
            auto g = std::make_unique<TGLSDataObj>();
            // The new set takes ownership of what it is given, so it gets copies and the source
            // keeps its own glasses.
            g->Assign(*from.GetItem(i));
            set.Add(std::move(g));
        }
        SaveCatalog(set, folder + name);
    }
    std::string folder;
    TGlassPickerState picker;
};

TEST_F(GlassPicker, CatalogsOfTheFolderAndAllOfThem)
{
    picker.ListCatalogs(folder);
    // The entry for all catalogs comes last, after the files by name, so its index here is 3.
    // notes.txt is not listed.
    EXPECT_EQ(picker.Catalogs, (std::vector<std::string>{"A.gls", "B.gls", "C.gls", "All Catalogs"}));
    EXPECT_EQ(picker.Catalog, 0);
    picker.LoadCatalogs(folder);
    EXPECT_EQ(picker.Set.Count(), 3);
    EXPECT_EQ(picker.PickCaption(), "Pick Glass 1/3");
    picker.Catalog = 3;
    picker.LoadCatalogs(folder);
    ASSERT_EQ(picker.Set.Count(), 9);
    // The table numbers its rows from 1. All catalogs together are loaded in list order: A.gls
    // fills rows 0 to 2, B.gls 3 to 7 and C.gls row 8.
    EXPECT_EQ(picker.TableRowTexts(8)[0], "9");
    EXPECT_EQ(picker.TableRowTexts(8)[6], "C.gls");
    picker.Next();
    picker.Next();
    EXPECT_EQ(picker.PickCaption(), "Pick Glass 3/9");
    EXPECT_EQ(picker.TableRow, 2);
    const TGLSDataObj& g = *picker.Set.GetItem(2);
    EXPECT_EQ(picker.GlassDataTexts(),
              (std::array<std::string, 4>{g.GetGlassCode(), FormatReal(10, 5, g.Nd), FormatReal(10, 5, g.Vd),
                                          FormatReal(10, 5, g.dPgF)}));

    // No match: empty lists.
    picker.Filter = 1;
    picker.ListCatalogs(folder);
    // Without a matching file even the entry for all catalogs is left out, and loading then clears
    // the glasses of the earlier choice.
    EXPECT_TRUE(picker.Catalogs.empty());
    picker.LoadCatalogs(folder);
    EXPECT_EQ(picker.PickCaption(), "Pick Glass");
    EXPECT_EQ(picker.GlassDataTexts(), (std::array<std::string, 4>{}));
}

TEST_F(GlassPicker, NavigationByPosition)
{
    picker.ListCatalogs(folder);
    picker.LoadCatalogs(folder);
    using N = TGlassPickerState::TNavigation;
    auto nav = [&] {
        const N n = picker.Navigation();
        // The order of the four flags in the arrays below: Prior, First, Next, Last.
        return std::array<bool, 4>{n.Prior, n.First, n.Next, n.Last};
    };
    EXPECT_EQ(nav(), (std::array<bool, 4>{false, false, true, true}));
    picker.Next();
    EXPECT_EQ(nav(), (std::array<bool, 4>{true, true, true, true}));
    picker.Last();
    EXPECT_EQ(nav(), (std::array<bool, 4>{true, true, false, false}));
    // Next at the last glass stays there, as Prior does at the first.
    picker.Next();
    EXPECT_EQ(picker.Glass, 2);
    picker.First();
    picker.Prior();
    EXPECT_EQ(picker.Glass, 0);

    // A single glass is both first and last. The buttons follow the rule for the last position:
    // Prior and First on, Next and Last off.
    picker.Catalog = 2;  // C.gls: one glass, the last rule wins
    picker.LoadCatalogs(folder);
    EXPECT_EQ(nav(), (std::array<bool, 4>{true, true, false, false}));
}

TEST_F(GlassPicker, ColumnClicksSortDescendingFirst)
{
    picker.ListCatalogs(folder);
    picker.Catalog = 3;
    picker.LoadCatalogs(folder);
    // Reads the name column in the order the table shows, which may differ from the order of the
    // set.
    auto names = [&] {
        std::vector<std::string> n;
        for (size_t r = 0; r < picker.Table.size(); ++r) n.push_back(picker.TableRowTexts(static_cast<int>(r))[1]);
        return n;
    };
    std::vector<std::string> ascending = names();
    // Compares in upper case, so that the expected order ignores letter case as the table's does.
    std::sort(ascending.begin(), ascending.end(),
              [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
    picker.SortTable(1);
    EXPECT_TRUE(ControlsState.GlassSortDescending);
    EXPECT_EQ(names(), std::vector<std::string>(ascending.rbegin(), ascending.rend()));
    picker.SortTable(1);
    EXPECT_EQ(names(), ascending);
    // The shown glass keeps its row; the glass list keeps its order.
    picker.SelectGlass(4);
    picker.SortTable(0);
    // Table holds indices into Set, so sorting moves the table's rows and TableRow has to follow
    // the glass. The set itself stays in loading order.
    EXPECT_EQ(picker.Set.GetItem(picker.Table[static_cast<size_t>(picker.TableRow)])->Name,
              picker.Set.GetItem(4)->Name);
    // Two clicks on the ID column: the rows in their numbers again.
    picker.SortTable(0);
    EXPECT_EQ(picker.TableRowTexts(0)[0], "1");
}

TEST_F(GlassPicker, APickGivesTheDesignTheGlasssOwnCatalog)
{
    TDsgDataObj design;
    ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
    const int glasses = design.GlassSet.Count();
    picker.ListCatalogs(folder);
    picker.Catalog = 1;  // B.gls
    picker.LoadCatalogs(folder);
    // Moves to glass 1 of B.gls; the pick then replaces SK16 with that glass's name.
    picker.Next();
    std::string name = "SK16";
    picker.Pick(design, name);
    EXPECT_EQ(name, picker.Set.GetItem(1)->Name);
    EXPECT_EQ(design.GlassSet.Catalogs.back(), "B.gls");
    // A pick brings in the whole catalog, all five glasses of B.gls, and not just the chosen one.
    EXPECT_EQ(design.GlassSet.Count(), glasses + 5);
    // A second glass of the same catalog adds nothing.
    picker.Next();
    picker.Pick(design, name);
    EXPECT_EQ(design.GlassSet.Count(), glasses + 5);

    // Under "All Catalogs" the design names the file of the glass.
    picker.Catalog = 3;
    picker.CatalogText = AllCatalogsText;
    picker.LoadCatalogs(folder);
    picker.SelectGlass(8);  // the glass of C.gls
    picker.Pick(design, name);
    EXPECT_EQ(design.GlassSet.Catalogs.back(), "C.gls");
    // Five glasses from B.gls and the one of C.gls.
    EXPECT_EQ(design.GlassSet.Count(), glasses + 6);
    for (const std::string& c : design.GlassSet.Catalogs) EXPECT_NE(c, AllCatalogsText);

    // A typed name no catalog has comes back as typed.
    picker.TypeGlass("TYPED");
    // An index of -1 marks a typed name without a catalog glass. Pick then returns the text and
    // adds no catalog.
    EXPECT_EQ(picker.Glass, -1);
    picker.Pick(design, name);
    EXPECT_EQ(name, "TYPED");
    EXPECT_EQ(design.GlassSet.Count(), glasses + 6);
}

}  // namespace
