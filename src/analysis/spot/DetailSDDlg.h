#pragma once
// The detail spot diagram's settings dialog on plain values, on a copy of
// the design it is opened with: field and wavelength choice (slot 10),
// back focal distance, the scale with its unit in force, ray colour,
// reference marker, scale bar position, the check boxes and the ray
// pattern's name; its record TDetailSDRec (block 12 of the per-design
// settings file) behind Load and Save, and its Restore values.
#include <string>

#include "analysis/frame/SettingsDialog.h"

inline constexpr int DetailSDSlot = 10;

class TDetailSDDlg : public TSettingsDialog {
public:
    explicit TDetailSDDlg(const TDsgDataObj& design) : TSettingsDialog(&design) {}

    TComboList ComboFLD, ComboWL;  // the design's used items and "All"
    double EdBFL = 0;
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits
    int ComboColorBy = 0, ComboScaleAs = 0, ComboScalebarPos = 0;
    bool CbShowFrame = false, CbShowGrid = false, CbUseSymbols = false, CbUseVign = false;
    std::string LbRayDistr;

    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit);
    // The Ray Pattern button's dialog ended with OK.
    void RayPatternChanged();

    static constexpr int UnitCount = 3, ScaleAsCount = 8, ColorByCount = 2, ScalebarPosCount = 2;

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
