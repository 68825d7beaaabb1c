/*
 * Carries the dialog's values between the controls, the settings in force and the dialog's stored
 * record. SettingsToControls and ControlsToSettings exchange them with Cfg, the selection slots
 * and the dialog's design. RecordToControls and ControlsToRecord exchange them with the record
 * instead, so loaded values other than the ray pattern reach Cfg only through a later
 * ControlsToSettings. The ray pattern has no edit control here: its name is read back from
 * Cfg.RayPattern whenever the pattern may have changed.
 */
#include "analysis/spot/DetailSDDlg.h"

#include "analysis/spot/SpotDlgPattern.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

TDetailSDRec& Rec() { return SettingsRecs.Analysis.DetailSD; }

int32_t& FieldSlot() { return Selection.AnalysisFLD[DetailSDSlot]; }
int32_t& WavelengthSlot() { return Selection.AnalysisWL[DetailSDSlot]; }

}  // namespace

void TDetailSDDlg::FillLists()
{
    // Both lists are emptied first because this runs again on Restore, when they still hold the
    // earlier entries.
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), FieldSlot(), true);
    FillWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot(), true);
}

void TDetailSDDlg::SettingsToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    // The unit is stored as a plain byte, so it is fitted to the three list positions before the
    // edit takes it together with its value.
    EdScale.Set(Cfg.DSDScale, ClampListPosition(Cfg.DSDScaleUnit, UnitCount));
    ComboColorBy = ClampListPosition(Cfg.DSDColorBy, ColorByCount);
    ComboScaleAs = ClampListPosition(Cfg.DSDSpotDgrScale, ScaleAsCount);
    ComboScalebarPos = ClampListPosition(Cfg.DSDScaleBarPos, ScalebarPosCount);
    LbRayDistr = RayPatternName(Cfg.RayPattern);
    CbUseVign = Cfg.Vignetting;
    CbShowFrame = Cfg.DSDShowFrame;
    CbShowGrid = Cfg.DSDShowGrid;
    CbUseSymbols = Cfg.DSDUseSymbols;
}

void TDetailSDDlg::ControlsToSettings()
{
    ApplyFieldCombo(ComboFLD, DialogDesign(), FieldSlot());
    ApplyWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot());
    DialogDesign().SetBFL(EdBFL);
    Cfg.DSDScale = static_cast<float>(EdScale.Value);
    Cfg.Vignetting = CbUseVign;
    Cfg.DSDShowFrame = CbShowFrame;
    Cfg.DSDShowGrid = CbShowGrid;
    Cfg.DSDUseSymbols = CbUseSymbols;
    Cfg.DSDColorBy = static_cast<uint8_t>(ComboColorBy);
    Cfg.DSDScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.DSDSpotDgrScale = static_cast<uint8_t>(ComboScaleAs);
    Cfg.DSDScaleBarPos = static_cast<uint8_t>(ComboScalebarPos);
}

// The Airy diameter is what relates lengths to Airy disks; it is asked for at each change, from
// the dialog's design.
void TDetailSDDlg::UnitsChanged(int unit) { EdScale.ChangeUnit(unit, DialogDesign().GetAiryDiameter()); }

void TDetailSDDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

uint8_t* TDetailSDDlg::RecordValid() { return &Rec().Valid; }

void TDetailSDDlg::RecordToControls()
{
    const TDetailSDRec& r = Rec();
    EdBFL = r.EdBFL;
    // The pattern has to be taken before RayPatternChanged, which builds the label from
    // Cfg.RayPattern and would otherwise show the previous name.
    TakeRecordPattern(r);
    RayPatternChanged();
    CbShowFrame = r.CbShowFrame != 0;
    CbShowGrid = r.CbShowGrid != 0;
    CbUseSymbols = r.CbUseSymbols != 0;
    CbUseVign = r.CbUseVign != 0;
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, r.ComboWL);
    SelectStoredPosition(ComboFLD, r.ComboFLD);
    EdScale.Set(r.EdScale, ClampListPosition(r.ComboUnits, UnitCount));
    ComboScaleAs = ClampListPosition(r.ComboScaleAs, ScaleAsCount);
}

void TDetailSDDlg::ControlsToRecord()
{
    TDetailSDRec& r = Rec();
    StorePattern(r);
    r.EdBFL = static_cast<float>(EdBFL);
    r.EdScale = static_cast<float>(EdScale.Value);
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    r.ComboUnits = EdScale.Unit;
    r.ComboScaleAs = ComboScaleAs;
    r.CbShowFrame = CbShowFrame;
    r.CbShowGrid = CbShowGrid;
    r.CbUseSymbols = CbUseSymbols;
    r.CbUseVign = CbUseVign;
}

void TDetailSDDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    // A scale of 0 selects the automatic scale, here in unit 0, microns.
    EdScale.Set(0, 0);
    RestoreDefaultPattern();
    RayPatternChanged();
    CbShowFrame = CbShowGrid = CbUseSymbols = CbUseVign = false;
    FillLists();
    ComboScaleAs = 0;
}
