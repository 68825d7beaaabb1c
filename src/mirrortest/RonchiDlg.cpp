/*
 * Carries the Ronchi settings between the dialog's controls, the shared Cfg and the telescope
 * record. The base class moves the mirror part, and the grating and mode are added here.
 */
#include "mirrortest/RonchiDlg.h"

#include <algorithm>

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/Ronchi.h"

namespace {

TRonchigramRec& Rec() { return SettingsRecs.Telescope.Ronchigram; }

// Brings a frequency into the range the window's keys keep to: 0 becomes 1 and 300 becomes 255.
int32_t Frequency(int32_t dL) { return std::clamp(dL, MinGratingFrequency, MaxGratingFrequency); }

}  // namespace

TRonchiDlg::TRonchiDlg() : TSimulatedTestDlg(Globals.RonchiTitle) {}

void TRonchiDlg::SettingsToControls()
{
    MirrorToControls(Cfg.RonchiSrc, Cfg.RonchiSrcPalette);
    EddL = Frequency(Cfg.dL);
    ComboRM = Cfg.RonchiMode;
    ComboRG = Cfg.RonchiGridDir;
}

void TRonchiDlg::ControlsToSettings()
{
    ControlsToMirror();
    Cfg.dL = Frequency(EddL);
    Cfg.RonchiSrc = ListSetting(ComboST, 2);
    Cfg.RonchiMode = ListSetting(ComboRM, 2);
    Cfg.RonchiGridDir = ListSetting(ComboRG, 2);
    Cfg.RonchiSrcPalette = ListSetting(ComboSP, 5);
}

uint8_t* TRonchiDlg::RecordValid() { return &Rec().Valid; }

void TRonchiDlg::RecordToControls()
{
    const TRonchigramRec& r = Rec();
    MirrorFromRecord(r);
    EddL = Frequency(r.EddL);
    ComboRM = ClampListPosition(r.ComboRM, 2);
    ComboRG = ClampListPosition(r.ComboRG, 2);
}

void TRonchiDlg::ControlsToRecord()
{
    TRonchigramRec& r = Rec();
    MirrorToRecord(r);
    // Stored as it stands in the edit; RecordToControls limits it on the way back.
    r.EddL = EddL;
    r.ComboRM = ComboRM;
    r.ComboRG = ComboRG;
}

// Only the controls change here; Cfg follows in ControlsToSettings.
void TRonchiDlg::RestoreDefaults()
{
    RestoreMirror();
    EddL = 10;
    ComboRM = 0;
    ComboRG = 1;
}
