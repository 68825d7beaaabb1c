// The knife-edge readings dialog on plain control values: opening and OK,
// Example, Load and Save through the file dialogs, Restore, the series
// commands of the grids' menu (copy, paste, clear), the shared mirror data
// and series against each reduction's own options, and the grids' rows.
#include <gtest/gtest.h>

#include <fstream>

#include "base/Exceptions.h"
#include "base/ProgramFolder.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/KnifeEdgeReadingsDlg.h"
#include "optics/DesignFixtures.h"
#include "optics/common/MirrorSeries.h"
#include "support/ScriptedUiServices.h"

namespace {

// Returns a reference, and the Restore test compares addresses, so ReductionSettingsOf has to give
// the same object on every call.
const TReductionSettings& Sinnott() { return ReductionSettingsOf(TReduction::Sinnott); }
const TReductionSettings& Maksutov() { return ReductionSettingsOf(TReduction::Maksutov); }

TEST(KnifeEdgeReadingsDlg, OpeningShowsTheGlobalsAndOkStoresTheControls)
{
    LoadExampleMirrorSeries();
    // A line of blanks only is left out when the tab is filled, while the blanks inside the other
    // lines stay.
    Globals.Series[1].Description = {"  first  ", "   ", "second"};
    // With no file name, opening puts the "No Knife-Edge Data" text into the global as well as on
    // the label.
    Globals.MirrorDataFile.clear();
    Cfg.SMRPSrcType = 0;
    Cfg.SMRPScale = 0.5f;
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    EXPECT_EQ(d.LbFile, "No Knife-Edge Data");
    EXPECT_EQ(Globals.MirrorDataFile, "No Knife-Edge Data");
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.EdScale, 0.5);
    EXPECT_EQ(d.ComboSrc, 0);
    // Twice the focal length: 2 * 1200 = 2400.
    EXPECT_EQ(d.EdSrcZ, 2400);  // a fixed source at the centre of curvature
    const TSerieTab& tab = d.Series[1];
    EXPECT_EQ(tab.Caption, "High Edge");
    EXPECT_TRUE(tab.Show);
    // Cells hold text, not numbers: six places wide, with two decimals for a zone and three for a
    // reading. A row without data shows empty cells, not zeros, as row 6 does.
    EXPECT_EQ(tab.Cells[1][0], " 45.00");
    EXPECT_EQ(tab.Cells[1][1], " 0.110");
    EXPECT_EQ(tab.Cells[6][0], "");
    EXPECT_EQ(tab.Comment, (std::vector<std::string>{"  first  ", "second"}));

    d.EdTitle = "My mirror";
    d.EdF1 = 1000;
    d.ComboSrc = 1;
    d.ComboGrid = 2;
    d.CbShowLimit = true;
    // An empty reading is stored as 0 and does not remove the row, because it is the zone that
    // decides whether a row counts.
    d.Series[1].Cells[1][1] = "";      // an emptied reading
    d.Series[1].Cells[2][0] = "70mm";  // the leading number
    d.Series[2] = {};                  // no zones: no data
    d.Series[3].Cells[1] = {"30", "0.2"};
    d.Series[3].Caption = "New";
    // The blank second line is dropped on the way back too, so only "note" reaches the global.
    d.Series[3].Comment = {"note", " "};
    d.Accept();
    EXPECT_EQ(Globals.SMRPTitle, "My mirror");
    EXPECT_EQ(Cfg.F1, 1000);
    // The source is stored twice: as this reduction's own option and as the shared
    // LightSourceMode, which the data file's SRC statement also sets.
    EXPECT_EQ(Cfg.SMRPSrcType, 1);
    EXPECT_EQ(Globals.LightSourceMode, 1);
    EXPECT_EQ(Cfg.SMRPGridType, 2);
    EXPECT_TRUE(Globals.SMRPShowLimit);
    EXPECT_EQ(Globals.Series[1].Reading[1], 0);
    EXPECT_EQ(Globals.Series[1].Zone[2], 70);
    EXPECT_FALSE(SerieHasData(2));
    EXPECT_EQ(Globals.Series[3].Zone[1], 30);
    EXPECT_EQ(Globals.Series[3].Description, std::vector<std::string>{"note"});
}

// The mirror data and series are one set; title, scale, grid, symbols and
// limit are each reduction's own.
TEST(KnifeEdgeReadingsDlg, TwoDialogsShareTheSeriesAndKeepTheirOwnOptions)
{
    // The first dialog stores the example and gives every option of its own a value, so that the
    // second can show which of them cross over.
    TKnifeEdgeReadingsDlg a(Sinnott());
    a.Open();
    a.Example();
    a.EdTitle = "Sinnott title";
    a.EdScale = 1.5;
    a.ComboGrid = 1;
    a.CbUseSymbols = false;
    a.CbShowLimit = true;
    a.Accept();

    // Set before the second dialog opens, as Open fills the controls from the globals of its
    // reduction.
    Globals.MMRPTitle = "Maksutov title";
    Cfg.MMRPScale = 0.3f;
    TKnifeEdgeReadingsDlg b(Maksutov());
    b.Open();
    // Open shows the bare name kept in the global; the "Loaded: " prefix appears only right after
    // Example or Load.
    EXPECT_EQ(b.LbFile, "Temporary Example");
    EXPECT_EQ(b.Series[2].Caption, "End Figuring");
    EXPECT_EQ(b.Series[2].Cells[5][1], " 2.020");
    EXPECT_EQ(b.EdD1, 200);
    EXPECT_EQ(b.EdTitle, "Maksutov title");
    // The control is wider than the setting: 0.3f widened to double is not 0.3, so the comparison
    // is made in float.
    EXPECT_FLOAT_EQ(static_cast<float>(b.EdScale), 0.3f);
    EXPECT_EQ(b.ComboGrid, Cfg.MMRPGridType);
    EXPECT_EQ(b.CbUseSymbols, Cfg.MMRPUseSymbols);
    EXPECT_FALSE(b.CbShowLimit);
    // Opening the second dialog has written nothing over what the first one stored.
    EXPECT_EQ(Globals.SMRPTitle, "Sinnott title");
    EXPECT_FLOAT_EQ(Cfg.SMRPScale, 1.5f);
}

TEST(KnifeEdgeReadingsDlg, ExampleShowsTheMirrorOfTheExampleAndOkKeepsIt)
{
    // All three values differ from those of the example (200, 1200 and 1), so none of the checks
    // below can pass on old data.
    Cfg.D1 = 150;
    Cfg.F1 = 750;
    Cfg.E1 = 0;
    Globals.LightSourceMode = 0;
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    d.Example();
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.EdF1, 1200);
    EXPECT_EQ(d.EdE1, 1);
    EXPECT_EQ(d.ComboSrc, 0);
    EXPECT_EQ(d.LbFile, "Loaded: Temporary Example");
    EXPECT_EQ(Globals.MirrorDataFile, "Temporary Example");
    EXPECT_EQ(d.Series[1].Caption, "High Edge");
    d.Accept();
    EXPECT_EQ(Cfg.D1, 200);
    EXPECT_EQ(Cfg.F1, 1200);
    EXPECT_EQ(Cfg.E1, 1);
}

TEST(KnifeEdgeReadingsDlg, SaveAndLoadGoThroughTheKnifeEdgeFile)
{
    const std::string file = GetProgramFolder() + "readings.KED";
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    d.Example();
    d.EdTitle = "Saved: mirror";
    d.ComboSrc = 1;
    // Series 3 stays empty, so the file holds series 1, 2 and 4; this makes the renumbering
    // visible after the load.
    d.Series[4].Cells[1] = {"12.5", "0.05"};
    // The scripted answer has to be in place before the call, since Save asks for its file name
    // through the dialog service.
    TestUi().FileNames = {file};
    ASSERT_TRUE(d.Save());
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Save Knife-Edge Reading Data");
    EXPECT_EQ(d.LbFile, "Saved: readings.KED");
    // The title typed for this reduction becomes the shared title, which is the one the file
    // carries.
    EXPECT_EQ(Globals.MirrorDataTitle, "Saved: mirror");
    EXPECT_EQ(Globals.Series[4].Zone[1], 12.5);  // the tabs are stored before the file is written

    d.ClearAllSeries();
    EXPECT_EQ(d.LbFile, "No Knife-Edge Data");
    // Mode, diameter and title are spoiled after saving, so the values found after Load must come
    // from the file.
    Globals.LightSourceMode = 0;
    Cfg.D1 = 10;
    d.EdTitle = "other";
    TestUi().FileNames = {file};
    ASSERT_TRUE(d.Load());
    EXPECT_EQ(TestUi().FileDialogs.back().Title, "Load Knife-Edge Reading Data");
    EXPECT_EQ(d.LbFile, "Loaded: readings.KED");
    EXPECT_EQ(d.EdTitle, "Saved: mirror");
    EXPECT_EQ(d.EdD1, 200);
    EXPECT_EQ(d.ComboSrc, 1);  // a moving source
    EXPECT_EQ(d.Series[1].Caption, "High Edge");
    EXPECT_EQ(d.Series[3].Cells[1][0], " 12.50");  // series 4 came back as the third
    d.Accept();
    EXPECT_EQ(Globals.LightSourceMode, 1);
    // The same way back: with a fixed source chosen, OK has to return the shared mode from 1 to 0.
    d.Open();
    d.ComboSrc = 0;
    d.Accept();
    EXPECT_EQ(Globals.LightSourceMode, 0);

    // An empty answer stands for a cancelled dialog, and Load then returns false.
    TestUi().FileNames = {std::nullopt};
    EXPECT_FALSE(d.Load());
    EXPECT_EQ(Globals.Series[1].Caption, "High Edge");  // a cancelled Load clears nothing
}

// A file that stops the read: the tabs show what it gave up to there.
TEST(KnifeEdgeReadingsDlg, ALoadThatFailsShowsWhatWasRead)
{
    const std::string file = GetProgramFolder() + "bad.KED";
    std::ofstream(file, std::ios::binary) << "SERIE 1\r\nCAPTION=|Read|\r\nSHOW=perhaps\r\n";
    // The example gives series 2 a caption beforehand. That it is empty afterwards shows that Load
    // clears the old series before it reads, even if the read then fails.
    LoadExampleMirrorSeries();
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    TestUi().FileNames = {file};
    // The exception still reaches the caller, so the tabs have to be refilled before it leaves
    // Load.
    EXPECT_THROW(d.Load(), EConvertError);
    EXPECT_EQ(d.Series[1].Caption, "Read");
    EXPECT_EQ(d.Series[2].Caption, "");
}

TEST(KnifeEdgeReadingsDlg, RestoreSetsTheDefaultsAndClearsTheSeriesAtOnce)
{
    LoadExampleMirrorSeries();
    Globals.MirrorDataFile = "Temporary Example";
    for (const TReductionSettings* s : {&Sinnott(), &ReductionSettingsOf(TReduction::MilliesLacroix)}) {
        // s->GridType is a pointer to a member of Cfg and is resolved first, so this sets the grid
        // option of whichever reduction s describes.
        Cfg.*s->GridType = 2;
        TKnifeEdgeReadingsDlg d(*s);
        d.Open();
        d.CbTitle = true;
        d.ComboGraph = 1;
        d.Restore();
        EXPECT_EQ(d.EdTitle, "Mirror has not title");
        EXPECT_EQ(d.EdD1, 200);
        EXPECT_EQ(d.EdF1, 1200);
        EXPECT_EQ(d.EdE1, 1);
        // The default scale belongs to the reduction: 2.5 for the first of the two, 0 for the
        // second.
        EXPECT_EQ(d.EdScale, s == &Sinnott() ? 2.5 : 0);
        EXPECT_EQ(d.EdSrcWL, 555);
        EXPECT_EQ(d.ComboSrc, 1);
        EXPECT_EQ(d.ComboGraph, 0);
        EXPECT_EQ(d.ComboGrid, 2);  // kept
        EXPECT_TRUE(d.CbUseSymbols && d.CbShowLimit);
        EXPECT_FALSE(d.CbShowGrid || d.CbTitle);
        EXPECT_EQ(d.LbFile, "No Knife-Edge Data");
        // Checked without an Accept: the stored series are emptied by Restore itself, not by OK.
        EXPECT_FALSE(SerieHasData(1));
        EXPECT_EQ(d.Series[1].Caption, "");
    }
}

TEST(KnifeEdgeReadingsDlg, ClearingASerieAndAllSeries)
{
    LoadExampleMirrorSeries();
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    // The tab number is also the series number, so 1 is the first series and 0 has none to clear.
    d.ActiveTab = 0;  // the "Mirror" tab: nothing
    d.ClearSerie();
    EXPECT_TRUE(SerieHasData(1));
    // This row exists only in the control. If ClearSerie refilled all tabs from the globals, it
    // would be lost.
    d.Series[2].Cells[6] = {"99", "3"};  // typed, not yet stored
    d.ActiveTab = 1;
    d.ClearSerie();
    EXPECT_FALSE(SerieHasData(1));
    EXPECT_EQ(d.Series[1].Cells[1][0], "");
    EXPECT_EQ(d.Series[2].Cells[6][0], "99");  // the other tabs keep what was typed
    d.ClearAllSeries();
    EXPECT_FALSE(SerieHasData(2));
    EXPECT_EQ(d.Series[2].Cells[6][0], "");
    // Cancel (no Accept) leaves the series cleared.
    EXPECT_FALSE(SerieHasData(1) || SerieHasData(2));
}

TEST(KnifeEdgeReadingsDlg, CopyAndPasteCellsOfTheActiveGrid)
{
    LoadExampleMirrorSeries();
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    d.ActiveTab = 1;
    // The selection is top row, left column, bottom row, right column, all from 1. Columns in
    // Cells count from 0, so selected column 2 is Cells[row][1], the reading.
    d.Selection = {1, 1, 2, 2};
    d.CopySerie();
    // Tabs stand between columns and a CR LF follows every row, the last one too. The cell texts
    // are copied with their padding.
    EXPECT_EQ(TestUi().Clipboard, " 45.00\t 0.110\r\n 64.00\t 0.510\r\n");
    d.Selection = {4, 2, 4, 2};
    d.CopySerie();
    EXPECT_EQ(TestUi().Clipboard, " 1.300\r\n");

    // Pasted from the top-left selected cell; what lies beyond row 50 or
    // the reading column is dropped.
    TestUi().Clipboard = "10\t0.1\textra\r\n20\t0.2\r\n30\t0.3\r\n";
    d.ActiveTab = 3;
    // Starting at row 49, the three lines aim at rows 49, 50 and 51, so the third is dropped, and
    // "extra" would need a third column.
    d.Selection = {49, 1, 49, 1};
    d.PasteSerie();
    EXPECT_EQ(d.Series[3].Cells[49], (std::array<std::string, 2>{"10", "0.1"}));
    EXPECT_EQ(d.Series[3].Cells[50], (std::array<std::string, 2>{"20", "0.2"}));
    EXPECT_EQ(d.GridRows(3), 50);
    // The last line has no line end and still counts. Pasted at column 2, the values go to the
    // readings, and the zones beside them stay empty.
    TestUi().Clipboard = "7\r\n8";
    d.Selection = {1, 2, 1, 2};
    d.PasteSerie();
    EXPECT_EQ(d.Series[3].Cells[1], (std::array<std::string, 2>{"", "7"}));
    EXPECT_EQ(d.Series[3].Cells[2], (std::array<std::string, 2>{"", "8"}));
    d.Accept();
    EXPECT_EQ(Globals.Series[3].Zone[50], 20);

    TestUi().Reset();
    d.ActiveTab = 0;
    d.CopySerie();
    d.PasteSerie();
    // On the "Mirror" tab neither command makes a recorded call to the UI services.
    EXPECT_TRUE(TestUi().Calls.empty());
}

TEST(KnifeEdgeReadingsDlg, TheGridsShowTenRowsOrOneBelowTheLastFilled)
{
    TKnifeEdgeReadingsDlg d(Sinnott());
    // The series are cleared before Open, which would otherwise fill the tabs with whatever they
    // still held.
    ClearAllSeries();
    d.Open();
    EXPECT_EQ(d.GridRows(1), 10);
    d.Series[1].Cells[9][0] = "1";
    EXPECT_EQ(d.GridRows(1), 10);
    // A reading alone makes a row count as filled. Last row 10 plus one gives 11; last row 9 gave
    // the minimum of 10, and 50 below stays 50 because the grid has no row 51.
    d.Series[1].Cells[10][1] = "1";
    EXPECT_EQ(d.GridRows(1), 11);
    d.Series[1].Cells[50][0] = "1";
    EXPECT_EQ(d.GridRows(1), 50);
}

TEST(KnifeEdgeReadingsDlg, TheTitleAndTheSourceDistance)
{
    auto design = MirrorDesign(2000, 0, 1000, 100);
    design->Title = "Design title";
    // Makes the design the current one while the scope lives. It is declared after the design and
    // so ends first, before the object it refers to is gone.
    CurrentDesignScope scope(*design);
    Globals.SMRPTitle = "Own title";
    Cfg.F1 = 1000;
    TKnifeEdgeReadingsDlg d(Sinnott());
    d.Open();
    d.CbTitle = true;
    // Setting a plain control value triggers nothing, so the test calls the handler itself, here
    // and for the source below.
    d.CbTitleClick();
    EXPECT_EQ(d.EdTitle, "Design title");
    d.CbTitle = false;
    d.CbTitleClick();
    EXPECT_EQ(d.EdTitle, "Own title");
    // With the typed 500 the distance would be 1000; the expected 2000 is twice the stored 1000. A
    // moving source gives 0.
    d.EdF1 = 500;  // the distance is that of the stored focal length
    d.ComboSrc = 0;
    d.ComboSrcChange();
    EXPECT_EQ(d.EdSrcZ, 2000);
    d.ComboSrc = 1;
    d.ComboSrcChange();
    EXPECT_EQ(d.EdSrcZ, 0);
}

}  // namespace
