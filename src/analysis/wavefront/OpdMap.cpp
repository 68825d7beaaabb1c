/*
 * Samples the optical path difference (OPD) of one field and wavelength over the pupil and paints
 * it as coloured squares beside a colour bar. Polar points come first, then one OPD per point,
 * then one palette fraction per point, paired by index throughout. ComputeMapPanel and
 * MapPanelsAtFoci trace rays and fill panels, while PaintMapPanel just draws one. The colours rest
 * on two sources, the peak-to-valley of the wavefront statistics and the least OPD of a separate
 * coarse grid.
 */
#include "analysis/wavefront/OpdMap.h"

#include <algorithm>
#include <cmath>

#include "analysis/energy/FalseColorPalettes.h"
#include "analysis/frame/PlotValueGrid.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/PupilTracer.h"
#include "optics/WavefrontStats.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/MathHelpers.h"
#include "optics/common/PlotColors.h"

namespace {

// Points per batch of the tracer: the chief ray and OpdZoneRays rays each.
constexpr size_t BatchPoints = 1024;

// The design's back focal distance, put back on every way out.
class TFocusKept {
public:
    // Reads the focus at construction, so it must be built before the first SetBFL that it is to
    // undo, and the design must outlive it.
    explicit TFocusKept(TDsgDataObj& design) : design_(design), bfl_(design.GetBFL()) {}
    ~TFocusKept() { design_.SetBFL(bfl_); }
    TFocusKept(const TFocusKept&) = delete;
    TFocusKept& operator=(const TFocusKept&) = delete;

private:
    TDsgDataObj& design_;
    double bfl_;
};

}  // namespace

// Expects angleStep above 0, or the loop over the angles would not end. With EPD 8, CO 2 and 8
// divisions each angle gets the heights 4, 3 and 2; the next, 1, is not above CO/2 and ends the
// run.
std::vector<TPolarPoint> PolarMapPoints(double epd, double co, int angleStep, int divisions)
{
    std::vector<TPolarPoint> points;
    const double step = epd / divisions;
    for (int a = 0; a < 360; a += angleStep) {
        float h = static_cast<float>(epd / 2);
        do {
            points.push_back({h, static_cast<double>(a)});
            // Rounding to float can decide whether a last height close to CO/2 is kept, so a
            // change of type could alter the number of points.
            h = static_cast<float>(h - step);
        } while (h > co / 2);
    }
    return points;
}

std::vector<double> OpdOfPoints(TDsgDataObj& design, int32_t w, double lambda, double R,
                                std::span<const TPolarPoint> points)
{
    std::vector<double> opd;
    opd.reserve(points.size());
    TPupilTracer tracer(design, w);
    tracer.Reserve(1 + std::min(points.size(), BatchPoints) * OpdZoneRays);
    // 2500 points go as batches of 1024, 1024 and 452. Appending the parts in turn keeps opd[k]
    // the value of points[k]; no points give an empty result.
    for (size_t first = 0; first < points.size(); first += BatchPoints) {
        const std::span<const TPolarPoint> batch = points.subspan(first, std::min(BatchPoints, points.size() - first));
        QueueOpdRays(tracer, batch);
        const std::vector<double> part = OpdOfQueuedRays(tracer.TraceQueued(), batch, lambda, R);
        opd.insert(opd.end(), part.begin(), part.end());
    }
    return opd;
}

TOpdExtremes FindOpdExtremes(TDsgDataObj& design, int32_t w, double lambda, double R)
{
    const std::vector<TPolarPoint> points = PolarMapPoints(design.EPD, Cfg.CO, 5, 50);
    TOpdExtremes e;
    for (const double v : OpdOfPoints(design, w, lambda, R, points)) {
        // A NaN fails both comparisons and, as the second argument, leaves the extreme found so
        // far.
        e.Max = std::max(e.Max, v);
        e.Min = std::min(e.Min, v);
    }
    e.MinText = FormatReal(6, 3, e.Min);
    e.MaxText = FormatReal(6, 3, e.Max);
    return e;
}

double OpdMapFraction(double opd, const TOpdMapStyle& style)
{
    // Tested before the inverse scale is applied, so blacked-out points get 0 under either scale.
    if (style.Limit && style.Ptv >= DiffractionLimitWaves && std::fabs(opd) <= DiffractionLimitWaves) return 0;
    if (!(style.Ptv > 0)) return 0;
    // MinOpd -0.2, Ptv 0.5 and an OPD of 0.1 give 0.6, or 0.4 inverted. PaintMapPanel takes MinOpd
    // from another grid than the map's points, so a point can fall outside 0..1 and needs the
    // clamp.
    double t = (std::fabs(style.MinOpd) + opd) / style.Ptv;
    if (style.Inverse) t = 1 - t;
    return std::clamp(t, 0.0, 1.0);
}

void DrawOpdMap(TPantoGraph& plot, TPlotValueGrid* values, std::span<const TPolarPoint> points,
                std::span<const double> opd, const TOpdMapStyle& style)
{
    for (size_t k = 0; k < points.size(); ++k) {
        const double t = OpdMapFraction(opd[k], style);
        // The angle runs from the y axis, so the sine goes with x. The plot and the value grid get
        // the same rounded centre, which keeps the read-out in step with the painted squares.
        const double a = DegToRad(points[k].A), r = style.Scale * points[k].H;
        const double x = std::nearbyint(style.X0 + std::sin(a) * r), y = std::nearbyint(style.Y0 + std::cos(a) * r);
        plot.FillSquare(OpdPaletteColor(style.Palette, t, style.WavelengthColor), x, y, style.HalfSize);
        if (values) values->FillSquare(x, y, style.HalfSize, t);
    }
}

void DrawOpdColorBar(TPantoGraph& plot, TPlotValueGrid* values, double x, double y0, double width, int steps,
                     uint8_t palette, bool inverse, TColor wavelengthColor)
{
    for (int i = 1; i <= steps; ++i) {
        // The position is the plain i / steps and just the colour is inverted, so the least OPD
        // stays at the foot under either scale. Of 200 strips, strip 50 is coloured by 0.25, or by
        // 0.75 inverted.
        double t = static_cast<double>(i) / steps;
        if (inverse) t = 1 - t;
        plot.FillRect(OpdPaletteColor(palette, t, wavelengthColor), x, y0 + i, width, 1);
        if (values) values->FillRect(x, y0 + i, width, 1, t);
    }
}

// Undoes OpdMapFraction for a MinOpd of 0 or less: 0.6, or 0.4 inverted, with PTV 0.5 and MinOpd
// -0.2 gives back 0.1. A clamped or blacked-out fraction does not lead back to its OPD.
double OpdOfFraction(double t, double ptv, double minOpd, bool inverse) { return (inverse ? 1 - t : t) * ptv + minOpd; }

TMapPanel ComputeMapPanel(TDsgDataObj& design, int32_t w, int divisions)
{
    TMapPanel p;
    const double lambda = design.Wavelengths.GetItem(w)->GetValueMm();
    const double R = OpdReferenceRadius(design);
    CalcWavefrontStatsPolar(w, design, lambda, p.Rms, p.Ptv, p.Strehl);
    p.Extremes = FindOpdExtremes(design, w, lambda, R);
    p.Points = PolarMapPoints(design.EPD, Cfg.CO, 1, divisions);
    p.Opd = OpdOfPoints(design, w, lambda, R, p.Points);
    return p;
}

TMapPanel DrawMapPanel(TPantoGraph& plot, TPlotValueGrid* values, TDsgDataObj& design, int32_t w,
                       const TMapPanelGeometry& g, const TMapPanelSettings& s, TColor ink)
{
    TMapPanel p = ComputeMapPanel(design, w, g.Divisions);
    PaintMapPanel(plot, values, p, g, s, GetWavelengthColor(w, design, false), ink);
    return p;
}

std::vector<TMapPanel> MapPanelsAtFoci(TDsgDataObj& design, int32_t w, int divisions, std::span<const double> bfls)
{
    const std::vector<TPolarPoint> points = PolarMapPoints(design.EPD, Cfg.CO, 1, divisions);
    // The same coarse grid as in FindOpdExtremes, so the extremes are sampled as for a single map.
    const std::vector<TPolarPoint> coarse = PolarMapPoints(design.EPD, Cfg.CO, 5, 50);
    const std::vector<std::vector<double>> opd = OpdAtFoci(design, w, points, bfls);
    const std::vector<std::vector<double>> extremes = OpdAtFoci(design, w, coarse, bfls);
    const double lambda = design.Wavelengths.GetItem(w)->GetValueMm();
    const TFocusKept kept(design);
    std::vector<TMapPanel> panels(bfls.size());
    for (size_t k = 0; k < bfls.size(); ++k) {
        TMapPanel& p = panels[k];
        // The statistics take the focus from the design, so it moves before them. The OPDs need no
        // move, as opd[k] and extremes[k] already belong to bfls[k].
        design.SetBFL(bfls[k]);
        CalcWavefrontStatsPolar(w, design, lambda, p.Rms, p.Ptv, p.Strehl);
        for (const double v : extremes[k]) {
            p.Extremes.Max = std::max(p.Extremes.Max, v);
            p.Extremes.Min = std::min(p.Extremes.Min, v);
        }
        p.Extremes.MinText = FormatReal(6, 3, p.Extremes.Min);
        p.Extremes.MaxText = FormatReal(6, 3, p.Extremes.Max);
        p.Points = points;
        p.Opd = opd[k];
    }
    return panels;
}

// Needs no design and traces nothing, so a stored panel can be painted again with another palette
// or geometry.
void PaintMapPanel(TPantoGraph& plot, TPlotValueGrid* values, const TMapPanel& p, const TMapPanelGeometry& g,
                   const TMapPanelSettings& s, TColor wavelengthColor, TColor ink)
{
    DrawOpdColorBar(plot, values, g.BarX, g.BarY0, g.BarWidth, g.BarSteps, s.Palette, s.Inverse, wavelengthColor);
    plot.StrokeText(p.Extremes.MinText, ink, g.MinLabelX, g.MinLabelY, g.LabelSize, 0);
    plot.StrokeText(p.Extremes.MaxText, ink, g.MaxLabelX, g.MaxLabelY, g.LabelSize, 0);
    plot.Square(ink, g.X0, g.Y0, g.Outline);
    TOpdMapStyle style;
    style.X0 = g.X0;
    style.Y0 = g.Y0;
    style.Scale = g.Scale;
    style.HalfSize = g.HalfSize;
    style.Ptv = p.Ptv;
    style.MinOpd = p.Extremes.Min;
    style.Palette = s.Palette;
    style.Inverse = s.Inverse;
    style.Limit = s.Limit;
    style.WavelengthColor = wavelengthColor;
    DrawOpdMap(plot, values, p.Points, p.Opd, style);
}

void DrawWavefrontInfo(TPantoGraph& info, const std::string& fieldText, const std::string& wavelengthText,
                       double rms, double ptv, double strehl)
{
    info.StrokeText("FIELD:", clBlack, 10, 70, 6, 0);
    info.StrokeText(fieldText, clBlack, 75, 70, 6, 0);
    info.StrokeText("WLGHT:", clBlack, 10, 60, 6, 0);
    info.StrokeText(wavelengthText, clBlack, 75, 60, 6, 0);
    info.StrokeText("RMS WF: " + FormatReal(5, 3, rms), clBlack, 175, 35, 6, 0);
    info.StrokeText("PTV WF: " + FormatReal(5, 3, ptv), clBlack, 175, 25, 6, 0);
    info.StrokeText("STREL : " + FormatReal(5, 3, strehl), clBlack, 175, 15, 6, 0);
}
