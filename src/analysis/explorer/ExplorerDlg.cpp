#include "analysis/explorer/ExplorerDlg.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame/RefreshRouting.h"
#include "base/DebugLog.h"
#include "base/FormatReal.h"
#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ArraySystemSync.h"
#include "optics/Paraxial.h"
#include "optics/ReportValueTexts.h"

namespace {

using B = TExplorerBar;

constexpr std::array<TExplorerBarRange, ExplorerBarCount> Ranges{{
    {0, 100000, 10},            // h: 0.01 mm
    {-1000000, 1000000, 10},    // r: 0.01 mm
    {0, 100000, 10},            // e: 0.001
    {-1000000, 1000000, 10},    // d: 0.01 mm
    {0, 100, 5},                // CO: percent of the pupil
    {-5000, 5000, 10},          // w: 0.01 degree
}};

// round() of the bar table: to the nearest integer, ties to even; held
// within the bar's range, as the bar holds it.
int BarPosition(TExplorerBar bar, double value)
{
    const TExplorerBarRange r = TExplorerDlg::Range(bar);
    if (!std::isfinite(value)) return r.Min;
    return static_cast<int>(std::clamp(std::nearbyint(value), static_cast<double>(r.Min), static_cast<double>(r.Max)));
}

}  // namespace

TExplorerBarRange TExplorerDlg::Range(TExplorerBar bar) { return Ranges[static_cast<size_t>(bar)]; }

bool TExplorerDlg::FillFromDesign()
{
    if (!Globals.CurrentDesign) {
        ArraySys.SurfaceCount = 0;
        return false;
    }
    FillArraySystem(*Globals.CurrentDesign);
    return true;
}

void TExplorerDlg::WriteThrough()
{
    if (!Globals.CurrentDesign) return;
    WriteArraySystemToDesign(*Globals.CurrentDesign);
    Globals.DesignModified = true;
}

// The pupil of the design in hand: the arrays' GlobalEPD is only as good
// as the last fill, and 0 for a system no tool has filled.
double TExplorerDlg::EntrancePupil() const { return Globals.CurrentDesign ? Globals.CurrentDesign->EPD : 0.0; }

void TExplorerDlg::SetLabels(const std::string& var, const std::string& val)
{
    LbVar = var;
    LbVal = val;
}

void TExplorerDlg::FormShow()
{
    FillFromDesign();
    SurfaceMin = 1;
    // An empty system still has the one surface the spin edit can show.
    SurfaceMax = std::max(1, ArraySys.SurfaceCount);
    ExplorerSurface = std::clamp(ExplorerSurface, SurfaceMin, SurfaceMax);
}

void TExplorerDlg::FormActivate()
{
    FillFromDesign();
    SetLabels("", "");
    LbFVal = FormatReal(6, 2, ArraySys.GlobalEFL);
    LbBFLVal = FormatReal(6, 2, ArraySys.SurfThickness[static_cast<size_t>(ArraySys.ImageSurface())]);
    SelectSurface();
}

void TExplorerDlg::EdSurfaceChange(int surface)
{
    ExplorerSurface = std::clamp(surface, SurfaceMin, SurfaceMax);
    FillFromDesign();
    SelectSurface();
}

void TExplorerDlg::SelectSurface()
{
    const int s = ExplorerSurface;
    const int count = ArraySys.SurfaceCount;
    const auto enable = [&](bool h, bool r, bool e, bool d) { Enabled = {h, r, e, d, true, true}; };
    if (count < 1) enable(false, false, false, false);  // nothing to vary but CO and w
    else if (s == count) enable(false, true, false, true);
    else if (s == 1) enable(true, true, true, false);
    else enable(true, true, true, true);
    LoadBarPositions();
}

void TExplorerDlg::LoadBarPositions()
{
    const auto s = static_cast<size_t>(std::clamp(ExplorerSurface, 0, MaxArraySurfaces - 1));
    PositionOf(B::H) = BarPosition(B::H, ArraySys.SurfHeight[s] * 100);
    PositionOf(B::R) = BarPosition(B::R, ArraySys.SurfRadius[s] * 100);
    PositionOf(B::E) = BarPosition(B::E, ArraySys.SurfConic[s] * 1000);
    PositionOf(B::D) = BarPosition(B::D, ArraySys.SurfThickness[s] * 100);
    const double epd = EntrancePupil();
    PositionOf(B::CO) = epd > 0 ? BarPosition(B::CO, Cfg.CO * 100.0 / epd) : 0;
    PositionOf(B::W) = BarPosition(B::W, Globals.AnalysedFieldAngle * 100.0);
}

void TExplorerDlg::Scroll(TExplorerBar bar, int position)
{
    const TExplorerBarRange r = Range(bar);
    position = std::clamp(position, r.Min, r.Max);
    PositionOf(bar) = position;
    const int s = ExplorerSurface;
    // The surface bars act on a surface of the system only.
    const bool surfaceBar = bar == B::H || bar == B::R || bar == B::E || bar == B::D;
    if (surfaceBar && (s < 1 || s > ArraySys.SurfaceCount || !EnabledOf(bar))) return;
    switch (bar) {
    case B::H: ScrollH(s, position); break;
    case B::R: ScrollR(s, position); break;
    case B::E: ScrollE(s, position); break;
    case B::D: ScrollD(s, position); break;
    case B::CO: ScrollCO(position); break;
    case B::W: ScrollW(position); break;
    }
}

void TExplorerDlg::ScrollH(int s, int position)
{
    const double h = position / 100.0;
    ArraySys.SurfHeight[static_cast<size_t>(s)] = h;
    WriteThrough();
    SetLabels("h[" + std::to_string(s) + "]", FormatReal(6, 2, h));
    RefreshAnalysisWindows();
}

void TExplorerDlg::ScrollR(int s, int position)
{
    // The image surface takes the bar's radius as every other surface does.
    const double r = position / 100.0;
    ArraySys.SurfRadius[static_cast<size_t>(s)] = r;
    Cfg.RayTraceType = s == ArraySys.SurfaceCount && r != 0 ? 1 : DefRayTraceType;
    WriteThrough();
    SetLabels("r[" + std::to_string(s) + "]", FormatReal(6, 2, r));
    if (s >= ArraySys.SurfaceCount) Refocus();
    RefreshAnalysisWindows();
}

void TExplorerDlg::ScrollE(int s, int position)
{
    if (s >= ArraySys.SurfaceCount) return;
    const double e = position / 1000.0;
    ArraySys.SurfConic[static_cast<size_t>(s)] = e;
    WriteThrough();
    SetLabels("e[" + std::to_string(s) + "]", FormatReal(5, 3, e));
    RefreshAnalysisWindows();
}

void TExplorerDlg::ScrollD(int s, int position)
{
    if (s <= 1) return;
    const double d = position / 100.0;
    ArraySys.SurfThickness[static_cast<size_t>(s)] = d;
    WriteThrough();
    SetLabels("d[" + std::to_string(s) + "]", FormatReal(6, 2, d));
    if (s < ArraySys.SurfaceCount) Refocus();
    else RefreshAnalysisWindows();
}

void TExplorerDlg::ScrollCO(int position)
{
    SetLabels("CO", std::to_string(position) + " [%]");
    Cfg.CO = static_cast<int32_t>(std::nearbyint(position * EntrancePupil() / 100.0));
    RefreshAnalysisWindows();
}

void TExplorerDlg::ScrollW(int position)
{
    Globals.AnalysedFieldAngle = static_cast<float>(position / 100.0);
    SetLabels("w", GetFieldAngleText());
    RefreshAnalysisWindows();
}

// The image plane moved to the paraxial focus of the changed system, at
// the design's primary wavelength and in full precision (the arrays'
// focal lengths are singles).
void TExplorerDlg::Refocus()
{
    TDsgDataObj* design = Globals.CurrentDesign;
    if (!design) return;
    // The focal lengths come from the design's own pupil, so the first
    // surface keeps its semi-diameter (the mirror-diameter setting of the
    // telescope designers has nothing to say about the design in hand).
    CalcFocalLengths(design->GetPrimaryWLIndex(), *design, true);
    DebugLog("Explorer refocus: EFL " + FormatRealDefault(design->EFL) + ", BFL " + FormatRealDefault(design->GetBFL()), 1);
    Globals.DesignModified = true;
    FillArraySystem(*design);
    LbFVal = GetEFLText();
    LbBFLVal = GetDsgBFLText();
}

void TExplorerDlg::RefreshAnalysisWindows()
{
    for (const TRefreshRoute& pair : ExplorerRefreshPairs())
        if (host_.IsFormVisible(pair.ClassName)) host_.PostRefreshMessage(pair.Message);
}

void TExplorerDlg::BtRestoreClick()
{
    host_.RestoreDesign();
    SetLabels("", "");
    // The bars show the design as it was read again.
    FillFromDesign();
    SelectSurface();
    RefreshAnalysisWindows();
}
