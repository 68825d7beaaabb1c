#pragma once
// The entry routines of the wavefront-map windows: a new window on the
// current design; the detail map's picture at its designed size on the
// clipboard, drawn by a window that is never shown.
void ShowDetailWF();
void ShowMultiWF();
void ShowMatrixWF();
void ShowCombWF();
void ShowSurfaceWF();
void CopyDetailWFToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& SurfaceWFWindowKind();
const TAnalysisWindowKind& DetailWFWindowKind();
