/*
 * Draws three cells that share one deviation scale and reads pointer positions back through the
 * same scales. DrawBody first fixes the scales, then goes over the active fields once per cell, so
 * that the texts, axes and curves of all fields lie on each other. Readout divides by the scales
 * the last drawing left behind, so it fits the picture even after the settings have changed. The
 * plot's world coordinates have y pointing up, with the cells meeting at x 320 and y 210.
 */
#include "analysis/spot/CombPlot.h"

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/RayFans.h"
#include "optics/plots/SpotDiagram.h"

namespace {

// The first two are positions in the "Scale as" list, the only ones that put a band on the fans.
// The third is the colour mode passed to the spot diagram.
enum : uint8_t { markAiryDisk = 6, markUserLimit = 7, colorByWavelength = 1 };

// The wavelength legends stop after eleven entries.
constexpr int ListedWavelengths = 11;

void Line(TPantoGraph& plot, double x0, double y0, double x1, double y1)
{
    plot.MoveTo2D(x0, y0);
    plot.LineTo2D(x1, y1);
}

}  // namespace

TCombPlot::TCombPlot(TFrameHost& host) : TPlotterWindow(WindowDescriptorOf("TFrmCombPlot"), host) {}

void TCombPlot::DrawBody(TPlotterViews& v)
{
    TDsgDataObj& d = Design();
    // The spots' extent is worked out only for a scale of 0, where no fixed scale is set;
    // otherwise 0 is passed in its place.
    const double extent = Cfg.CSDScale == 0 ? GetSpotPlotScale(d, 1) : 0;
    scale_ = DetailSDScale(Cfg.CSDScale, Cfg.CSDScaleUnit, CellFactor, extent, AiryDiameter());
    // The entrance pupil fills the cell's width of 2 * 87.5 = 175. With an EPD of 25 mm the scale
    // is 7, and the pupil's edge at 12.5 mm lands on 87.5, the end of the axis.
    pupil_ = Div(175.0, d.EPD);
    values_.clear();
    const double R = 50 * CellFactor;
    if (d.GetActiveWavelengthCount() == 0 && d.GetActiveFieldCount() > 0)
        v.Plot.StrokeText(NoWavelengthNote, clBlack, 230, 210, 6, 0);
    // The tangential fans, the sagittal fans and the spots, each field over
    // the ones before it.
    for (int pass = 1; pass <= 3; ++pass) {
        // Counts the fields from the start in each pass. The first pass computes the values and
        // the other two find them again by this index, which relies on the loop giving the same
        // fields in the same order.
        size_t k = 0;
        ForActiveFields(d, [&](int32_t field) {
            if (pass == 1) values_.push_back(SpotCellValues(d, field));
            const TDetailSDCellValues& values = values_[k++];
            // Needed for each field in each pass, since the loop before it ended on another field.
            SetFieldPoint(field, d);
            const TPoint c = pass == 1 ? TangentialCentre : pass == 2 ? SagittalCentre : SpotCentre;
            ForActiveWavelengths(d, [&](int32_t wl) {
                if (pass == 1)
                    DrawTangentialRayFan(v.Plot, wl, c.X, c.Y, pupil_, scale_.Q, d, Cfg.CSDDensity, Cfg.CSDUseDashes);
                else if (pass == 2)
                    DrawSagittalRayFan(v.Plot, wl, c.X, c.Y, scale_.Q, pupil_, d, Cfg.CSDDensity, Cfg.CSDUseDashes, 0);
                else
                    DrawSpotDiagram(v.Plot, d, field, wl, c.X, c.Y, scale_.Q, Cfg.CSDUseSymbols ? 1 : 0,
                                    colorByWavelength);
            });
            if (Cfg.CSDShowGrid) DrawSpotCellGrid(v.Plot, c, R);
            if (pass == 1) DrawFanAxes(v.Plot, c, "YP", "dY", true);
            else if (pass == 2) DrawFanAxes(v.Plot, c, "dX", "XP", false);
            else DrawSpotCell(v, values);
            DrawFieldRadii(v.Info, 100, values);
            LetMessagesRun();
        });
    }
    TSpotLegendPlace legend = DetailLegend;
    legend.Count = ListedWavelengths;
    DrawSpotLegend(v.Label, d, Cfg.CSDUseSymbols, legend);
    if (Cfg.CSDUseDashes) DrawDashLegend(v.Info);
    DrawFieldRadiiHeads(v.Info);
    DrawSpotScaleTexts(v.Info, 35, false, Cfg.CSDSpotDgrScale, Cfg.CSDScaleUnit, scale_.P);
}

// Draws the cross, its end ticks and labels, and for two of the reference markers a pair of lines
// at the allowed deviation. horizontalBand tells which axis carries the deviation: the vertical
// one in the tangential fan, the horizontal one in the sagittal fan.
void TCombPlot::DrawFanAxes(TPantoGraph& plot, TPoint c, const char* right, const char* top, bool horizontalBand)
{
    const double R = 50 * CellFactor;
    plot.SetPenColor(Cfg.ScaleColor);
    Line(plot, c.X, c.Y + R, c.X, c.Y - R);
    Line(plot, c.X - R, c.Y, c.X + R, c.Y);
    for (const double end : {-R, R}) {
        Line(plot, c.X - 3, c.Y + end, c.X + 3, c.Y + end);
        Line(plot, c.X + end, c.Y - 3, c.X + end, c.Y + 3);
    }
    plot.StrokeText(right, clBlack, c.X + R + 5, c.Y - 3, 6, 0);
    plot.StrokeText(top, clBlack, c.X - 7, c.Y + R + 5, 6, 0);
    const uint8_t kind = Cfg.CSDSpotDgrScale;
    if (kind != markAiryDisk && kind != markUserLimit) return;
    const int L = RoundPixel(scale_.Q * (kind == markAiryDisk ? AiryRadius() : UserLimit / 2));
    for (const int side : {-L, L}) {
        if (horizontalBand) Line(plot, c.X - R, c.Y + side, c.X + R, c.Y + side);
        else Line(plot, c.X + side, c.Y - R, c.X + side, c.Y + R);
    }
}

void TCombPlot::DrawSpotCell(TPlotterViews& v, const TDetailSDCellValues& values)
{
    const double R = 50 * CellFactor;
    DrawSpotScaleBar(v.Plot, SpotCentre, R, Cfg.CSDScaleBarPos == 1, FormatScaleValue(Cfg.CSDScaleUnit, scale_.P),
                     DetailBarText);
    DrawSpotCellMarker(v.Plot, SpotCentre, R, Cfg.CSDSpotDgrScale, scale_.Q, AiryRadius());
    DrawCellTexts(v.Plot, SpotCentre, R, values);
}

// Shows each listed wavelength's number above a sample of its line. Entries lie 75 units apart,
// the first at x 250 and the third at 400, and each sample is 50 long, which leaves a gap of 25.
void TCombPlot::DrawDashLegend(TPantoGraph& info)
{
    const TDsgDataObj& d = Design();
    info.StrokeText("WLGHT:", clBlack, 175, 70, 6, 0);
    TCanvasPen& pen = info.Canvas().Pen;
    int t = 0;
    ForActiveWavelengths(d, [&](int32_t wl) {
        if (t >= ListedWavelengths) return;
        const TColor color = GetWavelengthColor(wl, d, false);
        const double x = 75.0 * t++ + 250;
        info.StrokeText(std::to_string(wl + 1), color, x, 70, 6, 0);
        pen.Style = GetWavelengthPenStyle(wl);
        info.SetPenColor(color);
        Line(info, x, 60, x + 50, 60);
        // The canvas keeps its pen, so without this the lines drawn next would be dashed too.
        pen.Style = TPenStyle::Solid;
    });
}

bool TCombPlot::HandleKey(TPlotKey key)
{
    // The shared key handler changes this window's own settings through these member pointers,
    // including the dashes.
    static constexpr TSpotKeySettings keys{&TConfig::CSDScale,    &TConfig::CSDScaleUnit,  &TConfig::CSDShowFrame,
                                           &TConfig::CSDShowGrid, &TConfig::CSDUseSymbols, &TConfig::CSDUseDashes};
    return DetailSpotKey(key, keys, Design(), AiryDiameter());
}

// Finds the cell under the pointer and turns the distance from its centre into a pupil height or a
// deviation. At x 200, y 315 the pointer is 40 right of the tangential centre, so with a pupil
// scale of 7 YP reads 5.71 mm and dY is 0. Outside the plot the plain caption comes back.
std::optional<std::string> TCombPlot::Readout(int x, int y)
{
    const std::optional<std::pair<double, double>> p = PlotWorldPoint(x, y);
    if (!p) return NumberedCaption();
    const auto [wx, wy] = *p;
    // Code 1 is the left or lower half and 3 the right or upper one. Points exactly on a dividing
    // line get 0 and so belong to no cell; there, as in the empty lower left cell, both texts stay
    // empty.
    const int a = wx > 0 && wx < 320 ? 1 : wx > 320 && wx < 640 ? 3 : 0;
    const int b = wy > 0 && wy < 210 ? 1 : wy > 210 && wy < 420 ? 3 : 0;
    try {
        const uint8_t unit = Cfg.CSDScaleUnit;
        const auto deviation = [&](const char* name, double world) {
            return ScaleUnitReadout(name, Div(world, scale_.Q), unit, AiryDiameter());
        };
        const auto pupil = [&](const char* name, double world) {
            return name + FloatToStrFixed(Div(world, pupil_), 4, 2) + " [mm]";
        };
        std::string first, second;
        if (a == 1 && b == 3) {
            first = pupil("YP=", wx - TangentialCentre.X);
            second = deviation("dY=", wy - TangentialCentre.Y);
        } else if (a == 3 && b == 1) {
            first = deviation("dX=", wx - SagittalCentre.X);
            second = pupil("XP=", wy - SagittalCentre.Y);
        } else if (a == 3 && b == 3) {
            first = deviation("dX=", wx - SpotCentre.X);
            second = deviation("dY=", wy - SpotCentre.Y);
        }
        const std::string values[] = {first, second};
        return ReadoutCaption(NumberedCaption(), values);
    } catch (const Exception&) {
        // A failed calculation gives no readout instead of an error while the mouse moves.
        return std::nullopt;
    }
}
