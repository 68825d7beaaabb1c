#pragma once
// The entry routines of the spot diagram windows beside the detail spot
// diagram: through focus, matrix, combination plot, full field and spot
// size versus focus, field and wavelength. The through-focus and matrix
// windows also draw, never shown, for the clipboard.

void ShowMultiSD();
void CopyMultiSDToClipboard();
void ShowMatrixSD();
void CopyMatrixSDToClipboard();
void ShowCombPlot();
void ShowFullFieldSD();
void ShowSSvsFocus();
void ShowSSvsField();
void ShowSSvsWL();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& MultiSDWindowKind();
const TAnalysisWindowKind& MatrixSDWindowKind();
const TAnalysisWindowKind& CombPlotWindowKind();
const TAnalysisWindowKind& SSvsFocusWindowKind();
const TAnalysisWindowKind& SSvsFieldWindowKind();
const TAnalysisWindowKind& SSvsWLWindowKind();
