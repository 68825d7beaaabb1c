/*
 * Moves the values of two null-test dialogs between their controls, the shared settings and the
 * records of the settings file. The base class handles the title and mirror, and each dialog adds
 * its own distances around those calls. Controls sit in the middle of every path: loading a record
 * or restoring defaults changes them alone, and Cfg changes only through ControlsToSettings.
 */
#include "mirrortest/NullTestDlgs.h"

#include "config/SettingsRecords.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "mirrortest/SimulatedTestDlg.h"

namespace {

TMosbyNullRec& MosbyRec() { return SettingsRecs.Telescope.MosbyNull; }
TTerebizhNullRec& TerebizhRec() { return SettingsRecs.Telescope.TerebizhNull; }

}  // namespace

void TNullTestDlg::CbTitleClick() { AssignDesignTitle(CbTitle, title_, EdTitle); }

void TNullTestDlg::MirrorToControls()
{
    EdTitle = title_;
    EdD1 = Cfg.D1;
    EdF1 = Cfg.F1;
    EdE1 = Cfg.E1;
    CbTitle = Cfg.AssignTitle;
    CbShowSize = false;
}

// title_ refers to the test's global title, so this assignment changes the picture's title itself.
// The mirror values narrow from double to float, so a typed 0.1 comes back as the nearest float.
void TNullTestDlg::ControlsToMirror()
{
    title_ = EdTitle;
    Cfg.D1 = static_cast<float>(EdD1);
    Cfg.F1 = static_cast<float>(EdF1);
    Cfg.E1 = static_cast<float>(EdE1);
    Cfg.AssignTitle = CbTitle;
}

void TNullTestDlg::RestoreMirror()
{
    EdD1 = 150;
    EdF1 = 500;
    EdE1 = 1;
    CbShowSize = false;
    CbTitle = false;
}

TMosbyDlg::TMosbyDlg() : TNullTestDlg(Globals.MosbyTitle) {}

void TMosbyDlg::SettingsToControls()
{
    MirrorToControls();
    EddFm = Cfg.dFm;
    EddEm = Cfg.dEm;
    EdLm = Cfg.Lm;
}

void TMosbyDlg::ControlsToSettings()
{
    ControlsToMirror();
    Cfg.dFm = static_cast<float>(EddFm);
    Cfg.dEm = static_cast<float>(EddEm);
    Cfg.Lm = EdLm;
}

// Points into the shared record, so a write through it changes the flag there.
uint8_t* TMosbyDlg::RecordValid() { return &MosbyRec().Valid; }

void TMosbyDlg::RecordToControls()
{
    MirrorFromRecord(MosbyRec());
    EddFm = MosbyRec().EddFm;
    EddEm = MosbyRec().EddEm;
    EdLm = MosbyRec().EdLm;
}

void TMosbyDlg::ControlsToRecord()
{
    MirrorToRecord(MosbyRec());
    MosbyRec().EddFm = EddFm;
    MosbyRec().EddEm = EddEm;
    MosbyRec().EdLm = EdLm;
}

void TMosbyDlg::RestoreDefaults()
{
    // RestoreMirror leaves the title alone, so this dialog sets its own afterwards.
    RestoreMirror();
    EdTitle = "Mirror has not title";
    EddFm = 15;
    EddEm = 25;
    EdLm = 9;
}

TTerebizhDlg::TTerebizhDlg() : TNullTestDlg(Globals.TerebizhTitle) {}

void TTerebizhDlg::SettingsToControls()
{
    MirrorToControls();
    EddFt = Cfg.dFt;
}

void TTerebizhDlg::ControlsToSettings()
{
    ControlsToMirror();
    Cfg.dFt = static_cast<float>(EddFt);
}

uint8_t* TTerebizhDlg::RecordValid() { return &TerebizhRec().Valid; }

void TTerebizhDlg::RecordToControls()
{
    MirrorFromRecord(TerebizhRec());
    EddFt = TerebizhRec().EddFt;
}

void TTerebizhDlg::ControlsToRecord()
{
    MirrorToRecord(TerebizhRec());
    TerebizhRec().EddFt = EddFt;
}

// Only the mirror, the two boxes and the distance are reset.
void TTerebizhDlg::RestoreDefaults()
{
    RestoreMirror();
    EddFt = 25;
}
