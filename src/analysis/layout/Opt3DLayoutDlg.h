#pragma once
// The 3D layout's settings dialog on the global design and settings: the
// plain controls of Opt3DLayoutSettings.h, the field list with "All" and
// the wavelength list without it (slot 43), both surface edits bounded by
// the array-based system, and its record TOpt3DLayoutRec behind Load and
// Save.
#include "analysis/frame/SettingsDialog.h"
#include "analysis/layout/Opt3DLayoutSettings.h"

class TOpt3DLayoutDlg : public TSettingsDialog {
public:
    TOpt3DLayoutDlg() : TSettingsDialog(nullptr) {}

    TOpt3DLayoutControls Controls;
    TComboList ComboFLD, ComboWL;
    // The upper bound of both surface edits.
    int SurfaceCount() const;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
};
