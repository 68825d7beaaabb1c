// The detail spot diagram's settings dialog: opening and OK, the unit in
// force, and its record through the per-design settings file: Save, Load
// (also of positions another design's lists had) and Restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/spot/DetailSDDlg.h"
#include "analysis/spot/SpotFixtures.h"
#include "config/SettingsFileNames.h"
#include "support/ScriptedUiServices.h"

namespace {

// Drives the dialog's logic without a real window: a stub widget stands in for the form, and the
// scripted UI services supply the modal result and run a callback that plays the user's edits.
// Edits are made on the dialog object's own fields and then checked in three places: the
// configuration, the design with its stored selection, and the settings record. Values stay in the
// dialog until OK, except the ray pattern, which Load and Restore write to the configuration
// straight away. The record tests need the in-memory copy and the file kept apart, since Load can
// draw on either.
class TDetailSDWidget : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmDetailSDDlg"; }
    int ExecModal() override { return mrNone; }
};

class DetailSDDlg : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> cooke = ShippedDesign("CookeTriplet.dsg");
    void SetUp() override
    {
        // The tests count on no settings file being here at the start: the first expects
        // BtLoadEnabled to be false, and a later one loads from the record in memory alone.
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "CookeTriplet.dsg";
        ChooseAllForDetailSD();
    }
};

TEST_F(DetailSDDlg, OpensOnTheSettingsAndOkStoresThemAndTheChoice)
{
    Cfg.DSDScale = 0.05f;
    Cfg.DSDScaleUnit = 1;
    Cfg.DSDSpotDgrScale = 6;
    TDetailSDDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 4);  // three fields and "All"
    // Positions 0 to 2 are the fields, so "All" is position 3.
    EXPECT_EQ(dlg.ComboFLD.Index, 3);
    EXPECT_EQ(dlg.ComboWL.Entries.back().first, "All");
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.EdScale.Unit, 1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
    EXPECT_EQ(dlg.ComboScaleAs, 6);
    EXPECT_EQ(dlg.LbRayDistr, "Hexapolar");
    EXPECT_TRUE(dlg.CbUseSymbols);
    EXPECT_FALSE(dlg.BtLoadEnabled);

    TDetailSDWidget widget;
    TestUi().ModalResults = {mrOk};
    // The callback runs while the dialog is up, so these edits come after opening has filled the
    // fields and before OK stores them.
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.ComboFLD.Index = 1;  // the 14 degree field
        dlg.UnitsChanged(0);
        dlg.EdBFL = 42.0;
        dlg.CbShowGrid = true;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    // The choice is stored as the field's ID, not its list position 1, and OK also leaves that
    // field as the only active one.
    EXPECT_EQ(Selection.AnalysisFLD[DetailSDSlot], cooke->Fields.GetItem(1)->ID);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->Fields.GetItem(1)->Active, 1);
    EXPECT_EQ(cooke->GetBFL(), 42.0);
    EXPECT_EQ(Cfg.DSDScaleUnit, 0);
    EXPECT_NEAR(Cfg.DSDScale, 50.0f, 1e-4);  // 0.05 mm shown as 50.0 microns
    EXPECT_TRUE(Cfg.DSDShowGrid);
}

TEST_F(DetailSDDlg, AUnitChangedAndCancelledLeavesTheSettings)
{
    Cfg.DSDScale = 0.05f;
    Cfg.DSDScaleUnit = 1;
    TDetailSDDlg dlg(*cooke);
    TDetailSDWidget widget;
    // No modal result is scripted here, so the call returns false and the unit change must stay
    // inside the dialog.
    TestUi().OnModal = [&](TModalDialog&) { dlg.UnitsChanged(2); };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    EXPECT_EQ(Cfg.DSDScaleUnit, 1);
    EXPECT_EQ(Cfg.DSDScale, 0.05f);
    // The dialog's own value was still converted, from millimetres to Airy diameters; the cast
    // repeats the float that the configuration holds, which is not exactly 0.05.
    EXPECT_NEAR(dlg.EdScale.Value, static_cast<double>(0.05f) / cooke->GetAiryDiameter(), 1e-9);
}

TEST_F(DetailSDDlg, TheRecordRoundTripsThroughTheSettingsFile)
{
    TDetailSDDlg dlg(*cooke);
    dlg.Open();
    Cfg.RayPattern = 2;
    Cfg.Rd = 9;
    dlg.EdBFL = 41.25;
    // 12.5 in unit 0 is microns; switching to unit 1 turns it into 0.0125 mm, and that converted
    // pair is what the record must bring back.
    dlg.EdScale.Set(12.5, 0);
    dlg.UnitsChanged(1);
    dlg.ComboWL.Index = 2;
    dlg.ComboFLD.Index = 0;
    dlg.ComboScaleAs = 7;
    dlg.CbShowFrame = dlg.CbUseVign = true;
    dlg.CbUseSymbols = false;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);

    // Clearing the record in memory and changing the pattern values means that the expected
    // results below can only come from the file.
    SettingsRecs = {};
    Cfg.RayPattern = 1;
    Cfg.Rd = 6;
    TDetailSDDlg again(*cooke);
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    again.Load();
    EXPECT_EQ(again.EdBFL, 41.25);
    EXPECT_EQ(again.EdScale.Unit, 1);
    EXPECT_EQ(again.EdScale.Mask, "0.000;-0.000");
    EXPECT_NEAR(again.EdScale.Value, 0.0125, 1e-9);
    EXPECT_EQ(again.ComboWL.Index, 2);
    EXPECT_EQ(again.ComboFLD.Index, 0);
    EXPECT_EQ(again.ComboScaleAs, 7);
    EXPECT_TRUE(again.CbShowFrame && again.CbUseVign && !again.CbShowGrid && !again.CbUseSymbols);
    EXPECT_EQ(Cfg.RayPattern, 2);  // the pattern is taken at once
    EXPECT_EQ(Cfg.Rd, 9);
    EXPECT_EQ(again.LbRayDistr, "Rectangular");
}

// List positions beyond this design's three fields and three wavelengths become 3, "All". The
// other out-of-range numbers do not reset to 0: unit 5 comes out as 2, scale marker 42 as 7 and
// ray pattern 9 as 2.
TEST_F(DetailSDDlg, PositionsOfAnotherDesignsListsFallBackToAll)
{
    SettingsRecs.Analysis.DetailSD = {};
    TDetailSDRec& r = SettingsRecs.Analysis.DetailSD;
    r.Nr = 10;
    r.Na = 36;
    r.Rd = 6;
    r.ComboWL = 11;   // a design of twelve wavelengths
    r.ComboFLD = 7;
    r.ComboUnits = 5;
    r.ComboScaleAs = 42;
    r.RayPattern = 9;
    r.Valid = 1;
    TDetailSDDlg dlg(*cooke);
    dlg.Open();
    dlg.Load();  // no file: the record in memory decides
    EXPECT_EQ(dlg.ComboWL.Index, 3);
    EXPECT_EQ(dlg.ComboFLD.Index, 3);
    EXPECT_EQ(dlg.EdScale.Unit, 2);
    EXPECT_EQ(dlg.ComboScaleAs, 7);
    EXPECT_EQ(Cfg.RayPattern, 2);
}

TEST_F(DetailSDDlg, RestoreSetsItsDefaultsAndThePatternAtOnce)
{
    // The stored choice is field 2 while the dialog is moved to 0 below, so a result of 2 shows
    // that Restore reads the selection again and does not simply pick "All".
    Selection.AnalysisFLD[DetailSDSlot] = cooke->Fields.GetItem(2)->ID;
    Cfg.DSDColorBy = 0;
    Cfg.DSDScaleBarPos = 1;
    TDetailSDDlg dlg(*cooke);
    dlg.Open();
    dlg.ComboFLD.Index = 0;
    dlg.EdScale.Set(0.3, 1);
    dlg.CbShowGrid = dlg.CbUseSymbols = true;
    dlg.EdBFL = 1;
    dlg.Restore();
    EXPECT_EQ(dlg.ComboFLD.Index, 2);  // the stored choice again
    EXPECT_EQ(dlg.ComboWL.Index, 3);
    EXPECT_EQ(dlg.EdScale.Value, 0);
    EXPECT_EQ(dlg.EdScale.Unit, 0);
    EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");
    EXPECT_FALSE(dlg.CbShowGrid || dlg.CbUseSymbols || dlg.CbShowFrame || dlg.CbUseVign);
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.LbRayDistr, "Regular Polar");
    // No OK has been given, yet the configuration already holds the restored pattern.
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(Cfg.Nr, 10);
    EXPECT_EQ(dlg.ComboColorBy, 0);  // kept
    EXPECT_EQ(dlg.ComboScalebarPos, 1);
}

TEST_F(DetailSDDlg, RestoreThenOkKeepsAll)
{
    TDetailSDDlg dlg(*cooke);
    TDetailSDWidget widget;
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) { dlg.Restore(); };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    // The fixture chose everything beforehand, so Restore finds "All" again and OK writes it back
    // as SelectAll, with all three fields active.
    EXPECT_EQ(Selection.AnalysisFLD[DetailSDSlot], SelectAll);
    EXPECT_EQ(Selection.AnalysisWL[DetailSDSlot], SelectAll);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 3);
}

}  // namespace
