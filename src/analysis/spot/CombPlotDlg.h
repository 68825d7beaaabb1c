#pragma once
// The combination plot's settings dialog on plain values, on a copy of
// the design it is opened with: one field (no "All") and the wavelength
// choice, back focal distance, the scale with its unit in force, fan
// density, reference marker, scale bar position, Show Frame, Show Grid,
// Show Diffraction Limit (stored, drawn by nothing), Use Symbols, Use
// Dashes and Vignetting, and the ray pattern's name. It shares the record
// TRayFansRec with the fan dialogs (pattern, back focal distance, scale,
// list positions, unit, Vignetting); Save writes Show Frame, Show Grid,
// Use Dashes and Use Symbols to the settings at once, Load takes them from
// the settings; Load and Restore set the ray pattern at once.
#include <string>

#include "analysis/frame/SettingsDialog.h"

inline constexpr int CombPlotSlot = 13;

class TCombPlotDlg : public TSettingsDialog {
public:
    explicit TCombPlotDlg(const TDsgDataObj& design) : TSettingsDialog(&design) {}

    TComboList ComboFLD, ComboWL;  // the used fields; the used wavelengths and "All"
    double EdBFL = 0;
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits
    int ComboDensity = 0, ComboScaleAs = 0, ComboScalebarPos = 0;
    bool CbShowFrame = false, CbShowGrid = false, CbShowLimit = false, CbUseSymbols = false, CbUseDashes = false,
         CbUseVign = false;
    std::string LbRayDistr;

    void UnitsChanged(int unit);
    void RayPatternChanged();

    static constexpr int UnitCount = 3, DensityCount = 10, ScaleAsCount = 8, ScalebarPosCount = 2;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
    void ChecksFromSettings();
};
