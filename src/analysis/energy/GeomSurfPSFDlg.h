#pragma once
// The surface PSF settings dialog: the field, the wavelength (or "All"),
// the back focal distance, the grid's half-width in Airy radii, the height
// factor, the grid size 15 .. 45, the rotation, the ray pattern,
// Vignetting and polychromatic scaling; its record TGeomSurfPSFRec.
#include "analysis/energy/EnergyDlg.h"
#include "analysis/energy/SurfacePsf.h"

inline constexpr const char* RotationItems[] = {"0\xB0", "90\xB0", "180\xB0", "270\xB0"};

class TGeomSurfPSFDlg : public TEnergyDlg {
public:
    TGeomSurfPSFDlg() : TEnergyDlg(SurfacePsfSlot, true, true) {}

    double EdADNum = 0;     // ADNum
    double EdScale = 0;     // GeomPSFScale
    int ComboGridSize = 0;  // an item of GridSize15Items
    int ComboRotation = 0;  // Rotation 0, 90, 180, 270
    bool CbUseVign = false, CbPolyChrScale = false;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;
};
