/*
 * Pairs the fan view with its settings dialog as one window kind and opens it.
 */
#include "analysis/wavefront/ui/WavefrontFanWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/wavefront/WavefrontFan.h"
#include "analysis/wavefront/ui/WavefrontFanDlg.h"

namespace {
const TAnalysisWindowKind FansWF{&MakeAnalysisWindow<TFansWF>, &ExecuteFansWFDlg};
}

void ShowFansWF() { ShowAnalysisWindow(FansWF); }
