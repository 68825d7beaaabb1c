/*
 * Joins each aberration curve analysis to the window frame. A kind pairs the function that makes
 * the window for one analysis type with the function that runs its settings dialog. The Show and
 * Copy routines pass the kind to the frame, which does the work, and the accessors at the end hand
 * out the same objects.
 */
#include "analysis/aberr/ui/AberrWindows.h"

#include "analysis/aberr/AstigmFC.h"
#include "analysis/aberr/ChromaticAberr.h"
#include "analysis/aberr/FieldAberr.h"
#include "analysis/aberr/LongitudinalAberr.h"
#include "analysis/aberr/ui/AberrCurveDlgs.h"
#include "analysis/frame/ui/FrmAnalysis.h"

namespace {
// The two entries must belong together: the compiler accepts the dialog of another analysis,
// because all six dialog functions have the same signature.
const TAnalysisWindowKind SphAberr{&MakeAnalysisWindow<TSphAberr>, &ExecuteSphAberrDlg};
const TAnalysisWindowKind Coma{&MakeAnalysisWindow<TComa>, &ExecuteComaDlg};
const TAnalysisWindowKind AstigmFC{&MakeAnalysisWindow<TAstigmFC>, &ExecuteAstigmFCDlg};
const TAnalysisWindowKind Distortion{&MakeAnalysisWindow<TDistortion>, &ExecuteDistortionDlg};
const TAnalysisWindowKind SphChrAberr{&MakeAnalysisWindow<TSphChrAberr>, &ExecuteSphChrAberrDlg};
const TAnalysisWindowKind ChrAberr{&MakeAnalysisWindow<TChrAberr>, &ExecuteChrAberrDlg};
}  // namespace

void ShowSphAberr() { ShowAnalysisWindow(SphAberr); }
void CopySphAberrToClipboard() { CopyAnalysisWindowToClipboard(SphAberr); }
void ShowComa() { ShowAnalysisWindow(Coma); }
void CopyComaToClipboard() { CopyAnalysisWindowToClipboard(Coma); }
void ShowAstigmFC() { ShowAnalysisWindow(AstigmFC); }
void CopyAstigmFCToClipboard() { CopyAnalysisWindowToClipboard(AstigmFC); }
void ShowDistortion() { ShowAnalysisWindow(Distortion); }
void ShowSphChrAberr() { ShowAnalysisWindow(SphChrAberr); }
void CopySphChrAberrToClipboard() { CopyAnalysisWindowToClipboard(SphChrAberr); }
void ShowChrAberr() { ShowAnalysisWindow(ChrAberr); }

// The kinds are constants of namespace scope, so the references returned here stay valid while the
// program runs.
const TAnalysisWindowKind& SphAberrWindowKind() { return SphAberr; }
const TAnalysisWindowKind& ComaWindowKind() { return Coma; }
const TAnalysisWindowKind& AstigmFCWindowKind() { return AstigmFC; }
const TAnalysisWindowKind& DistortionWindowKind() { return Distortion; }
const TAnalysisWindowKind& SphChrAberrWindowKind() { return SphChrAberr; }
const TAnalysisWindowKind& ChrAberrWindowKind() { return ChrAberr; }
