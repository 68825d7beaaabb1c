/*
 * Six aberration curve dialogs run through one class here, each described by a constant settings
 * entry. The entry names the dialog's scale members in Cfg, its wavelength slot and a function
 * binding its saved record. Values move between the controls and two stores: the live settings
 * with the design, and the record. Loading a record or restoring defaults changes the controls
 * alone; ControlsToSettings carries them into Cfg and the design.
 */
#include "analysis/aberr/AberrCurveDlg.h"

#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"

namespace {

// The scale edit's format as the forms set it: two decimals.
constexpr const char* FormMask = "0.00;-0.00";

TAnalysisRecords& Recs() { return SettingsRecs.Analysis; }

// The pointers lead into the global SettingsRecs, so writing through them changes the saved record
// itself. A null pointer marks a control this dialog lacks, here the back focal distance.
TAberrCurveRecord SphAberrRecord()
{
    TSphAberrRec& r = Recs().SphAberr;
    return {nullptr, &r.EdScale, &r.ComboWL, &r.ComboUnits, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

TAberrCurveRecord SphChrAberrRecord()
{
    TSphChrAberrRec& r = Recs().SphChrAberr;
    return {nullptr, &r.EdScale, &r.ComboWL, &r.ComboUnits, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

TAberrCurveRecord ComaRecord()
{
    TComaRec& r = Recs().Coma;
    return {&r.EdBFL, &r.EdScale, &r.ComboWL, &r.ComboUnits, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

TAberrCurveRecord AstigmFCRecord()
{
    TAstigmFCRec& r = Recs().AstigmFC;
    return {&r.EdBFL, &r.EdScale, &r.ComboWL, &r.ComboUnits, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

TAberrCurveRecord DistortionRecord()
{
    TDistortionRec& r = Recs().Distortion;
    // With no unit stored, loading falls back to millimetres and saving skips the field.
    return {&r.EdBFL, &r.EdScale, &r.ComboWL, nullptr, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

TAberrCurveRecord ChrAberrRecord()
{
    TChrAberrRec& r = Recs().ChrAberr;
    return {nullptr, &r.EdScale, nullptr, &r.ComboUnits, &r.CbMaxAberr, &r.CbUseDashes, &r.CbShowTable, &r.Valid};
}

}  // namespace

// The back focal flag must agree with the record function: it is true for coma, astigmatism and
// distortion, whose records bind EdBFL.
const TAberrCurveSettings SphAberrDialog{SphAberrScale, SphAberrSlot, true, false, SphAberrRecord};
const TAberrCurveSettings SphChrAberrDialog{SphChrAberrScale, SphChrAberrSlot, true, false, SphChrAberrRecord, FormMask};
const TAberrCurveSettings ComaDialog{ComaScale, ComaSlot, true, true, ComaRecord, nullptr, true};
const TAberrCurveSettings AstigmFCDialog{AstigmFCScale, AstigmFCSlot, false, true, AstigmFCRecord, nullptr, true};
const TAberrCurveSettings DistortionDialog{DistortionScale, DistortionSlot, true, true, DistortionRecord, FormMask};
const TAberrCurveSettings ChrAberrDialog{ChrAberrScale, -1, false, false, ChrAberrRecord, nullptr, true, false};

// ChrAberrDialog has slot -1, which the cast would turn into a huge index, so callers test
// HasWavelengths() first.
int32_t& TAberrCurveDlg::Slot() { return Selection.AnalysisWL[static_cast<size_t>(s_.Slot)]; }

void TAberrCurveDlg::FillList()
{
    ComboWL.Clear();
    if (HasWavelengths()) FillWavelengthCombo(ComboWL, DialogDesign(), Slot(), s_.AddAll);
}

// Without units the mask is fixed to two decimals, whatever setMask says. With units, setMask
// false puts back the mask shown before the call.
void TAberrCurveDlg::SetScale(double value, int32_t unit, bool setMask)
{
    const std::string shown = EdScale.Mask;
    EdScale.Set(value, HasUnits() ? ClampListPosition(unit, UnitCount) : UnitMillimetres);
    if (!HasUnits()) EdScale.Mask = FormMask;
    else if (!setMask) EdScale.Mask = shown;
}

void TAberrCurveDlg::SettingsToControls()
{
    FillList();
    if (s_.HasBFL) EdBFL = DialogDesign().GetBFL();
    SetScale(Cfg.*s_.Scale.Scale, HasUnits() ? Cfg.*s_.Scale.Unit : UnitMillimetres, true);
    // Must follow SetScale, which could otherwise replace the opening mask.
    if (s_.OpeningMask) EdScale.Mask = s_.OpeningMask;
    // These three switches are shared by all six dialogs, unlike the scale and unit.
    CbMaxAberr = Cfg.UseMaxAberr;
    CbShowTable = Cfg.ShowTable;
    CbUseDashes = Cfg.UseDashes;
}

void TAberrCurveDlg::ControlsToSettings()
{
    if (HasWavelengths()) ApplyWavelengthCombo(ComboWL, DialogDesign(), Slot());
    if (s_.HasBFL) DialogDesign().SetBFL(EdBFL);
    Cfg.*s_.Scale.Scale = static_cast<float>(EdScale.Value);
    if (HasUnits()) Cfg.*s_.Scale.Unit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.ShowTable = CbShowTable;
    Cfg.UseDashes = CbUseDashes;
    Cfg.UseMaxAberr = CbMaxAberr;
}

uint8_t* TAberrCurveDlg::RecordValid() { return s_.Record().Valid; }

// The wavelength list is not refilled here, so it must already be filled when the stored position
// is selected.
void TAberrCurveDlg::RecordToControls()
{
    const TAberrCurveRecord r = s_.Record();
    if (r.EdBFL) EdBFL = *r.EdBFL;
    SetScale(*r.EdScale, r.ComboUnits ? *r.ComboUnits : UnitMillimetres, s_.LoadSetsMask);
    // A position stored for another design's list may lie beyond this one.
    if (r.ComboWL) SelectStoredPosition(ComboWL, *r.ComboWL);
    CbMaxAberr = *r.CbMaxAberr != 0;
    CbUseDashes = *r.CbUseDashes != 0;
    CbShowTable = *r.CbShowTable != 0;
}

void TAberrCurveDlg::ControlsToRecord()
{
    const TAberrCurveRecord r = s_.Record();
    // A float keeps about seven digits: 123.456789 comes back as 123.456787.
    if (r.EdBFL) *r.EdBFL = static_cast<float>(EdBFL);
    *r.EdScale = static_cast<float>(EdScale.Value);
    if (r.ComboWL) *r.ComboWL = ComboWL.Index;
    if (r.ComboUnits) *r.ComboUnits = EdScale.Unit;
    *r.CbMaxAberr = CbMaxAberr;
    *r.CbUseDashes = CbUseDashes;
    *r.CbShowTable = CbShowTable;
}

void TAberrCurveDlg::RestoreDefaults()
{
    // The back focal distance the array-based system takes from the design
    // as its image distance.
    if (s_.HasBFL) EdBFL = DialogDesign().GetBFL();
    SetScale(1, UnitMillimetres, true);
    CbMaxAberr = true;
    CbUseDashes = false;
    CbShowTable = true;
    // Rebuilds the list from the slot; no default wavelength is assigned here.
    FillList();
}
