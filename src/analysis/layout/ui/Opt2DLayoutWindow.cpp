/*
 * Pairs the 2D layout's window maker with its settings dialog in one constant record, which the
 * entry routines show, copy or return.
 */
#include "analysis/layout/ui/Opt2DLayoutWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/layout/Opt2DLayoutWindow.h"
#include "analysis/layout/ui/Opt2DLayoutDlg.h"

namespace {
const TAnalysisWindowKind Opt2DLayout{&MakeAnalysisWindow<TOpt2DLayout>, &ExecuteOpt2DLayoutDlg};
}

void ShowOpt2DLayout() { ShowAnalysisWindow(Opt2DLayout); }

void CopyOpt2DLayoutToClipboard() { CopyAnalysisWindowToClipboard(Opt2DLayout); }

const TAnalysisWindowKind& Opt2DLayoutWindowKind() { return Opt2DLayout; }
