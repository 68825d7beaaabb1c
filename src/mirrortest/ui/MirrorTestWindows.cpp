#include "mirrortest/ui/MirrorTestWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"

namespace {

// The dialog works on the shared settings, not on a design.
bool FoucaultDialog(TDsgDataObj&) { return ExecuteFoucaultDlg(); }

const TAnalysisWindowKind Foucault{&MakeAnalysisWindow<TFoucault>, &FoucaultDialog};

}  // namespace

void ShowFoucault() { ShowAnalysisWindow(Foucault); }
