#pragma once
// The entry routines of the 2D optical layout window.

// A new window on the current design.
void ShowOpt2DLayout();
// The picture at its designed size on the clipboard, drawn by a window
// that is never shown.
void CopyOpt2DLayoutToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& Opt2DLayoutWindowKind();
