#include "app/OwnPictures.h"

namespace {

constexpr TColor Ink = RGB(46, 52, 54);         // outlines
constexpr TColor Glass = RGB(170, 205, 245);    // lens glass
constexpr TColor GlassRim = RGB(32, 74, 135);
constexpr TColor Ray = RGB(204, 0, 0);
constexpr TColor RayGreen = RGB(78, 154, 6);
constexpr TColor RayBlue = RGB(52, 101, 164);

void Pen(DeviceCanvas& c, TColor color, int width = 1)
{
    c.Pen = {color, TPenStyle::Solid, width};
}

void Line(DeviceCanvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

// A biconvex lens of width W around the column X, from Top to Bottom.
void DrawLensShape(DeviceCanvas& c, int x, int w, int top, int bottom)
{
    Pen(c, GlassRim);
    c.Brush = {Glass, TBrushStyle::Solid};
    c.Ellipse(x - w / 2, top, x + w / 2 + 1, bottom);
}

void DrawCheckMark(DeviceCanvas& c)
{
    Pen(c, clBlack, 2);
    c.Polyline({{3, 8}, {6, 11}, {12, 4}});
}

void DrawLens(DeviceCanvas& c)
{
    DrawLensShape(c, 8, 8, 1, 16);
    Pen(c, Ink);
    Line(c, 0, 8, 16, 8);  // the axis
}

void DrawLayout2D(DeviceCanvas& c)
{
    DrawLensShape(c, 5, 6, 2, 15);
    const int ys[] = {3, 8, 13};
    const TColor colors[] = {RayBlue, RayGreen, Ray};
    for (int i = 0; i < 3; ++i) {
        Pen(c, colors[i]);
        Line(c, 0, ys[i], 5, ys[i]);
        Line(c, 5, ys[i], 15, 8);
    }
}

void DrawSpotDiagram(DeviceCanvas& c)
{
    // A coma-like spot: rings of points that grow and drift to one side.
    Pen(c, RGB(186, 189, 182));
    Line(c, 8, 1, 8, 16);
    Line(c, 1, 8, 16, 8);
    static const TPoint Points[] = {{8, 8}, {7, 7}, {9, 7}, {7, 9}, {9, 9}, {6, 5}, {10, 5}, {5, 8},
                                    {11, 8}, {6, 11}, {10, 11}, {8, 4}, {4, 5}, {12, 5}, {3, 9}, {13, 9},
                                    {5, 12}, {11, 12}, {8, 13}, {8, 2}};
    int i = 0;
    for (const TPoint& p : Points) {
        const TColor color = i++ % 3 == 0 ? Ray : (i % 3 == 0 ? RayGreen : RayBlue);
        c.SetPixel(p.X, p.Y, color);
        c.SetPixel(p.X + 1, p.Y, color);
    }
}

void DrawRayFan(DeviceCanvas& c)
{
    Pen(c, Ink);
    Line(c, 1, 8, 16, 8);
    Line(c, 8, 1, 8, 16);
    // A third-order fan: ey = a y^3 - b y, drawn over the pupil -1 .. 1.
    Pen(c, Ray);
    std::vector<TPoint> curve;
    for (int x = 1; x <= 15; ++x) {
        const double y = (x - 8) / 7.0;
        curve.push_back({x, 8 - static_cast<int>(6 * (1.4 * y * y * y - 0.6 * y))});
    }
    c.Polyline(curve);
}

void DrawWavefrontMap(DeviceCanvas& c)
{
    const TColor rings[] = {RGB(32, 74, 135), RGB(52, 101, 164), RGB(115, 210, 22), RGB(252, 233, 79),
                            RGB(245, 121, 0), RGB(204, 0, 0)};
    c.Pen = {clBlack, TPenStyle::Clear};
    for (int i = 0; i < 6; ++i) {
        c.Brush = {rings[i], TBrushStyle::Solid};
        c.Ellipse(1 + i, 1 + i, 16 - i, 16 - i);
    }
    Pen(c, Ink);
    c.Brush = {clWhite, TBrushStyle::Clear};
    c.Ellipse(1, 1, 16, 16);
}

}  // namespace

void DrawOwnPicture(TOwnPicture picture, DeviceCanvas& canvas)
{
    switch (picture) {
    case TOwnPicture::None: break;
    case TOwnPicture::CheckMark: DrawCheckMark(canvas); break;
    case TOwnPicture::Lens: DrawLens(canvas); break;
    case TOwnPicture::Layout2D: DrawLayout2D(canvas); break;
    case TOwnPicture::SpotDiagram: DrawSpotDiagram(canvas); break;
    case TOwnPicture::RayFan: DrawRayFan(canvas); break;
    case TOwnPicture::WavefrontMap: DrawWavefrontMap(canvas); break;
    }
}
