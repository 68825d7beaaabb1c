/*
 * Moves the initialisation values between the dialog's controls, the global settings and a stored
 * record. The back focal distance takes its own path: SettingsToControls fills the global arrays
 * from the design and reads it there, and ControlsToSettings writes it there and carries the
 * arrays back. The obstruction is in millimetres in the settings, but in the chosen unit in the
 * controls and the record.
 */
#include "app/dialogs/InitDlg.h"

#include <algorithm>

#include "config/SettingsRecords.h"
#include "core/ArraySystem.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/common/CodeTables.h"

namespace {

TInitRec& Rec() { return SettingsRecs.Analysis.Init; }

// Indexed by list item and holding the setting's value: item 0 gives 3, item 3 gives 0. Both
// conversions below use this one table, so they stay inverse to each other.
constexpr uint8_t GridTypes[TInitDlg::GridTypeCount] = {3, 1, 2, 0};

double& ImageDistance() { return ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())]; }

int Obstruction(int v) { return std::clamp(v, 0, 1000); }

}  // namespace

uint8_t GridTypeOfItem(int item) { return GridTypes[ClampListPosition(item, TInitDlg::GridTypeCount)]; }

int ItemOfGridType(uint8_t gridType)
{
    // A value outside the table, such as 7, shows as item 0, and OK then stores 3 for it.
    const auto* p = std::find(std::begin(GridTypes), std::end(GridTypes), gridType);
    return p == std::end(GridTypes) ? 0 : static_cast<int>(p - std::begin(GridTypes));
}

void TInitDlg::SelectPercent(bool percent)
{
    // Choosing the unit already in force must not convert again, or the number would be scaled
    // twice.
    if (percent == RbPercent) return;
    RbPercent = percent;
    EdCO = percent ? MmToDiameterPercent(EdCO) : DiameterPercentToMm(EdCO);
}

void TInitDlg::SettingsToControls()
{
    // The arrays describe the design in hand (its image distance and GlobalEPD).
    FillArraySystem(DialogDesign());
    EdBFL = ImageDistance();
    Eddd = Cfg.ddmax;
    EdCO = Cfg.CO;
    // Set directly and not through SelectPercent, because the setting is already in millimetres.
    RbPercent = false;
    ComboGridType = ItemOfGridType(Cfg.GridType);
    ComboPrint = ClampListPosition(Cfg.HardCopy, PrintCount);
    ComboRayTrace = ClampListPosition(Cfg.RayTraceType, RayTraceCount);
    CbAutoInit = Cfg.AutoInit;
    CbAutofocus = Cfg.AutoFocus;
    CbUseSymbols = Cfg.UseSymbols;
    CbUseDashes = Cfg.UseDashes;
    CbVign = Cfg.Vignetting;
}

void TInitDlg::ControlsToSettings()
{
    // The arrays must take the edited distance before the next call carries them into the design.
    ImageDistance() = EdBFL;
    WriteArraySystemToDesign(DialogDesign());
    Cfg.ddmax = static_cast<float>(Eddd);
    // Clamped in the unit shown and converted afterwards: 1200 percent counts as 1000 before it
    // becomes millimetres.
    Cfg.CO = RbPercent ? DiameterPercentToMm(Obstruction(EdCO)) : Obstruction(EdCO);
    Cfg.GridType = GridTypeOfItem(ComboGridType);
    Cfg.HardCopy = static_cast<uint8_t>(ClampListPosition(ComboPrint, PrintCount));
    Cfg.RayTraceType = static_cast<uint8_t>(ClampListPosition(ComboRayTrace, RayTraceCount));
    Cfg.AutoInit = CbAutoInit;
    Cfg.AutoFocus = CbAutofocus;
    Cfg.UseSymbols = CbUseSymbols;
    Cfg.UseDashes = CbUseDashes;
    Cfg.Vignetting = CbVign;
}

uint8_t* TInitDlg::RecordValid() { return &Rec().Valid; }

void TInitDlg::RecordToControls()
{
    const TInitRec& r = Rec();
    // The back focal distance is the design's, not the record's.
    EdBFL = ImageDistance();
    Eddd = r.Eddd;
    // The record holds the obstruction as it was shown, in its own unit.
    EdCO = Obstruction(r.EdCO);
    // Percent holds only when its flag stands alone; with both flags set, or neither, the unit is
    // millimetres.
    RbPercent = r.RbPercent != 0 && r.RbMM == 0;
    ComboGridType = ClampListPosition(r.ComboGridType, GridTypeCount);
    ComboPrint = ClampListPosition(r.ComboPrint, PrintCount);
    ComboRayTrace = ClampListPosition(r.ComboRayTrace, RayTraceCount);
    CbAutoInit = r.CbAutoInit != 0;
    CbAutofocus = r.CbAutofocus != 0;
    CbUseSymbols = r.CbUseSymbols != 0;
    CbUseDashes = r.CbUseDashes != 0;
    CbVign = r.CbVign != 0;
    CbPrnToFit = r.CbPrnToFit != 0;
}

void TInitDlg::ControlsToRecord()
{
    TInitRec& r = Rec();
    r.EdBFL = static_cast<float>(EdBFL);
    r.Eddd = static_cast<float>(Eddd);
    // Stored as typed, with the unit flags beside it; RecordToControls applies the range on the
    // way back.
    r.EdCO = EdCO;
    r.RbMM = !RbPercent;
    r.RbPercent = RbPercent;
    r.ComboGridType = ComboGridType;
    r.ComboPrint = ComboPrint;
    r.ComboRayTrace = ComboRayTrace;
    r.CbAutoInit = CbAutoInit;
    r.CbAutofocus = CbAutofocus;
    r.CbUseSymbols = CbUseSymbols;
    r.CbUseDashes = CbUseDashes;
    r.CbPrnToFit = CbPrnToFit;
    r.CbVign = CbVign;
}

void TInitDlg::RestoreDefaults()
{
    EdBFL = ImageDistance();
    Eddd = 1.0;
    EdCO = 0;
    RbPercent = false;
    ComboGridType = ComboPrint = ComboRayTrace = 0;
    CbAutoInit = CbAutofocus = CbUseSymbols = CbUseDashes = CbVign = CbPrnToFit = false;
}
