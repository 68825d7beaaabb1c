/*
 * Pairs a window factory with a dialog routine for each of the two through-focus analyses; the
 * show routines and the kind accessors use the same two constants, so a picture drawn without a
 * window matches one opened on screen.
 */
#include "analysis/aberr/ui/ThroughFocusRAWindow.h"

#include "analysis/aberr/ThroughFocusRA.h"
#include "analysis/aberr/ui/ThroughFocusFansDlg.h"
#include "analysis/frame/ui/FrmAnalysis.h"

namespace {
const TAnalysisWindowKind TangRA{&MakeAnalysisWindow<TTangRA>, &ExecuteTangRADlg};
const TAnalysisWindowKind SagRA{&MakeAnalysisWindow<TSagRA>, &ExecuteSagRADlg};
}  // namespace

void ShowTangRA() { ShowAnalysisWindow(TangRA); }

void ShowSagRA() { ShowAnalysisWindow(SagRA); }

const TAnalysisWindowKind& TangRAWindowKind() { return TangRA; }
const TAnalysisWindowKind& SagRAWindowKind() { return SagRA; }
