/*
 * Pairs each energy window class with the function that runs its settings dialog, and opens or
 * copies windows by that pair. The show and copy routines and the kind accessors all refer to the
 * same constants, so a window on screen and a picture drawn without one are made in the same way.
 */
#include "analysis/energy/ui/EnergyWindows.h"

#include "analysis/energy/GeomEEWindow.h"
#include "analysis/energy/GeomMTFWindows.h"
#include "analysis/energy/GeomSurfPSFWindow.h"
#include "analysis/energy/VignettingWindow.h"
#include "analysis/energy/ui/GeomEEDlg.h"
#include "analysis/energy/ui/GeomMTFDlg.h"
#include "analysis/energy/ui/GeomSurfPSFDlg.h"
#include "analysis/energy/ui/VignettingDlg.h"
#include "analysis/frame/ui/FrmAnalysis.h"

namespace {
const TAnalysisWindowKind Vignetting{&MakeAnalysisWindow<TVignettingWindow>, &ExecuteVignettingDlg};
const TAnalysisWindowKind GeomEE{&MakeAnalysisWindow<TGeomEEWindow>, &ExecuteGeomEEDlg};
const TAnalysisWindowKind GeomSurfPSF{&MakeAnalysisWindow<TGeomSurfPSFWindow>, &ExecuteGeomSurfPSFDlg};
const TAnalysisWindowKind GeomMTF{&MakeAnalysisWindow<TGeomMTFWindow>, &ExecuteGeomMTFDlg};
// A window class of its own, but the dialog is the widget class of GeomMTF, created with its
// through-focus flag set.
const TAnalysisWindowKind GeomTFMTF{&MakeAnalysisWindow<TGeomTFMTFWindow>, &ExecuteGeomTFMTFDlg};
}  // namespace

void ShowVignetting() { ShowAnalysisWindow(Vignetting); }
void ShowGeomEE() { ShowAnalysisWindow(GeomEE); }
void CopyGeomEEToClipboard() { CopyAnalysisWindowToClipboard(GeomEE); }
void ShowGeomSurfPSF() { ShowAnalysisWindow(GeomSurfPSF); }
void CopyGeomSurfPSFToClipboard() { CopyAnalysisWindowToClipboard(GeomSurfPSF); }
void ShowGeomMTF() { ShowAnalysisWindow(GeomMTF); }
void CopyGeomMTFToClipboard() { CopyAnalysisWindowToClipboard(GeomMTF); }
void ShowGeomTFMTF() { ShowAnalysisWindow(GeomTFMTF); }

// The accessors give other files the constants of the unnamed namespace; these have static
// storage, so the references stay valid while the program runs.
const TAnalysisWindowKind& VignettingWindowKind() { return Vignetting; }
const TAnalysisWindowKind& GeomEEWindowKind() { return GeomEE; }
const TAnalysisWindowKind& GeomSurfPSFWindowKind() { return GeomSurfPSF; }
const TAnalysisWindowKind& GeomMTFWindowKind() { return GeomMTF; }
const TAnalysisWindowKind& GeomTFMTFWindowKind() { return GeomTFMTF; }
