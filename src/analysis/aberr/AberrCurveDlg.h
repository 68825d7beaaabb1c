#pragma once
// The settings dialogs of the aberration curve windows on the global design
// and the global settings (the canvas dialog variant): the back focal
// distance where the dialog has it, the wavelength choice (with or without
// "All") where it has one, the scale with its unit in force (microns or
// millimetres; percent without a unit list), scale by maximum, Show Table
// and Use Dashes; the dialog's record behind Load and Save and its Restore
// values. One class serves the six dialogs; a table row per dialog says
// which controls it has and how its scale edit takes its display format.
#include "analysis/aberr/AberrScale.h"
#include "analysis/frame/SettingsDialog.h"
#include "config/AnalysisRecords.h"

// Where the dialog's record keeps each control's value; none for a control
// the dialog does not have.
struct TAberrCurveRecord {
    float* EdBFL = nullptr;
    float* EdScale = nullptr;
    int32_t* ComboWL = nullptr;
    int32_t* ComboUnits = nullptr;
    uint8_t* CbMaxAberr = nullptr;
    uint8_t* CbUseDashes = nullptr;
    uint8_t* CbShowTable = nullptr;
    uint8_t* Valid = nullptr;
};

// A dialog of this kind.
struct TAberrCurveSettings {
    TAberrScale Scale;  // without a unit setting the dialog has no unit list
    int Slot = -1;      // its entry of AnalysisWL; -1: no wavelength list
    bool AddAll = true; // the wavelength list ends with "All"
    bool HasBFL = false;
    TAberrCurveRecord (*Record)() = nullptr;
    // The scale edit's display format when the dialog opens; none: that of the unit.
    const char* OpeningMask = nullptr;
    // A change of the unit list sets the format of the new unit (else the
    // edit keeps the format it opened, loaded or restored with).
    bool MaskFollowsUnit = false;
    // Load sets the format of the record's unit (else it keeps the one shown).
    bool LoadSetsMask = true;
};

inline constexpr int SphAberrSlot = 3, ComaSlot = 4, AstigmFCSlot = 5, DistortionSlot = 6, SphChrAberrSlot = 7;

extern const TAberrCurveSettings SphAberrDialog, SphChrAberrDialog, ComaDialog, AstigmFCDialog, DistortionDialog,
    ChrAberrDialog;

class TAberrCurveDlg : public TSettingsDialog {
public:
    explicit TAberrCurveDlg(const TAberrCurveSettings& s) : TSettingsDialog(nullptr), s_(s)
    {
        EdScale.MaskFollowsUnit = s.MaskFollowsUnit;
    }

    const TAberrCurveSettings& Kind() const { return s_; }
    bool HasUnits() const { return s_.Scale.Unit != nullptr; }
    bool HasWavelengths() const { return s_.Slot >= 0; }

    double EdBFL = 0;    // the global design's back focal distance (HasBFL)
    TComboList ComboWL;  // the global design's used wavelengths, and "All" (AddAll)
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits (HasUnits)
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
    void SetScale(double value, int32_t unit, bool setMask);
    int32_t& Slot();
    const TAberrCurveSettings s_;
};
