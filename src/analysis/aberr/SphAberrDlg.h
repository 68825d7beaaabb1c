#pragma once
// The settings dialog of the longitudinal aberration curves on the global
// design and the global settings (the canvas dialog variant): scale by
// maximum, the scale with its unit in force (microns or millimetres; the
// edit keeps the display format it opened, loaded or restored with), the
// wavelength choice with "All", Show Table and Use Dashes; its record
// behind Load and Save and its Restore values. The spherical aberration
// window's dialog; the spherochromatism window's is the same on its own
// scale, slot and record.
#include "analysis/frame/SettingsDialog.h"
#include "config/AnalysisRecords.h"
#include "core/Settings.h"

// The settings, selection slot and record a dialog of this kind works on.
struct TSphAberrSettings {
    float TConfig::*Scale;
    uint8_t TConfig::*Unit;
    int Slot;
    TSphAberrRec TAnalysisRecords::*Record;
};

inline constexpr int SphAberrSlot = 3;
inline constexpr TSphAberrSettings SphAberrSettings{&TConfig::SphScale, &TConfig::SphScaleUnit, SphAberrSlot,
                                                    &TAnalysisRecords::SphAberr};

class TSphAberrDlg : public TSettingsDialog {
public:
    explicit TSphAberrDlg(const TSphAberrSettings& s = SphAberrSettings) : TSettingsDialog(nullptr), s_(s)
    {
        EdScale.MaskFollowsUnit = false;
    }

    TComboList ComboWL;  // the global design's used wavelengths and "All"
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits
    bool CbMaxAberr = false, CbShowTable = false, CbUseDashes = false;

    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit) { EdScale.ChangeUnit(unit, 0); }
    // The scale's label and edit are enabled (and the edit in the window
    // colour) while the scale is not taken from the largest aberration.
    bool ScaleEnabled() const { return !CbMaxAberr; }

    static constexpr int UnitCount = 2;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillList();
    TSphAberrRec& Rec();
    const TSphAberrSettings s_;
};
