// The general and notes dialogs without their windows: the texts and the
// aperture, the glass catalogs of a folder (names compared in any letter
// case, each checked catalog's glasses once, in list order), and the notes.
#include "app/editors/GeneralDlgLogic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/editors/EditorFixture.h"
#include "core/formats/GlassCatalogFile.h"
#include "support/TestData.h"

namespace fs = std::filesystem;
using namespace editorfixture;

namespace {

// Drives the general dialog's state object as the window would: SettingsToControls reads a design
// and a catalog folder into public fields, the test changes those fields, and ControlsToSettings
// writes them back. ApplyGeneralSettings is the longer path, which also reworks the aperture. The
// fixture gives each test its own design and a temporary folder of four catalogs, so lists and
// check marks depend on files the test controls. The notes helpers are plain functions and are
// tested without the fixture.
class GeneralDlgLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadExample(design, "CookeTriplet.dsg"));
        folder = MakeTempFolder();
        fs::copy_file(ShippedData() + "GlassCat/misc.gls", folder + "misc.gls");
        fs::copy_file(ShippedData() + "GlassCat/ami.gls", folder + "ami.gls");
        fs::copy_file(ShippedData() + "GlassCat/schott.gls", folder + "schott.gls");
        fs::copy_file(TestDataDir() + "formats/small.agf", folder + "small.agf");
    }

    // Loads the file into a set of its own, so the expected number comes from the catalog itself
    // and not from a constant.
    int Count(const std::string& file) const
    {
        TGlassObj set;
        LoadCatalog(set, folder + file);
        return set.Count();
    }

    TDsgDataObj design;
    TGeneralDlgState state;
    std::string folder;
};

TEST_F(GeneralDlgLogicTest, TheDesignsCatalogsAreCheckedInAnyLetterCase)
{
    // SCHOTT.GLS must match schott.gls in the folder. hikari.gls has no file there and so gets no
    // row.
    design.GlassSet.Catalogs = {"SCHOTT.GLS", "hikari.gls"};
    state.SettingsToControls(design, folder);
    EXPECT_EQ(state.Catalogs, (std::vector<std::string>{"ami.gls", "misc.gls", "schott.gls"}));
    // Checked runs parallel to Catalogs: position 2 is schott.gls.
    EXPECT_EQ(state.Checked, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(state.Title, "Cooke Triplet 50 mm f/5");
    EXPECT_EQ(state.ApertureKind, apertureEPD);
    EXPECT_EQ(state.ApertureValue, 10.0);

    // Another filter lists its own files with no check mark.
    state.ChangeFilter(1, folder);
    EXPECT_EQ(state.Catalogs, std::vector<std::string>{"small.agf"});
    EXPECT_EQ(state.Checked, std::vector<bool>{false});
    state.SelectAll(true);
    state.ControlsToSettings(design, folder);
    EXPECT_EQ(design.GlassSet.Catalogs, std::vector<std::string>{"small.agf"});
    // The new choice replaces the old set: the glasses are now the four of small.agf.
    EXPECT_EQ(design.GlassSet.Count(), 4);
    EXPECT_EQ(design.GlassSet.GetItem(0)->Name, "N-BK7");
}

TEST_F(GeneralDlgLogicTest, CheckedCatalogsGiveTheirGlassesOnceInListOrder)
{
    state.SettingsToControls(design, folder);
    // By position this checks ami.gls and misc.gls and leaves schott.gls out.
    state.Checked = {true, true, false};
    state.ControlsToSettings(design, folder);
    EXPECT_EQ(design.GlassSet.Catalogs, (std::vector<std::string>{"ami.gls", "misc.gls"}));
    ASSERT_EQ(design.GlassSet.Count(), Count("ami.gls") + Count("misc.gls"));
    EXPECT_EQ(design.GlassSet.GetItem(0)->Catalog, "ami.gls");
    EXPECT_EQ(design.GlassSet.GetItem(design.GlassSet.Count() - 1)->Catalog, "misc.gls");

    // None checked: no glasses.
    state.SettingsToControls(design, folder);
    // ami.gls and misc.gls are checked at this point, so clearing them is a real change and
    // empties the set. A page left untouched keeps its glasses instead.
    state.SelectAll(false);
    state.ControlsToSettings(design, folder);
    EXPECT_TRUE(design.GlassSet.Catalogs.empty());
    EXPECT_EQ(design.GlassSet.Count(), 0);
}

TEST_F(GeneralDlgLogicTest, ACatalogPageLeftAsItWasKeepsTheDesignsGlasses)
{
    // The design's catalogs are not in this folder: changing the title
    // alone must not take its glasses.
    const int glasses = design.GlassSet.Count();
    // With no glasses at the start, the comparisons below would hold even if the set had been
    // emptied.
    ASSERT_GT(glasses, 0);
    state.SettingsToControls(design, folder);
    state.Title = "Triplet";
    state.ControlsToSettings(design, folder);
    EXPECT_EQ(design.Title, "Triplet");
    EXPECT_EQ(design.GlassSet.Count(), glasses);
    EXPECT_EQ(design.GlassSet.Catalogs, (std::vector<std::string>{"schott.gls", "hikari.gls"}));

    // An empty folder leaves them too, whatever the filter.
    state.SettingsToControls(design, MakeTempFolder());
    state.ChangeFilter(2, folder);
    state.ControlsToSettings(design, folder);
    EXPECT_EQ(design.GlassSet.Count(), glasses);
}

TEST_F(GeneralDlgLogicTest, TheApertureKindNamesTheValue)
{
    // The kind decides which figure the value overwrites. EPD 12 leaves the F-number alone,
    // F-number 4 leaves the EPD alone, and NA 0.125 changes neither at this stage.
    const struct {
        int Kind;
        double Value, EPD, FNumber;
    } cases[] = {{apertureEPD, 12, 12, design.FNumber}, {apertureFNumber, 4, design.EPD, 4},
                 {apertureNA, 0.125, design.EPD, design.FNumber}};
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one case's aperture does not reach the next.
        TDsgDataObj d;
        d.Assign(design);
        state.SettingsToControls(d, folder);
        state.ApertureKind = c.Kind;
        state.ApertureValue = c.Value;
        state.ControlsToSettings(d, folder);
        EXPECT_EQ(d.ApertureKind, c.Kind);
        EXPECT_EQ(d.ApertureValue, c.Value);
        EXPECT_EQ(d.EPD, c.EPD) << c.Kind;
        EXPECT_EQ(d.FNumber, c.FNumber) << c.Kind;
    }
    // On OK the design works its aperture out from its focal length.
    state.SettingsToControls(design, folder);
    state.ApertureKind = apertureFNumber;
    state.ApertureValue = 4;
    state.Designer = "A. Lens";
    state.Description = {"one", "two"};
    // Unlike ControlsToSettings alone, this also updates the EPD: a focal length near 50 at
    // F-number 4 gives about 12.5.
    ApplyGeneralSettings(state, design, folder);
    EXPECT_NEAR(design.EPD, design.EFL / 4, 1e-12);
    EXPECT_EQ(design.Designer, "A. Lens");
    EXPECT_EQ(design.Description, (std::vector<std::string>{"one", "two"}));
}

TEST(NotesTest, EmptyEditsLeaveNoGap)
{
    // Empty edits are dropped and the rest close up in order. The other way fills exactly four
    // edits: missing notes become empty texts and a fifth note is left out.
    EXPECT_EQ(NotesFromEdits({"a", "", "c", ""}), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(NotesFromEdits({"", "", "", ""}).empty());
    EXPECT_EQ(EditsFromNotes({"x"}), (std::array<std::string, 4>{"x", "", "", ""}));
    EXPECT_EQ(EditsFromNotes({"1", "2", "3", "4", "5"}), (std::array<std::string, 4>{"1", "2", "3", "4"}));
}

}  // namespace
