// The merit settings dialog: the stored choice ("All" too) and pattern kept,
// the merit kinds' sampling rule and ray totals, OK and Cancel, and its
// record through Save, Load and Restore.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dialogs/MeritFuncDlg.h"
#include "app/dialogs/ToolHostDouble.h"
#include "config/SettingsFileNames.h"
#include "core/SelectionSlots.h"
#include "optics/MeritFunctions.h"

namespace {

// ToolTest makes the Cooke triplet the current design and gives the settings a temporary folder.
// The widget lends its name to the scripted modal run, while the tests work on the dialog object
// itself.
class MeritFuncDlg : public ToolTest {
protected:
    TWidgetDouble widget{"FrmMeritFuncDlg"};
};

TEST_F(MeritFuncDlg, TheStoredChoiceAndPatternAreKeptOnOk)
{
    // The triplet has three fields at indexes 0 to 2, so "All" comes after them at index 3. The
    // wavelength is stored by its ID, and the dialog has to turn that back into list index 2.
    Selection.AnalysisFLD[MeritSlot] = SelectAll;
    Selection.AnalysisWL[MeritSlot] = cooke->Wavelengths.GetItem(2)->ID;
    Cfg.RayPattern = 1;
    TMeritFuncDlg dlg("Merit function Settings - Autofocus");
    ASSERT_TRUE(RunDialog(dlg, widget, mrOk, [&] {
        EXPECT_EQ(dlg.ComboFLD.Index, 3);  // "All"
        EXPECT_EQ(dlg.ComboWL.Index, 2);
        EXPECT_FALSE(dlg.RbPolar);  // hexapolar: neither button
        EXPECT_FALSE(dlg.RbRect);
        EXPECT_TRUE(dlg.PolarPairEnabled);
    }));
    EXPECT_EQ(Selection.AnalysisFLD[MeritSlot], SelectAll);
    EXPECT_EQ(cooke->GetActiveFieldCount(), 3);
    EXPECT_EQ(cooke->GetActiveWavelengthCount(), 1);
    EXPECT_EQ(Cfg.RayPattern, 1);

    // Pattern 1 survived OK above because no button was touched. Once a button is chosen the
    // pattern is replaced: polar stores 0 and rectangular stores 2.
    for (const bool polar : {false, true}) {
        TMeritFuncDlg again("");
        EXPECT_EQ(again.Caption, "");
        ASSERT_TRUE(RunDialog(again, widget, mrOk, [&] { again.SelectPolar(polar); }));
        EXPECT_EQ(Cfg.RayPattern, polar ? 0 : 2);
    }
}

TEST_F(MeritFuncDlg, OkStoresTheSamplingAndCancelNothing)
{
    TMeritFuncDlg dlg("");
    const auto edit = [&] {
        dlg.ComboMFType = 2;
        dlg.EdNzo = 7;
        dlg.EdTio = 15;
        dlg.EdXno = 1;  // below its range
        dlg.EdYno = 600;
        dlg.CbUpdate = false;
    };
    // The same dialog and the same edits run twice, so the difference in what is stored comes from
    // the closing result alone.
    EXPECT_FALSE(RunDialog(dlg, widget, mrCancel, edit));
    EXPECT_EQ(Cfg.Nzo, 3);
    EXPECT_TRUE(Cfg.UpdateBFL);
    ASSERT_TRUE(RunDialog(dlg, widget, mrOk, edit));
    EXPECT_EQ(Cfg.MeritFunction, mkSpotY);
    EXPECT_EQ(Cfg.Nzo, 7);
    EXPECT_EQ(Cfg.Tio, 15);
    // Numbers out of range are pulled to the nearest limit when stored, not refused: 1 becomes 2
    // here and 600 becomes 500 below.
    EXPECT_EQ(Cfg.Xno, 2);
    EXPECT_EQ(Cfg.Yno, 500);
    EXPECT_FALSE(Cfg.UpdateBFL);

    // With the question switched on, OK still closes without asking. Esc leads to Cancel, which
    // asks, and the unscripted answer counts as No, so the dialog stays open.
    Cfg.ShowCloseQueryDlg = true;
    EXPECT_EQ(dlg.KeyResult(TDialogKey::F10), mrOk);
    EXPECT_TRUE(dlg.CloseQuery(mrOk));
    EXPECT_FALSE(dlg.CloseQuery(dlg.KeyResult(TDialogKey::Esc)));
    EXPECT_EQ(TestUi().Calls.back(), "MessageBox YesNo [ Confirmation] Ignore changes?");
}

TEST_F(MeritFuncDlg, WavefrontKindsSamplePolarAndTheTotalFollowsTheEdits)
{
    Cfg.RayPattern = 2;
    TMeritFuncDlg dlg("");
    dlg.Open();
    EXPECT_TRUE(dlg.RbRect);
    EXPECT_TRUE(dlg.RectPairEnabled);
    EXPECT_EQ(dlg.LbTotalRays, "Total 100 rays");  // Xno x Yno
    // Setting the kind does not move the other controls, so KindChanged has to follow. It switches
    // a rectangular choice over to polar and locks the rectangular button.
    dlg.ComboMFType = mkWavefrontRms;
    dlg.KindChanged();
    EXPECT_TRUE(dlg.RbPolar);
    EXPECT_FALSE(dlg.RbRect);
    EXPECT_FALSE(dlg.RbRectEnabled);
    EXPECT_TRUE(dlg.PolarPairEnabled);
    EXPECT_FALSE(dlg.RectPairEnabled);
    dlg.EdTio = 15;
    dlg.EdNzo = 3;
    dlg.UpdateTotalRays();
    // The polar total is (Nzo + 1) x 360 / Tio: 4 rings x 24 angles = 96.
    EXPECT_EQ(dlg.LbTotalRays, "Total 96 rays");
    // An angle step of 0 would divide by zero, so the label keeps its last good total.
    dlg.EdTio = 0;  // no count: the label stays
    dlg.UpdateTotalRays();
    EXPECT_EQ(dlg.LbTotalRays, "Total 96 rays");
    // Polar totals are rounded to a whole number: 5 x 360 / 7 = 257.14 gives 257, and 1 x 360 / 80
    // = 4.5 goes to the even 4. The rectangular total ignores the first two numbers.
    EXPECT_EQ(MeritTotalRaysText(true, 4, 7, 0, 0), "Total 257 rays");  // 257.14
    EXPECT_EQ(MeritTotalRaysText(true, 0, 80, 0, 0), "Total 4 rays");   // 4.5 to even
    EXPECT_EQ(MeritTotalRaysText(false, 1, 1, 25, 30), "Total 750 rays");
}

TEST_F(MeritFuncDlg, SaveLoadAndRestoreOfItsRecord)
{
    Selection.AnalysisFLD[MeritSlot] = SelectAll;
    TMeritFuncDlg dlg("");
    dlg.Open();
    EXPECT_FALSE(dlg.BtLoadEnabled);
    dlg.ComboMFType = 4;
    dlg.ComboFLD.Index = 1;
    dlg.ComboWL.Index = 2;
    dlg.EdNzo = 9;
    dlg.EdTio = 20;
    dlg.EdXno = 30;
    dlg.EdYno = 40;
    dlg.SelectPolar(true);
    dlg.CbUpdate = false;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    EXPECT_TRUE(std::filesystem::exists(GetDsgCfgFileName()));

    // Restore brings in fixed defaults for the sampling, not the settings in force, where Nzo is
    // 3. The field list goes back to the stored selection instead. The total follows: 6 x 36 =
    // 216.
    dlg.Restore();
    EXPECT_EQ(dlg.EdNzo, 5);
    EXPECT_EQ(dlg.EdTio, 10);
    EXPECT_EQ(dlg.EdXno, 25);
    EXPECT_EQ(dlg.EdYno, 25);
    EXPECT_TRUE(dlg.RbPolar);
    EXPECT_FALSE(dlg.CbUpdate);
    EXPECT_EQ(dlg.ComboMFType, 0);
    EXPECT_EQ(dlg.ComboFLD.Index, 3);  // the stored choice "All"
    EXPECT_EQ(dlg.LbTotalRays, "Total 216 rays");

    // Emptying the records in memory means the second dialog can get them back only from the file
    // that Save wrote.
    SettingsRecs = {};
    TMeritFuncDlg again("");
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    again.Load();
    EXPECT_EQ(again.ComboMFType, 4);
    EXPECT_EQ(again.ComboFLD.Index, 1);
    EXPECT_EQ(again.ComboWL.Index, 2);
    EXPECT_EQ(again.EdNzo, 9);
    EXPECT_EQ(again.EdTio, 20);
    EXPECT_EQ(again.EdYno, 40);
    EXPECT_FALSE(again.CbUpdate);
    EXPECT_FALSE(again.RbRectEnabled);  // a wavefront kind
    // Load refreshes the total too: 10 x 360 / 20 = 180.
    EXPECT_EQ(again.LbTotalRays, "Total 180 rays");
}

}  // namespace
