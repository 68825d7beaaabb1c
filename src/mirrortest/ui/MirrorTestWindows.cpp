#include "mirrortest/ui/MirrorTestWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/Ronchi.h"
#include "mirrortest/ui/FrmAnimTestDlg.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/FrmRonchiDlg.h"

namespace {

// The dialogs work on the shared settings, not on a design.
bool FoucaultDialog(TDsgDataObj&) { return ExecuteFoucaultDlg(); }
bool RonchiDialog(TDsgDataObj&) { return ExecuteRonchiDlg(); }

const TAnalysisWindowKind Foucault{&MakeAnalysisWindow<TFoucault>, &FoucaultDialog, &ExecuteAnimFoucaultDlg};
const TAnalysisWindowKind Ronchi{&MakeAnalysisWindow<TRonchi>, &RonchiDialog, &ExecuteAnimRonchiDlg};

}  // namespace

void ShowFoucault() { ShowAnalysisWindow(Foucault); }

void ShowRonchi() { ShowAnalysisWindow(Ronchi); }
