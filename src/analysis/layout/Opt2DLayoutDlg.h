#pragma once
// The 2D layout's settings dialog on a copy of the design it is opened
// with: the plain controls of Opt2DLayoutSettings.h, the field and
// wavelength lists with "All" (slot 43) and the two surface lists, and
// its record TOpt2DLayoutRec behind Load and Save.
#include "analysis/frame/SettingsDialog.h"
#include "analysis/layout/Opt2DLayoutSettings.h"

class TOpt2DLayoutDlg : public TSettingsDialog {
public:
    explicit TOpt2DLayoutDlg(const TDsgDataObj& design) : TSettingsDialog(&design) {}

    TOpt2DLayoutControls Controls;
    TComboList ComboFLD, ComboWL;
    // The surface numbers 1 .. n - 1 of both surface lists.
    TComboList Surfaces;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
    int SurfaceCount() { return DialogDesign().Surfaces.Count(); }
};
