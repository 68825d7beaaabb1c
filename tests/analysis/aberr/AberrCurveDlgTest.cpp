// The settings dialogs of the aberration curve windows on the global
// design: the spherical aberration dialog's opening and OK, the unit in
// force (the edit keeps its display format), Cancel, the record through the
// per-design settings file and Restore; then what the other five dialogs
// have of their own: the back focal distance, a list without "All", no
// list, no unit, and how each edit takes its display format.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/aberr/AberrFixtures.h"
#include "analysis/aberr/AberrCurveDlg.h"
#include "config/SettingsFileNames.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"
#include "support/ScriptedUiServices.h"
#include "support/TestData.h"

namespace {

// The least a dialog form can be. It answers mrNone by itself, so an OK has to come from the
// results the test scripts in TestUi().
class TSphAberrWidget : public TModalDialog {
public:
    std::string DialogName() const override { return "FrmSphAberrDlg"; }
    int ExecModal() override { return mrNone; }
};

// Puts a mirror with three wavelengths in place as the current design. In a list that offers
// "All", positions 0 to 2 are the wavelengths and 3 is "All".
class AberrCurveDlg : public ::testing::Test {
protected:
    // Stands before the scope so that it is destroyed after it. The wavelengths are given in
    // micrometres and listed in nanometres, 0.55 as "550.00".
    std::unique_ptr<TDsgDataObj> mirror = SphericalMirror(200, 40, {0.45, 0.55, 0.65});
    CurrentDesignScope scope{*mirror};
    TSphAberrWidget widget;
    void SetUp() override
    {
        // A fresh folder for each test: no settings file exists until the test saves one, which
        // several checks of loading rely on.
        Cfg.ConfigPath = MakeTempFolder();
        Globals.DsgFileName = "MIRROR.DSG";
        Selection.AnalysisWL[SphAberrSlot] = SelectAll;
    }
};

// Follows the settings both ways: from Cfg into the controls at opening, and from the controls
// into Cfg, the selection and the design on OK.
TEST_F(AberrCurveDlg, OpensOnTheGlobalSettingsAndOkStoresThem)
{
    Cfg.SphScale = 5;
    Cfg.SphScaleUnit = 0;
    Cfg.UseMaxAberr = false;
    Cfg.ShowTable = true;
    Cfg.UseDashes = false;
    TAberrCurveDlg dlg(SphAberrDialog);
    dlg.Open();
    EXPECT_FALSE(dlg.HasDesignCopy());
    // Stops the test if the list is short, as the next line reads an entry by position.
    ASSERT_EQ(dlg.ComboWL.Count(), 4);
    EXPECT_EQ(dlg.ComboWL.Entries[1].first, "550.00");
    EXPECT_EQ(dlg.ComboWL.Index, 3);  // "All"
    EXPECT_EQ(dlg.EdScale.Value, 5);
    EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");
    // The scale can be edited because the maximum aberration is not in use; the end of the test
    // shows the opposite case.
    EXPECT_TRUE(dlg.ScaleEnabled());
    // There is nothing to load yet, as no record has been saved.
    EXPECT_FALSE(dlg.BtLoadEnabled);

    TestUi().ModalResults = {mrOk};
    // Runs while the dialog is up and stands for the user's input; the scripted mrOk then closes
    // it.
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.ComboWL.Index = 1;
        // Changing the unit converts the value as well: 5 in unit 0 becomes 0.005 in unit 1, the
        // value expected in Cfg below.
        dlg.UnitsChanged(1);
        dlg.CbMaxAberr = true;
        dlg.CbUseDashes = true;
        dlg.CbShowTable = false;
    };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    // The selection keeps the wavelength's ID and not its position in the list.
    EXPECT_EQ(Selection.AnalysisWL[SphAberrSlot], mirror->Wavelengths.GetItem(1)->ID);
    // Choosing one wavelength also switches the others off in the design.
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 1);
    EXPECT_EQ(mirror->Wavelengths.GetItem(1)->Active, 1);
    EXPECT_EQ(Cfg.SphScaleUnit, 1);
    // Compared with a float's tolerance, because 0.005 has no exact binary form and has gone
    // through a conversion.
    EXPECT_FLOAT_EQ(Cfg.SphScale, 0.005f);
    EXPECT_TRUE(Cfg.UseMaxAberr && Cfg.UseDashes && !Cfg.ShowTable);
    EXPECT_FALSE(dlg.ScaleEnabled());
}

TEST_F(AberrCurveDlg, AUnitChangeKeepsTheFormatAndCancelKeepsTheSettings)
{
    Cfg.SphScale = 5;
    Cfg.SphScaleUnit = 0;
    TAberrCurveDlg dlg(SphAberrDialog);
    // Goes to the other unit and back to show that the conversion loses nothing, then leaves
    // changes behind so that there is something to discard.
    TestUi().OnModal = [&](TModalDialog&) {
        dlg.UnitsChanged(1);
        EXPECT_DOUBLE_EQ(dlg.EdScale.Value, 0.005);
        EXPECT_EQ(dlg.EdScale.Unit, 1);
        EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");  // the format the dialog opened with
        dlg.UnitsChanged(0);
        EXPECT_DOUBLE_EQ(dlg.EdScale.Value, 5);
        dlg.UnitsChanged(1);
        dlg.ComboWL.Index = 0;
    };
    // No result is scripted here, so the dialog ends without an OK and the call returns false.
    EXPECT_FALSE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Cfg.SphScaleUnit, 0);
    EXPECT_EQ(Cfg.SphScale, 5);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 3);
    EXPECT_EQ(Selection.AnalysisWL[SphAberrSlot], SelectAll);
}

// Saves a record, reads it back in a second dialog, and then loads positions that do not fit the
// lists.
TEST_F(AberrCurveDlg, TheRecordRoundTripsAndLoadSetsTheUnitAndFormat)
{
    TAberrCurveDlg dlg(SphAberrDialog);
    dlg.Open();
    // 0.25 is exact in binary, so it can be compared for equality after it has been through the
    // file.
    dlg.EdScale.Set(0.25, 1);
    dlg.ComboWL.Index = 2;
    dlg.CbMaxAberr = false;
    dlg.CbUseDashes = true;
    dlg.CbShowTable = false;
    dlg.Save();
    EXPECT_TRUE(dlg.BtLoadEnabled);
    // The file holds the whole block of analysis settings, so its size is fixed even when one
    // dialog saves.
    ASSERT_EQ(std::filesystem::file_size(GetDsgCfgFileName()), AnalysisSettingsFileSize);
    EXPECT_EQ(Cfg.SphScale, 1.0f);  // Save changes no setting

    // Empties the records in memory, so the values found later can have come only from the file.
    SettingsRecs = {};
    TAberrCurveDlg again(SphAberrDialog);
    again.Open();
    EXPECT_TRUE(again.BtLoadEnabled);
    EXPECT_EQ(again.EdScale.Mask, "0.000;-0.000");
    // Moves away from the saved unit so that Load has something to set back.
    again.UnitsChanged(0);
    again.Load();
    EXPECT_EQ(again.EdScale.Value, 0.25);
    EXPECT_EQ(again.EdScale.Unit, 1);
    EXPECT_EQ(again.EdScale.Mask, "0.000;-0.000");
    EXPECT_EQ(again.ComboWL.Index, 2);
    EXPECT_TRUE(!again.CbMaxAberr && again.CbUseDashes && !again.CbShowTable);

    // Positions of another design's list, a unit beyond the list.
    TSphAberrRec& r = SettingsRecs.Analysis.SphAberr;
    r.ComboWL = 9;
    r.ComboUnits = 7;
    again.Load();  // the file's record again
    EXPECT_EQ(again.ComboWL.Index, 2);
    // With the file gone, Load falls back on the record in memory. The bad positions are written
    // again because the previous Load replaced them with those of the file.
    std::filesystem::remove(GetDsgCfgFileName());
    r.ComboWL = 9;
    r.ComboUnits = 7;
    again.Load();  // no file: the record in memory
    // Position 9 is beyond the four entries and becomes the last one, 3. The unit 7 likewise ends
    // as 1.
    EXPECT_EQ(again.ComboWL.Index, 3);
    EXPECT_EQ(again.EdScale.Unit, 1);
}

// Restore mixes two sources: scale, unit and check boxes go to fixed values, while the wavelength
// comes from the stored selection.
TEST_F(AberrCurveDlg, RestoreGivesTheBuiltInValuesAndTheStoredChoice)
{
    Selection.AnalysisWL[SphAberrSlot] = mirror->Wavelengths.GetItem(2)->ID;
    Cfg.SphScaleUnit = 0;
    Cfg.SphScale = 50;
    TAberrCurveDlg dlg(SphAberrDialog);
    dlg.Open();
    // Every control is moved away from what Restore should give, so a control it leaves out would
    // show.
    dlg.ComboWL.Index = 0;
    dlg.CbMaxAberr = false;
    dlg.CbUseDashes = true;
    dlg.CbShowTable = false;
    dlg.Restore();
    EXPECT_EQ(dlg.ComboWL.Index, 2);
    EXPECT_EQ(dlg.EdScale.Value, 1);
    EXPECT_EQ(dlg.EdScale.Unit, 1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
    EXPECT_TRUE(dlg.CbMaxAberr && !dlg.CbUseDashes && dlg.CbShowTable);
}

TEST_F(AberrCurveDlg, TheSameDialogServesTheSpherochromatismSettings)
{
    Cfg.SphChrScale = 20;
    Cfg.SphChrScaleUnit = 0;
    // The stored wavelength is the first one, so finding position 0 shows that the dialog reads
    // this slot and not SphAberrSlot, which SetUp set to "All".
    Selection.AnalysisWL[7] = mirror->Wavelengths.GetItem(0)->ID;
    TAberrCurveDlg dlg(SphChrAberrDialog);
    dlg.Open();
    EXPECT_EQ(dlg.EdScale.Value, 20);
    EXPECT_EQ(dlg.ComboWL.Index, 0);
    dlg.Save();
    // Each kind of dialog has its own record; saving one must not mark the other as valid.
    EXPECT_EQ(SettingsRecs.Analysis.SphChrAberr.Valid, 1);
    EXPECT_EQ(SettingsRecs.Analysis.SphAberr.Valid, 0);
    EXPECT_EQ(SettingsRecs.Analysis.SphChrAberr.EdScale, 20);
}

// Here the format at opening does not depend on the unit and survives a change of unit. Load and
// Restore replace it with the format of the unit they set.
TEST_F(AberrCurveDlg, TheSpherochromatismDialogOpensWithTheFormsFormat)
{
    Cfg.SphChrScale = 20;
    Cfg.SphChrScaleUnit = 0;
    TAberrCurveDlg dlg(SphChrAberrDialog);
    dlg.Open();
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    dlg.UnitsChanged(1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    dlg.Save();
    dlg.Load();
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");  // the record's unit
    dlg.Restore();
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
}

// The coma and astigmatism dialogs: the back focal distance of the global
// design, a display format that follows the unit list.
TEST_F(AberrCurveDlg, TheComaAndAstigmatismDialogsEditTheGlobalDesignsFocus)
{
    for (const TAberrCurveSettings* kind : {&ComaDialog, &AstigmFCDialog}) {
        SCOPED_TRACE(kind == &ComaDialog ? "coma" : "astigmatism");
        // The scale and unit are pointers to members of Cfg, which lets one loop test two sets of
        // settings.
        const TAberrScale& scale = kind->Scale;
        Cfg.*scale.Scale = 5;
        Cfg.*scale.Unit = 0;
        // Both passes use the same mirror, and the first leaves its focus at -99.5, so it is set
        // again.
        mirror->SetBFL(-100);
        Selection.AnalysisWL[static_cast<size_t>(kind->Slot)] = SelectAll;
        TAberrCurveDlg dlg(*kind);
        TestUi().ModalResults = {mrOk};
        TestUi().OnModal = [&](TModalDialog&) {
            EXPECT_EQ(dlg.EdBFL, -100);
            EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");
            dlg.UnitsChanged(1);
            // Unlike in the spherical aberration dialog, the format follows the unit at once.
            EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
            dlg.EdBFL = -99.5;
            dlg.ComboWL.Index = 2;
        };
        ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
        // OK writes the focus into the design itself, not into a setting.
        EXPECT_EQ(mirror->GetBFL(), -99.5);
        EXPECT_FLOAT_EQ(Cfg.*scale.Scale, 0.005f);
        EXPECT_EQ(Cfg.*scale.Unit, 1);
        EXPECT_EQ(Selection.AnalysisWL[static_cast<size_t>(kind->Slot)], mirror->Wavelengths.GetItem(2)->ID);

        // The record keeps the focus; Restore takes the design's again.
        dlg.EdBFL = -98;
        dlg.Save();
        // A value that neither the record nor the design has, so the next check proves that Load
        // set it.
        dlg.EdBFL = 0;
        dlg.Load();
        EXPECT_EQ(dlg.EdBFL, -98);
        dlg.Restore();
        // Takes the -99.5 that OK stored in the design and not the -98 of the saved record.
        EXPECT_EQ(dlg.EdBFL, -99.5);
        EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");
    }
    EXPECT_EQ(SettingsRecs.Analysis.Coma.EdBFL, -98);
    EXPECT_EQ(SettingsRecs.Analysis.AstigmFC.EdBFL, -98);
}

TEST_F(AberrCurveDlg, TheAstigmatismDialogListsNoAll)
{
    // "All" has no entry in this list, so the dialog has to choose a wavelength in its place.
    Selection.AnalysisWL[AstigmFCSlot] = SelectAll;  // as no dialog has chosen yet
    TAberrCurveDlg dlg(AstigmFCDialog);
    dlg.Open();
    ASSERT_EQ(dlg.ComboWL.Count(), 3);
    EXPECT_EQ(dlg.ComboWL.Index, 2);  // the last wavelength
    TestUi().ModalResults = {mrOk};
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    // An OK without any input still replaces SelectAll by the ID of the wavelength shown.
    EXPECT_EQ(Selection.AnalysisWL[AstigmFCSlot], mirror->Wavelengths.GetItem(2)->ID);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 1);
    // Position 3 is one past the end of a list of three, so Load has to settle on the last entry,
    // 2.
    SettingsRecs.Analysis.AstigmFC.ComboWL = 3;  // "All" of another dialog's list
    SettingsRecs.Analysis.AstigmFC.Valid = 1;
    dlg.Load();
    EXPECT_EQ(dlg.ComboWL.Index, 2);
}

TEST_F(AberrCurveDlg, TheDistortionDialogHasNoUnit)
{
    Cfg.DistScale = 2.5f;
    mirror->SetBFL(-100);
    TAberrCurveDlg dlg(DistortionDialog);
    EXPECT_FALSE(dlg.HasUnits());
    dlg.Open();
    EXPECT_EQ(dlg.EdScale.Value, 2.5);
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    // 0.5 is exact as a float and a double, so the record and the setting can be compared for
    // equality.
    dlg.EdScale.Value = 0.5;
    dlg.Save();
    EXPECT_EQ(SettingsRecs.Analysis.Distortion.EdScale, 0.5f);
    EXPECT_EQ(SettingsRecs.Analysis.Distortion.EdBFL, -100);
    dlg.Restore();
    EXPECT_EQ(dlg.EdScale.Value, 1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    dlg.Load();
    EXPECT_EQ(dlg.EdScale.Mask, "0.00;-0.00");
    TestUi().ModalResults = {mrOk};
    // Loads the record saved above while the dialog is up, so the 0.5 that OK stores has come by
    // way of the record.
    TestUi().OnModal = [&](TModalDialog&) { dlg.Load(); };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Cfg.DistScale, 0.5f);
    EXPECT_EQ(Cfg.SphScaleUnit, 1);  // no unit setting touched
}

TEST_F(AberrCurveDlg, TheChromaticDialogHasNoWavelengthAndLoadKeepsTheFormat)
{
    Cfg.ChrScale = 5;
    Cfg.ChrScaleUnit = 0;
    // Leaves a single wavelength in another dialog's slot. A dialog without a wavelength list must
    // not apply it on OK, which the count of three active wavelengths at the end confirms.
    Selection.AnalysisWL[SphAberrSlot] = mirror->Wavelengths.GetItem(1)->ID;
    TAberrCurveDlg dlg(ChrAberrDialog);
    EXPECT_FALSE(dlg.HasWavelengths());
    dlg.Open();
    EXPECT_EQ(dlg.ComboWL.Count(), 0);
    EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");
    dlg.UnitsChanged(1);
    EXPECT_EQ(dlg.EdScale.Mask, "0.000;-0.000");  // the format of the unit shown
    dlg.Save();
    EXPECT_EQ(SettingsRecs.Analysis.ChrAberr.ComboUnits, 1);
    // Returns to unit 0, and the format with it, so that after Load the unit and the format
    // disagree and show that only the unit was taken from the record.
    dlg.UnitsChanged(0);
    dlg.Load();
    EXPECT_EQ(dlg.EdScale.Unit, 1);
    // Compared as floats, since 0.005 is rounded on its way through the record.
    EXPECT_FLOAT_EQ(static_cast<float>(dlg.EdScale.Value), 0.005f);
    EXPECT_EQ(dlg.EdScale.Mask, "0.0;-0.0");  // the format shown stays
    TestUi().ModalResults = {mrOk};
    TestUi().OnModal = [&](TModalDialog&) { dlg.Load(); };
    ASSERT_TRUE(ExecuteSettingsDialog(dlg, widget, nullptr));
    EXPECT_EQ(Cfg.ChrScaleUnit, 1);
    EXPECT_EQ(mirror->GetActiveWavelengthCount(), 3);  // the Active flags as they were
}

}  // namespace
