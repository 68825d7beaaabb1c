#pragma once
// The settings dialogs of the aberration reports, on the global design and
// the global settings: the Seidel third-order report's field and
// wavelength; the ray- and wave-aberration tables' back focal distance,
// field and wavelength, central obstruction (in millimetres or percent of
// the aperture), vignetting and ray pattern, with their record behind Load
// and Save; and the Aberrator OPD export's back focal distance, field
// angle, wavelength and grid size. The Seidel and Aberrator dialogs have no
// record and no Load, Save and Restore. The back focal distance is the
// global design's, the image distance the array-based system takes from it.
#include <string>

#include "analysis/frame/SettingsDialog.h"

inline constexpr int SeidelSlot = 0, AberrCalcSlot = 1, AberratorSlot = 2;

class TSTOCDlg : public TSettingsDialog {
public:
    static constexpr const char* Caption = " Seide Third Order Calculations";
    TSTOCDlg() : TSettingsDialog(nullptr) {}

    TComboList ComboFLD, ComboWL;  // the used fields and wavelengths, each with "All"

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
};

class TAberrCalcDlg : public TSettingsDialog {
public:
    static constexpr const char* Caption = " Aberration Calculation Settings";
    TAberrCalcDlg() : TSettingsDialog(nullptr) {}

    double EdBFL = 0;
    TComboList ComboFLD, ComboWL;  // the used fields and wavelengths, each with "All"
    int32_t EdCO = 0;              // in the unit of the radio buttons
    bool RbMM = true, RbPercent = false;
    bool CbVignetting = false;
    std::string LbRayDistr;  // the ray pattern's name

    // A click on "in %" (percent true) or "in mm": the obstruction shown
    // converted, unless that unit is checked already.
    void UnitClicked(bool percent);
    // The Ray Pattern button's dialog ended with OK.
    void RayPatternChanged();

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

class TAberratorExpDlg : public TSettingsDialog {
public:
    static constexpr const char* Caption = " Aberrator Export Settings";
    static constexpr const char* GridItems[] = {"32x32", "64x64", "128x128", "256x256"};
    TAberratorExpDlg() : TSettingsDialog(nullptr) {}

    double EdBFL = 0;
    double Edw = 0;  // the half field angle (degrees)
    TComboList ComboWL;  // the used wavelengths and "All"
    int ComboSampleGrid = -1;  // -1: a grid size that no item shows

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
};
