// The settings dialogs of the ray and the wavefront fans: opening and OK,
// the ray fans' unit in force, Save and Load through their shared record
// (check boxes written at once on Save, set from the settings on Load),
// positions of another design's lists, and Restore.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analysis/aberr/RayFanDlg.h"
#include "analysis/spot/SpotFixtures.h"
#include "analysis/wavefront/WavefrontFanDlg.h"
#include "config/SettingsFileNames.h"
#include "support/ScriptedUiServices.h"

namespace {

class TFanDlgWidget : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmFansRADlg"; }
    int ExecModal() override { return mrNone; }
};

class FanPairDlg : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> cooke = ShippedDesign("CookeTriplet.dsg");
    TFanDlgWidget widget;
    void SetUp() override
    {
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "CookeTriplet.dsg";
        for (const int slot : {FansRASlot, FansWFSlot})
            Selection.AnalysisFLD[static_cast<size_t>(slot)] = Selection.AnalysisWL[static_cast<size_t>(slot)] =
                SelectAll;
    }
    // The bytes of block 13 in the settings file.
    static std::vector<uint8_t> RayFansBlock()
    {
        std::ifstream f(GetDsgCfgFileName(), std::ios::binary);
        const std::vector<uint8_t> all{std::istreambuf_iterator<char>(f), {}};
        size_t offset = 0;
        for (const auto& b : AnalysisBlocks()) {
            if (std::string(b.Name) == "TRayFansRec") return {all.begin() + offset, all.begin() + offset + b.Size};
            offset += b.Size;
        }
        return {};
    }
};

TEST_F(FanPairDlg, TheRayFansOpenOnTheSettingsAndOkStoresThem)
{
    Cfg.FRAScale = 0.04f;
    Cfg.FRAScaleUnit = 1;
    Cfg.FRADensity = 4;
    Cfg.FRAShowGrid = true;
    Cfg.FRAShowLimit = true;
    TFansRADlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Count(), 4);  // three fields and "All"
    EXPECT_EQ(dlg.ComboFLD.Index, 3);
    EXPECT_EQ(dlg.ComboWL.Entries.back().first, "All");
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.EdScale.Unit, 1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
    EXPECT_EQ(dlg.ComboDensity, 4);
    EXPECT_TRUE(dlg.CbShowGrid);
    EXPECT_FALSE(dlg.CbShowLimit);  // never loaded
    EXPECT_FALSE(dlg.BtLoadEnabled);

    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.ComboFLD.Index = 2;  // the third field
        dlg.UnitsChanged(0);
        dlg.EdBFL = 42.0;
        dlg.ComboDensity = 9;
        dlg.CbUseDashes = dlg.CbVignetting = true;
        dlg.CbShowGrid = false;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    EXPECT_EQ(Selection.AnalysisFLD[FansRASlot], cooke->Fields.GetItem(2)->ID);
    EXPECT_EQ(Selection.AnalysisFLD[FansWFSlot], SelectAll);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 1);
    EXPECT_EQ(cooke->GetBFL(), 42.0);
    EXPECT_EQ(Cfg.FRAScaleUnit, 0);
    EXPECT_NEAR(Cfg.FRAScale, 40.0f, 1e-4);  // 0.04 mm as 40 microns
    EXPECT_EQ(Cfg.FRADensity, 9);
    EXPECT_TRUE(Cfg.FRAUseDashes && Cfg.Vignetting && !Cfg.FRAShowGrid);
    EXPECT_FALSE(Cfg.FRAShowLimit);
}

TEST_F(FanPairDlg, AUnitChangedAndCancelledLeavesTheSettings)
{
    Cfg.FRAScale = 0.05f;
    Cfg.FRAScaleUnit = 1;
    TFansRADlg dlg(*cooke);
    TestUi().OnModal = [&](TModalDialog&) { dlg.UnitsChanged(2); };
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, cooke.get()));
    EXPECT_EQ(Cfg.FRAScaleUnit, 1);
    EXPECT_EQ(Cfg.FRAScale, 0.05f);
    EXPECT_NEAR(dlg.EdScale.Value, static_cast<double>(0.05f) / cooke->GetAiryDiameter(), 1e-9);
}

// Save keeps the dialog's fields in block 13 and writes the check boxes to
// the settings at once; Load takes the fields back and the check boxes
// from the settings. What the ray fans save, the wavefront fans load.
TEST_F(FanPairDlg, TheSharedRecordRoundTripsBetweenTheTwoDialogs)
{
    TFansRADlg ra(*cooke);
    ra.Open();
    ra.EdBFL = 41.25;
    ra.EdScale.Set(12.5, 0);
    ra.UnitsChanged(1);
    ra.ComboWL.Index = 2;
    ra.ComboFLD.Index = 0;
    ra.CbShowFrame = ra.CbVignetting = true;
    ra.Save();
    EXPECT_TRUE(ra.BtLoadEnabled);
    EXPECT_TRUE(Cfg.FRAShowFrame && Cfg.Vignetting);  // before any OK
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);
    const std::vector<uint8_t> block = RayFansBlock();
    ASSERT_EQ(block.size(), 52u);
    EXPECT_EQ(block[48], 1);
    float bfl = 0;
    int32_t units = 0;
    std::memcpy(&bfl, &block[16], 4);
    std::memcpy(&units, &block[32], 4);
    EXPECT_EQ(bfl, 41.25f);
    EXPECT_EQ(units, 1);

    SettingsRecs = {};
    Cfg.FRAShowFrame = false;  // Load takes the check boxes from the settings, not the file
    TFansRADlg again(*cooke);
    again.Open();
    ASSERT_TRUE(again.BtLoadEnabled);
    again.Load();
    EXPECT_EQ(again.EdBFL, 41.25);
    EXPECT_NEAR(again.EdScale.Value, 0.0125, 1e-9);
    EXPECT_EQ(again.EdScale.Unit, 1);
    EXPECT_EQ(again.ComboWL.Index, 2);
    EXPECT_EQ(again.ComboFLD.Index, 0);
    EXPECT_FALSE(again.CbShowFrame);
    EXPECT_TRUE(again.CbVignetting);
    // The unit in force is the loaded one: a change converts from it.
    again.UnitsChanged(0);
    EXPECT_NEAR(again.EdScale.Value, 12.5, 1e-4);

    SettingsRecs = {};
    TFansWFDlg wf(*cooke);
    wf.Open();
    wf.Load();
    EXPECT_EQ(wf.EdBFL, 41.25);
    EXPECT_NEAR(wf.EdScale.Value, 0.0125, 1e-9);  // in the ray fans' unit
    EXPECT_EQ(wf.ComboWL.Index, 2);
    EXPECT_EQ(wf.EdScale.Mask, WavesMask);

    // The wavefront fans leave the unit of the record alone.
    wf.EdScale.Value = 2.5;
    wf.Save();
    const std::vector<uint8_t> after = RayFansBlock();
    std::memcpy(&units, &after[32], 4);
    EXPECT_EQ(units, 1);
    float scale = 0;
    std::memcpy(&scale, &after[20], 4);
    EXPECT_EQ(scale, 2.5f);
}

TEST_F(FanPairDlg, PositionsOfAnotherDesignsListsFallBackToAll)
{
    TRayFansRec& r = SettingsRecs.Analysis.RayFans;
    r.ComboWL = 11;
    r.ComboFLD = 7;
    r.ComboUnits = 5;
    r.Valid = 1;
    TFansRADlg dlg(*cooke);
    dlg.Open();
    dlg.Load();  // no file: the record in memory decides
    EXPECT_EQ(dlg.ComboWL.Index, 3);
    EXPECT_EQ(dlg.ComboFLD.Index, 3);
    EXPECT_EQ(dlg.EdScale.Unit, 2);
}

TEST_F(FanPairDlg, RestoreLeavesDensityAndTheLimitBox)
{
    Selection.AnalysisFLD[FansWFSlot] = cooke->Fields.GetItem(1)->ID;
    Cfg.FWFDensity = 6;
    Cfg.FWFScale = 3;
    TFansWFDlg dlg(*cooke);
    dlg.Open();
    EXPECT_EQ(dlg.ComboFLD.Index, 1);
    EXPECT_EQ(dlg.EdScale.Value, 3);
    dlg.ComboFLD.Index = 0;
    dlg.EdBFL = 1;
    dlg.CbShowFrame = dlg.CbShowGrid = dlg.CbUseDashes = dlg.CbVignetting = dlg.CbShowLimit = true;
    dlg.ComboDensity = 2;
    dlg.Restore();
    EXPECT_EQ(dlg.ComboFLD.Index, 1);  // the stored choice again
    EXPECT_EQ(dlg.EdBFL, cooke->GetBFL());
    EXPECT_EQ(dlg.EdScale.Value, 0);
    EXPECT_FALSE(dlg.CbShowFrame || dlg.CbShowGrid || dlg.CbUseDashes || dlg.CbVignetting);
    EXPECT_TRUE(dlg.CbShowLimit);
    EXPECT_EQ(dlg.ComboDensity, 2);
    EXPECT_EQ(Cfg.FWFScale, 3.0f);  // nothing stored before OK

    dlg.Accept();
    EXPECT_EQ(Cfg.FWFScale, 0.0f);
    EXPECT_EQ(Cfg.FWFDensity, 2);
    EXPECT_TRUE(Cfg.FWFShowLimit);
    EXPECT_EQ(Selection.AnalysisFLD[FansWFSlot], cooke->Fields.GetItem(1)->ID);
    EXPECT_EQ(Selection.AnalysisFLD[FansRASlot], SelectAll);
}

}  // namespace
