#pragma once
// The encircled-energy settings dialog: the back focal distance, the field
// and the wavelength (or "All"), the scale with its three units (a change
// of the unit list converts the number shown, at the design's Airy
// radius; the unit setting changes on OK), the grid size 20 .. 80, the
// plotted quantity, the grid style, the ray pattern, Vignetting, Use
// Dashes and Show Table; its record TGeomEERec.
#include "analysis/energy/EncircledEnergy.h"
#include "analysis/energy/EnergyDlg.h"

inline constexpr const char* GeomEEUnitItems[] = {"Microns     [mc]", "Millimeters [mm]", "Airy Disks  [AD]"};
inline constexpr const char* GeomEEGridSizeItems[] = {"20x20", "40x40", "60x60", "80x80"};
inline constexpr const char* GeomEEDataItems[] = {"Relative Energy", "Energy Loss"};

class TGeomEEDlg : public TEnergyDlg {
public:
    TGeomEEDlg();

    TScaleEdit EdScale;     // its Unit is the position of ComboUnits
    int ComboGridSize = 0;  // GridSize 20, 40, 60, 80
    int ComboData = 0;      // Energy
    TCurveOptions Options;

    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit);

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
