#include "mirrortest/ui/ReductionWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/SinnottMirrorProfil.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"

namespace {

// The readings dialog works on the shared mirror data, not on a design.
template <TReduction Kind>
bool ReadingsDialog(TDsgDataObj&)
{
    return ExecuteReadingsDlg(Kind);
}

const TAnalysisWindowKind SinnottMirrorProfil{&MakeAnalysisWindow<TSinnottMirrorProfil>,
                                              &ReadingsDialog<TReduction::Sinnott>};

}  // namespace

void ShowSinnottMirrorProfil() { ShowAnalysisWindow(SinnottMirrorProfil); }
