/*
 * Draws a lens section in the Z-Y plane: it works out the world window, builds polylines for
 * surfaces and rays, and strokes them on the plot canvas before writing the legend and texts.
 * Surface outlines and rays share the vertex positions from SectionVertexPositions, so they line
 * up in the same millimetre coordinates. Rays come from real traces that leave their hit points in
 * the design's surfaces, which is why the design is passed as non-const. The drawing depends on
 * global settings and on the Active flags of fields and wavelengths, so selections are applied
 * first.
 */
#include "analysis/layout/Opt2DLayout.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "graphics/FloatFormat.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/PlotColors.h"
#include "optics/common/Selection.h"

namespace {

double Thickness(const TDsgDataObj& d, int i) { return d.Surfaces.GetItem(i)->Thickness; }

// Sag of a sphere of curvature c at height y; 0 where the sphere has no point.
double Sag(double c, double y)
{
    // A negative q means y lies beyond the sphere's radius, where the root would be NaN. With c =
    // 0.1 and y = 6, q is 0.64 and the sag 3.6 / 1.8 = 2; a curvature of 0 gives 0 without a
    // special case.
    const double q = 1 - c * c * y * y;
    if (q < 0) return 0;
    return c * y * y / (1 + std::sqrt(q));
}

// A curve of one point only moves the pen, so a flat stop's rim point leaves no line and its
// visible marks come from DrawStopMark.
void DrawCurve(TPantoGraph& plot, const TSectionCurve& curve)
{
    if (curve.Points.empty()) return;
    plot.MoveTo2D(curve.Points.front().Z, curve.Points.front().Y);
    for (size_t i = 1; i < curve.Points.size(); ++i) plot.LineTo2D(curve.Points[i].Z, curve.Points[i].Y);
}

// Draws a T at each rim, with a stem of 5 mm pointing outwards and a bar of 10 mm along the axis,
// leaving the opening between -h and h clear for the rays.
void DrawStopMark(TPantoGraph& plot, double z, double h)
{
    plot.MoveTo2D(z, h + 5);
    plot.LineTo2D(z, h);
    plot.MoveTo2D(z - 5, h);
    plot.LineTo2D(z + 5, h);
    plot.MoveTo2D(z, -h - 5);
    plot.LineTo2D(z, -h);
    plot.MoveTo2D(z - 5, -h);
    plot.LineTo2D(z + 5, -h);
}

// Both the stop marks and the outlines use this test, so a surface that gets marks does not also
// get a profile line.
bool IsFlatStop(const TSurfDataObj& s) { return s.Stop != 0 && s.Radius == 0; }

// The colour and tag of the rays of field f and wavelength w.
void RayColor(const TDsgDataObj& d, int f, int w, TColor& color, int& tag)
{
    // Any colour mode other than 0 or 1 leaves the rays black with tag 0.
    color = clBlack;
    tag = 0;
    if (Cfg.OL2DColorBy == 0) {
        color = GetFieldColor(f, d);
        tag = f;
    } else if (Cfg.OL2DColorBy == 1) {
        color = GetWavelengthColor(w, d, false);
        tag = w;
    }
}

}  // namespace

// For a total of 100 and a scale of 1 the window runs from -35 to 65 in Z and from -10 to 10 in Y.
// A scale of 0.1 gives Extra = 300 - 100 = 200, so Z runs from -235 to 335 and Y from -100 to 100.
TLayout2DExtent Layout2DExtent(const TDsgDataObj& d, float ozScale)
{
    TLayout2DExtent e;
    double tmax = 0, tmin = 0;
    for (int i = 1; i < d.Surfaces.Count(); ++i) {
        const double t = Thickness(d, i);
        e.T += t;
        tmax = std::max(tmax, t);
        tmin = std::min(tmin, t);
    }
    const double longest = std::max(std::fabs(tmin), std::fabs(tmax));
    // Thicknesses of 50 and -40 sum to 10, which would make the window too small for the first
    // one, so the total becomes 50.
    if (e.T > 0 && longest > e.T) e.T = longest;
    e.Scale = ozScale == 0 ? 0.3 : ozScale;
    // A sum of 0 (no thicknesses, or a fold that comes back to surface 1)
    // would give a window without height.
    e.DefaultExtent = e.T == 0;
    // Only the window uses this substitute length; e.T stays 0 and is what the total length text
    // shows.
    const double t = !e.DefaultExtent ? e.T : (longest > 0 ? longest : DefaultLayoutLength);
    const double s = e.Scale;
    e.Extra = ozScale <= 0.3 ? 0.3 * t / s - t : 0;
    if (t >= 0) {
        e.XMin = -35 - e.Extra;
        e.XMax = 0.3 * t / s + 35;
        e.YMin = -0.1 * t / s;
        e.YMax = 0.1 * t / s;
    } else {
        // A negative total extends the drawing to the left, so the long side moves to XMin, and
        // the absolute values keep YMin below YMax.
        e.XMin = -35 - std::fabs(0.3 * t / s);
        e.XMax = std::fabs(e.Extra) + 35;
        e.YMin = -std::fabs(0.1 * t / s);
        e.YMax = std::fabs(0.1 * t / s);
    }
    return e;
}

std::vector<double> SectionVertexPositions(const TDsgDataObj& d)
{
    // Entries 0 and 1 both stay 0, so the vector can be indexed by surface number. Thicknesses of
    // 5 and 3 after surfaces 1 and 2 give 0, 0, 5, 8.
    std::vector<double> z(static_cast<size_t>(d.Surfaces.Count()), 0.0);
    for (size_t i = 2; i < z.size(); ++i) z[i] = z[i - 1] + Thickness(d, static_cast<int>(i) - 1);
    return z;
}

// The curve of surface i sits at index i - first. Both bounds are used as indexes without a check,
// so they must be surface numbers of the design; first above last gives an empty result.
std::vector<TSectionCurve> SectionElements(const TDsgDataObj& d, int first, int last)
{
    const std::vector<double> vertex = SectionVertexPositions(d);
    std::vector<TSectionCurve> curves;
    for (int i = first; i <= last; ++i) {
        const TSurfDataObj& s = *d.Surfaces.GetItem(i);
        const double z = vertex[static_cast<size_t>(i)];
        const double h = s.SemiDiameter;
        TSectionCurve curve;
        if (IsFlatStop(s)) {
            curve.Points.push_back({z, h});
        } else if (h <= 0) {
            curve.Points.push_back({z, 0});  // no height: a step of 0 would never end
        } else {
            const double c = s.GetCurvature();
            const double step = h / 10;
            // The profile runs from the upper rim to the lower one, an order the edge step below
            // relies on. A semi-diameter of 10 gives a step of 1 and 21 points.
            for (double y = h; y >= -h; y -= step) curve.Points.push_back({z + Sag(c, y), y});
        }
        curves.push_back(std::move(curve));
    }
    // The rims of each surface as drawn, before edges are added: a cemented
    // group gets its edges between neighbouring rims.
    std::vector<std::pair<TSectionPoint, TSectionPoint>> rims;
    // Taking front and back here relies on each branch above having pushed at least one point.
    for (const TSectionCurve& c : curves) rims.push_back({c.Points.front(), c.Points.back()});
    // The last surface is left out because its glass would need an edge to a surface outside the
    // range.
    for (int i = first; i < last; ++i) {
        if (!d.Surfaces.HasGlass(i)) continue;
        const auto& rim = rims[static_cast<size_t>(i - first)];
        std::vector<TSectionPoint>& next = curves[static_cast<size_t>(i - first + 1)].Points;
        // With the upper rim put in front and the lower one at the end, a single stroke draws the
        // upper edge, the next surface and the lower edge.
        next.insert(next.begin(), rim.first);
        next.push_back(rim.second);
    }
    return curves;
}

// For a diameter of 10, five rays give 0, 5, 2.5, -5, -2.5 with a step of 2.5. Four rays have no
// centre ray and use a step of 10 / 3, giving about 5, 1.67, -5, -1.67, evenly spaced across the
// pupil. One ray returns before the division by m, and a count of 0 gives an empty list.
std::vector<double> SectionRayHeights(int nr, double epd)
{
    std::vector<double> heights;
    const int m = nr / 2;
    if (nr % 2 != 0) heights.push_back(0);
    if (m == 0) return heights;
    const double step = nr % 2 != 0 ? 0.5 * epd / m : epd / (m + 1);
    double y = 0.5 * epd;
    for (int k = 0; k < m; ++k, y -= step) heights.push_back(y);
    y = -0.5 * epd;
    for (int k = 0; k < m; ++k, y += step) heights.push_back(y);
    return heights;
}

std::vector<TSectionCurve> SectionRays(TDsgDataObj& d, int first, int last)
{
    TRaySampling& rs = RaySampling;
    // These keepers put the shared sampling state back when the function ends, also when an
    // exception other than EMathError leaves it.
    const TKeepValue<uint8_t> keepPattern(Cfg.RayPattern);
    const TKeepValue<float> keepRadius(rs.PupilRadius), keepAngle(rs.PupilAngle);
    const TKeepValue<float> keepFieldX(rs.FieldX), keepFieldY(rs.FieldY);
    Cfg.RayPattern = 0;
    // With the angle fixed, the signed radii alone place the rays above or below the axis.
    rs.PupilAngle = 0;

    const std::vector<double> vertex = SectionVertexPositions(d);
    const std::vector<double> heights = SectionRayHeights(Cfg.Nr, d.EPD);
    std::vector<TSectionCurve> rays;
    for (int f = 0; f < d.Fields.Count(); ++f) {
        if (!d.Fields.GetItem(f)->Active) continue;
        for (int w = 0; w < d.Wavelengths.Count(); ++w) {
            if (!d.Wavelengths.GetItem(w)->Active) continue;
            TSectionCurve ray;
            RayColor(d, f, w, ray.Color, ray.Tag);
            for (const double y0 : heights) {
                rs.PupilRadius = static_cast<float>(y0);
                SetFieldPoint(f, d);
                try {
                    TraceRealRay(w, d);
                } catch (const EMathError&) {
                    continue;  // the ray misses a surface: no path to draw
                }
                // One ray object serves all heights of this field and wavelength; its colour and
                // tag stay while the points are replaced.
                ray.Points.clear();
                for (int i = first; i <= last; ++i) {
                    const TSurfDataObj& s = *d.Surfaces.GetItem(i);
                    // ZCoord is measured from the surface's own vertex, and the next trace
                    // overwrites it, so the point is copied out now.
                    ray.Points.push_back({vertex[static_cast<size_t>(i)] + s.ZCoord, s.YCoord});
                }
                rays.push_back(ray);
            }
        }
    }
    return rays;
}

namespace {

void DrawLegend(const TOpt2DLayoutViews& v, const TDsgDataObj& d)
{
    TPantoGraph& info = v.Info;
    info.SetPenColor(clBlack);
    const bool byField = Cfg.OL2DColorBy == 0;
    if (byField || Cfg.OL2DColorBy == 1) {
        const int count = byField ? d.Fields.Count() : d.Wavelengths.Count();
        // Counts active entries only, so skipped ones leave no gap while labels keep their design
        // numbers: with 1 and 3 active, "1" stands at x = 100 and "3" at 175.
        int k = 0;
        for (int i = 0; i < count; ++i) {
            const bool active = byField ? d.Fields.GetItem(i)->Active : d.Wavelengths.GetItem(i)->Active;
            if (!active) continue;
            const TColor color = byField ? GetFieldColor(i, d) : GetWavelengthColor(i, d, false);
            info.SetPenColor(color);
            ++k;
            info.StrokeText(std::to_string(i + 1), color, 75 * k + 25, 70, 6, 0);
            info.MoveTo2D(75 * k + 25, 60);
            info.LineTo2D(75 * k + 75, 60);
        }
    }
    // The wavelength list beside the plot, at most 26 rows.
    int row = 0;
    for (int w = 0; w < d.Wavelengths.Count(); ++w) {
        const TWLDataObj& wl = *d.Wavelengths.GetItem(w);
        if (!wl.Active) continue;
        const TColor color = GetWavelengthColor(w, d, false);
        // The primary wavelength is marked only when it is active, since inactive ones are skipped
        // above.
        if (w == d.GetPrimaryWLIndex()) v.Legend.StrokeText(">", color, 578, 10 * row + 29, 6, 0);
        v.Legend.StrokeText(wl.GetValueText() + " mc", color, 585, 10 * row + 30, 3.25, 0);
        if (row == 25) break;
        ++row;
    }
}

void DrawTexts(const TOpt2DLayoutViews& v, const TLayout2DExtent& e)
{
    v.Title.StrokeText(Opt2DLayoutTitle, clBlack, 90, 3.5, 3, 0);
    TPantoGraph& info = v.Info;
    if (Cfg.OL2DColorBy == 0) info.StrokeText("FIELD:", clBlack, 10, 70, 6, 0);
    else if (Cfg.OL2DColorBy == 1) info.StrokeText("WLGHT:", clBlack, 10, 70, 6, 0);
    info.StrokeText("Layout Units: Millimeters", clBlack, 150, 35, 6, 0);
    info.StrokeText("Total Length: " + FormatReal(10, 5, std::fabs(e.T)), clBlack, 150, 25, 6, 0);
    // A scale setting of 0 arrives here as 0.3 and gets neither the scale text nor the bar.
    if (e.Scale == 0.3) return;
    info.StrokeText("Scale       : " + FormatReal(10, 5, e.Scale), clBlack, 150, 15, 6, 0);
    info.StrokeText(FormatRealDefault(e.T * 100 / 640 * 10 / e.Scale) + " mm", clBlack, 380, 15, 6, 0);
    info.SetPenColor(clBlack);
    info.MoveTo2D(400, 8);
    info.LineTo2D(500, 8);
}

}  // namespace

void DrawOpt2DLayout(const TOpt2DLayoutViews& v, TDsgDataObj& d)
{
    // This must come before the drawing, because the rays and the legend read the Active flags.
    // With ShowDlg set, the design's selection is used as it stands.
    if (!Cfg.ShowDlg) {
        SelectWavelengths(Selection.AnalysisWL[Opt2DLayoutSlot], d);
        SelectFields(Selection.AnalysisFLD[Opt2DLayoutSlot], d);
    }
    const TLayout2DExtent e = Layout2DExtent(d, Cfg.OZScale);
    // Curves are given in millimetres, so the world window has to be in place before the first
    // stroke.
    v.Plot.SetWindow(e.XMin, e.XMax, e.YMin, e.YMax);
    const int first = Globals.FirstSurface, last = Globals.LastSurface;

    if (Cfg.ShowElements) {
        v.Plot.SetPenColor(clBlack);
        const std::vector<double> vertex = SectionVertexPositions(d);
        for (int i = first; i <= last; ++i) {
            const TSurfDataObj& s = *d.Surfaces.GetItem(i);
            if (IsFlatStop(s)) DrawStopMark(v.Plot, vertex[static_cast<size_t>(i)], s.SemiDiameter);
        }
        v.Plot.SetPenColor(clBlack);
        for (const TSectionCurve& c : SectionElements(d, first, last)) DrawCurve(v.Plot, c);
    }
    // Rays are drawn after the elements and so lie over the outlines.
    if (Cfg.ShowRays) {
        for (const TSectionCurve& ray : SectionRays(d, first, last)) {
            v.Plot.SetPenColor(ray.Color);
            DrawCurve(v.Plot, ray);
        }
    }
    DrawLegend(v, d);
    DrawTexts(v, e);
}

std::string Opt2DLayoutReadout(const std::string& numberedCaption, const TPantoGraph& plot, int x, int y)
{
    double wx = 0, wy = 0;
    if (!plot.DeviceToWorld(x, y, wx, wy)) return numberedCaption;
    return numberedCaption + "    " + "Z=" + FloatToStrFixed(wx, 10, 3) + "   " + "Y=" + FloatToStrFixed(wy, 10, 3);
}
