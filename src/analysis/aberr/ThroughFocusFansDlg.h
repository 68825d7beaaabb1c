#pragma once
// The settings dialog of the through-focus ray and wavefront fans on plain
// values, on a copy of the design it is opened with: back focal distance,
// through-focus range, field and wavelength lists (the used items and
// "All"), the scale (the ray aberrations' in microns or millimetres, with
// the unit in force; the wavefront's in waves), the ray number and the four
// check boxes. The tangential and the sagittal dialog of each quantity
// share its record (TRayAberrRec, TWFFansRec: what one saves the other
// loads); Load and Save move the edits, the list positions (with the unit)
// and the check boxes, never the ray number. Restore puts the dialog
// design's focus, a range of 0.1 mm, the automatic scale in microns, the
// stored choices of the lists and the check boxes off.
#include <cstdint>

#include "analysis/aberr/ThroughFocusFans.h"
#include "analysis/frame/SettingsDialog.h"
#include "config/SettingsRecords.h"

struct TThroughFocusDlgSettings {
    int Slot = 0;                        // the entry of AnalysisFLD and AnalysisWL
    TThroughFocusFanSettings Fan;        // the scale, ray number and check boxes
    uint8_t TConfig::*ScaleUnit = nullptr;  // none: the scale has no unit
    const char* ScaleMask = "";          // the scale edit's display format without a unit
};

class TThroughFocusFansDlg : public TSettingsDialog {
public:
    TThroughFocusFansDlg(const TDsgDataObj& design, const TThroughFocusDlgSettings& settings);

    TComboList ComboFLD, ComboWL;
    double EdBFL = 0;
    double Eddd = 0;       // the through-focus range (mm)
    TScaleEdit EdScale;    // with a unit, its Unit is the position of ComboUnits
    int ComboDensity = 0;  // 0 .. 9: 10 .. 100 rays
    bool CbShowFrame = false, CbShowLimit = false, CbShowGrid = false, CbUseDashes = false;

    bool HasUnits() const { return s_.ScaleUnit != nullptr; }
    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit);

    static constexpr int UnitCount = 2, DensityCount = 10;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    void RestoreDefaults() override;
    // The edit's value in the unit (one the list does not hold in microns),
    // or without a unit in its fixed format.
    void SetScale(double value, int unit);

private:
    void FillLists();
    TThroughFocusDlgSettings s_;
};

// The dialog with its record Rec.
template <class Rec>
class TThroughFocusRecordDlg : public TThroughFocusFansDlg {
public:
    TThroughFocusRecordDlg(const TDsgDataObj& design, const TThroughFocusDlgSettings& settings, Rec& record)
        : TThroughFocusFansDlg(design, settings), rec_(record)
    {
    }

protected:
    uint8_t* RecordValid() override { return &rec_.Valid; }
    void RecordToControls() override
    {
        const Rec& r = rec_;
        EdBFL = r.EdBFL;
        Eddd = r.Eddd;
        if constexpr (requires { r.ComboUnits; }) SetScale(r.EdScale, r.ComboUnits);
        else SetScale(r.EdScale, 0);
        // Positions stored for another design's lists may lie beyond these.
        SelectStoredPosition(ComboWL, r.ComboWL);
        SelectStoredPosition(ComboFLD, r.ComboFLD);
        CbShowFrame = r.CbShowFrame != 0;
        CbShowLimit = r.CbShowLimit != 0;
        CbShowGrid = r.CbShowGrid != 0;
        CbUseDashes = r.CbUseDashes != 0;
    }
    void ControlsToRecord() override
    {
        Rec& r = rec_;
        r.EdBFL = static_cast<float>(EdBFL);
        r.Eddd = static_cast<float>(Eddd);
        r.EdScale = static_cast<float>(EdScale.Value);
        if constexpr (requires { r.ComboUnits; }) r.ComboUnits = EdScale.Unit;
        r.ComboWL = ComboWL.Index;
        r.ComboFLD = ComboFLD.Index;
        r.CbShowFrame = CbShowFrame;
        r.CbShowLimit = CbShowLimit;
        r.CbShowGrid = CbShowGrid;
        r.CbUseDashes = CbUseDashes;
    }

private:
    Rec& rec_;
};

inline constexpr int TangRASlot = 15, SagRASlot = 16;

class TTangRADlg : public TThroughFocusRecordDlg<TRayAberrRec> {
public:
    explicit TTangRADlg(const TDsgDataObj& design);
};

class TSagRADlg : public TThroughFocusRecordDlg<TRayAberrRec> {
public:
    explicit TSagRADlg(const TDsgDataObj& design);
};
