/*
 * Ties each through-focus fan window to its settings dialog in one constant kind, which the
 * routines for showing, copying and drawing without a window all pass on.
 */
#include "analysis/wavefront/ui/ThroughFocusWFWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/wavefront/ThroughFocusWF.h"
#include "analysis/wavefront/ui/ThroughFocusWFDlg.h"

namespace {
const TAnalysisWindowKind TangWF{&MakeAnalysisWindow<TTangWF>, &ExecuteTangWFDlg};
const TAnalysisWindowKind SagWF{&MakeAnalysisWindow<TSagWF>, &ExecuteSagWFDlg};
}  // namespace

void ShowTangWF() { ShowAnalysisWindow(TangWF); }

void ShowSagWF() { ShowAnalysisWindow(SagWF); }

void CopyTangWFToClipboard() { CopyAnalysisWindowToClipboard(TangWF); }

void CopySagWFToClipboard() { CopyAnalysisWindowToClipboard(SagWF); }

// The reference stays valid for the whole run, as the kind is a namespace constant.
const TAnalysisWindowKind& TangWFWindowKind() { return TangWF; }
const TAnalysisWindowKind& SagWFWindowKind() { return SagWF; }
