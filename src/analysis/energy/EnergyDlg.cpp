/*
 * Carries values between the energy dialogs' controls and the settings, the selection slots and
 * the design. List positions are translated to stored codes and back by small paired functions.
 * Most controls are copied in by the ToControls and FromSettings side and written back by the
 * ToSettings side, whereas the ray pattern is kept in Cfg throughout and only its name is shown.
 */
#include "analysis/energy/EnergyDlg.h"

#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"

namespace {

// Indexed by list position, so its order must follow the items: position 0 stands for grid type 3,
// position 3 for type 0.
constexpr uint8_t GridStyleCodes[] = {3, 1, 2, 0};  // of GridStyleItems

}  // namespace

int GridStyleItem(uint8_t gridType)
{
    for (int i = 0; i < 4; ++i)
        if (GridStyleCodes[i] == gridType) return i;
    // A type not in the table shows as the first item.
    return 0;
}

uint8_t GridStyleOfItem(int item) { return GridStyleCodes[ClampListPosition(item, 4)]; }

int GridSize15Item(int32_t gridSize)
{
    // Any size other than 25, 35 or 45 shows as the first item, which GridSizeOfItem15 turns into
    // 15.
    return gridSize == 25 ? 1 : gridSize == 35 ? 2 : gridSize == 45 ? 3 : 0;
}

// The inverse: item 2 gives 35.
int32_t GridSizeOfItem15(int item) { return 15 + 10 * ClampListPosition(item, 4); }

void TCurveOptions::FromSettings()
{
    ComboGridType = GridStyleItem(Cfg.GridType);
    CbUseVign = Cfg.Vignetting;
    CbUseDashes = Cfg.UseDashes;
    CbShowTable = Cfg.ShowTable;
}

void TCurveOptions::ToSettings() const
{
    Cfg.GridType = GridStyleOfItem(ComboGridType);
    Cfg.Vignetting = CbUseVign;
    Cfg.UseDashes = CbUseDashes;
    Cfg.ShowTable = CbShowTable;
}

void TCurveOptions::Restore()
{
    // Changes these fields alone; Cfg keeps its values until ToSettings is called.
    ComboGridType = 0;
    CbUseVign = CbUseDashes = false;
    CbShowTable = true;
}

TEnergyDlg::TEnergyDlg(int slot, bool fields, bool wavelengthsAll)
    : TSettingsDialog(nullptr), slot_(slot), fields_(fields), all_(wavelengthsAll)
{
}

void TEnergyDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

void TEnergyDlg::FillLists()
{
    const auto s = static_cast<size_t>(slot_);
    ComboWL.Clear();
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[s], all_);
    ComboFLD.Clear();
    // With fields_ false the list stays empty, and CommonToSettings then leaves the slot's field
    // selection untouched.
    if (fields_) FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[s], false);
}

void TEnergyDlg::CommonToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    RayPatternChanged();
}

void TEnergyDlg::CommonToSettings()
{
    const auto s = static_cast<size_t>(slot_);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[s]);
    if (fields_) ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[s]);
    // Writes to the design itself, not to a setting.
    DialogDesign().SetBFL(EdBFL);
}

// The image distance the array-based system takes from the design: the
// design's own back focal distance (the array system is empty for designs
// read from files).
double TEnergyDlg::DefaultBFL() { return DialogDesign().GetBFL(); }

void TEnergyDlg::RestorePattern(int32_t nr, int32_t na, int32_t rd)
{
    Cfg.RayPattern = 0;
    Cfg.Nr = nr;
    Cfg.Na = na;
    Cfg.Rd = rd;
    // The label is built from Cfg, so it is refreshed only after the new pattern has been stored
    // there.
    RayPatternChanged();
}

void TEnergyDlg::PatternFromRecord(const TRayPatternFields& r)
{
    // Takes effect in Cfg at once, without waiting for CommonToSettings.
    Cfg.Nr = r.Nr;
    Cfg.Na = r.Na;
    Cfg.Rd = r.Rd;
    Cfg.RayPattern = r.RayPattern;
    RayPatternChanged();
}

void TEnergyDlg::PatternToRecord(TRayPatternFields& r)
{
    r.Nr = Cfg.Nr;
    r.Na = Cfg.Na;
    r.Rd = Cfg.Rd;
    r.RayPattern = Cfg.RayPattern;
}
