/*
 * Connects the 2D layout dialog's controls to the global settings, to the selection slot for
 * fields and wavelengths, and to the saved record. Plain values are converted by the functions of
 * Opt2DLayoutSettings, while the lists are handled here because they depend on the dialog's design
 * copy.
 */
#include "analysis/layout/Opt2DLayoutDlg.h"

#include "analysis/layout/Opt2DLayout.h"
#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"

namespace {

TOpt2DLayoutRec& Rec() { return SettingsRecs.Analysis.Opt2DLayout; }

int32_t& FieldSlot() { return Selection.AnalysisFLD[Opt2DLayoutSlot]; }
int32_t& WavelengthSlot() { return Selection.AnalysisWL[Opt2DLayoutSlot]; }

}  // namespace

void TOpt2DLayoutDlg::FillLists()
{
    // The lists are filled again on Restore, so old items are removed first.
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), FieldSlot(), true);
    FillWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot(), true);
}

void TOpt2DLayoutDlg::SettingsToControls()
{
    FillLists();
    // The item count must match SurfaceCount() - 1, the range to which the surface positions are
    // clamped.
    Surfaces.Clear();
    FillSurfaceFlatCombo(Surfaces, DialogDesign());
    Opt2DLayoutSettingsToControls(Controls, SurfaceCount());
}

void TOpt2DLayoutDlg::ControlsToSettings()
{
    ApplyFieldCombo(ComboFLD, DialogDesign(), FieldSlot());
    ApplyWavelengthCombo(ComboWL, DialogDesign(), WavelengthSlot());
    Opt2DLayoutControlsToSettings(Controls);
}

uint8_t* TOpt2DLayoutDlg::RecordValid() { return &Rec().Valid; }

void TOpt2DLayoutDlg::RecordToControls()
{
    Opt2DLayoutRecordToControls(Rec(), Controls, SurfaceCount());
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboFLD, Rec().ComboFLD);
    SelectStoredPosition(ComboWL, Rec().ComboWL);
}

void TOpt2DLayoutDlg::ControlsToRecord()
{
    // The live positions are in the combo lists, so they must be copied into Controls before the
    // record is written.
    Controls.ComboFLD = ComboFLD.Index;
    Controls.ComboWL = ComboWL.Index;
    Opt2DLayoutControlsToRecord(Controls, Rec());
}

void TOpt2DLayoutDlg::RestoreDefaults()
{
    RestoreOpt2DLayoutControls(Controls, SurfaceCount());
    FillLists();
}
