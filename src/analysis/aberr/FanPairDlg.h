#pragma once
// The settings dialog of the ray and the wavefront aberration fans on plain
// values, on a copy of the design it is opened with: field and wavelength
// choice, back focal distance, scale (the ray fans' with its unit in
// force), ray density, Show Frame, Show Grid, Use Dashes, Vignetting and
// Show Diffraction Limit (stored, never loaded). Both dialogs keep their
// values in block 13 of the per-design settings file, TRayFansRec, so that
// what one saves the other loads: back focal distance, scale and the list
// positions; the ray fans add their unit. Save writes the four check boxes
// to the settings at once; Load sets them again from the settings.
#include <cstdint>
#include <string>

#include "analysis/frame/SettingsDialog.h"
#include "core/Settings.h"

struct TFanDialogSettings {
    int Slot;                         // the entry of AnalysisFLD and AnalysisWL
    float TConfig::*Scale;
    uint8_t TConfig::*ScaleUnit;      // none: the scale has no unit
    uint8_t TConfig::*Density;
    bool TConfig::*ShowFrame;
    bool TConfig::*ShowGrid;
    bool TConfig::*UseDashes;
    bool TConfig::*ShowLimit;
    const char* ScaleMask;            // the scale edit's display format without a unit
};

class TFanPairDlg : public TSettingsDialog {
public:
    TFanPairDlg(const TDsgDataObj& design, const TFanDialogSettings& settings);

    TComboList ComboFLD, ComboWL;  // the design's used items and "All"
    double EdBFL = 0;
    TScaleEdit EdScale;  // with a unit, its Unit is the position of ComboUnits
    int ComboDensity = 0;  // 0 .. 9: 10 .. 100 rays
    bool CbShowFrame = false, CbShowGrid = false, CbUseDashes = false, CbVignetting = false, CbShowLimit = false;

    static constexpr int UnitCount = 3, DensityCount = 10;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    void FillLists();
    void SetScale(double value, int unit);
    void ChecksFromSettings();

    TFanDialogSettings s_;
};
