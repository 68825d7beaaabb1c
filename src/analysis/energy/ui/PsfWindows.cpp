/*
 * Pairs the factory of each FFT PSF window with its settings dialog and passes these pairs to the
 * shared window routines. Showing, copying and the exported kind of the detail PSF all use the
 * same constant, so they cannot differ in window type or dialog.
 */
#include "analysis/energy/ui/PsfWindows.h"

#include "analysis/energy/DetailPSF.h"
#include "analysis/energy/PsfMatrix.h"
#include "analysis/energy/SlicesPSF.h"
#include "analysis/energy/ui/PsfDlgs.h"
#include "analysis/frame/ui/FrmAnalysis.h"

namespace {
const TAnalysisWindowKind DetailPSF{&MakeAnalysisWindow<TDetailPSF>, &ExecuteDetailPSFDlg};
const TAnalysisWindowKind SlicesPSF{&MakeAnalysisWindow<TSlicesPSF>, &ExecuteSlicesPSFDlg};
const TAnalysisWindowKind DetailSlicesPSF{&MakeAnalysisWindow<TDetailSlicesPSF>, &ExecuteDetailSlicesPSFDlg};
const TAnalysisWindowKind MultiPSF{&MakeAnalysisWindow<TMultiPSF>, &ExecuteMultiPSFDlg};
const TAnalysisWindowKind MatrixPSF{&MakeAnalysisWindow<TMatrixPSF>, &ExecuteMatrixPSFDlg};
}  // namespace

void ShowDetailPSF() { ShowAnalysisWindow(DetailPSF); }
void ShowSlicesPSF() { ShowAnalysisWindow(SlicesPSF); }
void ShowDetailSlicesPSF() { ShowAnalysisWindow(DetailSlicesPSF); }
void ShowMultiPSF() { ShowAnalysisWindow(MultiPSF); }
void ShowMatrixPSF() { ShowAnalysisWindow(MatrixPSF); }

void CopyDetailPSFToClipboard() { CopyAnalysisWindowToClipboard(DetailPSF); }

// The reference stays valid for the whole run, since the constant has static storage.
const TAnalysisWindowKind& DetailPSFWindowKind() { return DetailPSF; }
