/*
 * Moves a versus plot's settings between the global configuration, the dialog's plain controls and
 * its own copy of the design. The record s_ holds member pointers into Cfg, so one body of code
 * serves windows whose settings live in different fields; the pointers for the unit and the
 * polychromatic curve may be null and are tested before use. List positions are clamped on
 * loading, so ControlsToSettings can store them as bytes.
 */
#include "analysis/frame/VersusPlotDlg.h"

#include "core/SelectionSlots.h"
#include "core/Settings.h"

namespace {

// The format of the dialog's edits, and of the scale of a quantity without units.
constexpr const char* EditMask = "0.00000;-0.00000";
constexpr int AiryDisks = 2;

}  // namespace

TVersusPlotDlg::TVersusPlotDlg(const TDsgDataObj& design, const TVersusPlotSettings& settings, int slot)
    : TSettingsDialog(&design), s_(settings), slot_(slot)
{
}

void TVersusPlotDlg::FillLists()
{
    const size_t slot = static_cast<size_t>(slot_);
    ComboFLD.Clear();
    ComboWL.Clear();
    // A list the axis lacks stays empty after Clear, and ControlsToSettings skips it by the same
    // test.
    if (HasFieldList()) FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot], true);
    if (HasWavelengthList()) FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot], true);
}

void TVersusPlotDlg::SetScale(double value, int unit)
{
    if (s_.Unit) {
        EdScale.Set(value, ClampListPosition(unit, UnitCount));
    } else {
        EdScale.Value = value;
        EdScale.Mask = EditMask;
    }
}

void TVersusPlotDlg::SettingsToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    Eddd = Cfg.ddmax;
    SetScale(Cfg.*s_.Scale, s_.Unit ? Cfg.*s_.Unit : 0);
    ComboDensity = ClampListPosition(Cfg.*s_.Density, DensityCount);
    ComboData = ClampListPosition(Cfg.*s_.Data, DataCount);
    ComboGridType = ClampListPosition(Cfg.*s_.GridType, GridTypeCount);
    // A setting of 2 or more becomes -1, and ControlsToSettings then leaves AnalysedField as it
    // was.
    ComboFieldDir = Cfg.AnalysedField < FieldDirCount ? Cfg.AnalysedField : -1;
    CbShowLimit = Cfg.*s_.ShowLimit;
    CbShowGrid = Cfg.*s_.ShowGrid;
    CbUseDashes = Cfg.*s_.UseDashes;
    // The pointer is tested first, since reading Cfg through a null member pointer is undefined.
    CbShowPolyChr = s_.ShowPolyChr && Cfg.*s_.ShowPolyChr;
}

void TVersusPlotDlg::ControlsToSettings()
{
    const size_t slot = static_cast<size_t>(slot_);
    if (HasFieldList()) ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot]);
    if (HasWavelengthList()) ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot]);
    DialogDesign().SetBFL(EdBFL);
    // Eddd is loaded for every axis but written back only by the focus windows.
    if (s_.Axis == TVersusAxis::Focus) Cfg.ddmax = static_cast<float>(Eddd);
    Cfg.*s_.Scale = static_cast<float>(EdScale.Value);
    if (s_.Unit) Cfg.*s_.Unit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.*s_.Density = static_cast<uint8_t>(ComboDensity);
    Cfg.*s_.Data = static_cast<uint8_t>(ComboData);
    Cfg.*s_.GridType = static_cast<uint8_t>(ComboGridType);
    // The list cannot show both directions: without a choice they stay.
    if (s_.Axis == TVersusAxis::Field && ComboFieldDir >= 0) Cfg.AnalysedField = static_cast<uint8_t>(ComboFieldDir);
    Cfg.*s_.UseDashes = CbUseDashes;
    Cfg.*s_.ShowLimit = CbShowLimit;
    Cfg.*s_.ShowGrid = CbShowGrid;
    if (s_.ShowPolyChr) Cfg.*s_.ShowPolyChr = CbShowPolyChr;
}

void TVersusPlotDlg::UnitsChanged(int unit)
{
    if (s_.Unit) EdScale.ChangeUnit(unit, DialogDesign().GetAiryRadius());
}

void TVersusPlotDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    Eddd = 0.1;
    // Without a unit setting SetScale ignores AiryDisks and sets the fixed mask instead.
    SetScale(RestoredScale(), AiryDisks);
    ComboDensity = ComboData = ComboGridType = 0;
    ComboFieldDir = 1;
    CbShowLimit = CbShowGrid = CbUseDashes = CbShowPolyChr = false;
    FillLists();
}
