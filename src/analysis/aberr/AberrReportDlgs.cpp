/*
 * Carries values between the controls of three report dialogs and what they edit: the global
 * design, the Selection slots and Cfg. SettingsToControls fills the controls and
 * ControlsToSettings writes them back, each dialog with its own slot, so their field and
 * wavelength choices stay apart. The aberration calculation dialog also copies its controls to and
 * from a record; loading it leaves the settings alone until ControlsToSettings runs. Its ray
 * pattern lives in Cfg, with a name label as its only control.
 */
#include "analysis/aberr/AberrReportDlgs.h"

#include <iterator>

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/common/CodeTables.h"

namespace {

TAberrCalcRec& Rec() { return SettingsRecs.Analysis.AberrCalc; }

// Bounds the index of a grid size, since GridSizeToIndex2048 knows sizes beyond the items offered
// here.
constexpr int GridItemCount = static_cast<int>(std::size(TAberratorExpDlg::GridItems));

}  // namespace

void TSTOCDlg::SettingsToControls()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[SeidelSlot], true);
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[SeidelSlot], true);
}

void TSTOCDlg::ControlsToSettings()
{
    ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[SeidelSlot]);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[SeidelSlot]);
}

// Shared by opening and Restore. The selected entries come from Selection, which the dialog does
// not write before ControlsToSettings, so Restore brings back the choices last applied.
void TAberrCalcDlg::FillLists()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[AberrCalcSlot], true);
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[AberrCalcSlot], true);
}

void TAberrCalcDlg::SettingsToControls()
{
    FillLists();
    EdCO = Cfg.CO;  // millimetres, as the form opens
    EdBFL = DialogDesign().GetBFL();
    RayPatternChanged();
    CbVignetting = Cfg.Vignetting;
}

void TAberrCalcDlg::UnitClicked(bool percent)
{
    // A repeated click would convert the number twice: 20 percent would be taken for 20 mm.
    if (percent == RbPercent) return;
    // The percentages are of the design's entrance pupil, which the arrays
    // take from it.
    FillArraySystem(DialogDesign());
    EdCO = percent ? MmToDiameterPercent(EdCO) : DiameterPercentToMm(EdCO);
    RbPercent = percent;
    RbMM = !percent;
}

void TAberrCalcDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

void TAberrCalcDlg::ControlsToSettings()
{
    ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[AberrCalcSlot]);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[AberrCalcSlot]);
    // Set before the arrays are filled below, because they take their image distance from the
    // design.
    DialogDesign().SetBFL(EdBFL);
    if (RbPercent) FillArraySystem(DialogDesign());
    Cfg.CO = RbPercent ? DiameterPercentToMm(EdCO) : EdCO;  // CO is always millimetres
    Cfg.Vignetting = CbVignetting;
}

uint8_t* TAberrCalcDlg::RecordValid() { return &Rec().Valid; }

void TAberrCalcDlg::RecordToControls()
{
    // The ray pattern of the record stays where it is.
    const TAberrCalcRec& r = Rec();
    EdBFL = r.EdBFL;
    // Number and unit are loaded as a pair without conversion: a stored 20 with RbPercent set
    // shows as 20 percent.
    EdCO = r.EdCO;
    RbMM = r.RbMM != 0;
    RbPercent = r.RbPercent != 0;
    CbVignetting = r.CbVignetting != 0;
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, r.ComboWL);
    SelectStoredPosition(ComboFLD, r.ComboFLD);
}

void TAberrCalcDlg::ControlsToRecord()
{
    TAberrCalcRec& r = Rec();
    // Assigns just the base part of the record, in its member order; the values come from Cfg
    // because no control holds them.
    static_cast<TRayPatternFields&>(r) = {Cfg.Nr, Cfg.Na, Cfg.Rd, Cfg.RayPattern};
    r.EdBFL = static_cast<float>(EdBFL);
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    r.EdCO = EdCO;
    r.RbMM = RbMM;
    r.RbPercent = RbPercent;
    r.CbVignetting = CbVignetting;
}

void TAberrCalcDlg::RestoreDefaults()
{
    // Taken from the design, not a fixed default, so this drops an edit not yet applied.
    EdBFL = DialogDesign().GetBFL();
    EdCO = 0;
    // The ray pattern at once: Cancel keeps it.
    Cfg.Nr = 10;
    Cfg.Na = 36;
    Cfg.Rd = 6;
    Cfg.RayPattern = 0;
    RayPatternChanged();
    RbMM = true;
    RbPercent = false;
    CbVignetting = false;
    FillLists();
}

void TAberratorExpDlg::SettingsToControls()
{
    ComboWL.Clear();
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[AberratorSlot], true);
    // 512 and above have no item.
    const int item = GridSizeToIndex2048(static_cast<uint16_t>(Cfg.OPDGridSize));
    ComboSampleGrid = item < GridItemCount ? item : -1;
    EdBFL = DialogDesign().GetBFL();
    Edw = Globals.AnalysedFieldAngle;
}

void TAberratorExpDlg::ControlsToSettings()
{
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[AberratorSlot]);
    Cfg.OPDGridSize = IndexToGridSize2048(ComboSampleGrid);
    DialogDesign().SetBFL(EdBFL);
    Globals.AnalysedFieldAngle = static_cast<float>(Edw);
}
