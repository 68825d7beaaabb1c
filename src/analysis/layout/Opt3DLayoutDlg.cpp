/*
 * Ties the plain control values to the global settings, the stored record and the two selection
 * lists. The conversions are left to the Opt3DLayoutSettings functions; this class adds the lists,
 * whose entries come from the current design and must be filled before a position is selected.
 */
#include "analysis/layout/Opt3DLayoutDlg.h"

#include "analysis/layout/Opt2DLayout.h"
#include "analysis/layout/Opt3DLayoutWindow.h"
#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/SelectionSlots.h"

namespace {

TOpt3DLayoutRec& Rec() { return SettingsRecs.Analysis.Opt3DLayout; }

// The layouts share their selection slot.
int32_t& FieldSlot() { return Selection.AnalysisFLD[Opt2DLayoutSlot]; }
int32_t& WavelengthSlot() { return Selection.AnalysisWL[Opt2DLayoutSlot]; }

}  // namespace

int TOpt3DLayoutDlg::SurfaceCount() const { return ArraySys.SurfaceCount; }

void TOpt3DLayoutDlg::FillLists()
{
    ComboFLD.Clear();
    ComboWL.Clear();
    // The flags differ because the field list offers an entry for all fields and the wavelength
    // list does not.
    FillCurrentFieldCombo(ComboFLD, FieldSlot(), true);
    FillCurrentWavelengthCombo(ComboWL, WavelengthSlot(), false);
}

void TOpt3DLayoutDlg::SettingsToControls()
{
    FillLists();
    Opt3DLayoutSettingsToControls(Controls, Layout3DOptions, SurfaceCount());
}

void TOpt3DLayoutDlg::ControlsToSettings()
{
    // Angular Seg. is read first: a text that is no number changes nothing.
    Opt3DLayoutControlsToSettings(Controls, Layout3DOptions);
    ApplyCurrentFieldCombo(ComboFLD, FieldSlot());
    ApplyCurrentWavelengthCombo(ComboWL, WavelengthSlot());
}

uint8_t* TOpt3DLayoutDlg::RecordValid() { return &Rec().Valid; }

void TOpt3DLayoutDlg::RecordToControls()
{
    Opt3DLayoutRecordToControls(Rec(), Controls, SurfaceCount());
    // Stored positions are applied to the lists as they are now filled, which may differ from
    // those at saving.
    SelectStoredPosition(ComboFLD, Rec().ComboFLD);
    SelectStoredPosition(ComboWL, Rec().ComboWL);
}

void TOpt3DLayoutDlg::ControlsToRecord()
{
    // The lists live outside Controls, so their positions are copied in before the record is
    // written.
    Controls.ComboFLD = ComboFLD.Index;
    Controls.ComboWL = ComboWL.Index;
    Opt3DLayoutControlsToRecord(Controls, Rec());
}

void TOpt3DLayoutDlg::RestoreDefaults()
{
    RestoreOpt3DLayoutControls(Controls, SurfaceCount());
    // Refilling brings the lists back to the selection slots, which the defaults do not change.
    FillLists();
}
