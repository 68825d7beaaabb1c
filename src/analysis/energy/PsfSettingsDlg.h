#pragma once
// The settings dialogs of the FFT PSF windows on plain values, on a copy of
// the design they are opened with: field and wavelength choice (each list
// with or without "All"), back focal distance, the defocus of the through-
// focus windows, the scale factor (a spin edit whose largest value follows
// the display grid list), colour palette, scale unit, sample and display
// grid, inverse scale and Show Frame; their records behind Load and Save
// and their Restore values.
#include <cstdint>

#include "analysis/frame/SettingsDialog.h"
#include "core/Settings.h"

// The fields of a dialog's record; null for what the record does not hold.
struct TPsfRecordFields {
    uint8_t* Valid = nullptr;
    float* EdBFL = nullptr;
    float* Eddd = nullptr;
    int32_t* EdScale = nullptr;
    int32_t *ComboWL = nullptr, *ComboFLD = nullptr, *ComboPalette = nullptr, *ComboSampleGrid = nullptr,
            *ComboDisplayGrid = nullptr, *ComboUnits = nullptr;
    uint8_t* CbInvScale = nullptr;
};
TPsfRecordFields DetailPSFRecordFields();   // TDetailPSFRec, block 34
TPsfRecordFields MultiPlotPsfFields();      // TMultiPlotRec, block 33
TPsfRecordFields MatrixPSFRecordFields();   // TMatrixPSFRec, block 32
TPsfRecordFields SlicesPSFRecordFields();   // TSlicesPSFRec, in memory only

struct TPsfDialogSettings {
    int Slot;
    bool AllFields, AllWavelengths;
    int32_t TConfig::*Scale;
    int32_t TConfig::*SampleGrid;
    int32_t TConfig::*DisplayGrid;
    uint8_t TConfig::*Palette;
    uint8_t TConfig::*ScaleUnit;
    bool TConfig::*InvScaling;
    bool TConfig::*ShowFrame;
    float TConfig::*Defocus;    // none: no defocus edit
    int DisplayGridItems;       // "32x32" .. : 3, 4 or 7 items
    int ScaleMax;               // the spin edit's largest value as the dialog opens
    bool EveryGridSetsMax;      // items up to 1024 set the largest value, not only 32 and 64
    TPsfRecordFields (*Record)();
    int32_t RestoreScale;
    uint8_t RestorePalette;
    int RestoreDisplayGrid;     // -1: Restore leaves the display grid
};

class TPsfDlg : public TSettingsDialog {
public:
    TPsfDlg(const TDsgDataObj& design, const TPsfDialogSettings& settings);

    TComboList ComboFLD, ComboWL;
    double EdBFL = 0;
    double Eddd = 0;          // "Defocus +/- in [mm]"
    int32_t EdScale = 0;      // spin edit 2 .. EdScaleMax
    int32_t EdScaleMax = 0;
    int ComboPalette = 0, ComboUnits = 0, ComboSampleGrid = 0, ComboDisplayGrid = 0;
    bool CbInvScale = false, CbShowFrame = false;

    bool HasDefocus() const { return s_.Defocus != nullptr; }
    int DisplayGridItems() const { return s_.DisplayGridItems; }
    static constexpr int SampleGridItems = 4, UnitItems = 3;

    // A grid list changed: the spin edit's largest value follows the
    // display grid (32 for "32x32", 64 for "64x64", and in the detail
    // dialog the size of each item up to "1024x1024").
    void GridChanged();

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    TPsfDialogSettings s_;
};

inline constexpr int DetailPSFSlot = 40;

class TDetailPSFDlg : public TPsfDlg {
public:
    explicit TDetailPSFDlg(const TDsgDataObj& design);
};

inline constexpr int SlicesPSFSlot = 36, DetailSlicesPSFSlot = 37;

// The two slices dialogs share their record, which lives in memory only:
// what one saves the other loads.
class TSlicesPSFDlg : public TPsfDlg {
public:
    explicit TSlicesPSFDlg(const TDsgDataObj& design);
};

class TDetailSlicesPSFDlg : public TPsfDlg {
public:
    explicit TDetailSlicesPSFDlg(const TDsgDataObj& design);
};

inline constexpr int MatrixPSFSlot = 38, MultiPSFSlot = 39;

// The through-focus PSFs' dialog: its defocus, the fields' list with "All",
// the display grids 32 .. 128; its record TMultiPlotRec, block 33, shared
// with the through-focus wavefront maps.
class TMultiPSFDlg : public TPsfDlg {
public:
    explicit TMultiPSFDlg(const TDsgDataObj& design);
};

// The matrix PSFs' dialog: both lists with "All", the display grids 32 ..
// 256; its record TMatrixPSFRec, block 32.
class TMatrixPSFDlg : public TPsfDlg {
public:
    explicit TMatrixPSFDlg(const TDsgDataObj& design);
};
