/*
 * Moves the merit function choices between the dialog's controls, the global settings and a stored
 * record. Field and wavelength live in the selection slot, so FillLists builds both lists from
 * there. Numbers are brought into range when they enter the settings or come from the record, not
 * when the settings are shown.
 */
#include "app/dialogs/MeritFuncDlg.h"

#include <algorithm>

#include "config/SettingsRecords.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"

namespace {

// A reference into the global records, so writes through it change the stored record itself.
TMeritFuncRec& Rec() { return SettingsRecs.Analysis.MeritFunc; }

// The ranges of the spin edits.
int Zones(int v) { return std::clamp(v, 1, 500); }
int AngleStep(int v) { return std::clamp(v, 1, 90); }
int Density(int v) { return std::clamp(v, 2, 500); }

}  // namespace

void TMeritFuncDlg::FillLists()
{
    // Emptied first because RestoreDefaults fills the lists again while the dialog is in use.
    ComboFLD.Clear();
    ComboWL.Clear();
    FillCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[MeritSlot], true);
    FillCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[MeritSlot], true);
}

void TMeritFuncDlg::SettingsToControls()
{
    FillLists();
    ComboMFType = ClampListPosition(Cfg.MeritFunction, KindCount);
    // Any pattern other than 0 or 2 leaves both buttons off, which ControlsToSettings relies on to
    // keep it.
    RbPolar = Cfg.RayPattern == 0;
    RbRect = Cfg.RayPattern == 2;
    EdNzo = Cfg.Nzo;
    EdTio = Cfg.Tio;
    EdXno = Cfg.Xno;
    EdYno = Cfg.Yno;
    CbUpdate = Cfg.UpdateBFL;
    ShowStoredChoice();
}

void TMeritFuncDlg::ControlsToSettings()
{
    ApplyCurrentFieldCombo(ComboFLD, Selection.AnalysisFLD[MeritSlot]);
    ApplyCurrentWavelengthCombo(ComboWL, Selection.AnalysisWL[MeritSlot]);
    Cfg.MeritFunction = static_cast<uint8_t>(ClampListPosition(ComboMFType, KindCount));
    // Out-of-range entries move to the nearest limit: 0 zones become 1, and 600 become 500.
    Cfg.Nzo = Zones(EdNzo);
    Cfg.Tio = AngleStep(EdTio);
    Cfg.Xno = Density(EdXno);
    Cfg.Yno = Density(EdYno);
    Cfg.UpdateBFL = CbUpdate;
    if (RbPolar) Cfg.RayPattern = 0;
    if (RbRect) Cfg.RayPattern = 2;
}

uint8_t* TMeritFuncDlg::RecordValid() { return &Rec().Valid; }

void TMeritFuncDlg::RecordToControls()
{
    const TMeritFuncRec& r = Rec();
    EdNzo = Zones(r.EdNzo);
    EdTio = AngleStep(r.EdTio);
    EdXno = Density(r.EdXno);
    EdYno = Density(r.EdYno);
    RbPolar = r.RbPolar != 0;
    // Polar wins when the record has both flags set, so the two buttons are never on together.
    RbRect = r.RbRect != 0 && !RbPolar;
    CbUpdate = r.CbUpdate != 0;
    ComboMFType = ClampListPosition(r.ComboMFType, KindCount);
    // Positions stored for another design's lists may lie beyond these.
    SelectStoredPosition(ComboFLD, r.ComboFLD);
    SelectStoredPosition(ComboWL, r.ComboWL);
    KindChanged();
    ShowStoredChoice();
}

void TMeritFuncDlg::ControlsToRecord()
{
    TMeritFuncRec& r = Rec();
    r.ComboMFType = ComboMFType;
    // The list position is stored, not the wavelength itself, so its meaning depends on the
    // design's list.
    r.ComboWL = ComboWL.Index;
    r.ComboFLD = ComboFLD.Index;
    r.EdNzo = EdNzo;
    r.EdTio = EdTio;
    r.EdXno = EdXno;
    r.EdYno = EdYno;
    r.CbUpdate = CbUpdate;
    r.RbPolar = RbPolar;
    r.RbRect = RbRect;
}

// Resets the controls only; the settings keep their values until ControlsToSettings runs.
void TMeritFuncDlg::RestoreDefaults()
{
    EdNzo = 5;
    EdTio = 10;
    EdXno = 25;
    EdYno = 25;
    RbPolar = true;
    RbRect = false;
    CbUpdate = false;
    ComboMFType = 0;
    // The lists show the stored choice of the slot again.
    FillLists();
    KindChanged();
    ShowStoredChoice();
}
