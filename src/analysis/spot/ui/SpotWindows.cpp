/*
 * Binds each spot diagram window to its settings dialog and offers plain functions to open it.
 * Each file-local constant pairs a window factory with a dialog routine, and the entry functions
 * hand that constant to the shared frame code, so no window class is named outside these pairs.
 * The through-focus and matrix kinds also go to the clipboard routine.
 */
#include "analysis/spot/ui/SpotWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/spot/CombPlot.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "analysis/spot/ui/CombPlotDlg.h"
#include "analysis/spot/ui/FullFieldSDDlg.h"
#include "analysis/spot/ui/SpotTableDlg.h"
#include "analysis/spot/ui/SpotVersusDlg.h"

namespace {
// The factory comes first and the dialog routine second; a new window needs one such pair and an
// entry function that passes it on.
const TAnalysisWindowKind MultiSD{&MakeAnalysisWindow<TMultiSD>, &ExecuteMultiSDDlg};
const TAnalysisWindowKind MatrixSD{&MakeAnalysisWindow<TMatrixSD>, &ExecuteMatrixSDDlg};
const TAnalysisWindowKind CombPlot{&MakeAnalysisWindow<TCombPlot>, &ExecuteCombPlotDlg};
const TAnalysisWindowKind FullFieldSD{&MakeAnalysisWindow<TFullFieldSD>, &ExecuteFullFieldSDDlg};
const TAnalysisWindowKind SSvsFocus{&MakeAnalysisWindow<TSSvsFocus>, &ExecuteSSvsFocusDlg};
const TAnalysisWindowKind SSvsField{&MakeAnalysisWindow<TSSvsField>, &ExecuteSSvsFieldDlg};
const TAnalysisWindowKind SSvsWL{&MakeAnalysisWindow<TSSvsWL>, &ExecuteSSvsWLDlg};
}  // namespace

void ShowMultiSD() { ShowAnalysisWindow(MultiSD); }
void CopyMultiSDToClipboard() { CopyAnalysisWindowToClipboard(MultiSD); }
void ShowMatrixSD() { ShowAnalysisWindow(MatrixSD); }
void CopyMatrixSDToClipboard() { CopyAnalysisWindowToClipboard(MatrixSD); }
void ShowCombPlot() { ShowAnalysisWindow(CombPlot); }
void ShowFullFieldSD() { ShowAnalysisWindow(FullFieldSD); }
void ShowSSvsFocus() { ShowAnalysisWindow(SSvsFocus); }
void ShowSSvsField() { ShowAnalysisWindow(SSvsField); }
void ShowSSvsWL() { ShowAnalysisWindow(SSvsWL); }

// The constants have static storage, so a returned reference stays valid for the whole run. The
// full field kind has no such function and is reached only through ShowFullFieldSD.
const TAnalysisWindowKind& MultiSDWindowKind() { return MultiSD; }
const TAnalysisWindowKind& MatrixSDWindowKind() { return MatrixSD; }
const TAnalysisWindowKind& CombPlotWindowKind() { return CombPlot; }
const TAnalysisWindowKind& SSvsFocusWindowKind() { return SSvsFocus; }
const TAnalysisWindowKind& SSvsFieldWindowKind() { return SSvsField; }
const TAnalysisWindowKind& SSvsWLWindowKind() { return SSvsWL; }
