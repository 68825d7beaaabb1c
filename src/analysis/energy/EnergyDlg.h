#pragma once
// What the settings dialogs of the energy windows share, on the global
// design and the global settings: the back focal distance of the global
// design (set on OK), the wavelength list and, where the dialog has one,
// the field list of the window's selection slot, the ray-pattern button's
// label, and the ray-pattern fields of their records, which Load and
// Restore write into the settings at once (Cancel keeps them). The lists
// of grid styles and grid sizes the dialogs offer, and the codes behind
// their items.
#include <cstdint>
#include <iterator>
#include <string>

#include "analysis/frame/SettingsDialog.h"
#include "config/AnalysisRecords.h"

// "None", "Dotted", "Dashed", "Solid": the grid style codes 3 (no grid), 1,
// 2 and 0. A code the list has no item for shows "None".
inline constexpr const char* GridStyleItems[] = {"None", "Dotted", "Dashed", "Solid"};
int GridStyleItem(uint8_t gridType);
uint8_t GridStyleOfItem(int item);

// "15x15" .. "45x45": the grid sizes 15, 25, 35, 45; any other size shows
// the first item.
inline constexpr const char* GridSize15Items[] = {"15x15", "25x25", "35x35", "45x45"};
int GridSize15Item(int32_t gridSize);
int32_t GridSizeOfItem15(int item);

// "10", "20", ... "100": the sample densities of the field and focus sweeps.
inline constexpr const char* DensityItems[] = {"10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
inline constexpr int DensityItemCount = static_cast<int>(std::size(DensityItems));

// The grid style and the three check boxes of the encircled-energy and
// MTF dialogs, with their settings and record fields (the record's grid
// flag is 1 when the style item is above "None").
struct TCurveOptions {
    int ComboGridType = 0;  // an item of GridStyleItems
    bool CbUseVign = false, CbUseDashes = false, CbShowTable = false;

    void FromSettings();
    void ToSettings() const;
    // "None", Vignetting and Use Dashes off, Show Table on.
    void Restore();
    template <class R>
    void FromRecord(const R& r)
    {
        ComboGridType = ClampListPosition(r.ComboGridType, 4);
        CbUseVign = r.CbUseVign != 0;
        CbUseDashes = r.CbUseDashes != 0;
        CbShowTable = r.CbShowTable != 0;
    }
    template <class R>
    void ToRecord(R& r) const
    {
        r.ComboGridType = ComboGridType;
        r.UseGrid = ComboGridType > 0;
        r.CbUseVign = CbUseVign;
        r.CbUseDashes = CbUseDashes;
        r.CbShowTable = CbShowTable;
    }
};

class TEnergyDlg : public TSettingsDialog {
public:
    double EdBFL = 0;       // the global design's back focal distance
    TComboList ComboWL;     // the used wavelengths (and "All" where the dialog has it)
    TComboList ComboFLD;    // the used fields, where the dialog has the list
    std::string LbRayDistr; // the name of the ray pattern in force

    bool HasFields() const { return fields_; }
    // BtRayDistr's dialog has stored a pattern: the label names it.
    void RayPatternChanged();

protected:
    TEnergyDlg(int slot, bool fields, bool wavelengthsAll);

    // The lists of the slot's choices, the back focal distance and the label.
    void CommonToControls();
    // The lists' choices into the slot and the Active flags of the global
    // design, and the back focal distance into it.
    void CommonToSettings();
    // The lists refilled with the slot's choices, as on opening (Restore).
    void FillLists();
    // The back focal distance Restore gives: the design's image distance.
    double DefaultBFL();

    // The record's ray pattern into the settings at once, and its back
    // focal distance and list positions into the controls.
    template <class R>
    void CommonFromRecord(const R& r)
    {
        PatternFromRecord(r);
        EdBFL = r.EdBFL;
        SelectStoredPosition(ComboWL, r.ComboWL);
        if constexpr (requires { r.ComboFLD; }) SelectStoredPosition(ComboFLD, r.ComboFLD);
    }
    template <class R>
    void CommonToRecord(R& r) const
    {
        PatternToRecord(r);
        r.EdBFL = static_cast<float>(EdBFL);
        r.ComboWL = ComboWL.Index;
        if constexpr (requires { r.ComboFLD; }) r.ComboFLD = ComboFLD.Index;
    }
    // The pattern polar with these densities, at once.
    void RestorePattern(int32_t nr, int32_t na, int32_t rd);

private:
    void PatternFromRecord(const TRayPatternFields& r);
    static void PatternToRecord(TRayPatternFields& r);

    int slot_;
    bool fields_, all_;
};
