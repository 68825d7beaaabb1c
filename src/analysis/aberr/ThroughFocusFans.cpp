#include "analysis/aberr/ThroughFocusFans.h"

#include <cmath>

#include "analysis/aberr/FanAxes.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/RayFans.h"
#include "optics/sweeps/ThroughFocus.h"

namespace {

// Where the fan kernels (orientation 0) put a fan's pupil coordinate r and
// its value v round the cell's centre: r along x and v along y, or the
// other way, each with its sign. A ray fan's value is the ray's image point
// less the chief ray's.
//   tangential ray  (x0 + P r, y0 + A v)     sagittal ray  (x0 + A v, y0 - P r)
//   tangential OPD  (x0 - A v, y0 + P r)     sagittal OPD  (x0 + P r, y0 + A v)
struct TFanAxes {
    bool PupilAlongX;
    double PupilSign, ValueSign;
};

TFanAxes AxesOf(TFanKind kind)
{
    switch (kind) {
    case TFanKind::SagittalRay: return {false, -1, 1};
    case TFanKind::TangentialOpd: return {false, 1, -1};
    default: return {true, 1, 1};
    }
}

// The wavelength list stops after fourteen entries; the legend, whose
// entries stand 75 units apart, after the twelve the block holds.
constexpr int ListedWavelengths = 14;
constexpr int LegendEntries = 12;

}  // namespace

TThroughFocusFanWindow::TThroughFocusFanWindow(const TWindowDescriptor& descriptor, TFrameHost& host,
                                               const TThroughFocusFanSettings& settings)
    : TPlotterWindow(descriptor, host), s_(settings)
{
}

void TThroughFocusFanWindow::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    matrix_ = CellMatrix(d.GetActiveFieldCount(), FocusColumns);
    centre_ = matrix_.Centre(1, 1);
    const double range = Cfg.ddmax, f0 = d.GetBFL();
    foci_.clear();
    for (int c = 1; c <= FocusColumns; ++c) foci_.push_back(f0 + ColumnDefocus(c, range));
    scale_ = {};
    pupilScale_ = 0;
    note_.clear();
    if (d.GetActiveWavelengthCount() == 0) note_ = "No active wavelength";
    else if (matrix_.Rows == 0) note_ = "No active field";
    else if (!(d.EPD > 0)) note_ = "The entrance pupil has no size";
    if (note_.empty()) {
        try {
            scale_ = ComputeScale(matrix_.F);
            pupilScale_ = Div(100 * matrix_.F, d.EPD);
        } catch (const EMathError&) {
            note_ = "The scale unit has no size";
        }
    }

    const TFanAxes axes = AxesOf(s_.Kind);
    const double sx = axes.PupilAlongX ? pupilScale_ : scale_.Aberr;
    const double sy = axes.PupilAlongX ? scale_.Aberr : pupilScale_;
    const uint8_t density = Cfg.*s_.Density;
    const bool dashed = Cfg.*s_.UseDashes;
    int row = 0;
    if (note_.empty())
        ForActiveFields(d, [&](int32_t field) {
            if (row >= matrix_.Rows) return;
            ++row;
            DrawRowLabel(v.Label, matrix_, row, d.Fields.GetItem(field)->GetFieldText());
            for (int c = 1; c <= FocusColumns; ++c) DrawCellFrame(v.Plot, matrix_.Centre(c, row));
            SetFieldPoint(field, d);
            ForActiveWavelengths(d, [&](int32_t wl) {
                const std::vector<std::vector<TFanSample>> fans = FanAtFoci(d, s_.Kind, wl, density, foci_);
                for (int c = 1; c <= FocusColumns; ++c) {
                    const TPoint p = matrix_.Centre(c, row);
                    DrawFanSamples(v.Plot, s_.Kind, 0, wl, p.X, p.Y, sx, sy, d, fans[static_cast<size_t>(c - 1)],
                                   dashed);
                }
                LetMessagesRun();
            });
        });
    if (row > 0) DrawDefocusColumnLabels(v.Label, matrix_, range);
    if (!note_.empty()) v.Plot.StrokeText(note_, clBlack, 230, 210, 6, 0);

    DrawWavelengthList(v.Label);
    DrawLegend(v.Info);
    v.Info.StrokeText("WLGTH.:", clBlack, 10, 70, 6, 0);
    v.Info.StrokeText("Delta Focus: " + Trim(FormatRealDefault(range * 1000)) + " mc", clBlack, 175, 35, 6, 0);
    DrawScaleTexts(v.Info);
}

void TThroughFocusFanWindow::DrawCellFrame(TPantoGraph& plot, TPoint c)
{
    const double h = matrix_.H(), x = c.X, y = c.Y;
    DrawFanAxes(plot, x, y, h, Cfg.*s_.ShowGrid);
    const TFanAxes axes = AxesOf(s_.Kind);
    // The horizontal axis's label under its right end, inside the cell: past
    // the end the last column's label would leave the plot area.
    plot.StrokeText(axes.PupilAlongX ? s_.PupilName : s_.ValueName, clBlack, x + h - 12, y - 10, s_.LabelSize, 0);
    plot.StrokeText(axes.PupilAlongX ? s_.ValueName : s_.PupilName, clBlack, x - 7, y + h + 5, s_.LabelSize, 0);
    if (!DrawsLimit() || !(Cfg.*s_.ShowLimit)) return;
    // Aberrations between the lines stay inside the Airy radius.
    const double t = std::trunc(CheckFinite(scale_.Aberr * AiryRadius()));
    plot.SetPenColor(Cfg.ScaleColor);
    for (const double side : {-t, t}) {
        if (axes.PupilAlongX) {
            plot.MoveTo2D(x - h, y + side);
            plot.LineTo2D(x + h, y + side);
        } else {
            plot.MoveTo2D(x + side, y - h);
            plot.LineTo2D(x + side, y + h);
        }
    }
}

void TThroughFocusFanWindow::DrawWavelengthList(TPantoGraph& label)
{
    const TDsgDataObj& d = Design();
    int e = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (e >= ListedWavelengths) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double y = 10.0 * e++;
        if (wl + 1 == d.PrimaryWL) label.StrokeText(">", color, 568, y + 29, 6, 0);
        label.StrokeText(d.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, 575, y + 30, 3.5, 0);
    });
}

void TThroughFocusFanWindow::DrawLegend(TPantoGraph& info)
{
    const TDsgDataObj& d = Design();
    TCanvasPen& pen = info.Canvas().Pen;
    int n = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (n >= LegendEntries) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double x = 75.0 * ++n + 25;
        info.StrokeText(std::to_string(wl + 1), color, x, 70, 6, 0);
        pen.Style = Cfg.*s_.UseDashes ? GetWavelengthPenStyle(wl) : TPenStyle::Solid;
        info.SetPenColor(color);
        info.MoveTo2D(x, 60);
        info.LineTo2D(x + 50, 60);
    });
    pen.Style = TPenStyle::Solid;
}

bool TThroughFocusFanWindow::HandleKey(TPlotKey key)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.ddmax = 0.1f;
        Cfg.*s_.Scale = 0;
        Cfg.*s_.ShowFrame = false;
        Cfg.*s_.ShowLimit = false;
        Cfg.*s_.UseDashes = false;
        HomeKey();
        return true;
    case TPlotKey::Right: Cfg.ddmax = FocusRangeKey(Cfg.ddmax, true); return true;
    case TPlotKey::Left: Cfg.ddmax = FocusRangeKey(Cfg.ddmax, false); return true;
    case TPlotKey::Insert: Cfg.*s_.ShowLimit = true; return true;
    case TPlotKey::Delete: Cfg.*s_.ShowLimit = false; return true;
    case TPlotKey::End: Cfg.*s_.UseDashes = !(Cfg.*s_.UseDashes); return true;
    default: return ScaleKey(key);
    }
}

std::optional<std::string> TThroughFocusFanWindow::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    // On the border of two cells the read-out keeps the cell it was in.
    const TMatrixCell cell = matrix_.CellAt(wx, wy);
    if (cell.Column > 0 && cell.Row > 0) centre_ = matrix_.Centre(cell.Column, cell.Row);
    try {
        const TFanAxes axes = AxesOf(s_.Kind);
        const double dx = wx - centre_.X, dy = wy - centre_.Y;
        const double r = axes.PupilSign * Div(axes.PupilAlongX ? dx : dy, pupilScale_);
        const double value = axes.ValueSign * Div(axes.PupilAlongX ? dy : dx, scale_.Aberr);
        const std::string pupil =
            std::string(s_.PupilName) + "=" + FloatToStrFixed(r, 4, s_.PupilDecimals) + " [mm]";
        const std::string val = ValueReadout(std::string(s_.ValueName) + "=", value);
        const std::string values[] = {axes.PupilAlongX ? pupil : val, axes.PupilAlongX ? val : pupil};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}
