/*
 * Draws a pair of fans for each active field and turns a mouse position back into pupil and
 * aberration values. DrawBody fixes the layout and both scales first, and the drawing of the cells
 * and the later Readout work from these members. Derived classes supply the settings, the
 * aberration scale, the curves and the value texts through the virtual methods.
 */
#include "analysis/aberr/FanPairWindow.h"

#include <algorithm>

#include "analysis/aberr/FanAxes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// The wavelength list and the pen-style legend stop after fourteen
// entries, two more than the fans' twelve.
constexpr int MaxListedWavelengths = 14;

}  // namespace

TFanPairWindow::TFanPairWindow(const TWindowDescriptor& descriptor, TFrameHost& host, TAxisLabels labels)
    : TPlotterWindow(descriptor, host), labels_(labels)
{
}

void TFanPairWindow::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    const TFanSettings settings = FanSettings();
    layout_ = FanPairLayout(d.GetActiveFieldCount());
    // Needs the new layout_, because the aberration scale depends on the axis length L.
    scale_ = ComputeScale(layout_.L);
    // R * P is twice L, so half the pupil fills one half axis: with R 64, P 2 and an EPD of 20 mm
    // the scale is 6.4 units per mm, and the edge at 10 mm lands at 64, which is L.
    pupilScale_ = Div(layout_.R * layout_.P, d.EPD);
    int cell = 0;
    ForActiveFields(d, [&](int32_t field) {
        // The callback cannot end the loop, so fields beyond the last cell are passed over one by
        // one; without the test they would index past the cell centres.
        if (cell >= layout_.Cells.Count) return;
        DrawCell(v.Plot, cell++, field, settings);
        LetMessagesRun();
    });
    DrawWavelengthList(v.Label);
    if (settings.UseDashes) DrawPenStyleLegend(v.Info);
    DrawScaleTexts(v.Info);
}

void TFanPairWindow::DrawCell(TPantoGraph& plot, int cell, int32_t field, const TFanSettings& settings)
{
    TDsgDataObj& d = Design();
    const TPoint c = layout_.Cells.Centres[static_cast<size_t>(cell)];
    const std::string label = "Obj:" + d.Fields.GetItem(field)->GetFieldText();
    const int w = plot.Canvas().TextWidth(label);
    plot.StrokeText(label, clBlack, c.X - w / 2 - 20, c.Y + layout_.L + 15, 5, 0);
    // DrawCurves is told the wavelength but not the field, so the field point has to be set before
    // the wavelength loop.
    SetFieldPoint(field, d);
    const TPoint t = layout_.TangentialCentre(cell), s = layout_.SagittalCentre(cell);
    ForActiveWavelengths(d, [&](int32_t wl) { DrawCurves(plot, wl, t, s, settings); });
    // The frames follow the curves, so axes and grid lie on top of them.
    DrawFanFrame(plot, t, settings.ShowGrid, "YP", labels_.Tangential);
    DrawFanFrame(plot, s, settings.ShowGrid, "XP", labels_.Sagittal);
}

void TFanPairWindow::DrawFanFrame(TPantoGraph& plot, TPoint centre, bool showGrid, const char* pupilLabel,
                                  const char* valueLabel)
{
    const double L = layout_.L, x = centre.X, y = centre.Y;
    DrawFanAxes(plot, x, y, L, showGrid);
    plot.StrokeText(pupilLabel, clBlack, x + L - 10, y - 10, 4, 0);
    plot.StrokeText(valueLabel, clBlack, x - 15, y + L - 5, 4, 0);
}

void TFanPairWindow::DrawWavelengthList(TPantoGraph& label)
{
    const TDsgDataObj& d = Design();
    int j = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (j >= MaxListedWavelengths) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double y = 30.0 + 10 * j++;
        label.StrokeText(d.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, 15, y, 4, 0);
        // PrimaryWL counts from 1 and wl from 0, hence the + 1.
        if (wl + 1 == d.PrimaryWL) label.StrokeText(">", color, 8, y, 6, 0);
    });
}

void TFanPairWindow::DrawPenStyleLegend(TPantoGraph& info)
{
    const TDsgDataObj& d = Design();
    info.StrokeText("WLGHT:", clBlack, 10, 70, 6, 0);
    TCanvasPen& pen = info.Canvas().Pen;
    int j = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (j >= MaxListedWavelengths) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double x = 75.0 + 75 * j++;
        // Shows the wavelength's number in the design, not its place in the legend: with only the
        // first and third active, the legend reads 1 and 3.
        info.StrokeText(std::to_string(wl + 1), color, x, 70, 6, 0);
        pen.Style = GetWavelengthPenStyle(wl);
        info.SetPenColor(color);
        info.MoveTo2D(x, 60);
        info.LineTo2D(x + 50, 60);
        // Back to solid before the next entry, so that a dashed style does not carry over into
        // later drawing.
        pen.Style = TPenStyle::Solid;
    });
}

std::optional<std::string> TFanPairWindow::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    const TFanHit hit = layout_.FanAt(wx, wy);
    // Covers a point outside every cell as well as one between the squares; in the first case Cell
    // is -1 and must not reach the centre lookups below.
    if (hit.Side == TFanSide::None) return NumberedCaption();
    const bool tangential = hit.Side == TFanSide::Tangential;
    const TPoint c = tangential ? layout_.TangentialCentre(hit.Cell) : layout_.SagittalCentre(hit.Cell);
    try {
        // Reverses the drawing's scale: 32 units right of the fan's centre at 6.4 units per mm
        // read as 5 mm.
        const std::string values[] = {
            (tangential ? "YP=" : "XP=") + FloatToStrFixed(Div(wx - c.X, pupilScale_), 4, 2) + " [mm]",
            ReadoutValue(hit.Side, wy - c.Y)};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        // A conversion that throws gives no caption at all, unlike a point outside the fans, which
        // gives the plain one.
        return std::nullopt;
    }
}
