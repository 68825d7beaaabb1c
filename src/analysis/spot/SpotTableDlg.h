#pragma once
// The settings dialogs of the through-focus and the matrix spot diagrams
// on plain values, on a copy of the design they are opened with: field and
// wavelength choice, back focal distance, the defocus range (through
// focus), the scale with its unit in force (converted by the Airy
// diameter), ray colour, reference marker, scale bar position, the check
// boxes (Show Polychromatic in the matrix) and the ray pattern's name.
// Their records are TMultiSDRec and TMatrixSDRec; Load and Restore set the
// ray pattern at once. Restore leaves the marker, the bar position and the
// ray colour as they are.
#include <string>

#include "analysis/frame/SettingsDialog.h"
#include "analysis/spot/SpotDlgPattern.h"
#include "config/SettingsRecords.h"
#include "core/Settings.h"

inline constexpr int MultiSDSlot = 9, MatrixSDSlot = 11;

struct TSpotTableDlgSettings {
    int Slot;
    float TConfig::*Scale;
    uint8_t TConfig::*ScaleUnit;
    uint8_t TConfig::*SpotDgrScale;
    uint8_t TConfig::*ScaleBarPos;
    uint8_t TConfig::*ColorBy;
    bool TConfig::*ShowFrame;
    bool TConfig::*ShowGrid;
    bool TConfig::*UseSymbols;
    bool TConfig::*ShowPolyChr;  // matrix only
    bool Defocus;                // the range edit Eddd (through focus)
};

class TSpotTableDlg : public TSettingsDialog {
public:
    TSpotTableDlg(const TDsgDataObj& design, const TSpotTableDlgSettings& settings);

    TComboList ComboFLD, ComboWL;  // the design's used items and "All"
    double EdBFL = 0;
    double Eddd = 0;
    TScaleEdit EdScale;  // its Unit is the position of ComboUnits
    int ComboColorBy = 0, ComboScaleAs = 0, ComboScalebarPos = 0;
    bool CbShowFrame = false, CbShowGrid = false, CbUseSymbols = false, CbShowPolyChr = false, CbUseVign = false;
    std::string LbRayDistr;

    // ComboUnits changed: the scale converted into the new unit.
    void UnitsChanged(int unit);
    // The Ray Pattern button's dialog ended with OK.
    void RayPatternChanged();

    static constexpr int UnitCount = 3, ScaleAsCount = 8, ColorByCount = 2, ScalebarPosCount = 2;

protected:
    void SettingsToControls() override;
    void ControlsToSettings() override;
    void RestoreDefaults() override;

private:
    void FillLists();
    TSpotTableDlgSettings s_;
};

// The dialog with its record: Load and Save move the pattern, the edits,
// the list positions and the check boxes the record has.
template <class Rec>
class TSpotTableRecordDlg : public TSpotTableDlg {
public:
    TSpotTableRecordDlg(const TDsgDataObj& design, const TSpotTableDlgSettings& settings, Rec& record)
        : TSpotTableDlg(design, settings), rec_(record)
    {
    }

protected:
    uint8_t* RecordValid() override { return &rec_.Valid; }
    void RecordToControls() override
    {
        const Rec& r = rec_;
        TakeRecordPattern(r);
        RayPatternChanged();
        EdBFL = r.EdBFL;
        if constexpr (requires { r.Eddd; }) Eddd = r.Eddd;
        EdScale.Set(r.EdScale, ClampListPosition(r.ComboUnits, UnitCount));
        // Positions stored for another design's lists may lie beyond these.
        SelectStoredPosition(ComboWL, r.ComboWL);
        SelectStoredPosition(ComboFLD, r.ComboFLD);
        CbShowFrame = r.CbShowFrame != 0;
        CbShowGrid = r.CbShowGrid != 0;
        CbUseSymbols = r.CbUseSymbols != 0;
        if constexpr (requires { r.CbShowPolyChr; }) CbShowPolyChr = r.CbShowPolyChr != 0;
        CbUseVign = r.CbUseVign != 0;
    }
    void ControlsToRecord() override
    {
        Rec& r = rec_;
        StorePattern(r);
        r.EdBFL = static_cast<float>(EdBFL);
        if constexpr (requires { r.Eddd; }) r.Eddd = static_cast<float>(Eddd);
        r.EdScale = static_cast<float>(EdScale.Value);
        r.ComboWL = ComboWL.Index;
        r.ComboFLD = ComboFLD.Index;
        r.ComboUnits = EdScale.Unit;
        r.CbShowFrame = CbShowFrame;
        r.CbShowGrid = CbShowGrid;
        r.CbUseSymbols = CbUseSymbols;
        if constexpr (requires { r.CbShowPolyChr; }) r.CbShowPolyChr = CbShowPolyChr;
        r.CbUseVign = CbUseVign;
    }

private:
    Rec& rec_;
};

class TMultiSDDlg : public TSpotTableRecordDlg<TMultiSDRec> {
public:
    explicit TMultiSDDlg(const TDsgDataObj& design);
};

class TMatrixSDDlg : public TSpotTableRecordDlg<TMatrixSDRec> {
public:
    explicit TMatrixSDDlg(const TDsgDataObj& design);
};
