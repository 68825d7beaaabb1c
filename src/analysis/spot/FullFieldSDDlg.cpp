/*
 * Exchanges the dialog's values with the settings and with its stored record. It works directly on
 * the global design, so ControlsToSettings changes the back focal length there and marks the
 * design as modified. Loading a record or restoring defaults fills the controls, and
 * ControlsToSettings has to follow before the scale, half field or check boxes take effect. The
 * ray pattern is the exception, as its label is read from the settings.
 */
#include "analysis/spot/FullFieldSDDlg.h"

#include "analysis/spot/SpotDlgPattern.h"
#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"
#include "optics/common/MathHelpers.h"

namespace {

TFullFieldSDRec& Rec() { return SettingsRecs.Analysis.FullFieldSD; }

int32_t& WavelengthSlot() { return Selection.AnalysisWL[FullFieldSDSlot]; }

}  // namespace

void TFullFieldSDDlg::FillList()
{
    // The list is emptied first, since Restore fills it a second time.
    ComboWL.Clear();
    FillCurrentWavelengthCombo(ComboWL, WavelengthSlot(), true);
}

void TFullFieldSDDlg::SettingsToControls()
{
    FillList();
    EdBFL = DialogDesign().GetBFL();
    EdW = Globals.AnalysedFieldAngle;
    EdScale.Set(Cfg.FFSDScale, ClampListPosition(Cfg.FFSDScaleUnit, UnitCount));
    ComboScaleAs = ClampListPosition(Cfg.XSDSpotDgrScale, ScaleAsCount);
    CbUseVign = Cfg.Vignetting;
    CbUseSymbols = Cfg.UseSymbols;
    RayPatternChanged();
}

void TFullFieldSDDlg::ControlsToSettings()
{
    ApplyCurrentWavelengthCombo(ComboWL, WavelengthSlot());
    TDsgDataObj& d = DialogDesign();
    // An untouched focus compares equal to the value it was filled from, so confirming the dialog
    // without editing it does not mark the design as modified.
    if (EdBFL != d.GetBFL()) {
        d.SetBFL(EdBFL);
        Globals.DesignModified = true;
    }
    // The window's Compute reads this value as the distance of the four outer field points from
    // the axis, so it acts on the next computation.
    Globals.AnalysedFieldAngle = static_cast<float>(EdW);
    Cfg.FFSDScale = static_cast<float>(EdScale.Value);
    Cfg.FFSDScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.XSDSpotDgrScale = static_cast<uint8_t>(ComboScaleAs);
    Cfg.Vignetting = CbUseVign;
    Cfg.UseSymbols = CbUseSymbols;
}

void TFullFieldSDDlg::UnitsChanged(int unit) { EdScale.ChangeUnit(unit, DialogDesign().GetAiryDiameter()); }

void TFullFieldSDDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

uint8_t* TFullFieldSDDlg::RecordValid() { return &Rec().Valid; }

void TFullFieldSDDlg::RecordToControls()
{
    const TFullFieldSDRec& r = Rec();
    // The pattern comes first, because the label is made from Cfg.RayPattern.
    TakeRecordPattern(r);
    RayPatternChanged();
    EdBFL = r.EdBFL;
    EdW = r.EdW;
    // A position stored for another design's list may lie beyond this one.
    SelectStoredPosition(ComboWL, r.ComboWL);
    // Value and unit are set together, so the stored number is read in the unit it was stored
    // with; an ill-fitting unit is first brought into the list.
    EdScale.Set(r.EdScale, ClampListPosition(r.ComboUnits, UnitCount));
    ComboScaleAs = ClampListPosition(r.ComboScaleAs, ScaleAsCount);
    CbUseVign = r.CbUseVign != 0;
    CbUseSymbols = r.CbUseSymbols != 0;
}

void TFullFieldSDDlg::ControlsToRecord()
{
    TFullFieldSDRec& r = Rec();
    StorePattern(r);
    r.EdBFL = static_cast<float>(EdBFL);
    r.EdScale = static_cast<float>(EdScale.Value);
    r.EdW = static_cast<float>(EdW);
    r.ComboWL = ComboWL.Index;
    r.ComboUnits = EdScale.Unit;
    r.ComboScaleAs = ComboScaleAs;
    r.CbUseVign = CbUseVign;
    r.CbUseSymbols = CbUseSymbols;
}

void TFullFieldSDDlg::RestoreDefaults()
{
    const TDsgDataObj& d = DialogDesign();
    EdBFL = d.GetBFL();
    // The largest field angle of the design (not what another computation left).
    EdW = MaxAbs(d.GetMaxActiveFieldX(), d.GetMaxActiveFieldY());
    // Unit 0 is microns, so the restored scale puts 0.2 mm on 100 pixels.
    EdScale.Set(RestoredScale, 0);
    ComboScaleAs = 0;
    CbUseVign = CbUseSymbols = false;
    FillList();
    // The default pattern has to be in force before the label is renewed on the next line.
    RestoreDefaultPattern();
    RayPatternChanged();
}
