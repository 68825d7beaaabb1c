/*
 * Opens the four knife-edge reduction windows, each from a constant record that joins its window
 * class to one shared readings dialog, told by a template argument which reduction it serves.
 */
#include "mirrortest/ui/ReductionWindows.h"

#include "analysis/frame/ui/FrmAnalysis.h"
#include "mirrortest/MLGraphApproach.h"
#include "mirrortest/SinnottMirrorProfil.h"
#include "mirrortest/ZonalProfileWindow.h"
#include "mirrortest/ui/FrmKnifeEdgeReadingsDlg.h"

namespace {

// The readings dialog works on the shared mirror data, not on a design.
template <TReduction Kind>
bool ReadingsDialog(TDsgDataObj&)
{
    // The record's dialog receives only a design, so the reduction is fixed at compile time and
    // each Kind gets a function of its own.
    return ExecuteReadingsDlg(Kind);
}

// Window class and reduction are paired by hand in these records; a mismatched pair would still
// compile.
const TAnalysisWindowKind MLGraphApproach{&MakeAnalysisWindow<TMLGraphApproach>,
                                          &ReadingsDialog<TReduction::MilliesLacroix>};
const TAnalysisWindowKind SinnottMirrorProfil{&MakeAnalysisWindow<TSinnottMirrorProfil>,
                                              &ReadingsDialog<TReduction::Sinnott>};
const TAnalysisWindowKind MaksutovMirrorProfil{&MakeAnalysisWindow<TMaksutovMirrorProfil>,
                                               &ReadingsDialog<TReduction::Maksutov>};
const TAnalysisWindowKind TexereauMirrorProfil{&MakeAnalysisWindow<TTexereauMirrorProfil>,
                                               &ReadingsDialog<TReduction::Texereau>};

}  // namespace

void ShowMLGraphApproach() { ShowAnalysisWindow(MLGraphApproach); }
void ShowSinnottMirrorProfil() { ShowAnalysisWindow(SinnottMirrorProfil); }
void ShowMaksutovMirrorProfil() { ShowAnalysisWindow(MaksutovMirrorProfil); }
void ShowTexereauMirrorProfil() { ShowAnalysisWindow(TexereauMirrorProfil); }
