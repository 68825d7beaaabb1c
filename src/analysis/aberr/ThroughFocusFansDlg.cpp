/*
 * Carries the through-focus settings between the program's stores (Cfg, the field and wavelength
 * selections of a slot, the dialog's design copy) and plain edit values. The config fields are
 * reached through the member pointers in s_, so one body serves each fan. SettingsToControls fills
 * the edits, ControlsToSettings writes them back, and both depend on SetScale and the unit pointer
 * agreeing on whether the scale has a unit. The two constructors at the end supply slot, fan and
 * unit field, and share one record.
 */
#include "analysis/aberr/ThroughFocusFansDlg.h"

#include "analysis/aberr/ThroughFocusRA.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"

namespace {

constexpr int Microns = 0;

}  // namespace

TThroughFocusFansDlg::TThroughFocusFansDlg(const TDsgDataObj& design, const TThroughFocusDlgSettings& settings)
    : TSettingsDialog(&design), s_(settings)
{
}

void TThroughFocusFansDlg::FillLists()
{
    // The slot must be a valid index of both selection arrays; the same one is used when the
    // choices are applied.
    const size_t slot = static_cast<size_t>(s_.Slot);
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot], true);
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot], true);
}

void TThroughFocusFansDlg::SetScale(double value, int unit)
{
    if (!HasUnits()) {
        EdScale.Value = value;
        EdScale.Mask = s_.ScaleMask;
    } else if (unit >= 0 && unit < UnitCount) {
        EdScale.Set(value, unit);
    } else {
        // Airy disks (a setting the list does not offer), or no unit.
        const double airy = DialogDesign().GetAiryDiameter();
        // The Airy diameter is in millimetres, so 2 disks of 0.005 mm become 10 microns. Without a
        // diameter the number is kept as it stands and merely counts as microns.
        EdScale.Set(unit == 2 && airy > 0 ? ConvertScaleValue(value, 2, Microns, airy) : value, Microns);
    }
}

void TThroughFocusFansDlg::SettingsToControls()
{
    const TThroughFocusFanSettings& f = s_.Fan;
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    Eddd = Cfg.ddmax;
    // HasUnits comes first because ScaleUnit may be null, and a null member pointer must not be
    // applied to Cfg.
    SetScale(Cfg.*f.Scale, HasUnits() ? Cfg.*s_.ScaleUnit : Microns);
    ComboDensity = ClampListPosition(Cfg.*f.Density, DensityCount);
    CbShowFrame = Cfg.*f.ShowFrame;
    CbShowLimit = Cfg.*f.ShowLimit;
    CbShowGrid = Cfg.*f.ShowGrid;
    CbUseDashes = Cfg.*f.UseDashes;
}

void TThroughFocusFansDlg::ControlsToSettings()
{
    const TThroughFocusFanSettings& f = s_.Fan;
    const size_t slot = static_cast<size_t>(s_.Slot);
    ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot]);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot]);
    // The focus goes to the dialog's design copy, not to Cfg.
    DialogDesign().SetBFL(EdBFL);
    Cfg.ddmax = static_cast<float>(Eddd);
    Cfg.*f.Scale = static_cast<float>(EdScale.Value);
    // Writes 0 or 1: a setting in Airy disks was turned into microns by SetScale, so accepting the
    // dialog replaces that unit as well.
    if (HasUnits()) Cfg.*s_.ScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.*f.Density = static_cast<uint8_t>(ComboDensity);
    Cfg.*f.ShowFrame = CbShowFrame;
    Cfg.*f.ShowLimit = CbShowLimit;
    Cfg.*f.ShowGrid = CbShowGrid;
    Cfg.*f.UseDashes = CbUseDashes;
}

void TThroughFocusFansDlg::UnitsChanged(int unit)
{
    if (HasUnits()) EdScale.ChangeUnit(ClampListPosition(unit, UnitCount), DialogDesign().GetAiryDiameter());
}

// ComboDensity keeps its position, and Cfg stays unchanged until ControlsToSettings runs.
void TThroughFocusFansDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    Eddd = 0.1;
    SetScale(0, Microns);
    CbShowFrame = CbShowLimit = CbShowGrid = CbUseDashes = false;
    // Reads the stored selections again, which drops choices made in the lists but not yet
    // applied.
    FillLists();
}

TTangRADlg::TTangRADlg(const TDsgDataObj& design)
    : TThroughFocusRecordDlg(design, {TangRASlot, TangRASettings(), &TConfig::TRAScaleUnit, ""},
                             SettingsRecs.Analysis.RayAberr)
{
}

TSagRADlg::TSagRADlg(const TDsgDataObj& design)
    : TThroughFocusRecordDlg(design, {SagRASlot, SagRASettings(), &TConfig::SRAScaleUnit, ""},
                             SettingsRecs.Analysis.RayAberr)
{
}
