#include "catalogs/LensDrawings.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "catalogs/LensCalc.h"

const char* const LensDrawingFiles[6] = {"pxs.gif", "pvs.gif", "dxs.gif", "dvs.gif", "mnp.gif", "mnn.gif"};

namespace {

constexpr TColor Glass = RGB(170, 205, 245), GlassRim = RGB(32, 74, 135), Ink = RGB(46, 52, 54);
constexpr TColor AxisColor = RGB(136, 138, 133), Dimension = RGB(164, 0, 0);

// A lens of each type in units of its semi-diameter: the radii and the
// thickness that is given (edge for the positive types, centre else).
struct TShapeProfile {
    double R1, R2, Thickness;
    bool EdgeGiven;
};

constexpr TShapeProfile Profiles[LensShapeCount] = {
    {1.6, 0, 0.15, true},     {-1.6, 0, 0.12, false},   {1.8, -1.8, 0.12, true},
    {-1.8, 1.8, 0.12, false}, {1.3, 2.6, 0.12, true},   {2.6, 1.3, 0.12, false},
};

double Sag(double r, double y) { return r == 0 ? 0 : r - std::copysign(std::sqrt(r * r - y * y), r); }

// The section in pixels: the lens centred at (cx, axis), semi-diameter h,
// its lengths along the axis stretched by Stretch.
struct TSection {
    double Front, Back;  // x of the vertices
    double R1, R2, H, Axis, Stretch;
    double FrontAt(double y) const { return Front + Stretch * Sag(R1, y); }
    double BackAt(double y) const { return Back + Stretch * Sag(R2, y); }
};

TSection SectionOf(int shape, double cx, double axis, double h, double stretch = 1)
{
    const TShapeProfile& p = Profiles[shape];
    const double r1 = p.R1 * h, r2 = p.R2 * h, x1 = Sag(r1, h), x2 = Sag(r2, h);
    const double tc = stretch * (p.EdgeGiven ? x1 + p.Thickness * h - x2 : p.Thickness * h);
    return {cx - tc / 2, cx + tc / 2, r1, r2, h, axis, stretch};
}

int Px(double x) { return static_cast<int>(std::lround(x)); }

std::vector<TPoint> Outline(const TSection& s)
{
    std::vector<TPoint> points;
    const int steps = std::max(8, Px(s.H));
    for (int i = 0; i <= steps; ++i) {
        const double y = -s.H + 2 * s.H * i / steps;
        points.push_back({Px(s.FrontAt(y)), Px(s.Axis + y)});
    }
    for (int i = steps; i >= 0; --i) {
        const double y = -s.H + 2 * s.H * i / steps;
        points.push_back({Px(s.BackAt(y)), Px(s.Axis + y)});
    }
    return points;
}

void PaintSection(DeviceCanvas& c, const TSection& s)
{
    c.Pen = {GlassRim, TPenStyle::Solid, 1};
    c.Brush = {Glass, TBrushStyle::Solid};
    c.Polygon(Outline(s));
}

void Line(DeviceCanvas& c, double x0, double y0, double x1, double y1)
{
    c.MoveTo(Px(x0), Px(y0));
    c.LineTo(Px(x1), Px(y1));
}

// An arrowhead at (x, y) pointing along (dx, dy), a unit direction.
void Arrow(DeviceCanvas& c, double x, double y, double dx, double dy)
{
    const double l = 7, w = 3;
    c.Brush = {Dimension, TBrushStyle::Solid};
    c.Polygon({{Px(x), Px(y)},
               {Px(x - l * dx - w * dy), Px(y - l * dy + w * dx)},
               {Px(x - l * dx + w * dy), Px(y - l * dy - w * dx)}});
}

// A dimension line between two points with arrows at both ends.
void DimensionLine(DeviceCanvas& c, double x0, double y0, double x1, double y1)
{
    c.Pen = {Dimension, TPenStyle::Solid, 1};
    Line(c, x0, y0, x1, y1);
    const double len = std::hypot(x1 - x0, y1 - y0), dx = (x1 - x0) / len, dy = (y1 - y0) / len;
    Arrow(c, x1, y1, dx, dy);
    Arrow(c, x0, y0, -dx, -dy);
}

void Extension(DeviceCanvas& c, double x0, double y0, double x1, double y1)
{
    c.Pen = {AxisColor, TPenStyle::Dot, 1};
    Line(c, x0, y0, x1, y1);
}

// Centred on (x, y), on white: lines beneath it give way.
void Label(DeviceCanvas& c, double x, double y, const std::string& text)
{
    c.Brush = {clWhite, TBrushStyle::Solid};
    c.TextOut(Px(x - c.TextWidth(text) / 2.0), Px(y - c.TextHeight(text) / 2.0), text);
}

}  // namespace

void DrawLensDrawing(DeviceCanvas& c, int shape)
{
    if (shape < 0 || shape >= LensShapeCount) return;
    c.Brush = {clWhite, TBrushStyle::Solid};
    c.FillRect(c.Bounds());
    c.Font.Name = "DejaVu Sans";
    c.Font.Size = 9;
    c.Font.Bold = false;
    c.Font.Color = Ink;
    const double axis = 150, h = 100;
    const TSection s = SectionOf(shape, 200, axis, h);

    // The optical axis.
    c.Pen = {AxisColor, TPenStyle::DashDot, 1};
    Line(c, 40, axis, 340, axis);
    PaintSection(c, s);

    // Diameter, left of the lens.
    const double left = std::min(s.FrontAt(h), s.Front) - 30;
    Extension(c, s.FrontAt(h), axis - h, left - 5, axis - h);
    Extension(c, s.FrontAt(h), axis + h, left - 5, axis + h);
    DimensionLine(c, left, axis - h, left, axis + h);
    c.Font.Color = Dimension;
    Label(c, left - 12, axis, "D");

    // Centre thickness above the lens, between its vertices.
    const double top = axis - h - 25;
    Extension(c, s.Front, axis, s.Front, top - 5);
    Extension(c, s.Back, axis, s.Back, top - 5);
    DimensionLine(c, s.Front - 16, top, s.Front, top);
    DimensionLine(c, s.Back + 16, top, s.Back, top);
    Label(c, (s.Front + s.Back) / 2, top - 12, "Tc");

    // Edge thickness below the lens, at its rim.
    const double bottom = axis + h + 22, e1 = s.FrontAt(h), e2 = s.BackAt(h);
    Extension(c, e1, axis + h, e1, bottom + 5);
    Extension(c, e2, axis + h, e2, bottom + 5);
    DimensionLine(c, e1 - 16, bottom, e1, bottom);
    DimensionLine(c, e2 + 16, bottom, e2, bottom);
    Label(c, (e1 + e2) / 2, bottom + 12, "Te");

    // The faces, named where they cross a line halfway up.
    c.Font.Color = GlassRim;
    Label(c, std::min(s.FrontAt(h / 2), s.BackAt(h / 2)) - 22, axis - h / 2, "R1");
    Label(c, std::max(s.FrontAt(h / 2), s.BackAt(h / 2)) + 22, axis - h / 2, "R2");

    c.Font.Color = Ink;
    c.Font.Bold = true;
    c.Brush.Style = TBrushStyle::Clear;
    c.TextOut(8, LensDrawingHeight - 8 - c.TextHeight("X"), LensShapeItems[shape]);
}

void DrawLensIcon(DeviceCanvas& c, int shape, int left, int top, int size)
{
    if (shape < 0 || shape >= LensShapeCount) return;
    // So small a lens shows its shape only when drawn twice as thick.
    const double h = size * 0.45;
    PaintSection(c, SectionOf(shape, left + size / 2.0, top + size / 2.0, h, 2));
}
