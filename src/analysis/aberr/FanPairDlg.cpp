/*
 * Carries the fan dialog's values between its controls, the program settings and a stored record.
 * The member pointers in s_ name the settings fields to use, so one class serves dialogs with
 * different settings. Field and wavelength choices go through the Selection entry given by
 * s_.Slot.
 */
#include "analysis/aberr/FanPairDlg.h"

#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"

namespace {

TRayFansRec& Rec() { return SettingsRecs.Analysis.RayFans; }

}  // namespace

TFanPairDlg::TFanPairDlg(const TDsgDataObj& design, const TFanDialogSettings& settings)
    : TSettingsDialog(&design), s_(settings)
{
}

void TFanPairDlg::FillLists()
{
    const size_t slot = static_cast<size_t>(s_.Slot);
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot], true);
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot], true);
}

void TFanPairDlg::SetScale(double value, int unit)
{
    // ScaleUnit also acts as the switch for units: when it is null, the unit argument is ignored
    // and the edit gets its display mask instead.
    if (s_.ScaleUnit) {
        EdScale.Set(value, ClampListPosition(unit, UnitCount));
    } else {
        EdScale.Value = value;
        EdScale.Mask = s_.ScaleMask;
    }
}

void TFanPairDlg::ChecksFromSettings()
{
    CbShowFrame = Cfg.*s_.ShowFrame;
    CbShowGrid = Cfg.*s_.ShowGrid;
    CbUseDashes = Cfg.*s_.UseDashes;
    CbVignetting = Cfg.Vignetting;
}

void TFanPairDlg::SettingsToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    // A null member pointer must not be applied to Cfg, hence the test before the unit is read.
    SetScale(Cfg.*s_.Scale, s_.ScaleUnit ? Cfg.*s_.ScaleUnit : 0);
    ComboDensity = ClampListPosition(Cfg.*s_.Density, DensityCount);
    ChecksFromSettings();
    CbShowLimit = false;
}

void TFanPairDlg::ControlsToSettings()
{
    const size_t slot = static_cast<size_t>(s_.Slot);
    ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot]);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot]);
    DialogDesign().SetBFL(EdBFL);
    Cfg.*s_.Scale = static_cast<float>(EdScale.Value);
    if (s_.ScaleUnit) Cfg.*s_.ScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.*s_.Density = static_cast<uint8_t>(ComboDensity);
    Cfg.*s_.ShowFrame = CbShowFrame;
    Cfg.*s_.ShowGrid = CbShowGrid;
    Cfg.*s_.UseDashes = CbUseDashes;
    Cfg.Vignetting = CbVignetting;
    Cfg.*s_.ShowLimit = CbShowLimit;
}

uint8_t* TFanPairDlg::RecordValid() { return &Rec().Valid; }

void TFanPairDlg::RecordToControls()
{
    const TRayFansRec& r = Rec();
    EdBFL = r.EdBFL;
    // The unit in force follows the unit list, so that a later change of
    // unit converts from the unit the loaded scale is in.
    SetScale(r.EdScale, r.ComboUnits);
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, r.ComboWL);
    SelectStoredPosition(ComboFLD, r.ComboFLD);
    // The record has no check boxes, so they come from the settings here too.
    ChecksFromSettings();
}

void TFanPairDlg::ControlsToRecord()
{
    TRayFansRec& r = Rec();
    r.EdBFL = static_cast<float>(EdBFL);
    r.EdScale = static_cast<float>(EdScale.Value);
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    // The record is shared, so a dialog without a unit leaves the stored one alone.
    if (s_.ScaleUnit) r.ComboUnits = EdScale.Unit;
    // Saving also takes the check boxes, at once and for good.
    Cfg.*s_.ShowFrame = CbShowFrame;
    Cfg.*s_.ShowGrid = CbShowGrid;
    Cfg.*s_.UseDashes = CbUseDashes;
    Cfg.Vignetting = CbVignetting;
}

void TFanPairDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    SetScale(0, 0);
    CbShowFrame = CbShowGrid = CbUseDashes = CbVignetting = false;
    // Refills both lists from the current Selection entries, so choices not yet applied are
    // dropped.
    FillLists();
}
