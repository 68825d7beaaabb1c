/*
 * Draws a chart of lens glasses, V across and P upwards, and turns a pixel position on it back
 * into values. DrawPVDiagram takes the scale from PVScaleOf, places each glass with PVPoint and
 * returns the scale; PVReadout needs it, with the same layout and glasses, to reverse the mapping.
 * The list must not be empty when drawing, as the first glass is read without a check.
 */
#include "teldesign/PVDiagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "teldesign/DesignerMath.h"

namespace {

using L = long double;

constexpr int Left = 25;  // x of the highest Abbe number
constexpr int FrameLeft = 10, ReadoutFirst = 11;

// Towards zero, as the picture's pixels are taken; beyond the integers raises.
int TruncPixel(L x)
{
    const L t = std::trunc(x);
    // The range test is negated so that NaN fails it too; casting such a value to int would be
    // undefined.
    if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max())) throw EInvalidOp();
    return static_cast<int>(t);
}

// A scale of 0 marks an axis on which all glasses agree: PVPoint then centres them and PVReadout
// gives the shared value, without dividing by it.
float ScaleOf(int span, float low, float high) { return high == low ? 0.0f : ToSingle(Div(L(span), L(high) - low)); }

std::string GlassText(const TPVDiagramLayout& layout, const TLensGlass& glass)
{
    return glass.Name + " Ve: " + FormatReal(5, 2, glass.V) + ", Pfe: " + FormatReal(layout.PWidth, layout.PDecimals, glass.P);
}

}  // namespace

TPVScale PVScaleOf(const TPVDiagramLayout& layout, std::span<const TLensGlass> glasses)
{
    TPVScale s;
    s.Vmin = s.Vmax = std::fabs(glasses.front().V);
    s.Pmin = s.Pmax = std::fabs(glasses.front().P);
    for (const TLensGlass& g : glasses) {
        s.Vmin = std::min(s.Vmin, std::fabs(g.V));
        s.Vmax = std::max(s.Vmax, std::fabs(g.V));
        s.Pmin = std::min(s.Pmin, std::fabs(g.P));
        s.Pmax = std::max(s.Pmax, std::fabs(g.P));
    }
    s.Sx = ScaleOf(layout.Span, s.Vmin, s.Vmax);
    s.Sy = ScaleOf(layout.Span, s.Pmin, s.Pmax);
    return s;
}

TPoint PVPoint(const TPVDiagramLayout& layout, const TPVScale& s, const TLensGlass& g)
{
    // V falls from left to right. With V from 30 to 60 and a span of 300, Sx = 10 and V = 45 lands
    // at (60 - 45) * 10 + 25 = 175; PVReadout gets back 60 - 150 / 10 = 45.
    const int x = s.Sx == 0 ? Left + layout.Span / 2 : TruncPixel((L(s.Vmax) - g.V) * s.Sx + Left);
    const int y = s.Sy == 0 ? layout.Base - layout.Span / 2 : TruncPixel(layout.Base - (L(g.P) - s.Pmin) * s.Sy);
    return {x, y};
}

TPVScale DrawPVDiagram(DeviceCanvas& canvas, const TPVDiagramLayout& layout, std::span<const TLensGlass> glasses)
{
    canvas.Brush = {clWhite, TBrushStyle::Solid};
    canvas.FillRect(canvas.Bounds());
    canvas.Pen = TCanvasPen{};
    canvas.Rectangle(FrameLeft, FrameLeft, layout.BoxRight, layout.BoxRight);
    const TPVScale scale = PVScaleOf(layout, glasses);
    std::vector<TPoint> points;
    for (const TLensGlass& g : glasses) points.push_back(PVPoint(layout, scale, g));
    // Each name above its glass, moved left where it would leave the
    // picture; the frame and the lines show through around its letters.
    canvas.Brush.Style = TBrushStyle::Clear;
    for (size_t i = 0; i < glasses.size(); ++i) {
        // The outer max wins for a name wider than the picture, which then starts at 0.
        const int x = std::max(0, std::min(points[i].X, canvas.Width() - canvas.TextWidth(glasses[i].Name) - 1));
        canvas.TextOut(x, points[i].Y - 20, glasses[i].Name);
    }
    canvas.MoveTo(points[0].X, points[0].Y);
    for (size_t i = 0; i < glasses.size(); ++i) {
        // Drawn before the square, which covers the line's end. The next line continues from this
        // point, so filling the square must not move the pen.
        if (i > 0) canvas.LineTo(points[i].X, points[i].Y);
        canvas.Brush = {PVGlassColor(i), TBrushStyle::Solid};
        canvas.FillRect({points[i].X - 3, points[i].Y - 3, points[i].X + 3, points[i].Y + 3});
    }
    // The triangle of three glasses closes.
    if (glasses.size() == 3) canvas.LineTo(points[0].X, points[0].Y);
    canvas.Brush.Color = clWhite;
    return scale;
}

std::string PVReadout(const TPVDiagramLayout& layout, const TPVScale& s, std::span<const TLensGlass> glasses, int x,
                      int y, TColor pixel)
{
    try {
        // The colour is tested first, so over a square the glass's own values appear instead of
        // the pixel's. This relies on PVGlassColor giving each glass a colour that nothing else in
        // the picture uses.
        for (size_t i = 0; i < glasses.size(); ++i)
            if (pixel == PVGlassColor(i)) return GlassText(layout, glasses[i]);
        if (x < ReadoutFirst || x > layout.ReadoutLast || y < ReadoutFirst || y > layout.ReadoutLast) return "Glass:";
        const L v = s.Sx == 0 ? L(s.Vmax) : s.Vmax - Div(L(x - Left), L(s.Sx));
        const L p = s.Sy == 0 ? L(s.Pmin) : s.Pmin + Div(L(layout.Base - y), L(s.Sy));
        return "Glass, Ve: " + FormatReal(5, 2, static_cast<double>(v)) + ", Pfe: " +
               FormatReal(layout.PWidth, layout.PDecimals, static_cast<double>(p));
    } catch (const std::exception&) {
        return "Glass:";
    }
}
