/*
 * Joins the detail spot diagram's picture class and its settings dialog in one window kind, which
 * showing, copying and the accessor share.
 */
#include "analysis/spot/ui/DetailSDWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/ui/DetailSDDlg.h"

namespace {
const TAnalysisWindowKind DetailSD{&MakeAnalysisWindow<TDetailSD>, &ExecuteDetailSDDlg};
}

void ShowDetailSD() { ShowAnalysisWindow(DetailSD); }

void CopyDetailSDToClipboard() { CopyAnalysisWindowToClipboard(DetailSD); }

const TAnalysisWindowKind& DetailSDWindowKind() { return DetailSD; }
