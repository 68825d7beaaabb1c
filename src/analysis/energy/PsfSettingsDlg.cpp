/*
 * Moves the values of a PSF dialog between its controls, the settings in Cfg and a record that
 * Load and Save use. One base class does the work, steered by the table of member pointers, list
 * lengths and limits that each concrete dialog hands to its constructor. Cfg holds grids as sizes,
 * while controls and records hold them as list positions, so only the two methods dealing with Cfg
 * convert. A null pointer in the table or the record switches that value off.
 */
#include "analysis/energy/PsfSettingsDlg.h"

#include <algorithm>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/energy/FftSizes.h"
#include "config/SettingsRecords.h"

namespace {

// The item of a grid list for a stored size: the size's place in 32 .. 2048
// (another value counts as 32), within the list's items.
int GridItem(int32_t size, int items) { return ClampListPosition(FftSizeIndex(FftSizeOfSetting(size)), items); }

// Each item doubles the size: item 0 is 32 and item 2 is 32 << 2 = 128. The clamp bounds the
// shift, so no item gives more than MaxFftSize.
int32_t GridOfItem(int item) { return MinFftSize << std::clamp(item, 0, FftSizeIndex(MaxFftSize)); }

}  // namespace

// The pointers lead into the global SettingsRecs, so a write through them changes the record
// itself. Their order is the member order of TPsfRecordFields; the null third entry is Eddd, as
// this record holds no defocus.
TPsfRecordFields DetailPSFRecordFields()
{
    TDetailPSFRec& r = SettingsRecs.Analysis.DetailPSF;
    return {&r.Valid,      &r.EdBFL,           nullptr,           &r.EdScale,     &r.ComboWL, &r.ComboFLD,
            &r.ComboPalette, &r.ComboSampleGrid, &r.ComboDisplayGrid, &r.ComboUnits, &r.CbInvScale};
}

// The null ninth entry is the display grid: loading this record leaves that list as it stands.
TPsfRecordFields MultiPlotPsfFields()
{
    TMultiPlotRec& r = SettingsRecs.Analysis.MultiPlot;
    return {&r.Valid,        &r.EdBFL,           &r.Eddd,  &r.EdScale,     &r.ComboWL,    &r.ComboFLD,
            &r.ComboPalette, &r.ComboSampleGrid, nullptr,  &r.ComboUnits,  &r.CbInvScale};
}

TPsfRecordFields MatrixPSFRecordFields()
{
    TMatrixPSFRec& r = SettingsRecs.Analysis.MatrixPSF;
    return {&r.Valid,        &r.EdBFL,           nullptr, &r.EdScale,    &r.ComboWL,    &r.ComboFLD,
            &r.ComboPalette, &r.ComboSampleGrid, nullptr, &r.ComboUnits, &r.CbInvScale};
}

TPsfRecordFields SlicesPSFRecordFields()
{
    TSlicesPSFRec& r = SettingsRecs.Analysis.SlicesPSF;
    return {&r.Valid,        &r.EdBFL,           &r.Eddd, &r.EdScale,    &r.ComboWL,    &r.ComboFLD,
            &r.ComboPalette, &r.ComboSampleGrid, nullptr, &r.ComboUnits, &r.CbInvScale};
}

TPsfDlg::TPsfDlg(const TDsgDataObj& design, const TPsfDialogSettings& settings)
    : TSettingsDialog(&design), s_(settings)
{
}

void TPsfDlg::GridChanged()
{
    const int32_t size = GridOfItem(ComboDisplayGrid);
    // Other sizes keep the limit already set: going from 64x64 to 128x128 leaves 64, but gives 128
    // with EveryGridSetsMax. EdScale is not touched here; ControlsToSettings brings it within the
    // limit.
    if (size <= 64 || (s_.EveryGridSetsMax && size <= 1024)) EdScaleMax = size;
}

void TPsfDlg::SettingsToControls()
{
    FillSlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot, s_.AllFields, s_.AllWavelengths);
    EdBFL = DialogDesign().GetBFL();
    if (s_.Defocus) Eddd = Cfg.*s_.Defocus;
    // The limit starts at the dialog's fixed value whatever display grid is stored, and follows
    // the grid only once GridChanged runs.
    EdScaleMax = s_.ScaleMax;
    EdScale = Cfg.*s_.Scale;
    ComboPalette = ClampListPosition(Cfg.*s_.Palette, PaletteCount);
    ComboUnits = ClampListPosition(Cfg.*s_.ScaleUnit, UnitItems);
    ComboSampleGrid = GridItem(Cfg.*s_.SampleGrid, SampleGridItems);
    ComboDisplayGrid = GridItem(Cfg.*s_.DisplayGrid, s_.DisplayGridItems);
    CbInvScale = Cfg.*s_.InvScaling;
    CbShowFrame = Cfg.*s_.ShowFrame;
}

// The back focal distance goes to the dialog's own design, everything else here but the slot lists
// to Cfg.
void TPsfDlg::ControlsToSettings()
{
    ApplySlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot);
    DialogDesign().SetBFL(EdBFL);
    // A null member pointer must not be followed, hence the test in the dialogs without a defocus
    // edit.
    if (s_.Defocus) Cfg.*s_.Defocus = static_cast<float>(Eddd);
    // The spin edit holds its value within its range.
    Cfg.*s_.Scale = std::clamp(EdScale, 2, std::max(EdScaleMax, 2));
    Cfg.*s_.Palette = static_cast<uint8_t>(ClampListPosition(ComboPalette, PaletteCount));
    Cfg.*s_.ScaleUnit = static_cast<uint8_t>(ClampListPosition(ComboUnits, UnitItems));
    // Four items end at 256, the largest grid SampleWavefrontGrid takes before it throws
    // EFftError.
    Cfg.*s_.SampleGrid = GridOfItem(ClampListPosition(ComboSampleGrid, SampleGridItems));
    Cfg.*s_.DisplayGrid = GridOfItem(ClampListPosition(ComboDisplayGrid, s_.DisplayGridItems));
    Cfg.*s_.InvScaling = CbInvScale;
    Cfg.*s_.ShowFrame = CbShowFrame;
}

uint8_t* TPsfDlg::RecordValid() { return s_.Record().Valid; }

// Show Frame has no place in the record, so loading leaves it alone. The scale is taken as stored
// and meets its limit in ControlsToSettings.
void TPsfDlg::RecordToControls()
{
    const TPsfRecordFields r = s_.Record();
    EdBFL = *r.EdBFL;
    if (s_.Defocus && r.Eddd) Eddd = *r.Eddd;
    EdScale = *r.EdScale;
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, *r.ComboWL);
    SelectStoredPosition(ComboFLD, *r.ComboFLD);
    ComboPalette = ClampListPosition(*r.ComboPalette, PaletteCount);
    ComboUnits = ClampListPosition(*r.ComboUnits, UnitItems);
    ComboSampleGrid = ClampListPosition(*r.ComboSampleGrid, SampleGridItems);
    if (r.ComboDisplayGrid) ComboDisplayGrid = ClampListPosition(*r.ComboDisplayGrid, s_.DisplayGridItems);
    CbInvScale = *r.CbInvScale != 0;
}

// Writes list positions, not sizes, so a record keeps its meaning only while the lists keep their
// order.
void TPsfDlg::ControlsToRecord()
{
    const TPsfRecordFields r = s_.Record();
    *r.EdBFL = static_cast<float>(EdBFL);
    if (s_.Defocus && r.Eddd) *r.Eddd = static_cast<float>(Eddd);
    *r.EdScale = EdScale;
    *r.ComboWL = ComboWL.Index;
    *r.ComboFLD = ComboFLD.Index;
    *r.ComboPalette = ComboPalette;
    *r.ComboSampleGrid = ComboSampleGrid;
    if (r.ComboDisplayGrid) *r.ComboDisplayGrid = ComboDisplayGrid;
    *r.ComboUnits = ComboUnits;
    *r.CbInvScale = CbInvScale;
}

// Changes the controls only; Cfg keeps its values until ControlsToSettings runs. Show Frame and
// the scale's limit stay as they are.
void TPsfDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    if (s_.Defocus) Eddd = 1.0;
    EdScale = s_.RestoreScale;
    FillSlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot, s_.AllFields, s_.AllWavelengths);
    ComboPalette = s_.RestorePalette;
    ComboUnits = 0;  // microns
    ComboSampleGrid = 1;  // 64x64
    // The detail dialog restores item 2, 128x128; the others pass -1 and keep the user's choice.
    if (s_.RestoreDisplayGrid >= 0) ComboDisplayGrid = s_.RestoreDisplayGrid;
    CbInvScale = false;
}

// The values follow the member order of TPsfDialogSettings. The null is the missing defocus edit;
// 7 display grids run from 32 to 2048, and the scale's limit opens at 64.
TDetailPSFDlg::TDetailPSFDlg(const TDsgDataObj& design)
    : TPsfDlg(design, {DetailPSFSlot, false, false, &TConfig::DPSFScale, &TConfig::DPSFSampleGridSize,
                       &TConfig::DPSFDisplayGridSize, &TConfig::DPSFPalette, &TConfig::DPSFScaleUnit,
                       &TConfig::DPSFInvScaling, &TConfig::DPSFShowFrame, nullptr, 7, 64, true, DetailPSFRecordFields,
                       15, paletteGray, 2})
{
}

TSlicesPSFDlg::TSlicesPSFDlg(const TDsgDataObj& design)
    : TPsfDlg(design, {SlicesPSFSlot, true, true, &TConfig::MSPSFScale, &TConfig::MSPSFSampleGridSize,
                       &TConfig::MSPSFDisplayGridSize, &TConfig::MSPSFPalette, &TConfig::MSPSFScaleUnit,
                       &TConfig::MSPSFInvScaling, &TConfig::MSPSFShowFrame, &TConfig::MSPSFddmax, 4, 32, false,
                       SlicesPSFRecordFields, 5, paletteTrue, -1})
{
}

// Has its own slot and Cfg members beside the shared record, and one display grid fewer than
// TSlicesPSFDlg, ending at 128.
TDetailSlicesPSFDlg::TDetailSlicesPSFDlg(const TDsgDataObj& design)
    : TPsfDlg(design, {DetailSlicesPSFSlot, false, false, &TConfig::DSPSFScale, &TConfig::DSPSFSampleGridSize,
                       &TConfig::DSPSFDisplayGridSize, &TConfig::DSPSFPalette, &TConfig::DSPSFScaleUnit,
                       &TConfig::DSPSFInvScaling, &TConfig::DSPSFShowFrame, &TConfig::DSPSFddmax, 3, 32, false,
                       SlicesPSFRecordFields, 5, paletteTrue, -1})
{
}

TMultiPSFDlg::TMultiPSFDlg(const TDsgDataObj& design)
    : TPsfDlg(design, {MultiPSFSlot, true, false, &TConfig::MPSFScale, &TConfig::MPSFSampleGridSize,
                       &TConfig::MPSFDisplayGridSize, &TConfig::MPSFPalette, &TConfig::MPSFScaleUnit,
                       &TConfig::MPSFInvScaling, &TConfig::MPSFShowFrame, &TConfig::MPSFddmax, 3, 32, false,
                       MultiPlotPsfFields, 5, paletteGray, -1})
{
}

TMatrixPSFDlg::TMatrixPSFDlg(const TDsgDataObj& design)
    : TPsfDlg(design, {MatrixPSFSlot, true, true, &TConfig::XPSFScale, &TConfig::XPSFSampleGridSize,
                       &TConfig::XPSFDisplayGridSize, &TConfig::XPSFPalette, &TConfig::XPSFScaleUnit,
                       &TConfig::XPSFInvScaling, &TConfig::XPSFShowFrame, nullptr, 4, 32, false,
                       MatrixPSFRecordFields, 5, paletteTrue, -1})
{
}
