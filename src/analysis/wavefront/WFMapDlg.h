#pragma once
// The settings dialogs of the wavefront maps on plain values, on a copy of
// the design they are opened with: field and wavelength choice (each list
// with or without "All"), back focal distance, colour palette, inverse
// scale, Show Frame, and as the map has them Show Diffraction Limit and the
// defocus of the through-focus map. The detail, matrix and combination maps
// keep their values in block 23 of the per-design settings file,
// TWFMapRec; the through-focus map in block 33, TMultiPlotRec, which it
// shares with the through-focus PSF (whose fields it leaves as they are).
// Restore sets the back focal distance the dialog's design has, the stored
// choice, Gray, the check boxes but Show Frame off (and a defocus of 1 mm).
#include <cstdint>

#include "analysis/frame/SettingsDialog.h"
#include "core/Settings.h"

// The fields of the record behind Load and Save; null for what the record
// does not hold.
struct TMapRecordFields {
    uint8_t* Valid = nullptr;
    float* EdBFL = nullptr;
    float* Eddd = nullptr;
    int32_t *ComboWL = nullptr, *ComboFLD = nullptr, *ComboPalette = nullptr;
    uint8_t *CbLimit = nullptr, *CbInvScale = nullptr;
};
TMapRecordFields WFMapRecordFields();      // TWFMapRec
TMapRecordFields MultiPlotMapFields();     // TMultiPlotRec, the wavefront map's part

struct TWFMapDialogSettings {
    int Slot;                  // the entry of AnalysisFLD and AnalysisWL
    bool AllFields, AllWavelengths;
    uint8_t TConfig::*Palette;
    bool TConfig::*InvScaling;
    bool TConfig::*ShowFrame;
    bool TConfig::*ShowLimit;  // none: no such check box
    float TConfig::*Defocus;   // none: no defocus edit
    TMapRecordFields (*Record)();
};

class TWFMapDlg : public TSettingsDialog {
public:
    TWFMapDlg(const TDsgDataObj& design, const TWFMapDialogSettings& settings);

    TComboList ComboFLD, ComboWL;
    double EdBFL = 0;
    double Eddd = 0;        // "Defocus +/- in [mm]"
    int ComboPalette = 0;   // PaletteNames
    bool CbLimit = false, CbInvScale = false, CbShowFrame = false;

    bool HasLimit() const { return s_.ShowLimit != nullptr; }
    bool HasDefocus() const { return s_.Defocus != nullptr; }

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    uint8_t* RecordValid() override;
    void RecordToControls() override;
    void ControlsToRecord() override;
    void RestoreDefaults() override;

private:
    TWFMapDialogSettings s_;
};

inline constexpr int DetailWFSlot = 29, MatrixWFSlot = 30, CombWFSlot = 31, MultiWFSlot = 28;

class TDetailWFDlg : public TWFMapDlg {
public:
    explicit TDetailWFDlg(const TDsgDataObj& design);
};

// The combination plot's dialog adds the fans' scale in waves (0:
// automatic), their ray number and the grid; none of them is in the record,
// and Restore leaves them.
class TCombWFDlg : public TWFMapDlg {
public:
    explicit TCombWFDlg(const TDsgDataObj& design);

    double EdScale = 0;   // "Scale Factor [waves]", format "0.00000;-0.00000"
    int ComboDensity = 0; // "Ray Number": 0 .. 9 for 10 .. 100
    bool CbShowGrid = false;
    static constexpr int DensityCount = 10;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
};

class TMatrixWFDlg : public TWFMapDlg {
public:
    explicit TMatrixWFDlg(const TDsgDataObj& design);
};

// The through-focus maps' dialog: the defocus, no limit box, the fields'
// list with "All"; its part of block 33, TMultiPlotRec.
class TMultiWFDlg : public TWFMapDlg {
public:
    explicit TMultiWFDlg(const TDsgDataObj& design);
};
