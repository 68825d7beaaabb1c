#pragma once
// The entry routines of the detail spot diagram's window.

// A new window on the current design.
void ShowDetailSD();
// The picture at its designed size on the clipboard, drawn by a window
// that is never shown.
void CopyDetailSDToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& DetailSDWindowKind();
