/*
 * Carries the dialog's values between the controls, the global settings and the stored record,
 * with the member pointers in s_ choosing the scale, unit and record. The wavelength choice
 * reaches the settings through a selection slot, but the record holds it as a plain list position.
 */
#include "analysis/aberr/SphAberrDlg.h"

#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"

TSphAberrRec& TSphAberrDlg::Rec() { return SettingsRecs.Analysis.*s_.Record; }

void TSphAberrDlg::FillList()
{
    ComboWL.Clear();
    FillWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[static_cast<size_t>(s_.Slot)], true);
}

void TSphAberrDlg::SettingsToControls()
{
    FillList();
    // The stored unit is a plain byte, so it is fitted to the list's two entries before use.
    EdScale.Set(Cfg.*s_.Scale, ClampListPosition(Cfg.*s_.Unit, UnitCount));
    CbMaxAberr = Cfg.UseMaxAberr;
    CbShowTable = Cfg.ShowTable;
    CbUseDashes = Cfg.UseDashes;
}

void TSphAberrDlg::ControlsToSettings()
{
    ApplyWavelengthCombo(ComboWL, DialogDesign(), Selection.AnalysisWL[static_cast<size_t>(s_.Slot)]);
    Cfg.*s_.Scale = static_cast<float>(EdScale.Value);
    Cfg.*s_.Unit = static_cast<uint8_t>(EdScale.Unit);
    Cfg.ShowTable = CbShowTable;
    Cfg.UseDashes = CbUseDashes;
    Cfg.UseMaxAberr = CbMaxAberr;
}

uint8_t* TSphAberrDlg::RecordValid() { return &Rec().Valid; }

void TSphAberrDlg::RecordToControls()
{
    const TSphAberrRec& r = Rec();
    EdScale.Set(r.EdScale, ClampListPosition(r.ComboUnits, UnitCount));
    // A position stored for another design's list may lie beyond this one.
    SelectStoredPosition(ComboWL, r.ComboWL);
    CbMaxAberr = r.CbMaxAberr != 0;
    CbUseDashes = r.CbUseDashes != 0;
    CbShowTable = r.CbShowTable != 0;
}

void TSphAberrDlg::ControlsToRecord()
{
    TSphAberrRec& r = Rec();
    r.EdScale = static_cast<float>(EdScale.Value);
    r.ComboWL = ComboWL.Index;
    r.ComboUnits = EdScale.Unit;
    r.CbMaxAberr = CbMaxAberr;
    r.CbUseDashes = CbUseDashes;
    r.CbShowTable = CbShowTable;
}

// Changes the controls only; the settings keep their values until ControlsToSettings runs. The
// scale returns to 1 mm, while the wavelength list is refilled from the selection slot and so has
// no fixed default.
void TSphAberrDlg::RestoreDefaults()
{
    EdScale.Set(1, 1);
    CbMaxAberr = true;
    CbUseDashes = false;
    CbShowTable = true;
    FillList();
}
