#pragma once
// The entry routines of the energy windows. Each opens a new window on
// the global design; the copy routines draw the picture at its designed
// size in a window that is never shown and put it on the clipboard (the
// vignetting and through-focus MTF windows have none: the report opens
// them as ordinary windows).
void ShowVignetting();
void ShowGeomEE();
void CopyGeomEEToClipboard();
void ShowGeomSurfPSF();
void CopyGeomSurfPSFToClipboard();
void ShowGeomMTF();
void CopyGeomMTFToClipboard();
void ShowGeomTFMTF();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& VignettingWindowKind();
const TAnalysisWindowKind& GeomEEWindowKind();
const TAnalysisWindowKind& GeomSurfPSFWindowKind();
const TAnalysisWindowKind& GeomMTFWindowKind();
const TAnalysisWindowKind& GeomTFMTFWindowKind();
