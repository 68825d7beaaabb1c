/*
 * Joins each of the three versus plots with its own settings dialog in a window kind, and passes
 * that kind to the analysis frame to show a window or copy its picture. The accessors lend out the
 * same constants, so other callers work with the same pairs.
 */
#include "analysis/wavefront/ui/WavefrontVersusWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/wavefront/WavefrontVersus.h"
#include "analysis/wavefront/ui/WavefrontVersusDlg.h"

namespace {
const TAnalysisWindowKind WFvsFocus{&MakeAnalysisWindow<TWFvsFocus>, &ExecuteWFvsFocusDlg};
const TAnalysisWindowKind WFvsField{&MakeAnalysisWindow<TWFvsField>, &ExecuteWFvsFieldDlg};
const TAnalysisWindowKind WFvsWL{&MakeAnalysisWindow<TWFvsWL>, &ExecuteWFvsWLDlg};
}  // namespace

void ShowWFvsFocus() { ShowAnalysisWindow(WFvsFocus); }

void ShowWFvsField() { ShowAnalysisWindow(WFvsField); }

void ShowWFvsWL() { ShowAnalysisWindow(WFvsWL); }

void CopyWFvsFocusToClipboard() { CopyAnalysisWindowToClipboard(WFvsFocus); }

void CopyWFvsFieldToClipboard() { CopyAnalysisWindowToClipboard(WFvsField); }

const TAnalysisWindowKind& WFvsFocusWindowKind() { return WFvsFocus; }
const TAnalysisWindowKind& WFvsFieldWindowKind() { return WFvsField; }
const TAnalysisWindowKind& WFvsWLWindowKind() { return WFvsWL; }
