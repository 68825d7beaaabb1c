/*
 * Opens each simulated test window from a constant record that joins the window's factory to its
 * settings dialog and, for Foucault and Ronchi, to an animation dialog; small adapters take the
 * design the record's signature asks for and ignore it.
 */
#include "mirrortest/ui/MirrorTestWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/Ronchi.h"
#include "mirrortest/Terebizh.h"
#include "mirrortest/ui/FrmAnimTestDlg.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"
#include "mirrortest/ui/FrmRonchiDlg.h"

namespace {

// The dialogs work on the shared settings, not on a design.
bool FoucaultDialog(TDsgDataObj&) { return ExecuteFoucaultDlg(); }
bool RonchiDialog(TDsgDataObj&) { return ExecuteRonchiDlg(); }

const TAnalysisWindowKind Foucault{&MakeAnalysisWindow<TFoucault>, &FoucaultDialog, &ExecuteAnimFoucaultDlg};
const TAnalysisWindowKind Ronchi{&MakeAnalysisWindow<TRonchi>, &RonchiDialog, &ExecuteAnimRonchiDlg};

bool MosbyDialog(TDsgDataObj&) { return ExecuteMosbyDlg(); }
bool TerebizhDialog(TDsgDataObj&) { return ExecuteTerebizhDlg(); }

// The animation entry is left out here and below, so it takes the default of TAnalysisWindowKind.
const TAnalysisWindowKind Mosby{&MakeAnalysisWindow<TMosby>, &MosbyDialog};
const TAnalysisWindowKind Terebizh{&MakeAnalysisWindow<TTerebizh>, &TerebizhDialog};

}  // namespace

void ShowFoucault() { ShowAnalysisWindow(Foucault); }
void ShowRonchi() { ShowAnalysisWindow(Ronchi); }
void ShowMosby() { ShowAnalysisWindow(Mosby); }
void ShowTerebizh() { ShowAnalysisWindow(Terebizh); }
