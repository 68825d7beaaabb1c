/*
 * Checks the application's file and colour dialogs, the grid styles and the picture table without
 * a real user interface. The dialog defaults are read from a local TDM; the folder, colour and
 * style tests go through DM(), where DMCreate takes the folders from Cfg and publishes the grid
 * styles. User answers are queued in TestUi() before the call that consumes them. The picture test
 * needs neither the fixture nor Cfg.
 */
#include "app/DataModule.h"

#include <gtest/gtest.h>

#include "app/PictureList.h"
#include "core/Settings.h"
#include "support/ScriptedUiServices.h"

namespace {

// The member initialiser copies Cfg before the test body runs, and TearDown writes that copy back,
// so tests may change settings freely. Only Cfg is restored here, not what a test changes in DM()
// or TestUi().
class DataModule : public ::testing::Test {
protected:
    void TearDown() override
    {
        Cfg = saved_;
    }
    TConfig saved_ = Cfg;
};

}  // namespace

TEST_F(DataModule, DialogsWithTheirTitlesFiltersAndDefaultExtensions)
{
    const TDM dm;
    const struct {
        // A reference into dm, so dm has to outlive the table.
        const TFileDialogRequest& Dialog;
        const char* Title;
        const char* FirstFilter;
        const char* DefaultExt;
        // Counted from 1: 6 of SaveImgDlg's six entries and 7 of OpenImgDlg's seven each select
        // the last one.
        int FilterIndex;
        bool Overwrite;
    } cases[] = {
        {dm.OpenDialog, "Open", "VIRON Design File *.dsg|*.dsg|", "dsg", 1, false},
        {dm.SaveDialog, "Save as", "VIRON Design File *.dsg|*.dsg|", "DSG", 1, false},
        {dm.SaveTextDlg, "Save Text as...", "Text File *.txt|*.txt|", "TXT", 1, true},
        {dm.OpenTextDlg, "", "Text File *.txt|*.txt|", "", 1, false},
        {dm.SaveImgDlg, "Save Graphic", "Adobe PDF *.pdf|*.pdf|", "jpg", 6, true},
        {dm.OpenImgDlg, "", "Adobe PDF *.pdf|*.pdf|", "", 7, false},
        {dm.OpenPicDlg, "", "All Graphic Formats(*.pdf;*.bmp;*.tif;*.emf;*jpg;*.gif;*.png)|", "", 1, false},
        {dm.OpenDlg, "", "All Files (*.*)|*.*", "", 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Dialog.Title, c.Title);
        // Searching backwards from position 0 can match only at the start, so this compares the
        // first entry and leaves the rest of the filter open.
        EXPECT_EQ(c.Dialog.Filter.rfind(c.FirstFilter, 0), 0u) << c.Dialog.Filter;
        EXPECT_EQ(c.Dialog.DefaultExt, c.DefaultExt) << c.Title;
        EXPECT_EQ(c.Dialog.FilterIndex, c.FilterIndex) << c.Title;
        EXPECT_EQ(c.Dialog.OverwritePrompt, c.Overwrite) << c.Title;
    }
    // Eight design filters, the third the exchange format; six picture types.
    const auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '|') / 2 + 1; };
    // Each entry is a description and a pattern, so eight entries without a closing bar hold 15
    // bars, and 15 / 2 + 1 = 8. A closing bar would make it 16 and the count 9.
    EXPECT_EQ(count(DesignFileFilter), 8);
    // The first entry beginning with ZEMAX must be the .zmx one. If both searches fail, npos + 1
    // wraps to 0 and still differs from npos, so a missing entry fails too.
    EXPECT_EQ(std::string(DesignFileFilter).find("ZEMAX Design File *.zmx|*.zmx"),
              std::string(DesignFileFilter).find("|ZEMAX") + 1);
    EXPECT_EQ(count(dm.SaveImgDlg.Filter), 6);
    EXPECT_EQ(count(dm.OpenImgDlg.Filter), 7);
    EXPECT_EQ(count(dm.OpenPicDlg.Filter), 7);
    EXPECT_EQ(dm.FontDlg.Name, "MS Sans Serif");
}

TEST_F(DataModule, FoldersFromTheSettingsThenAsTheUserLeftThem)
{
    Cfg.ExamplesPath = "/p/Examples/";
    Cfg.ImagesPath = "/p/Images/";
    Cfg.DataPath = "/p/Data/";
    // The folders must be in Cfg before this call, which copies them into the dialogs.
    DM().DMCreate();
    EXPECT_EQ(DM().OpenDialog.InitialDir, "/p/Examples/");
    EXPECT_EQ(DM().SaveDialog.InitialDir, "/p/Examples/");
    EXPECT_EQ(DM().SaveImgDlg.InitialDir, "/p/Images/");
    EXPECT_EQ(DM().SaveTextDlg.InitialDir, "/p/Data/");

    // The empty answer stands for a cancelled dialog, which must leave the folder alone; the
    // accepted file then moves it to that file's folder, trailing slash included.
    TestUi().FileNames = {std::nullopt, "/q/designs/lens.zmx"};
    EXPECT_FALSE(TDM::ExecuteOpen(DM().OpenDialog));
    EXPECT_EQ(DM().OpenDialog.InitialDir, "/p/Examples/");
    EXPECT_TRUE(TDM::ExecuteOpen(DM().OpenDialog));
    EXPECT_EQ(DM().OpenDialog.FileName, "/q/designs/lens.zmx");
    EXPECT_EQ(DM().OpenDialog.InitialDir, "/q/designs/");
}

TEST_F(DataModule, ColourDialogStartsFromTheCallersColour)
{
    TColor color = 0x123456;
    TestUi().Colors = {std::nullopt, 0x00FF00};
    EXPECT_FALSE(DM().ExecuteColor(color));
    EXPECT_EQ(color, 0x123456u);
    // Even the cancelled call has loaded the caller's colour into the dialog, while the caller's
    // variable changes only on acceptance.
    EXPECT_EQ(DM().ColorDlg, 0x123456u);
    EXPECT_TRUE(DM().ExecuteColor(color));
    EXPECT_EQ(color, 0x00FF00u);
}

TEST_F(DataModule, GridStylesAndSheets)
{
    // The data module's repository is the grids' one; it becomes their
    // source when the module is created, not before.
    TxpGridStyles& styles = DM().GridStyles;
    EXPECT_NE(SharedGridStyles(), &styles);
    EXPECT_EQ(styles.Find("DefaultContent")->Color, RGB(255, 250, 236));
    EXPECT_EQ(styles.Find("DefaultPreview")->TextColor, RGB(0, 0, 128));
    EXPECT_TRUE(styles.Find("DefaultPreview")->Bold);
    EXPECT_FALSE(styles.Find("GlassBlob")->FontName.empty());
    EXPECT_EQ(styles.Find("GlassBlob")->FontHeight, 13);
    EXPECT_EQ(styles.Find("RowLens")->Color, RGB(0, 255, 255));
    EXPECT_EQ(styles.Find("SolveVar")->TextColor, RGB(255, 0, 0));
    // No text colour is set until ApplySolveColors supplies one below.
    EXPECT_FALSE(styles.Find("SolveNone")->TextColor);
    EXPECT_EQ(styles.Find("NoSuchStyle"), nullptr);

    const TGridStyleSheet& def = styles.Sheet(TxpGridStyles::SheetDefault);
    const TGridStyleSheet& level1 = styles.Sheet(TxpGridStyles::SheetLevel1);
    const TGridStyleSheet& level2 = styles.Sheet(TxpGridStyles::SheetLevel2);
    const TGridStyleSheet& fixed = styles.Sheet(TxpGridStyles::SheetFixed);
    EXPECT_EQ(def.Content, *styles.Find("DefaultContent"));
    EXPECT_EQ(def.ContentOdd, *styles.Find("DefaultContentOdd"));
    EXPECT_EQ(level1.Content, *styles.Find("DefaultContentEven"));
    // An empty style marks a slot the sheet leaves unset.
    EXPECT_EQ(level1.ContentOdd, TGridStyle{});
    EXPECT_EQ(level2.Header, *styles.Find("Level2Header"));
    EXPECT_EQ(level2.Selection, *styles.Find("DefaultSelection"));
    EXPECT_EQ(fixed.Content, TGridStyle{});
    EXPECT_EQ(fixed.Header, *styles.Find("DefaultHeader"));

    // Four different values, so a colour applied to the wrong style shows up.
    Cfg.RowLensColor = 0x111111;
    Cfg.RowImageColor = 0x222222;
    Cfg.SolveVarColor = 0x333333;
    Cfg.SolveNoneColor = 0x444444;
    ApplyRowColors(styles);
    ApplySolveColors(styles);
    EXPECT_EQ(styles.Find("RowLens")->Color, 0x111111u);
    EXPECT_EQ(styles.Find("RowImage")->Color, 0x222222u);
    EXPECT_EQ(styles.Find("SolveVar")->TextColor, 0x333333u);
    EXPECT_EQ(styles.Find("SolveNone")->TextColor, 0x444444u);

    DM().DMCreate();
    // Compares addresses: the grids must share this very repository, not a copy.
    EXPECT_EQ(SharedGridStyles(), &styles);
}

TEST(PictureList, OneTableFromNumberToPicture)
{
    // The two conditions must differ, so an entry with both an icon and a drawing fails, as does
    // one with neither.
    for (const TPictureDef* p = PictureTableBegin(); p != PictureTableEnd(); ++p)
        EXPECT_NE(p->IconName == nullptr, p->Own == TOwnPicture::None) << p->Index << ": an icon or a drawing";
    ASSERT_NE(FindPicture(piCheckMark), nullptr);
    EXPECT_EQ(FindPicture(112)->Own, TOwnPicture::CheckMark);
    EXPECT_EQ(FindPicture(12)->Own, TOwnPicture::CheckMark);
    EXPECT_STREQ(FindPicture(piOpen)->IconName, "document-open");
    EXPECT_EQ(FindPicture(piSpotDiagram)->Own, TOwnPicture::SpotDiagram);
    // Numbers without an entry, negative ones included, give null.
    EXPECT_EQ(FindPicture(8), nullptr);
    EXPECT_EQ(FindPicture(-1), nullptr);
    EXPECT_EQ(FindPicture(518), nullptr);
}
