#pragma once
// The settings dialog of the versus plots on plain values, on a copy of
// the design it is opened with: the back focal distance, the full scale
// (with its unit in force where the quantity has units), the density,
// data and grid type lists and the check boxes, and by the axis the
// defocus range with the field and wavelength lists (focus), the
// wavelength list, the field direction and the polychromatic curve
// (field) or the field list (wavelength). Each window's record is one of
// the versus records of the per-design settings file; Load and Save move
// the fields it has (TVersusRecordDlg). Load and Restore set the controls
// only.
#include <cstdint>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/frame/VersusPlot.h"
#include "config/SettingsRecords.h"

class TVersusPlotDlg : public TSettingsDialog {
public:
    // slot: the window's entry of AnalysisFLD and AnalysisWL.
    TVersusPlotDlg(const TDsgDataObj& design, const TVersusPlotSettings& settings, int slot);

    TComboList ComboFLD, ComboWL;  // the used items and "All", where the axis has them
    double EdBFL = 0;
    double Eddd = 0;     // focus: the defocus range
    TScaleEdit EdScale;  // with a unit: its Unit is the position of ComboUnits
    int ComboDensity = 0, ComboData = 0, ComboGridType = 0;
    int ComboFieldDir = -1;  // field: 0 x, 1 y; -1 none chosen (both directions, which the list cannot show)
    bool CbShowLimit = false, CbShowGrid = false, CbUseDashes = false, CbShowPolyChr = false;

    const TVersusPlotSettings& Settings() const { return s_; }
    bool HasFieldList() const { return s_.Axis != TVersusAxis::Field; }
    bool HasWavelengthList() const { return s_.Axis != TVersusAxis::Wavelength; }

    // ComboUnits changed: the scale converted into the new unit with the
    // Airy radius of the dialog's design.
    void UnitsChanged(int unit);

    static constexpr int DensityCount = 10, DataCount = 3, GridTypeCount = 3, UnitCount = 3, FieldDirCount = 2;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    void RestoreDefaults() override;
    // The scale Restore puts into the edit.
    virtual double RestoredScale() const { return 0; }
    // The edit's value in the unit, or without a unit in its fixed format.
    void SetScale(double value, int unit);

private:
    void FillLists();
    TVersusPlotSettings s_;
    int slot_;
};

// A versus dialog with its record Rec: Load and Save move the fields the
// record has (positions of the lists, the edits' values, the check marks).
template <class Rec>
class TVersusRecordDlg : public TVersusPlotDlg {
public:
    TVersusRecordDlg(const TDsgDataObj& design, const TVersusPlotSettings& settings, int slot, Rec& record)
        : TVersusPlotDlg(design, settings, slot), rec_(record)
    {
    }

protected:
    uint8_t* RecordValid() override { return &rec_.Valid; }
    void RecordToControls() override
    {
        const Rec& r = rec_;
        EdBFL = r.EdBFL;
        if constexpr (requires { r.Eddd; }) Eddd = r.Eddd;
        if constexpr (requires { r.ComboUnits; }) SetScale(r.EdScale, r.ComboUnits);
        else SetScale(r.EdScale, 0);
        // Positions stored for another design's lists may lie beyond these.
        if constexpr (requires { r.ComboWL; }) SelectStoredPosition(ComboWL, r.ComboWL);
        if constexpr (requires { r.ComboFLD; }) SelectStoredPosition(ComboFLD, r.ComboFLD);
        ComboDensity = ClampListPosition(r.ComboDensity, DensityCount);
        ComboData = ClampListPosition(r.ComboData, DataCount);
        ComboGridType = ClampListPosition(r.ComboGridType, GridTypeCount);
        if constexpr (requires { r.ComboFieldDir; })
            ComboFieldDir = r.ComboFieldDir >= 0 && r.ComboFieldDir < FieldDirCount ? r.ComboFieldDir : -1;
        if constexpr (requires { r.CbShowPolyChr; }) CbShowPolyChr = r.CbShowPolyChr != 0;
        CbShowLimit = r.CbShowLimit != 0;
        CbShowGrid = r.CbShowGrid != 0;
        CbUseDashes = r.CbUseDashes != 0;
    }
    void ControlsToRecord() override
    {
        Rec& r = rec_;
        r.EdBFL = static_cast<float>(EdBFL);
        if constexpr (requires { r.Eddd; }) r.Eddd = static_cast<float>(Eddd);
        r.EdScale = static_cast<float>(EdScale.Value);
        if constexpr (requires { r.ComboUnits; }) r.ComboUnits = EdScale.Unit;
        if constexpr (requires { r.ComboWL; }) r.ComboWL = ComboWL.Index;
        if constexpr (requires { r.ComboFLD; }) r.ComboFLD = ComboFLD.Index;
        r.ComboDensity = ComboDensity;
        r.ComboData = ComboData;
        r.ComboGridType = ComboGridType;
        if constexpr (requires { r.ComboFieldDir; }) r.ComboFieldDir = ComboFieldDir;
        if constexpr (requires { r.CbShowPolyChr; }) r.CbShowPolyChr = CbShowPolyChr;
        r.CbShowLimit = CbShowLimit;
        r.CbShowGrid = CbShowGrid;
        r.CbUseDashes = CbUseDashes;
    }

private:
    Rec& rec_;
};
