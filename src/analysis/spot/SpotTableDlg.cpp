/*
 * Moves settings between the dialog's plain members and three places: Cfg, the field and
 * wavelength selections of the window's slot, and the dialog's design. Two constant tables of
 * member pointers tell the through-focus and the matrix dialog apart, so the transfer code exists
 * once. The ray pattern is the exception to the transfer: it is changed in Cfg directly, and the
 * dialog holds just its name.
 */
#include "analysis/spot/SpotTableDlg.h"

#include "core/SelectionSlots.h"
#include "optics/common/CodeTables.h"

namespace {

// The order follows the members of TSpotTableDlgSettings. The null pointer says there is no
// polychromatic setting, and the final true enables the defocus range.
constexpr TSpotTableDlgSettings MultiSettings{MultiSDSlot,
                                              &TConfig::MSDScale,
                                              &TConfig::MSDScaleUnit,
                                              &TConfig::MSDSpotDgrScale,
                                              &TConfig::MSDScaleBarPos,
                                              &TConfig::MSDColorBy,
                                              &TConfig::MSDShowFrame,
                                              &TConfig::MSDShowGrid,
                                              &TConfig::MSDUseSymbols,
                                              nullptr,
                                              true};

// The reverse of the table above: a polychromatic setting, but no defocus range to write.
constexpr TSpotTableDlgSettings MatrixSettings{MatrixSDSlot,
                                               &TConfig::XSDScale,
                                               &TConfig::XSDScaleUnit,
                                               &TConfig::XSDSpotDgrScale,
                                               &TConfig::XSDScaleBarPos,
                                               &TConfig::XSDColorBy,
                                               &TConfig::XSDShowFrame,
                                               &TConfig::XSDShowGrid,
                                               &TConfig::XSDUseSymbols,
                                               &TConfig::XSDShowPolyChr,
                                               false};

}  // namespace

TSpotTableDlg::TSpotTableDlg(const TDsgDataObj& design, const TSpotTableDlgSettings& settings)
    : TSettingsDialog(&design), s_(settings)
{
}

void TSpotTableDlg::FillLists()
{
    const size_t slot = static_cast<size_t>(s_.Slot);
    // The lists are cleared first because RestoreDefaults fills them a second time; the selection
    // in force in this slot is passed along for both.
    ComboFLD.Clear();
    ComboWL.Clear();
    FillFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot], true);
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot], true);
}

void TSpotTableDlg::SettingsToControls()
{
    FillLists();
    EdBFL = DialogDesign().GetBFL();
    Eddd = Cfg.ddmax;
    // Unit and list positions are limited to the length of their lists, as a Cfg byte may hold a
    // larger number.
    EdScale.Set(Cfg.*s_.Scale, ClampListPosition(Cfg.*s_.ScaleUnit, UnitCount));
    ComboColorBy = ClampListPosition(Cfg.*s_.ColorBy, ColorByCount);
    ComboScaleAs = ClampListPosition(Cfg.*s_.SpotDgrScale, ScaleAsCount);
    ComboScalebarPos = ClampListPosition(Cfg.*s_.ScaleBarPos, ScalebarPosCount);
    CbShowFrame = Cfg.*s_.ShowFrame;
    CbShowGrid = Cfg.*s_.ShowGrid;
    CbUseSymbols = Cfg.*s_.UseSymbols;
    // The pointer is tested before use, since going through a null member pointer is undefined;
    // without the setting the box is unchecked.
    CbShowPolyChr = s_.ShowPolyChr && Cfg.*s_.ShowPolyChr;
    CbUseVign = Cfg.Vignetting;
    RayPatternChanged();
}

void TSpotTableDlg::ControlsToSettings()
{
    const size_t slot = static_cast<size_t>(s_.Slot);
    ApplyFieldCombo(ComboFLD, DialogDesign(), Selection.AnalysisFLD[slot]);
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[slot]);
    // The focal distance goes to the dialog's design, not to Cfg.
    DialogDesign().SetBFL(EdBFL);
    // The matrix dialog also loads ddmax into Eddd, but must not write it back: its value may be
    // the 0.1 of RestoreDefaults.
    if (s_.Defocus) Cfg.ddmax = static_cast<float>(Eddd);
    Cfg.*s_.Scale = static_cast<float>(EdScale.Value);
    Cfg.*s_.ScaleUnit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.*s_.SpotDgrScale = static_cast<uint8_t>(ComboScaleAs);
    Cfg.*s_.ScaleBarPos = static_cast<uint8_t>(ComboScalebarPos);
    Cfg.*s_.ColorBy = static_cast<uint8_t>(ComboColorBy);
    Cfg.*s_.ShowFrame = CbShowFrame;
    Cfg.*s_.ShowGrid = CbShowGrid;
    Cfg.*s_.UseSymbols = CbUseSymbols;
    if (s_.ShowPolyChr) Cfg.*s_.ShowPolyChr = CbShowPolyChr;
    Cfg.Vignetting = CbUseVign;
}

// The unit change needs the Airy diameter because one of the units is relative to it. For example,
// 0.02 mm with a diameter of 0.01 mm is two diameters.
void TSpotTableDlg::UnitsChanged(int unit) { EdScale.ChangeUnit(unit, DialogDesign().GetAiryDiameter()); }

void TSpotTableDlg::RayPatternChanged() { LbRayDistr = RayPatternName(Cfg.RayPattern); }

void TSpotTableDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    Eddd = 0.1;
    EdScale.Set(0, 0);
    CbShowFrame = CbShowGrid = CbUseSymbols = CbShowPolyChr = CbUseVign = false;
    // Brings field and wavelength back to the stored selection, dropping choices made since the
    // dialog was filled.
    FillLists();
    // Changes Cfg at once, and has to come before RayPatternChanged, which reads the name's number
    // from there.
    RestoreDefaultPattern();
    RayPatternChanged();
}

// The record is held by reference, so Save writes into SettingsRecs itself.
TMultiSDDlg::TMultiSDDlg(const TDsgDataObj& design)
    : TSpotTableRecordDlg(design, MultiSettings, SettingsRecs.Analysis.MultiSD)
{
}

TMatrixSDDlg::TMatrixSDDlg(const TDsgDataObj& design)
    : TSpotTableRecordDlg(design, MatrixSettings, SettingsRecs.Analysis.MatrixSD)
{
}
