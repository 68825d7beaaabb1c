/*
 * Pairs the ray fan analysis with its settings dialog and opens its window.
 */
#include "analysis/aberr/ui/RayFanWindow.h"

#include "analysis/aberr/RayFan.h"
#include "analysis/aberr/ui/RayFanDlg.h"
#include "analysis/frame/ui/FrmAnalysis.h"

namespace {
const TAnalysisWindowKind FansRA{&MakeAnalysisWindow<TFansRA>, &ExecuteFansRADlg};
}

void ShowFansRA() { ShowAnalysisWindow(FansRA); }
