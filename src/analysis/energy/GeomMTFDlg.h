#pragma once
// The settings dialogs of the geometric MTF and the through-focus MTF: the
// field, the wavelength (no "All": the windows show one), the back focal
// distance, the largest frequency, the grid style, the grid size 15 .. 45,
// the ray pattern, Vignetting, Use Dashes and Show Table; through focus
// also the defocus range and the focus density. Their records TGeomMTFRec
// and TGeomTFMTFRec.
#include "analysis/energy/EnergyDlg.h"

class TGeomMTFDlg : public TEnergyDlg {
public:
    // throughFocus: the dialog of the through-focus MTF.
    explicit TGeomMTFDlg(bool throughFocus);

    bool ThroughFocus() const { return throughFocus_; }

    double EdScale = 0;     // GeomMTFScale, or GeomTFMTFScale through focus
    int ComboGridSize = 0;  // an item of GridSize15Items
    TCurveOptions Options;
    double Eddd = 0;        // ddmax (through focus)
    int ComboDensity = 0;   // MTFFocusDensity: "10" .. "100" (through focus)

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    template <class R>
    void FromRecord(const R& r);
    template <class R>
    void ToRecord(R& r) const;
    float& Scale() const;

    bool throughFocus_;
};
