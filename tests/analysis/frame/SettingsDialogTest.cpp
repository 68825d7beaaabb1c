// The settings-dialog frame on plain values: the close question, the
// scale unit in force, stored list positions, Execute's OK and Cancel, and
// Load and Save of a record through the per-design settings file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analysis/frame/SettingsDialog.h"
#include "config/SettingsFileNames.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "optics/OptFixtures.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

// A dialog of one value on the coma record's scale, for the frame alone.
class TScaleDialog : public TSettingsDialog {
public:
    using TSettingsDialog::TSettingsDialog;
    double EdScale = 0;
    std::string EdTitle;

protected:
    void SettingsToControls() override
    {
        EdScale = Cfg.CSDScale;
        EdTitle = DialogDesign().Title;
    }
    // The scale goes straight into the global Cfg, but the title goes into DialogDesign(), which
    // is a copy when the dialog was given a design. The original then changes only when OK hands
    // the copy back.
    void ControlsToSettings() override
    {
        Cfg.CSDScale = static_cast<float>(EdScale);
        DialogDesign().Title = EdTitle;
    }
    // A pointer into the global record, so the dialog frame can set the flag as well as read it.
    uint8_t* RecordValid() override { return &SettingsRecs.Analysis.Coma.Valid; }
    void RecordToControls() override { EdScale = SettingsRecs.Analysis.Coma.EdScale; }
    void ControlsToRecord() override { SettingsRecs.Analysis.Coma.EdScale = static_cast<float>(EdScale); }
    void RestoreDefaults() override { EdScale = 0; }
};

// The tests script the modal result through TestUi().ModalResults, so the mrNone returned here
// does not decide between OK and Cancel.
class TScriptedDialog : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmScaleDlg"; }
    int ExecModal() override { return mrNone; }
};

class SettingsDialog : public ::testing::Test {
protected:
    std::unique_ptr<TDsgDataObj> design = ParaboloidDesign(0);
    void SetUp() override
    {
        // Load and Save go through a real file, so the configuration path points to a temporary
        // folder.
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "PARABOLA.DSG";
        design->Title = "Paraboloid";
    }
};

TEST_F(SettingsDialog, CancelAsksIgnoreChangesOnlyWithItsSetting)
{
    EXPECT_TRUE(SettingsDialogCloseQuery(mrCancel));
    Cfg.ShowCloseQueryDlg = true;
    EXPECT_TRUE(SettingsDialogCloseQuery(mrOk));  // F10 and OK never ask
    EXPECT_TRUE(TestUi().Calls.empty());
    // No answer is scripted for this question, and anything but Yes keeps the dialog open.
    EXPECT_FALSE(SettingsDialogCloseQuery(mrCancel));
    TestUi().MessageResults = {mrYes};
    EXPECT_TRUE(SettingsDialogCloseQuery(mrCancel));
    EXPECT_EQ(TestUi().Calls, (std::vector<std::string>{"MessageBox YesNo [ Confirmation] Ignore changes?",
                                                        "MessageBox YesNo [ Confirmation] Ignore changes?"}));
}

TEST_F(SettingsDialog, TheScaleEditFollowsTheUnitInForce)
{
    const double airy = 0.0068;  // mm
    TScaleEdit e;
    e.Set(0.05, 1);
    EXPECT_EQ(e.Mask, "0.000;-0.000");
    // Unit 1 holds millimetres and unit 0 a thousandth of that, so 0.05 becomes 50. Unit 2 counts
    // in multiples of airy: 0.05 / 0.0068 is about 7.35. The mask changes with the unit, to three,
    // one and two decimals.
    e.ChangeUnit(0, airy);
    EXPECT_NEAR(e.Value, 50.0, 1e-12);
    EXPECT_EQ(e.Mask, "0.0;-0.0");
    e.ChangeUnit(2, airy);
    EXPECT_NEAR(e.Value, 0.05 / airy, 1e-9);
    EXPECT_EQ(e.Mask, "0.00;-0.00");
    e.ChangeUnit(1, airy);
    EXPECT_NEAR(e.Value, 0.05, 1e-15);
    EXPECT_EQ(e.Unit, 1);
    // Converting there and back must return the value for each pair of units, a unit paired with
    // itself included.
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            EXPECT_NEAR(ConvertScaleValue(ConvertScaleValue(7.5, from, to, airy), to, from, airy), 7.5, 1e-12);
}

TEST_F(SettingsDialog, StoredPositionsBeyondTheListFallBackToAll)
{
    TComboList list;
    for (const char* t : {"1", "2", "All"}) list.AddEntry(t, t[0] == 'A' ? 0 : t[0] - '0');
    // The list has positions 0 to 2, with All at 2. Positions 3, 40 and -7 fall back to it, but -1
    // is kept as it is.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {-1, -1}, {3, 2}, {40, 2}, {-7, 2}};
    for (const auto& [stored, chosen] : cases) {
        SelectStoredPosition(list, stored);
        EXPECT_EQ(list.Index, chosen) << stored;
    }
    // ClampListPosition takes the nearest valid position instead: 9 in a list of three gives 2,
    // and -1 gives 0.
    EXPECT_EQ(ClampListPosition(9, 3), 2);
    EXPECT_EQ(ClampListPosition(-1, 8), 0);
}

TEST_F(SettingsDialog, OkStoresAndGivesTheCopyBackCancelLeavesBoth)
{
    TScriptedDialog widget;
    // Cancel has to run first: its pass expects the scale still at 0 and the old title, and OK
    // changes both.
    for (const int result : {mrCancel, mrOk}) {
        TScaleDialog dlg(design.get());
        TestUi().ModalResults = {result};
        // Plays the user's edits while the dialog is up. The lambda refers to this pass's dlg, so
        // each pass installs its own.
        TestUi().OnModal = [&](TModalDialog&) {
            dlg.EdScale = 12.5;
            dlg.EdTitle = "Edited";
        };
        const bool ok = ExecuteSettingsDialog(dlg, widget, design.get());
        EXPECT_EQ(ok, result == mrOk);
        EXPECT_EQ(Cfg.CSDScale, result == mrOk ? 12.5f : 0.0f);
        EXPECT_EQ(design->Title, result == mrOk ? "Edited" : "Paraboloid");
    }
}

TEST_F(SettingsDialog, LoadIsEnabledByTheFileAndSaveKeepsTheOtherRecords)
{
    TScaleDialog dlg(design.get());
    dlg.Open();
    EXPECT_FALSE(dlg.BtLoadEnabled);
    SettingsRecs.Analysis.DetailSD.EdScale = 3;  // another dialog's record in memory
    dlg.EdScale = 4.25;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    // The file has the full size of the analysis settings even though one dialog saved, because
    // the records of the other dialogs are written along with its own.
    EXPECT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);

    // Clears the records in memory, so the values checked below can only have come from the file.
    // That includes the 3 of the DetailSD record, which this dialog does not show.
    SettingsRecs = {};
    TScaleDialog again(design.get());
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    again.Load();
    EXPECT_EQ(again.EdScale, 4.25);
    EXPECT_EQ(SettingsRecs.Analysis.DetailSD.EdScale, 3.0f);
    again.Restore();
    EXPECT_EQ(again.EdScale, 0);
}

TEST_F(SettingsDialog, LoadOfARecordNeverSavedChangesNothing)
{
    TScaleDialog dlg(design.get());
    dlg.EdScale = 9;
    // Called directly, without Open and although the file is missing; the control must keep its 9.
    dlg.Load();  // no file
    EXPECT_EQ(dlg.EdScale, 9);
}

TEST_F(SettingsDialog, SaveOverAFileThatCannotBeReadStopsWithAMessage)
{
    {
        // The inner block closes the stream, so the text is on disk before Save looks at the file.
        std::ofstream f(GetDsgCfgFileName(), std::ios::binary);
        f << "not a settings file";
    }
    TScaleDialog dlg(design.get());
    dlg.Open();
    dlg.EdScale = 4.25;
    dlg.Save();
    ASSERT_EQ(TestUi().Calls.size(), 1u);
    // Only the start of the message is compared; the rest may vary.
    EXPECT_EQ(TestUi().Calls[0].rfind("MessageBox Error [ Error] The settings file ", 0), 0u) << TestUi().Calls[0];
    // The text written above is 19 bytes long, so the size shows that Save did not replace the
    // file.
    EXPECT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), 19u);
}

TEST_F(SettingsDialog, ADialogOnTheGlobalDesignHasNoCopy)
{
    CurrentDesignScope scope(*design);
    // Without a design of its own the dialog works on the current design itself, so
    // ControlsToSettings would write straight into it.
    TScaleDialog dlg(nullptr);
    EXPECT_FALSE(dlg.HasDesignCopy());
    EXPECT_EQ(&dlg.DialogDesign(), design.get());
}

}  // namespace
