/*
 * Moves the combination plot's options between the dialog's plain values, the settings in force
 * and a stored record. Opening fills the controls from the settings and the design, and accepting
 * writes them back. The record holds fewer options than the settings, so loading or saving it
 * leaves fan density, reference marker and scale bar position alone.
 */
#include "analysis/spot/CombPlotDlg.h"

#include "analysis/spot/SpotDlgPattern.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

TRayFansRec& Rec() { return SettingsRecs.Analysis.RayFans; }

int32_t& FieldSlot() { return Selection.AnalysisFLD[CombPlotSlot]; }
int32_t& WavelengthSlot() { return Selection.AnalysisWL[CombPlotSlot]; }

}  // namespace

void TCombPlotDlg::FillLists()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    // The flag decides about the "All" entry: the field list goes without it, the wavelength list
    // has it.
    FillFieldCombo(ComboFLD, DialogDesign(), FieldSlot(), false);
    FillWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot(), true);
}

void TCombPlotDlg::ChecksFromSettings()
{
    CbShowFrame = Cfg.CSDShowFrame;
    CbShowGrid = Cfg.CSDShowGrid;
    CbUseSymbols = Cfg.CSDUseSymbols;
    CbUseDashes = Cfg.CSDUseDashes;
}

void TCombPlotDlg::SettingsToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    // Stored positions are fitted to the list lengths, because a settings value outside a list
    // would select nothing there.
    EdScale.Set(Cfg.CSDScale, ClampListPosition(Cfg.CSDScaleUnit, UnitCount));
    ComboDensity = ClampListPosition(Cfg.CSDDensity, DensityCount);
    ComboScaleAs = ClampListPosition(Cfg.CSDSpotDgrScale, ScaleAsCount);
    ComboScalebarPos = ClampListPosition(Cfg.CSDScaleBarPos, ScalebarPosCount);
    RayPatternChanged();
    CbUseVign = Cfg.Vignetting;
    ChecksFromSettings();
    CbShowLimit = Cfg.CSDShowLimit;
}

void TCombPlotDlg::ControlsToSettings()
{
    ApplyFieldCombo(ComboFLD, DialogDesign(), FieldSlot());
    ApplyWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot());
    DialogDesign().SetBFL(EdBFL);
    // Scale and unit are stored apart, and the number means nothing without its unit, so both have
    // to be written together.
    Cfg.CSDScale = static_cast<float>(EdScale.Value);
    Cfg.Vignetting = CbUseVign;
    Cfg.CSDShowFrame = CbShowFrame;
    Cfg.CSDShowLimit = CbShowLimit;
    Cfg.CSDShowGrid = CbShowGrid;
    Cfg.CSDUseDashes = CbUseDashes;
    Cfg.CSDUseSymbols = CbUseSymbols;
    Cfg.CSDDensity = static_cast<uint8_t>(ComboDensity);
    Cfg.CSDScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.CSDSpotDgrScale = static_cast<uint8_t>(ComboScaleAs);
    Cfg.CSDScaleBarPos = static_cast<uint8_t>(ComboScalebarPos);
}

void TCombPlotDlg::UnitsChanged(int unit) { EdScale.ChangeUnit(unit, DialogDesign().GetAiryDiameter()); }

void TCombPlotDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

uint8_t* TCombPlotDlg::RecordValid() { return &Rec().Valid; }

void TCombPlotDlg::RecordToControls()
{
    const TRayFansRec& r = Rec();
    EdBFL = r.EdBFL;
    // The pattern has to be taken over first, because RayPatternChanged reads the name from the
    // settings and not from the record.
    TakeRecordPattern(r);
    RayPatternChanged();
    ChecksFromSettings();
    CbUseVign = r.CbUseVign != 0;
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, r.ComboWL);
    SelectStoredPosition(ComboFLD, r.ComboFLD);
    EdScale.Set(r.EdScale, ClampListPosition(r.ComboUnits, UnitCount));
}

void TCombPlotDlg::ControlsToRecord()
{
    TRayFansRec& r = Rec();
    StorePattern(r);
    // The record holds single precision, so a loaded distance can differ from the typed one after
    // about seven digits.
    r.EdBFL = static_cast<float>(EdBFL);
    r.EdScale = static_cast<float>(EdScale.Value);
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    r.ComboUnits = EdScale.Unit;
    r.CbUseVign = CbUseVign;
    // Saving also takes these check boxes, at once and for good.
    Cfg.CSDShowFrame = CbShowFrame;
    Cfg.CSDShowGrid = CbShowGrid;
    Cfg.CSDUseDashes = CbUseDashes;
    Cfg.CSDUseSymbols = CbUseSymbols;
}

// Takes the back focal distance from the design and sets the scale to 0, which the plot treats as
// automatic. The check boxes cleared here reach the settings only when the controls are written
// back.
void TCombPlotDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    EdScale.Set(0, 0);
    RestoreDefaultPattern();
    RayPatternChanged();
    CbShowFrame = CbShowGrid = CbUseSymbols = CbUseDashes = CbUseVign = false;
    // Refilling selects the entries by the stored field and wavelength choice, dropping what was
    // picked in the open dialog.
    FillLists();
}
