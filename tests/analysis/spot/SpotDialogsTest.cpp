// The settings dialogs of the combination plot, the through-focus, matrix
// and full-field spot diagrams and of spot size versus focus, field and
// wavelength: opening on the settings, OK storing them and the choice, the
// unit in force and its conversion (the spot size plots by the Airy
// radius, the spot diagrams by the diameter), Restore, and each record
// through the per-design settings file, also with positions of another
// design's lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/spot/CombPlotDlg.h"
#include "analysis/spot/FullFieldSDDlg.h"
#include "analysis/spot/SpotFixtures.h"
#include "analysis/spot/SpotTableDlg.h"
#include "analysis/spot/SpotVersusDlg.h"
#include "config/SettingsFileNames.h"
#include "support/ScriptedUiServices.h"

namespace {

class TDialogWidget : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmSpotDlg"; }
    int ExecModal() override { return mrNone; }
};

class SpotDialogs : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> cooke = ShippedDesign("CookeTriplet.dsg");
    TDialogWidget widget;
    void SetUp() override
    {
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "CookeTriplet.dsg";
        Selection.AnalysisFLD.fill(SelectAll);
        Selection.AnalysisWL.fill(SelectAll);
    }
    // Runs the dialog modally with the changes, answering OK.
    bool RunOk(TSettingsDialog& dlg, const std::function<void()>& changes, TDsgDataObj* design)
    {
        TestUi().ModalResults = {mrOk};
        TestUi().OnModal = [&](TModalDialog&) { changes(); };
        return ExecuteSettingsDialog(dlg, widget, design);
    }
};

TEST_F(SpotDialogs, TheVersusFocusDialogStoresItsSettingsAndChoice)
{
    Cfg.SSFScale = 0.05f;
    Cfg.SSFUnit = 1;
    Cfg.SSFDensity = 4;
    Cfg.ddmax = 0.2f;
    TSSvsFocusDlg dlg(*cooke);
    ASSERT_TRUE(RunOk(
        dlg,
        [&] {
            EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
            EXPECT_EQ(dlg.ComboDensity, 4);
            EXPECT_FLOAT_EQ(static_cast<float>(dlg.Eddd), 0.2f);
            EXPECT_EQ(dlg.ComboFLD.Count(), 4);
            EXPECT_EQ(dlg.ComboWL.Count(), 4);
            dlg.UnitsChanged(0);  // 0.05 mm shows as 50.0 microns
            EXPECT_NEAR(dlg.EdScale.Value, 50, 1e-4);
            EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");
            dlg.ComboFLD.Index = 2;
            dlg.ComboData = 2;
            dlg.Eddd = 0.3;
            dlg.EdBFL = 42;
            dlg.CbUseDashes = true;
        },
        cooke.get()));
    EXPECT_EQ(Cfg.SSFUnit, 0);
    EXPECT_NEAR(Cfg.SSFScale, 50, 1e-4);
    EXPECT_EQ(Cfg.SSFData, 2);
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.3f);
    EXPECT_TRUE(Cfg.SSFUseDashes);
    EXPECT_EQ(Selection.AnalysisFLD[SSvsFocusSlot], cooke->Fields.GetItem(2)->ID);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->GetBFL(), 42);
}

// The spot size plots convert their scale by the Airy radius; Cancel keeps
// the unit and the scale.
TEST_F(SpotDialogs, TheVersusUnitsConvertByTheAiryRadius)
{
    Cfg.SSFLDScale = 0.01f;
    Cfg.SSFLDUnit = 1;
    TSSvsFieldDlg dlg(*cooke);
    TestUi().OnModal = [&](TModalDialog&) { dlg.UnitsChanged(2); };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    EXPECT_NEAR(dlg.EdScale.Value, static_cast<double>(0.01f) / cooke->GetAiryRadius(), 1e-9);
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    EXPECT_EQ(Cfg.SSFLDUnit, 1);
    EXPECT_EQ(Cfg.SSFLDScale, 0.01f);
}

// The field direction list cannot show both directions: a setting of 2
// opens without a choice and survives OK; Restore chooses "Y Field".
TEST_F(SpotDialogs, TheFieldDirectionKeepsBothDirections)
{
    Cfg.AnalysedField = 2;
    TSSvsFieldDlg dlg(*cooke);
    ASSERT_TRUE(RunOk(dlg, [&] { EXPECT_EQ(dlg.ComboFieldDir, -1); }, cooke.get()));
    EXPECT_EQ(Cfg.AnalysedField, 2);
    TSSvsFieldDlg again(*cooke);
    ASSERT_TRUE(RunOk(again, [&] { again.Restore(); }, cooke.get()));
    EXPECT_EQ(Cfg.AnalysedField, 1);
    EXPECT_EQ(Cfg.SSFLDScale, 5);  // the field plot's restored scale
    EXPECT_EQ(Cfg.SSFLDUnit, 2);   // in Airy disks
    EXPECT_FALSE(again.HasFieldList());
    EXPECT_TRUE(again.HasWavelengthList());
}

TEST_F(SpotDialogs, EachVersusRecordRoundTripsThroughTheSettingsFile)
{
    {
        TSSvsFocusDlg dlg(*cooke);
        dlg.Open();
        dlg.EdBFL = 41.5;
        dlg.Eddd = 0.25;
        dlg.EdScale.Set(7.5, 0);
        dlg.ComboWL.Index = 1;
        dlg.ComboFLD.Index = 2;
        dlg.ComboDensity = 9;
        dlg.ComboData = 1;
        dlg.ComboGridType = 2;
        dlg.CbShowGrid = true;
        dlg.CbShowLimit = false;
        dlg.Save();
        TSSvsWLDlg wl(*cooke);
        wl.Open();
        wl.ComboFLD.Index = 1;
        wl.ComboDensity = 3;
        wl.EdScale.Set(2, 2);
        wl.CbShowLimit = true;
        wl.Save();
    }
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);
    SettingsRecs = {};
    TSSvsFocusDlg dlg(*cooke);
    dlg.Open();
    ASSERT_TRUE(dlg.BtLoadEnabled);
    dlg.Load();
    EXPECT_EQ(dlg.EdBFL, 41.5);
    EXPECT_FLOAT_EQ(static_cast<float>(dlg.Eddd), 0.25f);
    EXPECT_EQ(dlg.EdScale.Value, 7.5);
    EXPECT_EQ(dlg.EdScale.Unit, 0);
    EXPECT_EQ(dlg.ComboWL.Index, 1);
    EXPECT_EQ(dlg.ComboFLD.Index, 2);
    EXPECT_EQ(dlg.ComboDensity, 9);
    EXPECT_EQ(dlg.ComboData, 1);
    EXPECT_EQ(dlg.ComboGridType, 2);
    EXPECT_TRUE(dlg.CbShowGrid && !dlg.CbShowLimit && !dlg.CbUseDashes);
    TSSvsWLDlg wl(*cooke);
    wl.Open();
    wl.Load();
    EXPECT_EQ(wl.ComboFLD.Index, 1);
    EXPECT_EQ(wl.ComboDensity, 3);
    EXPECT_EQ(wl.EdScale.Unit, 2);
    EXPECT_EQ(wl.EdScale.Mask, "0.00;-0.00");
    EXPECT_TRUE(wl.CbShowLimit);
    // The field plot's record was never saved: Load changes nothing.
    TSSvsFieldDlg field(*cooke);
    field.Open();
    field.ComboDensity = 5;
    field.Load();
    EXPECT_EQ(field.ComboDensity, 5);
}

TEST_F(SpotDialogs, TableDialogsTakeTheirRecordsAndThePatternAtOnce)
{
    TMatrixSDDlg matrix(*cooke);
    matrix.Open();
    Cfg.RayPattern = 2;
    matrix.EdBFL = 40.5;
    matrix.EdScale.Set(0.02, 1);
    matrix.CbShowPolyChr = matrix.CbUseVign = true;
    matrix.ComboWL.Index = 0;
    matrix.Save();
    TMultiSDDlg multi(*cooke);
    multi.Open();
    multi.Eddd = 0.35;
    multi.CbShowGrid = true;
    multi.Save();

    SettingsRecs = {};
    Cfg.RayPattern = 0;
    TMatrixSDDlg m(*cooke);
    m.Open();
    m.Load();
    EXPECT_EQ(m.EdBFL, 40.5);
    EXPECT_NEAR(m.EdScale.Value, 0.02, 1e-7);
    EXPECT_EQ(m.EdScale.Unit, 1);
    EXPECT_TRUE(m.CbShowPolyChr && m.CbUseVign);
    EXPECT_EQ(m.ComboWL.Index, 0);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(m.LbRayDistr, "Rectangular");
    TMultiSDDlg t(*cooke);
    t.Open();
    t.Load();
    EXPECT_FLOAT_EQ(static_cast<float>(t.Eddd), 0.35f);
    EXPECT_TRUE(t.CbShowGrid);

    // OK stores the range, the unit and the choice; the matrix's Restore
    // keeps the marker, the bar position and the ray colour.
    Cfg.XSDSpotDgrScale = 6;
    Cfg.XSDColorBy = 0;
    TMatrixSDDlg r(*cooke);
    ASSERT_TRUE(RunOk(r, [&] { r.Restore(); }, cooke.get()));
    EXPECT_EQ(Cfg.XSDSpotDgrScale, 6);
    EXPECT_EQ(Cfg.XSDColorBy, 0);
    EXPECT_FALSE(Cfg.XSDShowPolyChr);
    EXPECT_EQ(Cfg.RayPattern, 0);
    EXPECT_EQ(Selection.AnalysisWL[MatrixSDSlot], SelectAll);
    TMultiSDDlg ok(*cooke);
    ASSERT_TRUE(RunOk(ok, [&] { ok.Eddd = 0.15; ok.UnitsChanged(2); }, cooke.get()));
    EXPECT_FLOAT_EQ(Cfg.ddmax, 0.15f);
    EXPECT_EQ(Cfg.MSDScaleUnit, 2);
}

// The combination plot has one field, no "All"; a stored position beyond
// the list falls back to its last field. Save writes four check boxes to
// the settings at once; Load takes them from there.
TEST_F(SpotDialogs, TheCombinationPlotDialogSharesTheFansRecord)
{
    TCombPlotDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 3);
    EXPECT_EQ(dlg.ComboWL.Count(), 4);
    dlg.EdBFL = 42.125;
    dlg.EdScale.Set(30, 0);
    dlg.CbShowGrid = dlg.CbUseDashes = true;
    dlg.CbUseVign = true;
    dlg.Save();
    EXPECT_TRUE(Cfg.CSDShowGrid && Cfg.CSDUseDashes);
    EXPECT_EQ(SettingsRecs.Analysis.RayFans.EdBFL, 42.125f);

    Cfg.CSDShowGrid = false;
    SettingsRecs = {};
    TCombPlotDlg again(*cooke);
    again.Open();
    again.Load();
    EXPECT_EQ(again.EdBFL, 42.125);  // not rounded to two decimals
    EXPECT_TRUE(again.CbUseVign);
    EXPECT_FALSE(again.CbShowGrid);  // from the settings
    EXPECT_TRUE(again.CbUseDashes);

    // Without a file the record in memory decides: a position of another design's list.
    SettingsRecs.Analysis.RayFans.ComboFLD = 7;
    std::filesystem::remove(GetDsgCfgFileName());
    again.Load();
    EXPECT_EQ(again.ComboFLD.Index, 2);
    ASSERT_TRUE(RunOk(again, [] {}, cooke.get()));
    EXPECT_EQ(Selection.AnalysisFLD[CombPlotSlot], cooke->Fields.GetItem(2)->ID);
}

// The full-field dialog works on the global design: OK sets its
// wavelengths' flags and its focus, the half field and the scale; Restore
// puts the half field to the design's largest field.
TEST_F(SpotDialogs, TheFullFieldDialogWorksOnTheGlobalDesign)
{
    CurrentDesignScope scope(*cooke);
    Globals.DesignModified = false;
    Globals.AnalysedFieldAngle = 3;
    Cfg.FFSDScale = 200;
    const double bfl = cooke->GetBFL();
    TFullFieldSDDlg dlg;
    ASSERT_TRUE(RunOk(
        dlg,
        [&] {
            EXPECT_EQ(dlg.EdW, 3);
            EXPECT_EQ(dlg.EdBFL, bfl);
            dlg.UnitsChanged(1);  // by the Airy diameter
            EXPECT_NEAR(dlg.EdScale.Value, 0.2, 1e-9);
            dlg.ComboWL.Index = 0;
            dlg.EdW = 7;
            dlg.EdBFL = bfl + 0.1;
            dlg.ComboScaleAs = 7;
        },
        nullptr));
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 1);
    EXPECT_EQ(Selection.AnalysisWL[FullFieldSDSlot], cooke->Wavelengths.GetItem(0)->ID);
    EXPECT_DOUBLE_EQ(cooke->GetBFL(), bfl + 0.1);
    EXPECT_TRUE(Globals.DesignModified);
    EXPECT_EQ(Globals.AnalysedFieldAngle, 7);
    EXPECT_EQ(Cfg.FFSDScaleUnit, 1);
    EXPECT_EQ(Cfg.XSDSpotDgrScale, 7);

    TFullFieldSDDlg restore;
    restore.Open();
    restore.EdScale.Set(5, 2);
    restore.Restore();
    EXPECT_EQ(restore.EdW, 20);  // the Cooke triplet's largest field angle
    EXPECT_EQ(restore.EdScale.Value, 200);
    EXPECT_EQ(restore.EdScale.Unit, 0);
    EXPECT_EQ(restore.LbRayDistr, "Regular Polar");
    restore.EdW = 4.5;
    restore.CbUseSymbols = true;
    restore.Save();
    SettingsRecs = {};
    TFullFieldSDDlg load;
    load.Open();
    load.Load();
    EXPECT_EQ(load.EdW, 4.5);
    EXPECT_TRUE(load.CbUseSymbols);
}

}  // namespace
