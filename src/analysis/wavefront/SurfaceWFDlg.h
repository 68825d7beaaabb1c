#pragma once
// The surface wavefront map's settings dialog on plain values, on a copy of
// the design it is opened with: one field and one wavelength (slot 27, no
// "All"), back focal distance, height factor, grid size (32 .. 256 steps),
// the wavelength colour and Show Frame. Its record TSurfaceWFRec (block 22
// of the per-design settings file) holds all but the two check boxes;
// Restore sets the back focal distance the dialog's design has, the stored
// choice, a factor of 1 and the grid 32x32.
#include "analysis/frame/SettingsDialog.h"

inline constexpr int SurfaceWFSlot = 27;

class TSurfaceWFDlg : public TSettingsDialog {
public:
    explicit TSurfaceWFDlg(const TDsgDataObj& design) : TSettingsDialog(&design) {}

    TComboList ComboFLD, ComboWL;
    double EdBFL = 0;
    double EdScale = 0;    // "Scale Factor"
    int ComboGridSize = 0; // "32x32", "64x64", "128x128", "256x256"
    bool CbUseWLColor = false, CbShowFrame = false;
    static constexpr int GridSizeItems = 4;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
