// The aberration report dialogs on the global design: the Seidel dialog's
// field and wavelength; the aberration-calculation dialog's obstruction in
// millimetres and percent, its ray pattern that Restore writes at once, its
// record and the focus; the Aberrator dialog's grid sizes, field angle and
// focus; and the report commands that run them and show their text.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AberrReportDlgs.h"
#include "analysis/aberr/AberrReports.h"
#include "config/SettingsFileNames.h"
#include "config/SettingsRecords.h"
#include "optics/RayTraceReports.h"
#include "optics/SeidelReport.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

// Runs the report dialogs without a screen and checks what they leave in Cfg, Selection, Globals
// and the design. A test first scripts TestUi: OnModal plays the user while the dialog is open,
// ModalResults supplies the button, and a run without a scripted result ends as Cancel.
// ExecuteSettingsDialog joins the dialog object to this widget and reports whether the choices
// were accepted. The fixture's mirror is the current design throughout, so fields, wavelengths or
// focus changed by one run are what the next run in the same test meets.
class TReportWidget : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmAberrCalcDlg"; }
    int ExecModal() override { return mrNone; }
};

class AberrReportDlgs : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> mirror = SphericalMirror(400, 200, {0.45, 0.55, 0.65});
    // Refers to the mirror, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse.
    CurrentDesignScope scope{*mirror};
    TReportWidget widget;
    TFrameTestHost host;
    void SetUp() override
    {
        // With the axial field already in the design this makes three fields, with the IDs 1, 2
        // and 3 for 0, 1 and 2 degrees.
        AddField(*mirror, 1);
        AddField(*mirror, 2);
        // A new folder per test, so no settings file from another test is found there.
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "MIRROR.DSG";
        for (int slot : {SeidelSlot, AberrCalcSlot, AberratorSlot}) {
            Selection.AnalysisFLD[static_cast<size_t>(slot)] = SelectAll;
            Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
        }
    }
};

TEST_F(AberrReportDlgs, TheSeidelDialogChoosesFieldAndWavelength)
{
    TSTOCDlg dlg;
    EXPECT_STREQ(TSTOCDlg::Caption, " Seide Third Order Calculations");
    TestUi().OnModal = [&](TModalDialog&) {
        // Three fields plus "All" as the last entry, index 3, which is chosen at first because
        // SetUp stored SelectAll. The assertion leaves only this lambda when it fails, before
        // Entries is indexed.
        ASSERT_EQ(dlg.ComboFLD.Count(), 4);
        EXPECT_EQ(dlg.ComboFLD.Entries[1].first, "2");
        EXPECT_EQ(dlg.ComboFLD.Index, 3);
        dlg.ComboFLD.Index = 1;
        dlg.ComboWL.Index = 0;
    };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, nullptr));  // Cancel
    EXPECT_EQ(mirror->GetActiveFieldCount(), 3);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 3);
    EXPECT_EQ(Selection.AnalysisFLD[SeidelSlot], SelectAll);

    TestUi().ModalResults = {mrOk};
    // The same script runs a second time and again expects index 3 at its start, so the choice
    // made before Cancel must not survive in the dialog. Now index 1 is accepted: field ID 2 alone
    // stays active, and its ID, not its index, goes into Selection.
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(mirror->GetActiveFieldCount(), 1);
    EXPECT_EQ(mirror->Fields.GetItem(1)->Active, 1);
    EXPECT_EQ(Selection.AnalysisFLD[SeidelSlot], mirror->Fields.GetItem(1)->ID);
    EXPECT_EQ(Selection.AnalysisWL[SeidelSlot], mirror->Wavelengths.GetItem(0)->ID);
    // "All" again.
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.ComboFLD.Index = 3;
        dlg.ComboWL.Index = 3;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(mirror->GetActiveFieldCount(), 3);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 3);
    EXPECT_EQ(Selection.AnalysisWL[SeidelSlot], SelectAll);
}

// The conversion uses the entrance pupil diameter of 200 mm: 50 mm is 25 percent, and the 30
// percent typed last is stored as 60 mm. Clicking the unit already chosen must convert nothing, or
// 25 would become 12.5.
TEST_F(AberrReportDlgs, TheObstructionInPercentOfTheEntrancePupil)
{
    Cfg.CO = 50;
    TAberrCalcDlg dlg;
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) {
        EXPECT_EQ(dlg.EdCO, 50);
        EXPECT_TRUE(dlg.RbMM);
        dlg.UnitClicked(true);
        EXPECT_EQ(dlg.EdCO, 25);  // of the 200 mm pupil
        dlg.UnitClicked(true);    // checked already: nothing converted
        EXPECT_EQ(dlg.EdCO, 25);
        dlg.UnitClicked(false);
        EXPECT_EQ(dlg.EdCO, 50);
        dlg.UnitClicked(true);
        dlg.EdCO = 30;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Cfg.CO, 60);  // always millimetres
}

// Restore acts on two levels. The ray pattern and its counts go straight into Cfg, so Cancel does
// not bring the old ones back, while the focus, obstruction and vignetting change only in the
// dialog and are dropped by Cancel.
TEST_F(AberrReportDlgs, RestoreWritesThePatternAtOnceAndCancelKeepsIt)
{
    Cfg.RayPattern = 1;
    Cfg.Nr = 5;
    Cfg.Na = 12;
    Cfg.Rd = 3;
    Cfg.CO = 20;
    Cfg.Vignetting = true;
    mirror->SetBFL(-190);
    TAberrCalcDlg dlg;
    TestUi().OnModal = [&](TModalDialog&) {
        EXPECT_EQ(dlg.LbRayDistr, "Hexapolar");
        EXPECT_EQ(dlg.EdBFL, -190);
        EXPECT_TRUE(dlg.CbVignetting);
        dlg.EdBFL = -180;
        dlg.Restore();
        EXPECT_EQ(dlg.LbRayDistr, "Regular Polar");
        // Restore returns to the design's present focus of -190, not to the paraxial one at -200.
        EXPECT_EQ(dlg.EdBFL, -190);
        EXPECT_EQ(dlg.EdCO, 0);
        EXPECT_FALSE(dlg.CbVignetting);
        EXPECT_EQ(dlg.ComboFLD.Index, 3);
    };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(Cfg.Nr, 10);
    EXPECT_EQ(Cfg.Na, 36);
    EXPECT_EQ(Cfg.Rd, 6);
    // Still 20 and true, although the dialog showed 0 and unchecked after Restore.
    EXPECT_EQ(Cfg.CO, 20);
    EXPECT_TRUE(Cfg.Vignetting);
    EXPECT_EQ(mirror->GetBFL(), -190);
}

TEST_F(AberrReportDlgs, TheAberrationCalculationRecord)
{
    Cfg.RayPattern = 2;
    Cfg.Rd = 4;
    TAberrCalcDlg dlg;
    dlg.Open();
    // Nothing has been saved in the new folder yet, so there is no record to load.
    EXPECT_FALSE(dlg.BtLoadEnabled);
    dlg.EdBFL = -195.5;
    dlg.EdCO = 10;
    // Turns the 10 mm into 5 percent before saving; the record keeps the number as shown together
    // with its unit.
    dlg.UnitClicked(true);
    dlg.CbVignetting = true;
    dlg.ComboWL.Index = 1;
    dlg.ComboFLD.Index = 2;
    dlg.Save();
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);
    const TAberrCalcRec& r = SettingsRecs.Analysis.AberrCalc;
    EXPECT_EQ(r.RayPattern, 2);
    EXPECT_EQ(r.Rd, 4);
    // -195.5 is exact in single precision, so the value passes through the record's float and
    // still compares equal as a double further down.
    EXPECT_EQ(r.EdBFL, -195.5f);
    EXPECT_EQ(r.EdCO, 5);
    EXPECT_EQ(r.RbPercent, 1);
    EXPECT_EQ(r.RbMM, 0);

    // Clears the records in memory, so what Load brings back has to come from the saved file. The
    // reference r now sees the cleared record too.
    SettingsRecs = {};
    Cfg.RayPattern = 0;
    TAberrCalcDlg again;
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    again.Load();
    EXPECT_EQ(again.EdBFL, -195.5);
    EXPECT_EQ(again.EdCO, 5);
    EXPECT_TRUE(again.RbPercent && !again.RbMM && again.CbVignetting);
    EXPECT_EQ(again.ComboWL.Index, 1);
    EXPECT_EQ(again.ComboFLD.Index, 2);
    EXPECT_EQ(Cfg.RayPattern, 0);  // Load leaves the pattern
    TestUi().ModalResults = {mrOk};
    // Load by itself fills only the controls; the accepted run carries them into the design and
    // Cfg. The 5 percent becomes 10 mm again, and field index 2 leaves one active field.
    TestUi().OnModal = [&](TModalDialog&) { again.Load(); };
    ASSERT_TRUE(ExecuteSettingsDialog(again, widget, nullptr));
    EXPECT_EQ(mirror->GetBFL(), -195.5);
    EXPECT_EQ(Cfg.CO, 10);
    EXPECT_EQ(mirror->GetActiveFieldCount(), 1);
}

TEST_F(AberrReportDlgs, TheAberratorDialogsGridSizesFieldAndFocus)
{
    EXPECT_STREQ(TAberratorExpDlg::Caption, " Aberrator Export Settings");
    struct TCase {
        int32_t Size;
        int Item;
        int32_t Stored;
    };
    // A listed size selects its item and is stored unchanged. Of the others, 100 shows the first
    // item while 512 and 2048 show none (-1), and accepting the dialog stores 32 for all three.
    for (const TCase& c : {TCase{32, 0, 32}, TCase{64, 1, 64}, TCase{256, 3, 256}, TCase{100, 0, 32},
                           TCase{512, -1, 32}, TCase{2048, -1, 32}}) {
        SCOPED_TRACE(c.Size);
        Cfg.OPDGridSize = c.Size;
        TAberratorExpDlg dlg;
        TestUi().ModalResults = {mrOk};
        TestUi().OnModal = [&](TModalDialog&) { EXPECT_EQ(dlg.ComboSampleGrid, c.Item); };
        ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
        EXPECT_EQ(Cfg.OPDGridSize, c.Stored);
    }
    // 0.5 and 1.25 are exact as floats, so the angle can be compared without a tolerance. The
    // focus of -200 is half the mirror's radius of 400, unchanged by the accepted runs above.
    Globals.AnalysedFieldAngle = 0.5f;
    TAberratorExpDlg dlg;
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) {
        EXPECT_EQ(dlg.Edw, 0.5);
        EXPECT_EQ(dlg.EdBFL, -200);
        dlg.Edw = 1.25;
        dlg.EdBFL = -199;
        dlg.ComboSampleGrid = 3;
        dlg.ComboWL.Index = 2;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Globals.AnalysedFieldAngle, 1.25f);
    EXPECT_EQ(mirror->GetBFL(), -199);
    EXPECT_EQ(Cfg.OPDGridSize, 256);
    EXPECT_EQ(Selection.AnalysisWL[AberratorSlot], mirror->Wavelengths.GetItem(2)->ID);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 1);
}

TEST_F(AberrReportDlgs, TheReportCommandsShowTheirTexts)
{
    // Without the dialogs.
    Cfg.ShowDlg = false;
    TSTOCDlg seidel;
    TAberrCalcDlg calc;
    const TReportDialog seidelDialog = [&] { return ExecuteSettingsDialog(seidel, widget, nullptr); };
    const TReportDialog calcDialog = [&] { return ExecuteSettingsDialog(calc, widget, nullptr); };
    ASSERT_TRUE(RunSeidelReport(seidelDialog, host));
    ASSERT_TRUE(RunRayAberrations(calcDialog, host));
    ASSERT_TRUE(RunWaveAberrations(calcDialog, host));
    // The last recorded interface call, if there is one, must not be a modal run: with ShowDlg off
    // the commands go straight to their reports.
    EXPECT_TRUE(TestUi().Calls.empty() || TestUi().Calls.back().find("RunModal") == std::string::npos);
    ASSERT_EQ(host.TextWindows.size(), 3u);
    std::string text;
    // The expected texts are built from the same design after the commands have run. The one
    // string is reused, so a builder has to replace its content, not append to it.
    BuildSeidelReport(text);
    EXPECT_EQ(host.TextWindows[0], std::make_pair(std::string(" Seidel Aberrations"), text));
    RayAberrationTable(text);
    EXPECT_EQ(host.TextWindows[1], std::make_pair(std::string(" Ray Aberrations"), text));
    WaveAberrationTable(text);
    EXPECT_EQ(host.TextWindows[2], std::make_pair(std::string(" Wavefront Aberrations"), text));

    // With them: Cancel ends the command, OK shows the report of the choice.
    Cfg.ShowDlg = true;
    EXPECT_FALSE(RunRayAberrations(calcDialog, host));
    EXPECT_EQ(host.TextWindows.size(), 3u);
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) { seidel.ComboWL.Index = 1; };
    ASSERT_TRUE(RunSeidelReport(seidelDialog, host));
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 1);
    // Built only after the run, because accepting wavelength index 1 left a single active
    // wavelength and the shown report must already reflect that.
    BuildSeidelReport(text);
    EXPECT_EQ(host.TextWindows.back().second, text);
}

TEST_F(AberrReportDlgs, TheAberratorExportAlwaysAsksAndWritesUnderTheHourglass)
{
    Cfg.ShowDlg = false;
    Cfg.DataPath = MakeTempFolder();
    Globals.DsgFileName = "MIRROR.DSG";
    Cfg.OPDGridSize = 32;
    TAberratorExpDlg dlg;
    const TReportDialog dialog = [&] { return ExecuteSettingsDialog(dlg, widget, nullptr); };
    // ShowDlg is off, yet the unscripted run returns false and writes nothing, which shows that
    // the dialog was asked and cancelled.
    EXPECT_FALSE(RunAberratorExport(dialog, host));
    EXPECT_TRUE(std::filesystem::is_empty(Cfg.DataPath));
    TestUi().ModalResults = {mrOk};
    ASSERT_TRUE(RunAberratorExport(dialog, host));
    EXPECT_FALSE(std::filesystem::is_empty(Cfg.DataPath));
    // One on and one off for two runs: the cancelled run never touched the cursor.
    EXPECT_EQ(host.Cursor, (std::vector<bool>{true, false}));
    // A folder that cannot be written: the error passes on, the hourglass ends.
    Cfg.DataPath = "/proc/no/such/folder/";
    TestUi().ModalResults = {mrOk};
    EXPECT_THROW(RunAberratorExport(dialog, host), EInOutError);
    EXPECT_EQ(host.Cursor.back(), false);
}

}  // namespace
