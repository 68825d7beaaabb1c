/*
 * Draws a knife-edge reduction's plot and answers its keys, pointer read-outs and exports, leaving
 * the fits and curves to the derived class. A drawing checks the mirror data, then runs Compute,
 * the scale and Paint in that order, and keeps the resulting axes in axes_. The read-out later
 * uses those axes to turn a pixel back into a zone and a value, so it follows the last drawing.
 * The exports do not use axes_; they ask the derived class for their rows under a shared heading.
 */
#include "mirrortest/ReductionWindow.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/ReportLines.h"
#include "optics/ReportValueTexts.h"
#include "optics/plots/CurveGrid.h"
#include "optics/plots/PlotHelpers.h"

namespace {

void Line(TPantoGraph& p, double x0, double y0, double x1, double y1)
{
    p.MoveTo2D(x0, y0);
    p.LineTo2D(x1, y1);
}

}  // namespace

// Only a reference to the settings row is kept, so the row must outlive the window; the rows of
// the constant table do.
TReductionWindow::TReductionWindow(const TWindowDescriptor& descriptor, const TReductionSettings& settings,
                                   TFrameHost& host)
    : TAnalysisWindow(descriptor, host), s_(settings)
{
}

int TReductionWindow::PlotUnit(double v)
{
    // NaN from a series that does not fit lies far outside, as infinities do.
    return static_cast<int>(std::nearbyint(std::isnan(v) ? 1e6 : std::clamp(v, -1e6, 1e6)));
}

void TReductionWindow::DrawPlot(DeviceCanvas& canvas)
{
    TPlotterViews v = BeginPlotterPicture(canvas, Descriptor(), BlackBackground(), true);
    // Dropped before the data check, so that bad mirror data or a throwing Compute leaves no axes
    // of an earlier picture for the read-out.
    axes_.reset();
    const std::string problem = MirrorDataProblem();
    const TMirrorSpec mirror = CurrentMirror();
    if (problem.empty()) {
        axes_ = Compute(mirror);
        DrawScale(v, *axes_, mirror.Rm);
        Paint(v, mirror);
    } else {
        v.Plot.StrokeText(problem, clBlack, 20, 210, 5.5, 0);
    }
    DrawPlotterTitle(v, Descriptor().Title, Descriptor().TitleX);
    DrawMirrorInfo(v.Info);
    v.Design.StrokeText(PlotDateTimeText(Ui().Now()), clBlack, 10, 85, 7, 0);
    v.Design.StrokeText(PictureSignature, clBlack, 10, 5, 7, 0);
}

// The grid is drawn first, so the ticks and the centre line lie over it. Nine steps divide each
// axis into tenths: with the profile steps of 64 and 42 the lines run from x 64 to 576 and from y
// 378 down to 42.
void TReductionWindow::DrawScale(TPlotterViews& v, const TReductionAxes& a, double rm) const
{
    TPantoGraph& plot = v.Plot;
    TCanvasPen& pen = plot.Canvas().Pen;
    if (Cfg.*s_.ShowGrid) {
        pen.Style = GetWavelengthPenStyle(Cfg.*s_.GridType);
        plot.SetPenColor(Cfg.GridColor);
        for (int k = 1; k <= 9; ++k) {
            Line(plot, k * a.XStep, 1, k * a.XStep, 420);
            Line(plot, 0, 420 - k * a.YStep, 640, 420 - k * a.YStep);
        }
    }
    // The grid may have left a dotted or dashed pen, which would break up the short ticks.
    pen.Style = TPenStyle::Solid;
    plot.SetPenColor(Cfg.ScaleColor);
    for (int k = 1; k <= 9; ++k) {
        const double x = k * a.XStep, y = 420 - k * a.YStep;
        Line(plot, x, 1, x, 10);
        Line(plot, x, 420, x, 410);
        Line(plot, 0, y, 10, y);
        Line(plot, 639, y, 630, y);
    }
    Line(plot, 0, 210, 640, 210);

    TPantoGraph& label = v.Label;
    label.StrokeText(FormatReal(5, 2, 0), clBlack, 90, 10, 5, 0);
    label.StrokeText(FormatReal(5, 2, rm), clBlack, 540, 10, 5, 0);
    label.StrokeText(FormatReal(5, 3, 0), clBlack, 50, 195, 5, 0);
    label.StrokeText(FormatReal(5, 3, a.TopValue), clBlack, 50, 360, 5, 0);
    label.StrokeText(FormatReal(5, 3, a.BottomValue), clBlack, 45, 30, 5, 0);
    label.StrokeText(a.AxisTitle, clBlack, 25, a.AxisTitleY, 5.5, 1);
    label.StrokeText("Mirror Zone [mm]", clBlack, 275, 10, 5.5, 0);
}

// ky is in plot units per wave, so the limit lies ky / 4 from the centre. For a scale of 2.5 waves
// ky is 420 / 2.5 = 168 and d is 42, which puts the lines at y 168 and 252.
void TReductionWindow::DrawDiffractionLimit(TPlotterViews& v, double ky) const
{
    if (!(Globals.*s_.ShowLimit)) return;
    // The single setting against the decimal bounds: 0.252 itself draws the lines.
    const double scale = Cfg.*s_.Scale;
    if (scale <= 0.25) {
        v.Info.StrokeText("Diffraction Limit out of scale", clBlack, 350, 5, 6, 0);
        return;
    }
    if (!(scale > 0.252)) return;
    const int d = PlotUnit(ky * 0.25);
    v.Plot.SetPenColor(clBlack);
    Line(v.Plot, 0, 210 - d, 640, 210 - d);
    Line(v.Plot, 0, 210 + d, 640, 210 + d);
    v.Plot.StrokeText("Diffraction Limit", clBlack, 10, 210 + d + 5, 5.5, 0);
    v.Plot.StrokeText("Diffraction Limit", clBlack, 10, 210 - d - 10, 5.5, 0);
}

// Both arguments must be above 0, so an automatic scale has to be settled before the call. For rm
// 100 and scale 2.5, Kx is 6.4, Ky is 168 and the end texts are 1.25 and -1.25. The steps come out
// as 64 and 42 whatever the arguments, since rm and scale cancel.
TReductionAxes TReductionWindow::ProfileAxes(double rm, double scale)
{
    TReductionAxes a;
    a.Kx = 640 / rm;
    a.Ky = 420 / scale;
    a.XStep = PlotUnit(a.Kx * rm / 10);
    a.YStep = PlotUnit(a.Ky * scale / 10);
    a.TopValue = scale * 0.5;
    a.BottomValue = -scale * 0.5;
    a.AxisTitle = "Surface Error [wave]";
    a.AxisTitleY = 125;
    a.ReadoutName = "WF=";
    a.ReadoutUnit = " [wave]";
    return a;
}

void TReductionWindow::DrawSerieLine(TPantoGraph& plot, TColor color, const std::vector<TPoint>& points, bool symbols)
{
    // front() on an empty vector is undefined, so a series without points must leave here.
    if (points.empty()) return;
    plot.SetPenColor(color);
    // The loop starts at this same point again, which costs a line of no length but gives the
    // first point its symbol too.
    plot.MoveTo2D(points.front().X, points.front().Y);
    for (const TPoint& p : points) {
        plot.LineTo2D(p.X, p.Y);
        // The lines are clipped to the plot; a square off the scale would land on the texts below.
        if (symbols && p.X >= 0 && p.X <= 640 && p.Y >= 0 && p.Y <= 420) plot.FillSquare(color, p.X, p.Y, 3);
    }
}

// n picks the colour, the text line and the caption alike and is not checked here, so it must be a
// valid index of Globals.Series. Series 1 stands at y 65, series 4 at y 35.
void TReductionWindow::DrawSerieName(TPantoGraph& info, int n)
{
    const TColor color = GetCurveColor(n);
    const double y = 75 - 10 * n;
    info.StrokeText("Serie " + std::to_string(n) + ":", color, 350, y, 6, 0);
    info.StrokeText(Globals.Series[static_cast<size_t>(n)].Caption, color, 435, y, 6, 0);
}

void TReductionWindow::DrawMirrorInfo(TPantoGraph& info) const
{
    info.StrokeText(Globals.*s_.Title, clBlack, 10, 85, 7, 0);
    info.StrokeText("Mirror Diameter      : " + FormatReal(8, 2, Cfg.D1), clBlack, 10, 65, 6, 0);
    info.StrokeText("Radius of Curvature  : " + FormatReal(8, 2, 2.0 * Cfg.F1), clBlack, 10, 55, 6, 0);
    info.StrokeText("Mirror Eccentriccity : " + FormatReal(8, 3, Cfg.E1), clBlack, 10, 45, 6, 0);
    info.StrokeText("Source Wavelength    : " + Trim(GetSourceWavelengthText()), clBlack, 10, 35, 6, 0);
    info.StrokeText("Source Type          : " + GetSourceMotionText(), clBlack, 10, 25, 6, 0);
    info.StrokeText("All Lengths are in [mm]", clBlack, 10, 5, 6, 0);
}

// The shared keys are taken before ReductionKey, which therefore does not see them. Space changes
// no setting but still returns true, as the keys that do change one.
bool TReductionWindow::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home: RestoreReductionDefaults(s_); return true;
    case TPlotKey::Insert: ToggleReductionGrid(s_); return true;
    case TPlotKey::Delete: StepReductionGridType(s_); return true;
    case TPlotKey::Space: return true;
    default: return ReductionKey(key);
    }
}

std::optional<std::string> TReductionWindow::Readout(int x, int y)
{
    const TPictureSize picture = Sizes().Picture;
    // Nothing is drawn on this canvas; it only lends the picture's size, so that the plot view
    // maps pixels as the drawing did.
    RecordingCanvas mapping(picture.Width, picture.Height);
    const TPantoGraph plot = PlotterPlotView(mapping, Descriptor());
    double wx = 0, wy = 0;
    // The order matters: axes_ is tested before it is dereferenced, and the zero scales are ruled
    // out before the divisions below. In these cases, or when the pixel does not map into the
    // plot, the plain caption is given.
    if (!axes_ || axes_->Kx == 0 || axes_->Ky == 0 || !plot.DeviceToWorld(x, y, wx, wy)) return NumberedCaption();
    try {
        // Zones count from x 0, values from the centre line at 210: with Ky 168, a pointer at y
        // 252 reads (252 - 210) / 168 = 0.25.
        const TReductionAxes& a = *axes_;
        const std::string values[] = {"Zone=" + FloatToStrFixed(wx / a.Kx, 4, 2) + " [mm]",
                                      a.ReadoutName + FloatToStrFixed((wy - 210) / a.Ky, 4, 4) + a.ReadoutUnit};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// F1 is given here as the focal length itself, while the information block shows twice that as the
// radius of curvature. The closing empty string sets the heading off from the rows.
std::vector<std::string> TReductionWindow::ExportHeading() const
{
    return {ExportTitle(),
            "",
            "Mirror Diameter     Diam = " + FormatReal(8, 3, Cfg.D1),
            "Mirror Focal Length F    = " + FormatReal(8, 3, Cfg.F1),
            "Mirror Eccentricity E\xB2   = " + FormatReal(8, 3, Cfg.E1),
            "Source Wavelength   WL   = " + GetSourceWavelengthText(),
            "Source Type         Src  =   " + GetSourceMotionText(),
            ""};
}

// With unusable mirror data the problem text takes the place of the rows, and TextRows is not
// called, so derived classes may rely on checked data.
std::string TReductionWindow::BuildTextTable()
{
    std::vector<std::string> lines = ExportHeading();
    const std::string problem = MirrorDataProblem();
    const std::vector<std::string> rows = problem.empty() ? TextRows(CurrentMirror()) : std::vector{problem, std::string()};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return JoinReportLines(lines);
}

// Handled as in the text table, except that the problem stands alone without an empty line after
// it.
std::vector<std::string> TReductionWindow::CsvLines()
{
    std::vector<std::string> lines = ExportHeading();
    const std::string problem = MirrorDataProblem();
    const std::vector<std::string> rows = problem.empty() ? CsvRows(CurrentMirror()) : std::vector{problem};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}
