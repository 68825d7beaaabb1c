#pragma once
// The entry routines of the aberration curve windows: Show<X> opens a new
// window on the current design, numbered and in the Window menu;
// Copy<X>ToClipboard puts the picture of a window that is never shown on
// the clipboard (the distortion and chromatic aberration windows have no
// such routine).

void ShowSphAberr();
void CopySphAberrToClipboard();
void ShowComa();
void CopyComaToClipboard();
void ShowAstigmFC();
void CopyAstigmFCToClipboard();
void ShowDistortion();
void ShowSphChrAberr();
void CopySphChrAberrToClipboard();
void ShowChrAberr();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& SphAberrWindowKind();
const TAnalysisWindowKind& ComaWindowKind();
const TAnalysisWindowKind& AstigmFCWindowKind();
const TAnalysisWindowKind& DistortionWindowKind();
const TAnalysisWindowKind& SphChrAberrWindowKind();
const TAnalysisWindowKind& ChrAberrWindowKind();
