#pragma once
// The full-field spot diagram's settings dialog on plain values. It has
// no design copy: its wavelength choice (slot 12) sets the Active flags of
// the global design, whose back focal distance it edits; besides, the half
// field (the analysed field angle), the scale with its unit in force
// (converted by the global design's Airy diameter), the reference marker
// (shared with the matrix spot diagrams), Vignetting, Symbols and the ray
// pattern's name. Its record is TFullFieldSDRec; Load and Restore set the
// ray pattern at once; Restore puts the half field to the design's largest
// field value.
#include <string>

#include "analysis/frame/SettingsDialog.h"

inline constexpr int FullFieldSDSlot = 12;

class TFullFieldSDDlg : public TSettingsDialog {
public:
    TFullFieldSDDlg() : TSettingsDialog(nullptr) {}

    TComboList ComboWL;  // the used wavelengths and "All"
    double EdBFL = 0, EdW = 0;
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits
    int ComboScaleAs = 0;
    bool CbUseVign = false, CbUseSymbols = false;
    std::string LbRayDistr;

    void UnitsChanged(int unit);
    void RayPatternChanged();

    static constexpr int UnitCount = 3, ScaleAsCount = 8;
    static constexpr float RestoredScale = 200;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillList();
};
