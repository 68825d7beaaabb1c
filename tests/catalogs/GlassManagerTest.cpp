// The glass manager without its window: catalogs listed and loaded by
// format, edits saved into a native catalog and read back, the read-only
// catalogs refused, delete and drop as tables, and the glass report.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/controls/xpGridView.h"
#include "base/Exceptions.h"
#include "catalogs/GlassGrid.h"
#include "catalogs/GlassManager.h"
#include "core/Settings.h"
#include "core/formats/GlassCatalogFile.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace fs = std::filesystem;

namespace {

// Holds a single glass, which is why the tests count 1 for test.agf and misc + 1 when it is
// dropped together with misc.gls.
const char* const AgfText =
    "CC test catalog\r\n"
    "NM AGFONE 2 517642 1.5168 64.17 0 0\r\n"
    "CD 1.03961212 0.00600069867 0.231792344 0.0200179144 1.01046945 103.560653 0 0\r\n"
    "LD 0.31 2.5\r\n";

// Gives each test a folder of its own with copies of two native catalogs and one agf catalog, so
// that edits do not touch the source tree. Cfg and TestUi() outlive a test, hence the path is set
// and the script reset each time. The test that looks for leftover siblings relies on exactly
// three files being here.
class GlassManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cfg.GlassCatPath = MakeTempFolder();
        fs::copy_file(SourceTreeDir() + "data/GlassCat/misc.gls", Cfg.GlassCatPath + "misc.gls");
        fs::copy_file(SourceTreeDir() + "data/GlassCat/ami.gls", Cfg.GlassCatPath + "ami.gls");
        WriteFileText(Cfg.GlassCatPath + "test.agf", AgfText);
        TestUi().Reset();
    }
    // Gives "" when no box was shown, so a missing box fails the comparison instead of reading the
    // end of an empty list.
    std::string LastCall() const { return TestUi().Calls.empty() ? "" : TestUi().Calls.back(); }
};

// Loads the file into a set of its own, apart from any manager, and so tells what is on disk
// rather than what a manager shows.
int CountIn(const std::string& file)
{
    TGlassObj set;
    LoadCatalog(set, file);
    return set.Count();
}

}  // namespace

TEST_F(GlassManagerTest, ListsTheFormatsFilesThenAllCatalogsAndLoadsThem)
{
    TGlassManager m;
    // Filter 0 lists the .gls files and filter 1 the .agf files. Selecting a filter also loads the
    // first catalog listed: ami.gls is in the set without a call of SelectCatalog.
    m.SelectFilter(0);
    EXPECT_EQ(m.Catalogs, (std::vector<std::string>{"ami.gls", "misc.gls", "All Catalogs"}));
    EXPECT_EQ(m.CatalogText(), "ami.gls");
    const int ami = m.Set.Count();
    EXPECT_GT(ami, 0);
    EXPECT_TRUE(m.CanChange());

    // Index 2 is the closing "All Catalogs" entry, right behind the two files.
    m.SelectCatalog(2);
    EXPECT_TRUE(m.AllCatalogsSelected());
    EXPECT_EQ(m.Set.Count(), ami + CountIn(Cfg.GlassCatPath + "misc.gls"));
    EXPECT_FALSE(m.CanChange());

    // The table numbers every glass of all catalogs from 1 and counts them.
    TGridView view;
    AddGlassColumns(view);
    FillGlassGrid(view, m.Set);
    ASSERT_EQ(view.Data().RecordCount(), m.Set.Count());
    // Rows count from 0 and the numbers shown from 1, so the last row, Count() - 1, shows Count().
    EXPECT_EQ(std::get<int64_t>(view.Data().ReadCellValue(glsNr, 0)), 1);
    EXPECT_EQ(std::get<int64_t>(view.Data().ReadCellValue(glsNr, m.Set.Count() - 1)), m.Set.Count());
    EXPECT_EQ(view.FooterText(glsGlass), "Total " + std::to_string(m.Set.Count()) + " Glasses");

    TGlassManager agf;
    agf.SelectFilter(1);
    EXPECT_EQ(agf.Catalogs, (std::vector<std::string>{"test.agf", "All Catalogs"}));
    ASSERT_EQ(agf.Set.Count(), 1);
    EXPECT_EQ(agf.Set.GetItem(0)->Name, "AGFONE");
    // A single catalog is selected here, so it is the format alone that rules out changes.
    EXPECT_FALSE(agf.CanChange());

    // An empty folder lists nothing and shows nothing.
    Cfg.GlassCatPath = MakeTempFolder();
    TGlassManager empty;
    empty.SelectFilter(0);
    // Without files even the "All Catalogs" entry is left out.
    EXPECT_TRUE(empty.Catalogs.empty());
    EXPECT_EQ(empty.Set.Count(), 0);
    EXPECT_FALSE(empty.CanChange());
}

TEST_F(GlassManagerTest, AnEditSavedToANativeCatalogReadsBack)
{
    TGlassManager m;
    m.SelectFilter(0);
    m.SelectCatalog(1);  // misc.gls
    const int count = m.Set.Count();
    // The manager is told which glass to change by its ID, while the file is read back by
    // position; both belong to index 2 here.
    const int id = m.Set.GetItem(2)->ID;
    TGLSDataObj edited;
    // Starts from a full copy, so that the fields not set below keep the values of a real glass.
    edited.Assign(*m.Set.GetItem(2));
    edited.Name = "EDITED";
    edited.dPgF = 0.0123;
    edited.SetCoeff(1, 0.75);
    edited.Transmission = {"1#  0.400000#  0.980000# 10.000000#"};  // as the writer forms it
    m.ReplaceGlass(id, edited);

    TGlassObj back;
    ASSERT_TRUE(LoadCatalog(back, Cfg.GlassCatPath + "misc.gls"));
    ASSERT_EQ(back.Count(), count);
    const TGLSDataObj& g = *back.GetItem(2);
    EXPECT_EQ(g.Name, "EDITED");
    // The numbers went out to the file and back, so they are compared within a tolerance.
    EXPECT_NEAR(g.dPgF, 0.0123, 1e-9);
    EXPECT_NEAR(g.GetCoeff(1), 0.75, 1e-12);
    EXPECT_EQ(g.Transmission, edited.Transmission);
    // The manager shows what the file now holds.
    EXPECT_EQ(m.Set.GetItem(2)->Name, "EDITED");

    // Add and paste append behind the others; both reach the file.
    TGLSDataObj added;
    added.Name = "NEWONE";
    added.FormulaCode = 1;
    m.AddGlass(added);
    // The copy takes the first glass of the catalog. It can be pasted once: CanPaste turns true
    // with the copy and false again with the paste.
    m.CopyGlass(m.Set.GetItem(0)->ID);
    EXPECT_TRUE(m.CanPaste);
    m.PasteGlass();
    EXPECT_FALSE(m.CanPaste);
    TGlassObj after;
    LoadCatalog(after, Cfg.GlassCatPath + "misc.gls");
    // With count glasses before, the added one sits at index count and the pasted one at count +
    // 1.
    ASSERT_EQ(after.Count(), count + 2);
    EXPECT_EQ(after.GetItem(count)->Name, "NEWONE");
    EXPECT_EQ(after.GetItem(count + 1)->Name, after.GetItem(0)->Name);
    // No hidden sibling is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Cfg.GlassCatPath)) ++files;
    // The three catalogs from SetUp and nothing else.
    EXPECT_EQ(files, 3);
}

TEST_F(GlassManagerTest, ReadOnlySelectionsRefuseEveryChangeAndWriteNothing)
{
    // One selection that must not be edited, with the text of the error box that each of the four
    // changes has to show.
    struct TCase {
        const char* What;
        int Filter;
        int Catalog;  // -1: a drop cleared the selection
        const char* Message;
    };
    // The table below keeps a pointer into this string, so it must live as long as the cases do.
    const std::string formatMessage =
        "Catalogs of this format cannot be changed: export the catalog as a VIRON catalog first!";
    const TCase cases[] = {
        {"agf catalog", 1, 0, formatMessage.c_str()},
        {"All Catalogs", 0, 2, "Select single lens catalog!"},
        {"after a drop", 0, -1, "Select single lens catalog!"},
    };
    const std::string agfBefore = ReadFileText(Cfg.GlassCatPath + "test.agf");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TGlassManager m;
        m.SelectFilter(c.Filter);
        // Dropping misc.gls with the clear flag set fills the set with that catalog but leaves no
        // catalog selected. One file is on show, and changes are refused all the same.
        if (c.Catalog >= 0) m.SelectCatalog(c.Catalog);
        else m.LoadDroppedCatalogs({Cfg.GlassCatPath + "misc.gls"}, true);
        // A real glass is needed for a valid ID; without one, a refusal could have another cause.
        ASSERT_GT(m.Set.Count(), 0);
        EXPECT_FALSE(m.CanChange());
        const int id = m.Set.GetItem(0)->ID;
        // Copying changes no catalog and is allowed here. It gives PasteGlass something to paste,
        // so that its refusal comes from the selection.
        m.CopyGlass(id);
        const std::function<void()> changes[] = {
            [&] { m.AddGlass(TGLSDataObj()); },         [&] { m.ReplaceGlass(id, TGLSDataObj()); },
            [&] { m.DeleteGlasses({id}); },              [&] { m.PasteGlass(); },
        };
        for (const auto& change : changes) {
            // Clears the log for each change, so that LastCall() cannot return the box of the
            // change before.
            TestUi().Reset();
            EXPECT_THROW(change(), EAbort);
            EXPECT_EQ(LastCall(), std::string("MessageBox Error [ Error] ") + c.Message);
        }
    }
    EXPECT_EQ(ReadFileText(Cfg.GlassCatPath + "test.agf"), agfBefore);
    // The copy in the test folder still counts as many glasses as the file in the source tree.
    EXPECT_EQ(CountIn(Cfg.GlassCatPath + "misc.gls"), CountIn(SourceTreeDir() + "data/GlassCat/misc.gls"));
}

TEST_F(GlassManagerTest, DeleteCases)
{
    // Catalog is the index in the list of filter 0, where 1 is misc.gls and 2 "All Catalogs".
    // Removed is the number of glasses that the file must have lost, and DeleteGlasses must return
    // true just when it is above 0.
    struct TCase {
        const char* What;
        int Catalog;
        std::vector<int> Ids;
        int Answer;            // to the question
        const char* Question;  // "" when none is asked
        const char* Error;     // "" when none
        int Removed;
    };
    // The answers are 6 for yes and 7 for no. One glass is named by its number, several by their
    // count. The blank behind \xBA also ends the escape, which would otherwise take the digit 7
    // for a part of it.
    const TCase cases[] = {
        {"one glass, yes", 1, {7}, 6, "Delete Glass N\xBA 7?", "", 1},
        {"one glass, no", 1, {7}, 7, "Delete Glass N\xBA 7?", "", 0},
        {"three glasses", 1, {1, 3, 5}, 6, "Delete 3 selected glasses?", "", 3},
        {"no row", 1, {}, 6, "", "Glass not selected!", 0},
        {"All Catalogs", 2, {1}, 6, "", "Select single lens catalog!", 0},
    };
    const std::string file = Cfg.GlassCatPath + "misc.gls";
    const int before = CountIn(file);
    // The cases use IDs up to 7, so the catalog needs that many glasses.
    ASSERT_GE(before, 7);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Earlier cases delete glasses from this file, so each one starts from the shipped copy;
        // before would not fit otherwise.
        fs::copy_file(SourceTreeDir() + "data/GlassCat/misc.gls", file, fs::copy_options::overwrite_existing);
        TGlassManager m;
    m.SelectFilter(0);
        m.SelectCatalog(c.Catalog);
        TestUi().Reset();
        TestUi().MessageResults = {c.Answer};
        bool deleted = false;
        // An empty text starts with its closing zero, so this asks whether the case expects an
        // error.
        if (*c.Error) {
            EXPECT_THROW(m.DeleteGlasses(c.Ids), EAbort);
            EXPECT_EQ(LastCall(), std::string("MessageBox Error [ Error] ") + c.Error);
        } else {
            deleted = m.DeleteGlasses(c.Ids);
            // front() must not be called on an empty list, so the test stops here if no question
            // was asked.
            ASSERT_FALSE(TestUi().Calls.empty());
            EXPECT_EQ(TestUi().Calls.front(), std::string("MessageBox YesNo [ Confirmation] ") + c.Question);
        }
        EXPECT_EQ(deleted, c.Removed > 0);
        EXPECT_EQ(CountIn(file), before - c.Removed);
        // The glasses that remain keep their IDs. Were they numbered anew, Glass(1) would find
        // another glass after 1, 3 and 5 are deleted.
        for (int id : c.Ids)
            if (c.Removed) EXPECT_EQ(m.Glass(id), nullptr) << id;
    }
}

TEST_F(GlassManagerTest, DropCases)
{
    // Has the same content as misc.gls: if it were loaded too, the set would hold twice as many
    // glasses as the case expects.
    WriteFileText(Cfg.GlassCatPath + "CAPS.GLS", ReadFileText(Cfg.GlassCatPath + "misc.gls"));
    const int misc = CountIn(Cfg.GlassCatPath + "misc.gls");
    const int ami = CountIn(Cfg.GlassCatPath + "ami.gls");
    struct TCase {
        const char* What;
        std::vector<std::string> Files;
        // True replaces the glasses on show, false adds to them: inserting misc.gls gives ami +
        // misc.
        bool Clear;
        int Glasses;  // in the set afterwards (ami.gls was on show)
        std::vector<std::string> Errors;
    };
    // A file of an unknown format costs one error box and does not hold up the rest: CAPS.GLS is
    // refused, misc.gls behind it is still loaded. notes.txt is never made, as the extension alone
    // brings the refusal.
    const TCase cases[] = {
        {"open one", {"misc.gls"}, true, misc, {}},
        {"insert one", {"misc.gls"}, false, ami + misc, {}},
        {"open native and agf", {"misc.gls", "test.agf"}, true, misc + 1, {}},
        {"capital extension", {"CAPS.GLS", "misc.gls"}, true, misc, {"Unsupported glass catalog format .GLS!"}},
        {"other format", {"notes.txt"}, false, ami, {"Unsupported glass catalog format .txt!"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        TGlassManager m;
    m.SelectFilter(0);
        ASSERT_EQ(m.Set.Count(), ami);
        TestUi().Reset();
        std::vector<std::string> files;
        for (const std::string& f : c.Files) files.push_back(Cfg.GlassCatPath + f);
        m.LoadDroppedCatalogs(files, c.Clear);
        EXPECT_EQ(m.Set.Count(), c.Glasses);
        // The selection is gone even when the only file was refused and the set stayed as it was.
        EXPECT_EQ(m.Catalog, -1);
        std::vector<std::string> errors;
        // Cuts off the kind and the caption: "MessageBox Error [ Error] text" leaves "text".
        for (const std::string& call : TestUi().Calls) errors.push_back(call.substr(call.find("] ") + 2));
        EXPECT_EQ(errors, c.Errors);
    }
}

TEST_F(GlassManagerTest, ExportAndNewCatalogAskBeforeReplacing)
{
    TGlassManager m;
    m.SelectFilter(1);  // the agf catalog: read-only, exported as native
    const std::string target = Cfg.GlassCatPath + "out.gls";
    // The scripted answer to the file dialog, given before the command that opens it.
    TestUi().FileNames = {target};
    ASSERT_TRUE(m.ExportGlassCatalog());
    EXPECT_EQ(TestUi().FileDialogs.back().Filter, "VIRON Glass Catalog *.gls|*.gls");
    EXPECT_EQ(CountIn(target), 1);

    // An existing file: No keeps it, Yes replaces it.
    m.SelectFilter(0);
    TestUi().Reset();
    TestUi().FileNames = {target};
    TestUi().MessageResults = {7};
    EXPECT_FALSE(m.ExportGlassCatalog());
    EXPECT_EQ(LastCall(), "MessageBox YesNo [ Confirmation] Current file exists! Overwrite?");
    // Still the one agf glass, so nothing of the native catalog now on show was written.
    EXPECT_EQ(CountIn(target), 1);
    TestUi().FileNames = {target};
    TestUi().MessageResults = {6};
    EXPECT_TRUE(m.ExportGlassCatalog());
    EXPECT_EQ(CountIn(target), m.Set.Count());

    TestUi().Reset();
    TestUi().FileNames = {Cfg.GlassCatPath + "user.gls"};
    EXPECT_TRUE(m.CreateGlassCatalog());
    EXPECT_EQ(TestUi().FileDialogs.back().FileName, "user.gls");
    EXPECT_TRUE(fs::exists(Cfg.GlassCatPath + "user.gls"));
    // A new catalog starts without glasses; those on show are not put into it.
    EXPECT_EQ(CountIn(Cfg.GlassCatPath + "user.gls"), 0);
    TestUi().FileNames = {target};
    TestUi().MessageResults = {7};
    EXPECT_FALSE(m.CreateGlassCatalog());
    // The refused command leaves the glasses exported above in the file. The comparison holds only
    // if creating user.gls has left the set on show unchanged too.
    EXPECT_EQ(CountIn(target), m.Set.Count());
}

TEST_F(GlassManagerTest, ReportOfASchottFormulaGlass)
{
    TGlassManager m;
    m.SelectFilter(0);
    TGLSDataObj g;
    g.Name = "SK4";
    g.FormulaCode = 1;
    // These two make the six-digit number in the report: 0.61272 * 1000 rounds to 613 and 58.63 *
    // 10 to 586, which gives 613586.
    g.Nd = 1.61272;
    g.Vd = 58.63;
    // The coefficients count from 1 here and from 0 in the report: number 1 with 0.5 is printed as
    // A0, number 6 with 3.0 as A5.
    for (int i = 1; i <= 6; ++i) g.SetCoeff(i, i * 0.5);
    g.WLmin = 0.365;
    g.WLmax = 2.325;
    g.Transmission = {"1#0.3000#0.2500#10.0"};
    m.AddGlass(g);
    // The new glass is the last one in the set; its ID is read from there, not from g, which is
    // only the template.
    const TGLSDataObj& added = *m.Set.GetItem(m.Set.Count() - 1);
    const std::string report = m.GetGlassReport(added.ID);
    const std::string head = "Glass specifications for SK4, from catalog ami.gls";
    // The heading, two characters for the line end, and an underline as long as the heading.
    EXPECT_EQ(report.substr(0, head.size() + 2 + head.size()), head + "\r\n" + std::string(head.size(), '-'));
    // Each piece is looked for on its own, so their order is not checked. The last one is the
    // transmission row from above, with its fields put into columns of six decimals.
    for (const char* line : {"Six Digit Number    613586", "Dispersion Formula - Schott\r\n---------------------------",
                             "A0          0.50000000", "A5          3.00000000", "Lambda min. 0.365 mc",
                             "Lambda max. 2.325 mc", "Termal Coefficients", "D0          0.00000",
                             "No.   Lambda      Trans.     Tickness\r\n", " 1    0.300000    0.250000   10.000000"})
        EXPECT_NE(report.find(line), std::string::npos) << line;
    EXPECT_EQ(report.find("Date: "), std::string::npos);
    // The date line appears only with this setting, so the report above stays the same from day to
    // day.
    Cfg.StampDateTime = true;
    EXPECT_NE(m.GetGlassReport(added.ID).find("Date: "), std::string::npos);
    // No row: the command stops.
    EXPECT_THROW(m.GetGlassReport(-5), EAbort);
    // The index at the d line is the formula's.
    EXPECT_DOUBLE_EQ(m.IndexAt(added.ID, 587.56), added.IndexAt(0.58756));
}
