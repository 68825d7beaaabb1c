/*
 * Moves the vignetting settings between the global Cfg, the stored record and the dialog's list
 * positions. The common part of each transfer comes from the base class, followed by the four
 * lists added here. Positions coming in from Cfg or the record are fitted to the number of items,
 * so an old or odd stored value can't point past a list.
 */
#include "analysis/energy/VignettingDlg.h"

#include "config/SettingsRecords.h"
#include "core/Settings.h"

namespace {

// A reference and not a copy: ControlsToRecord writes into the stored record through it, and
// RecordValid hands out the address of the flag itself.
TVignettingRec& Rec() { return SettingsRecs.Analysis.Vignetting; }

}  // namespace

void TVignettingDlg::SettingsToControls()
{
    CommonToControls();
    ComboDensity = ClampListPosition(Cfg.VignDensity, DensityItemCount);
    ComboVign = ClampListPosition(Cfg.VignImage, 2);
    ComboPlotType = ClampListPosition(Cfg.VignPlot, 2);
    // The style "None" of the other dialogs has no item here.
    ComboGridType = Cfg.GridType <= 2 ? Cfg.GridType : 0;
}

void TVignettingDlg::ControlsToSettings()
{
    CommonToSettings();
    Cfg.VignDensity = static_cast<uint8_t>(ComboDensity);
    Cfg.VignImage = static_cast<uint8_t>(ComboVign);
    Cfg.VignPlot = static_cast<uint8_t>(ComboPlotType);
    Cfg.GridType = static_cast<uint8_t>(ComboGridType);
}

uint8_t* TVignettingDlg::RecordValid() { return &Rec().Valid; }

void TVignettingDlg::RecordToControls()
{
    const TVignettingRec& r = Rec();
    CommonFromRecord(r);
    ComboDensity = ClampListPosition(r.ComboDensity, DensityItemCount);
    ComboVign = ClampListPosition(r.ComboVign, 2);
    ComboPlotType = ClampListPosition(r.ComboPlotType, 2);
    ComboGridType = ClampListPosition(r.ComboGridType, 3);
}

void TVignettingDlg::ControlsToRecord()
{
    TVignettingRec& r = Rec();
    CommonToRecord(r);
    r.ComboDensity = ComboDensity;
    r.ComboVign = ComboVign;
    r.ComboPlotType = ComboPlotType;
    r.ComboGridType = ComboGridType;
    r.UseGrid = ComboGridType > 0;
}

void TVignettingDlg::RestoreDefaults()
{
    EdBFL = DefaultBFL();
    RestorePattern(10, 36, 6);
    ComboVign = ComboDensity = ComboPlotType = ComboGridType = 0;
    FillLists();
}
