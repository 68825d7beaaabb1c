#include "mirrortest/ui/MirrorTestWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/Foucault.h"
#include "mirrortest/Mosby.h"
#include "mirrortest/Terebizh.h"
#include "mirrortest/ui/FrmFoucaultDlg.h"
#include "mirrortest/ui/FrmNullTestDlgs.h"

namespace {

// The dialog works on the shared settings, not on a design.
bool FoucaultDialog(TDsgDataObj&) { return ExecuteFoucaultDlg(); }

const TAnalysisWindowKind Foucault{&MakeAnalysisWindow<TFoucault>, &FoucaultDialog};

bool MosbyDialog(TDsgDataObj&) { return ExecuteMosbyDlg(); }
bool TerebizhDialog(TDsgDataObj&) { return ExecuteTerebizhDlg(); }

const TAnalysisWindowKind Mosby{&MakeAnalysisWindow<TMosby>, &MosbyDialog};
const TAnalysisWindowKind Terebizh{&MakeAnalysisWindow<TTerebizh>, &TerebizhDialog};

}  // namespace

void ShowFoucault() { ShowAnalysisWindow(Foucault); }
void ShowMosby() { ShowAnalysisWindow(Mosby); }
void ShowTerebizh() { ShowAnalysisWindow(Terebizh); }
