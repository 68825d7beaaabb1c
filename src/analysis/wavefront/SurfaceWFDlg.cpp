/*
 * Moves the surface map's choices between the dialog's plain values, the settings and the stored
 * record. The settings path carries every control; the record path and the reset leave out the two
 * check boxes, which keep their state. The focus and the slot choices go to the dialog's design,
 * the rest to Cfg.
 */
#include "analysis/wavefront/SurfaceWFDlg.h"

#include "analysis/energy/FftSizes.h"
#include "config/SettingsRecords.h"
#include "core/Settings.h"

namespace {

TSurfaceWFRec& Rec() { return SettingsRecs.Analysis.SurfaceWF; }

void FillLists(TSurfaceWFDlg& dlg)
{
    FillSlotLists(dlg.ComboFLD, dlg.ComboWL, dlg.DialogDesign(), SurfaceWFSlot, false, false);
}

}  // namespace

void TSurfaceWFDlg::SettingsToControls()
{
    FillLists(*this);
    EdBFL = DialogDesign().GetBFL();
    EdScale = Cfg.SRFWFScale;
    // 64, 128 and 256 steps have their items; any other size shows as 32.
    ComboGridSize = ClampListPosition(FftSizeIndex(SampleGridOfSetting(Cfg.SWFGridSize)), GridSizeItems);
    CbUseWLColor = Cfg.SWFUseWLColor;
    CbShowFrame = Cfg.SWFShowFrame;
}

void TSurfaceWFDlg::ControlsToSettings()
{
    ApplySlotLists(ComboFLD, ComboWL, DialogDesign(), SurfaceWFSlot);
    DialogDesign().SetBFL(EdBFL);
    Cfg.SRFWFScale = static_cast<float>(EdScale);
    // The list position counts doublings, so position 2 gives four times MinFftSize. A size
    // reached with the map's keys, such as 42, shows as the first item and is replaced by it here.
    Cfg.SWFGridSize = MinFftSize << ClampListPosition(ComboGridSize, GridSizeItems);
    Cfg.SWFUseWLColor = CbUseWLColor;
    Cfg.SWFShowFrame = CbShowFrame;
}

uint8_t* TSurfaceWFDlg::RecordValid() { return &Rec().Valid; }

void TSurfaceWFDlg::RecordToControls()
{
    const TSurfaceWFRec& r = Rec();
    EdBFL = r.EdBFL;
    EdScale = r.EdScale;
    SelectStoredPosition(ComboWL, r.ComboWL);
    SelectStoredPosition(ComboFLD, r.ComboFLD);
    ComboGridSize = ClampListPosition(r.ComboGridSize, GridSizeItems);
}

void TSurfaceWFDlg::ControlsToRecord()
{
    TSurfaceWFRec& r = Rec();
    r.EdBFL = static_cast<float>(EdBFL);
    r.EdScale = static_cast<float>(EdScale);
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    r.ComboGridSize = ComboGridSize;
}

void TSurfaceWFDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    EdScale = 1.0;
    FillLists(*this);
    ComboGridSize = 0;
}
