/*
 * Moves the encircled-energy settings between three places: the global Cfg, the dialog's controls
 * and the stored record. Each direction has its own method, which first lets the base class handle
 * the common controls and then treats the scale, the grid size, the plotted quantity and the curve
 * options. A control added here therefore needs a line in all four transfer methods and in
 * RestoreDefaults.
 */
#include "analysis/energy/GeomEEDlg.h"

#include "config/SettingsRecords.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

TGeomEERec& Rec() { return SettingsRecs.Analysis.GeomEE; }

constexpr int UnitCount = 3;

}  // namespace

TGeomEEDlg::TGeomEEDlg() : TEnergyDlg(EncircledEnergySlot, true, true)
{
    // The edit keeps the display format it opened with.
    EdScale.MaskFollowsUnit = false;
}

// Converts the number in the edit only; Cfg keeps its scale and unit until ControlsToSettings
// runs.
void TGeomEEDlg::UnitsChanged(int unit) { EdScale.ChangeUnit(ClampListPosition(unit, UnitCount), DialogDesign().GetAiryRadius()); }

void TGeomEEDlg::SettingsToControls()
{
    CommonToControls();
    EdScale.Set(Cfg.GeomEEScale, ClampListPosition(Cfg.GeomEEScaleUnit, UnitCount));
    ComboGridSize = GridSizeToIndex20(Cfg.GridSize);
    ComboData = ClampListPosition(Cfg.Energy, 2);
    Options.FromSettings();
}

void TGeomEEDlg::ControlsToSettings()
{
    CommonToSettings();
    Cfg.GeomEEScale = static_cast<float>(EdScale.Value);
    Cfg.GeomEEScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    // The list holds positions and Cfg the cell count itself, so this must stay the inverse of
    // GridSizeToIndex20 in SettingsToControls.
    Cfg.GridSize = IndexToGridSize20(ComboGridSize);
    Cfg.Energy = static_cast<uint8_t>(ComboData);
    Options.ToSettings();
}

uint8_t* TGeomEEDlg::RecordValid() { return &Rec().Valid; }

void TGeomEEDlg::RecordToControls()
{
    const TGeomEERec& r = Rec();
    CommonFromRecord(r);
    // The record's scale in the record's unit, which becomes the unit in
    // force; the edit keeps its format.
    EdScale.Value = r.EdScale;
    // Stored positions pass through ClampListPosition with the item count of their list, as they
    // later select a unit or a table entry.
    EdScale.Unit = ClampListPosition(r.ComboUnits, UnitCount);
    ComboGridSize = ClampListPosition(r.ComboGridSize, 4);
    ComboData = ClampListPosition(r.ComboData, 2);
    Options.FromRecord(r);
}

void TGeomEEDlg::ControlsToRecord()
{
    TGeomEERec& r = Rec();
    CommonToRecord(r);
    r.EdScale = static_cast<float>(EdScale.Value);
    r.ComboUnits = EdScale.Unit;
    r.ComboGridSize = ComboGridSize;
    r.ComboData = ComboData;
    Options.ToRecord(r);
}

void TGeomEEDlg::RestoreDefaults()
{
    EdBFL = DefaultBFL();
    EdScale.Set(5, eeAiryDisks);  // with the format "0.00;-0.00"
    Cfg.GeomEEScaleUnit = eeAiryDisks;
    RestorePattern(25, 72, 25);
    ComboData = ComboGridSize = 0;
    Options.Restore();
    FillLists();
}
