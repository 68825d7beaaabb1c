#pragma once
// The vignetting settings dialog: the back focal distance, the field
// density, the wavelength (or "All"), the horizontal axis, the plotted
// quantity, the grid style and the ray pattern; its record TVignettingRec.
#include "analysis/energy/EnergyDlg.h"
#include "analysis/energy/Vignetting.h"

inline constexpr const char* VignItems[] = {"Half Field Angle", "Off-Axis Distance"};
inline constexpr const char* VignPlotTypeItems[] = {"Illumination", "Light Loss"};
// Item index = grid style code.
inline constexpr const char* VignGridTypeItems[] = {"Solid", "Dotted", "Dashed"};

class TVignettingDlg : public TEnergyDlg {
public:
    TVignettingDlg() : TEnergyDlg(VignettingSlot, false, true) {}

    int ComboDensity = 0;   // VignDensity: "10" .. "100"
    int ComboVign = 0;      // VignImage
    int ComboPlotType = 0;  // VignPlot
    int ComboGridType = 0;  // GridType

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
