/*
 * Sweeps a copy of the design and shows the result as curves, table and read-out. Compute fills v_
 * together with the legend and the row colours; Picture, PaintTable and ReadoutParts then work
 * from these members alone, so what they show belongs together until the next computation. The
 * curves are plotted over the angle in degrees on both kinds of axis, and the off-axis distance
 * changes only labels, table values and read-out. The keys change either the global Cfg or
 * maxAngle_, which belongs to this window.
 */
#include "analysis/energy/VignettingWindow.h"

#include <cmath>
#include <numbers>

#include "analysis/energy/EnergyTexts.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/PlotColors.h"

namespace {

using K = TPlotKey;
using W = TVignettingWindow;

constexpr TWindowKey<W> VignettingKeys[] = {
    {K::Home,
     [](W& w) {
         Cfg.UseGrid = false;
         Cfg.GridType = 0;
         Cfg.VignDensity = 0;
         Cfg.VignImage = 0;
         Cfg.VignPlot = 0;
         // Sets maxAngle_ to 0, which makes the next ComputeVignetting take its range from the
         // active fields again.
         w.ResetMaxFieldAngle();
     }},
    {K::Up, [](W& w) { w.StepMaxFieldAngle(true); }},
    {K::Down, [](W& w) { w.StepMaxFieldAngle(false); }},
    {K::Right, [](W& w) { w.ShiftFocus(0.01); }},
    {K::Left, [](W& w) { w.ShiftFocus(-0.01); }},
    {K::Insert, [](W&) { ToggleCurveGrid(); }},
    {K::Delete, [](W&) { NextCurveGridStyle(); }},
    {K::Back, [](W&) { Cfg.VignImage = Cfg.VignImage == 0 ? 1 : 0; }},
    {K::Space, [](W&) { Cfg.VignPlot = Cfg.VignPlot == 0 ? 1 : 0; }},
};

constexpr int TableStep = 45;  // pixels between the columns of the report's table

double OffAxisDistance(double efl, double degrees) { return efl * std::tan(degrees * std::numbers::pi / 180); }

}  // namespace

TVignettingWindow::TVignettingWindow(TFrameHost& host) : TEnergyWindow("TFrmVignetting", host) {}

// The first step starts from the range taken from the fields: with a largest field of 14 degrees,
// Up on the angle axis sets 14.025. Later steps go on from maxAngle_.
void TVignettingWindow::StepMaxFieldAngle(bool grow)
{
    // From the range the keys set, else the fields' of the last computation.
    const double current = maxAngle_ > 0 ? maxAngle_ : v_.MaxFieldAngle;
    // The step follows the axis now set in Cfg, while the focal length is that of the last
    // computation. A result of 0 must not be stored for a second reason: maxAngle_ of 0 means the
    // fields' range, so Down from 0.025 would jump back to the full field.
    const double stepped = SteppedMaxFieldAngle(current, grow, Cfg.VignImage, v_.EFL);
    // The smallest range stays: a range of 0 has no scale.
    if (stepped > 0) maxAngle_ = stepped;
}

void TVignettingWindow::Compute()
{
    // The copy lives only as long as this call, so all that painting needs later is put into
    // members here.
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    texts_ = DesignTexts(d, false);
    legend_.clear();
    rowColors_.clear();
    const int32_t primary = d.GetPrimaryWLIndex();
    // Adds one colour per active wavelength, in the order of v_.Rows, since painting uses the same
    // index for both.
    ForActiveWavelengths(d, [&](int32_t i) {
        const TColor color = GetWavelengthColor(i, d, false);
        rowColors_.push_back(color);
        // The height comes from the list index and not from the count of active wavelengths, so
        // index 3 lands at y = 95 and an inactive wavelength leaves a gap.
        AddLegendEntry(legend_, 315, 65 + 10 * i, d.Wavelengths.GetItem(i)->GetValueNmText() + " nm", color, i == primary);
    });
    // The sweep can raise, so its result goes into v_ only once it is complete.
    TVignetting v = ComputeVignetting(d, maxAngle_, Progress());
    EndProgress();
    v_ = std::move(v);
}

TEnergyPicture TVignettingWindow::Picture() const
{
    TEnergyPicture p;
    p.XAxisTitle = VignettingXAxisTitle(v_.Image);
    p.YAxisTitle = VignettingYAxisTitle(v_.Plot);
    // Pixels per degree, also on the distance axis, because the curve points below hold angles. A
    // design with all fields at 0 still has a range of 1e-6 degree, which keeps the divisor above
    // 0.
    p.ScaleX = Div(static_cast<double>(CWWidth), static_cast<double>(v_.MaxFieldAngle));
    p.ScaleY = CWHeight / 100.0;
    p.ScaleLabels = CornerLabels("100");
    const double end = v_.Image == 1 ? v_.MaxOffAxisDistance : v_.MaxFieldAngle;
    p.ScaleLabels.push_back({CWLeft + 100, CWTop + 175, FormatReal(4, 2, end / 2), std::nullopt});
    p.ScaleLabels.push_back({CWLeft + 215, CWTop + 175, FormatReal(4, 2, end), std::nullopt});
    p.Legend = legend_;
    for (size_t h = 0; h < v_.Rows.size(); ++h) {
        TEnergyCurve c;
        c.Color = rowColors_[h];
        for (size_t i = 0; i < v_.Rows[h].Angle.size(); ++i) c.Points.emplace_back(v_.Rows[h].Angle[i], v_.Rows[h].Value[i]);
        p.Curves.push_back(std::move(c));
    }
    p.ReportTitle = "Vignetting Report";
    p.ReportLines = {{100, "Primary WL", texts_.PrimaryText, texts_.PrimaryColor},
                     {110, "Back Focal Length", texts_.BFLText, std::nullopt}};
    // The function holds a pointer to this window, so the picture must not outlive it.
    if (Cfg.ShowTable) p.Table = [this](DeviceCanvas& c) { PaintTable(c); };
    return p;
}

void TVignettingWindow::PaintTable(DeviceCanvas& canvas) const
{
    // "Lambda" beside the wavelengths it heads, as in the other tables.
    std::vector<TReportColumn> columns;
    for (size_t s = 0; s < v_.Rows.size(); ++s) columns.push_back({v_.WavelengthTexts[s] + " nm", rowColors_[s]});
    // m limits the cells below to the columns given a head here.
    const int m = DrawColumnHeads(canvas, 155, columns, 110, TableStep);
    canvas.TextOut(ReportLabelX, 170, v_.Image == 1 ? "dY [mm]" : "w [deg]");
    canvas.TextOut(160, 170, VignettingYAxisTitle(v_.Plot));
    if (v_.Rows.empty()) return;
    std::vector<TPlacedText> cells;
    for (const TListedRow& r : ListedCurveRows(v_.Intervals, v_.ListStep)) {
        // Listed samples count from 1, the vectors from 0.
        const auto j = static_cast<size_t>(r.Sample - 1);
        const int y = 175 + 10 * r.Row;
        cells.push_back({ReportLabelX, y, FormatReal(4, 2, VignettingFieldValue(v_, j)), std::nullopt});
        for (int s = 1; s <= m; ++s) {
            const auto h = static_cast<size_t>(s - 1);
            // Columns also count from 1: the first stands at 115 + 45 = 160, under the title of
            // the plotted quantity, the second at 205.
            cells.push_back({115 + TableStep * s, y, FormatReal(6, 2, v_.Rows[h].Value[j]), rowColors_[h]});
        }
    }
    PaintTableCells(canvas, cells, TableStep - 3);
}

void TVignettingWindow::Paint(DeviceCanvas& canvas)
{
    PaintPicture(canvas, [this] { return Picture(); });
}

std::vector<std::string> TVignettingWindow::ReadoutParts(int x, int y)
{
    // Degrees on both axes, as the horizontal scale is; the distance is worked out from it only
    // for the text. The choice goes by v_.Image, the axis of the computed picture, and not by Cfg.
    const double angle = ReadoutX(x);
    std::string field = v_.Image == 1 ? "Off Axis Distance=" + FloatToStrFixed(OffAxisDistance(v_.EFL, angle), 4, 4) + " [mm]"
                                      : "Half Field Angle=" + FloatToStrFixed(angle, 4, 4) + " [deg]";
    const std::string value = FloatToStrFixed(ReadoutY(y), 3, 3) + " [%]";
    return {field, (v_.Plot == 1 ? "Light Loss=" : "Illumination=") + value};
}

bool TVignettingWindow::HandleKey(TPlotKey key) { return RunKey<W>(VignettingKeys, key, *this); }
