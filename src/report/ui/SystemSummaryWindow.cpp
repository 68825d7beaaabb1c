#include "report/ui/SystemSummaryWindow.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "report/SystemSummary.h"

namespace {

// Its Settings item is disabled: there is no dialog to run.
bool NoDialog(TDsgDataObj&) { return false; }

const TAnalysisWindowKind SystemSummary{&MakeAnalysisWindow<TSystemSummary>, &NoDialog};

}  // namespace

void ShowSystemSummary() { ShowAnalysisWindow(SystemSummary); }
