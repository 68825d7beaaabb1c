/*
 * Maps the Foucault settings to the dialog's controls and both of them to the stored record. The
 * mirror part goes through helpers of the base class in each direction, and the methods here add
 * the knife and the mode. The settings hold floats and the controls doubles, hence the casts on
 * the way back.
 */
#include "mirrortest/FoucaultDlg.h"

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"

namespace {

TFoucaultgramRec& Rec() { return SettingsRecs.Telescope.Foucaultgram; }

}  // namespace

TFoucaultDlg::TFoucaultDlg() : TSimulatedTestDlg(Globals.FoucaultTitle) {}

void TFoucaultDlg::SettingsToControls()
{
    MirrorToControls(Cfg.FoucaultSrc, Cfg.FoucaultSrcPalette);
    EddX = Cfg.dXke;
    EddXmax = Cfg.dXmax;
    ComboKD = Cfg.KnifeEdgeDir;
    ComboKE = Cfg.KnifeEdge;
    ComboFM = Cfg.FoucaultMode;
}

void TFoucaultDlg::ControlsToSettings()
{
    ControlsToMirror();
    Cfg.dXke = static_cast<float>(EddX);
    Cfg.dXmax = static_cast<float>(EddXmax);
    Cfg.FoucaultSrc = ListSetting(ComboST, 2);
    Cfg.KnifeEdgeDir = ListSetting(ComboKD, 2);
    Cfg.KnifeEdge = ListSetting(ComboKE, 2);
    Cfg.FoucaultMode = ListSetting(ComboFM, 2);
    Cfg.FoucaultSrcPalette = ListSetting(ComboSP, 5);
}

// Hands out the address of the record's own flag, so the caller can set it as well as test it.
uint8_t* TFoucaultDlg::RecordValid() { return &Rec().Valid; }

void TFoucaultDlg::RecordToControls()
{
    const TFoucaultgramRec& r = Rec();
    MirrorFromRecord(r);
    // The position comes from a stored record, so it is kept within the list's two entries.
    ComboKD = ClampListPosition(r.ComboKD, 2);
    ComboKE = ClampListPosition(r.ComboKE, 2);
    ComboFM = ClampListPosition(r.ComboFM, 2);
    EdE1 = Cfg.E1;
    EddX = Cfg.dXke;
}

void TFoucaultDlg::ControlsToRecord()
{
    TFoucaultgramRec& r = Rec();
    MirrorToRecord(r);
    r.ComboKD = ComboKD;
    r.ComboKE = ComboKE;
    r.ComboFM = ComboFM;
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.dXke = static_cast<float>(EddX);
}

// The values assigned here are controls; the settings follow when ControlsToSettings runs.
void TFoucaultDlg::RestoreDefaults()
{
    // Max. Trans. Shift keeps its value.
    RestoreMirror();
    EddX = 0;
    ComboKD = 1;
    ComboKE = 0;
    ComboFM = 0;
}
