#pragma once
// The initialisation settings dialog on plain values, on the current
// design: the back focal distance of the array-based system (carried into
// the design on OK), the through-focus range ddmax, the central obstruction
// CO in millimetres or in percent of the aperture diameter GlobalEPD, the
// grid style, the print orientation, the ray-trace method and the switches
// AutoInit, AutoFocus, UseSymbols, UseDashes and Vignetting. Its record
// TInitRec (block 1 of the per-design settings file) is behind Load and
// Save; it also keeps "Use Print To Fit", which no setting holds.
#include "analysis/frame/SettingsDialog.h"

class TInitDlg : public TSettingsDialog {
public:
    TInitDlg() : TSettingsDialog(nullptr) {}

    static constexpr const char* Caption = " Initialize Settings";
    double EdBFL = 0;  // mm
    double Eddd = 0;   // "Defocus +/- in [mm]"
    int EdCO = 0;      // 0 .. 1000, in the unit chosen
    bool RbPercent = false;  // RbMM is the other button; LbPercent is enabled with it, LbMM without
    int ComboGridType = 0;   // "None", "Dotted", "Dashed", "Solid"
    int ComboPrint = 0;      // "Portrait", "Landscape"
    int ComboRayTrace = 0;   // "Herzberger", "Feder", "Smith"
    bool CbAutoInit = false, CbAutofocus = false, CbUseSymbols = false, CbUseDashes = false, CbVign = false,
         CbPrnToFit = false;

    static constexpr int GridTypeCount = 4, PrintCount = 2, RayTraceCount = 3;

    // RbMMClick (false) and RbPercentClick (true): EdCO converted into the
    // unit chosen.
    void SelectPercent(bool percent);

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};

// The grid style item and the setting GridType (0 solid, 1 dotted, 2
// dashed, anything else none): "None" 3, "Dotted" 1, "Dashed" 2, "Solid" 0.
uint8_t GridTypeOfItem(int item);
int ItemOfGridType(uint8_t gridType);
