#pragma once
// The report commands behind the aberration report dialogs: each runs its
// settings dialog (the Seidel and aberration-table commands only with the
// setting ShowDlg on, the Aberrator export always), then the report of the
// current design into a text window, or the OPD grid files under the
// hourglass. Cancel ends the command; an error of the report or the export
// reaches the caller, with the hourglass ended.
#include <functional>

#include "analysis/frame/AnalysisWindow.h"

// The text windows' captions.
inline constexpr const char* SeidelReportCaption = " Seidel Aberrations";
inline constexpr const char* RayAberrationsCaption = " Ray Aberrations";
inline constexpr const char* WaveAberrationsCaption = " Wavefront Aberrations";

// The command's settings dialog (Execute<X>Dlg): true on OK.
using TReportDialog = std::function<bool()>;

// True when the report was shown (or the files written).
bool RunSeidelReport(const TReportDialog& dialog, TTextViewerHost& host);
bool RunRayAberrations(const TReportDialog& dialog, TTextViewerHost& host);
bool RunWaveAberrations(const TReportDialog& dialog, TTextViewerHost& host);
bool RunAberratorExport(const TReportDialog& dialog, TTextViewerHost& host);
