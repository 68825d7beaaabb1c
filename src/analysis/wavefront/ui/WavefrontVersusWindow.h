#pragma once
// The entry routines of the wavefront error versus focus, field and
// wavelength windows; the versus-wavelength window has no clipboard copy
// (the report opens it as the menu does).

// A new window on the current design.
void ShowWFvsFocus();
void ShowWFvsField();
void ShowWFvsWL();
// The picture at its designed size on the clipboard, drawn by a window
// that is never shown.
void CopyWFvsFocusToClipboard();
void CopyWFvsFieldToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& WFvsFocusWindowKind();
const TAnalysisWindowKind& WFvsFieldWindowKind();
const TAnalysisWindowKind& WFvsWLWindowKind();
