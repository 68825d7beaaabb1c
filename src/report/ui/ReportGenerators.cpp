/*
 * Maps report page numbers to what produces their content, and runs it. A caller looks the page up
 * with ReportGeneratorOf, then calls GenerateReportText or GenerateReportPicture according to
 * which of Text and Kind is set. Neither function tests its pointer, so the wrong choice would
 * call through null. Both run a settings dialog first where one is due, and a cancelled dialog
 * leaves the caller's output untouched.
 */
#include "report/ui/ReportGenerators.h"

#include "analysis/aberr/ui/AberrReportDlgs.h"
#include "analysis/aberr/ui/AberrWindows.h"
#include "analysis/aberr/ui/ThroughFocusRAWindow.h"
#include "analysis/energy/ui/EnergyWindows.h"
#include "analysis/energy/ui/PsfWindows.h"
#include "analysis/frame/ui/FrmAnalysis.h"
#include "analysis/layout/ui/Opt2DLayoutWindow.h"
#include "analysis/spot/ui/DetailSDWindow.h"
#include "analysis/spot/ui/SpotWindows.h"
#include "analysis/wavefront/ui/ThroughFocusWFWindow.h"
#include "analysis/wavefront/ui/WavefrontMapWindows.h"
#include "analysis/wavefront/ui/WavefrontVersusWindow.h"
#include "app/dialogs/ui/RayTraceDlg.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "report/ReportTexts.h"

namespace {

TReportGenerator Text(int page, std::string (*text)(), bool (*dialog)() = nullptr, bool always = false)
{
    return {page, text, dialog, always, nullptr};
}
TReportGenerator Picture(int page, const TAnalysisWindowKind& (*kind)()) { return {page, nullptr, nullptr, false, kind}; }

// Holds only addresses of functions, so no window kind is asked for until its page is made. Pages
// 18, 26 and 32 to 34 have no entry, and a lookup of them gives nullptr.
const TReportGenerator Generators[] = {
    Text(2, &FileDataText),
    Text(3, &ApertureRayText),
    Text(4, &PrincipalRayText),
    Text(5, &RealRayText, &ExecuteRayTraceDlg, true),
    Text(6, &SeidelText, &ExecuteSTOCDlg),
    Picture(7, &Opt2DLayoutWindowKind),
    Picture(8, &DetailSDWindowKind),
    Picture(9, &MultiSDWindowKind),
    Picture(10, &MatrixSDWindowKind),
    Picture(11, &CombPlotWindowKind),
    Picture(12, &TangRAWindowKind),
    Picture(13, &SagRAWindowKind),
    Picture(14, &VignettingWindowKind),
    Picture(15, &SSvsFocusWindowKind),
    Picture(16, &SSvsFieldWindowKind),
    Picture(17, &SSvsWLWindowKind),
    Picture(19, &SurfaceWFWindowKind),
    Picture(20, &DetailWFWindowKind),
    Picture(21, &TangWFWindowKind),
    Picture(22, &SagWFWindowKind),
    Picture(23, &WFvsFocusWindowKind),
    Picture(24, &WFvsFieldWindowKind),
    Picture(25, &WFvsWLWindowKind),
    Picture(27, &GeomSurfPSFWindowKind),
    Picture(28, &GeomEEWindowKind),
    Picture(29, &GeomMTFWindowKind),
    Picture(30, &GeomTFMTFWindowKind),
    Picture(31, &DetailPSFWindowKind),
    Picture(35, &SphAberrWindowKind),
    Picture(36, &ComaWindowKind),
    Picture(37, &AstigmFCWindowKind),
    Picture(38, &DistortionWindowKind),
    Picture(39, &SphChrAberrWindowKind),
    Picture(40, &ChrAberrWindowKind),
};

}  // namespace

const TReportGenerator* ReportGeneratorOf(int page)
{
    // The pointer returned leads into the static table, so it stays valid and the caller must not
    // free it.
    for (const TReportGenerator& g : Generators)
        if (g.Page == page) return &g;
    return nullptr;
}

bool GenerateReportText(const TReportGenerator& g, std::string& text)
{
    // The order of the tests decides whether the dialog opens: page 5 asks every time, page 6 only
    // with RptShowDlg on, and pages 2 to 4 have no dialog and go straight to the text.
    if (g.TextDialog && (g.TextDialogAlways || Cfg.RptShowDlg) && !g.TextDialog()) return false;
    text = g.Text();
    return true;
}

bool GenerateReportPicture(const TReportGenerator& g, TPixelImage& picture)
{
    const TAnalysisWindowKind& kind = g.Kind();
    // A kind without a dialog is drawn at once. Where the dialog runs, CurrentDesign is
    // dereferenced and must be set.
    if (Cfg.RptShowDlg && kind.ExecuteDialog && !kind.ExecuteDialog(*Globals.CurrentDesign)) return false;
    // Drawn after the dialog, so that settings just accepted can take effect in the picture.
    picture = DrawAnalysisPicture(kind);
    return true;
}
