/*
 * Binds five wavefront map views to their settings dialogs, one constant per window: a function
 * that makes the window and one that runs the dialog. The show and copy routines only hand such a
 * constant to the shared analysis frame, which does the work.
 */
#include "analysis/wavefront/ui/WavefrontMapWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/wavefront/CombWF.h"
#include "analysis/wavefront/DetailWF.h"
#include "analysis/wavefront/MapMatrix.h"
#include "analysis/wavefront/SurfaceWF.h"
#include "analysis/wavefront/ui/WFMapDlgs.h"

namespace {
const TAnalysisWindowKind DetailWF{&MakeAnalysisWindow<TDetailWF>, &ExecuteDetailWFDlg};
const TAnalysisWindowKind MultiWF{&MakeAnalysisWindow<TMultiWF>, &ExecuteMultiWFDlg};
const TAnalysisWindowKind MatrixWF{&MakeAnalysisWindow<TMatrixWF>, &ExecuteMatrixWFDlg};
const TAnalysisWindowKind CombWF{&MakeAnalysisWindow<TCombWF>, &ExecuteCombWFDlg};
const TAnalysisWindowKind SurfaceWF{&MakeAnalysisWindow<TSurfaceWF>, &ExecuteSurfaceWFDlg};
}  // namespace

void ShowDetailWF() { ShowAnalysisWindow(DetailWF); }
void ShowMultiWF() { ShowAnalysisWindow(MultiWF); }
void ShowMatrixWF() { ShowAnalysisWindow(MatrixWF); }
void ShowCombWF() { ShowAnalysisWindow(CombWF); }
void ShowSurfaceWF() { ShowAnalysisWindow(SurfaceWF); }

void CopyDetailWFToClipboard() { CopyAnalysisWindowToClipboard(DetailWF); }

// The reference stays valid for the whole run, since the kind has static storage.
const TAnalysisWindowKind& SurfaceWFWindowKind() { return SurfaceWF; }
const TAnalysisWindowKind& DetailWFWindowKind() { return DetailWF; }
