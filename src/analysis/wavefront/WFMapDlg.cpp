/*
 * Runs the settings dialogs of four wavefront map windows through one base class. Each constructor
 * passes a table of slot, list flags, pointers to Cfg members and a record function, and the base
 * moves the values those name. A null defocus or limit pointer keeps that value out of both
 * settings and record. The detail, combination and matrix dialogs share one record, so values
 * stored by one are loaded by the others.
 */
#include "analysis/wavefront/WFMapDlg.h"

#include "analysis/energy/FalseColorPalettes.h"
#include "config/SettingsRecords.h"

TMapRecordFields WFMapRecordFields()
{
    TWFMapRec& r = SettingsRecs.Analysis.WFMap;
    // The null stands in the place of the defocus, which this record does not hold.
    return {&r.Valid, &r.EdBFL, nullptr, &r.ComboWL, &r.ComboFLD, &r.ComboPalette, &r.CbLimit, &r.CbInvScale};
}

TMapRecordFields MultiPlotMapFields()
{
    TMultiPlotRec& r = SettingsRecs.Analysis.MultiPlot;
    // Here the null stands for the limit switch, and the defocus has its field.
    return {&r.Valid, &r.EdBFL, &r.Eddd, &r.ComboWL, &r.ComboFLD, &r.ComboPalette, nullptr, &r.CbInvScale};
}

TWFMapDlg::TWFMapDlg(const TDsgDataObj& design, const TWFMapDialogSettings& settings)
    : TSettingsDialog(&design), s_(settings)
{
}

void TWFMapDlg::SettingsToControls()
{
    FillSlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot, s_.AllFields, s_.AllWavelengths);
    EdBFL = DialogDesign().GetBFL();
    // Applying a null pointer to member is undefined behaviour, so the optional settings are
    // tested before each use.
    if (s_.Defocus) Eddd = Cfg.*s_.Defocus;
    ComboPalette = ClampListPosition(Cfg.*s_.Palette, PaletteCount);
    if (s_.ShowLimit) CbLimit = Cfg.*s_.ShowLimit;
    CbInvScale = Cfg.*s_.InvScaling;
    CbShowFrame = Cfg.*s_.ShowFrame;
}

void TWFMapDlg::ControlsToSettings()
{
    ApplySlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot);
    DialogDesign().SetBFL(EdBFL);
    if (s_.Defocus) Cfg.*s_.Defocus = static_cast<float>(Eddd);
    // Clamped before the cast, as a negative position would wrap in eight bits, -1 to 255.
    Cfg.*s_.Palette = static_cast<uint8_t>(ClampListPosition(ComboPalette, PaletteCount));
    if (s_.ShowLimit) Cfg.*s_.ShowLimit = CbLimit;
    Cfg.*s_.InvScaling = CbInvScale;
    Cfg.*s_.ShowFrame = CbShowFrame;
}

uint8_t* TWFMapDlg::RecordValid() { return s_.Record().Valid; }

void TWFMapDlg::RecordToControls()
{
    const TMapRecordFields r = s_.Record();
    EdBFL = *r.EdBFL;
    // Needs both the dialog's setting and the record's field; if either is null the control keeps
    // its value.
    if (s_.Defocus && r.Eddd) Eddd = *r.Eddd;
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboWL, *r.ComboWL);
    SelectStoredPosition(ComboFLD, *r.ComboFLD);
    ComboPalette = ClampListPosition(*r.ComboPalette, PaletteCount);
    if (s_.ShowLimit && r.CbLimit) CbLimit = *r.CbLimit != 0;
    CbInvScale = *r.CbInvScale != 0;
}

void TWFMapDlg::ControlsToRecord()
{
    const TMapRecordFields r = s_.Record();
    *r.EdBFL = static_cast<float>(EdBFL);
    if (s_.Defocus && r.Eddd) *r.Eddd = static_cast<float>(Eddd);
    *r.ComboWL = ComboWL.Index;
    *r.ComboFLD = ComboFLD.Index;
    *r.ComboPalette = ComboPalette;
    if (s_.ShowLimit && r.CbLimit) *r.CbLimit = CbLimit;
    *r.CbInvScale = CbInvScale;
}

void TWFMapDlg::RestoreDefaults()
{
    EdBFL = DialogDesign().GetBFL();
    if (s_.Defocus) Eddd = 1.0;
    FillSlotLists(ComboFLD, ComboWL, DialogDesign(), s_.Slot, s_.AllFields, s_.AllWavelengths);
    ComboPalette = paletteGray;
    // Cleared without a test of ShowLimit: where that is null, ControlsToSettings and
    // ControlsToRecord do not write CbLimit. CbShowFrame is left as it is.
    CbLimit = CbInvScale = false;
}

TDetailWFDlg::TDetailWFDlg(const TDsgDataObj& design)
    : TWFMapDlg(design, {DetailWFSlot, false, false, &TConfig::DWFPalette, &TConfig::DWFInvScaling,
                         &TConfig::DWFShowFrame, &TConfig::DWFShowLimit, nullptr, WFMapRecordFields})
{
}

TCombWFDlg::TCombWFDlg(const TDsgDataObj& design)
    : TWFMapDlg(design, {CombWFSlot, false, false, &TConfig::CWFPalette, &TConfig::CWFInvScaling,
                         &TConfig::CWFShowFrame, &TConfig::CWFShowLimit, nullptr, WFMapRecordFields})
{
}

void TCombWFDlg::SettingsToControls()
{
    TWFMapDlg::SettingsToControls();
    // WFMapRecordFields has no fields for these three values, so the shared record does not carry
    // them.
    EdScale = Cfg.CWFScale;
    ComboDensity = ClampListPosition(Cfg.CWFDensity, DensityCount);
    CbShowGrid = Cfg.CWFShowGrid;
}

void TCombWFDlg::ControlsToSettings()
{
    TWFMapDlg::ControlsToSettings();
    Cfg.CWFScale = static_cast<float>(EdScale);
    Cfg.CWFDensity = static_cast<uint8_t>(ClampListPosition(ComboDensity, DensityCount));
    Cfg.CWFShowGrid = CbShowGrid;
}

// The two true flags ask for lists that also offer all fields and all wavelengths, where the
// detail and combination dialogs take one of each.
TMatrixWFDlg::TMatrixWFDlg(const TDsgDataObj& design)
    : TWFMapDlg(design, {MatrixWFSlot, true, true, &TConfig::XWFPalette, &TConfig::XWFInvScaling,
                         &TConfig::XWFShowFrame, &TConfig::XWFShowLimit, nullptr, WFMapRecordFields})
{
}

// Offers all fields but a single wavelength. It has a defocus setting and no limit switch, which
// matches the null in MultiPlotMapFields; a record function with other nulls would leave a control
// unstored.
TMultiWFDlg::TMultiWFDlg(const TDsgDataObj& design)
    : TWFMapDlg(design, {MultiWFSlot, true, false, &TConfig::MWFPalette, &TConfig::MWFInvScaling,
                         &TConfig::MWFShowFrame, nullptr, &TConfig::MWFddmax, MultiPlotMapFields})
{
}
