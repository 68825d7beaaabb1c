#pragma once
// The entry routines of the through-focus wavefront fans' windows.

// A new window on the current design.
void ShowTangWF();
void ShowSagWF();
// The picture at its designed size on the clipboard, drawn by a window
// that is never shown.
void CopyTangWFToClipboard();
void CopySagWFToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& TangWFWindowKind();
const TAnalysisWindowKind& SagWFWindowKind();
