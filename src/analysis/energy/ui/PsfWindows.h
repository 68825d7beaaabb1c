#pragma once
// The entry routines of the FFT PSF windows: a new window on the current
// design; the detail PSF's picture at its designed size on the clipboard,
// drawn by a window that is never shown.
void ShowDetailPSF();
void ShowSlicesPSF();
void ShowDetailSlicesPSF();
void ShowMultiPSF();
void ShowMatrixPSF();
void CopyDetailPSFToClipboard();

// The kinds of these windows, for pictures drawn without a window on screen.
struct TAnalysisWindowKind;
const TAnalysisWindowKind& DetailPSFWindowKind();
