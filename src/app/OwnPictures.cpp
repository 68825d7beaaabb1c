/*
 * Draws small pictures from shared stroke helpers and finds the right drawing by its enum value.
 * DrawOwnPicture searches the base table, then the analysis and tool families, and runs the first
 * match; a value in none of them draws nothing. The helpers share state through the canvas: the
 * pen and brush they set stay set, so a drawing must choose its own again after calling a helper
 * that changes them.
 */
#include "app/OwnPictures.h"

#include <cmath>

#include "app/OwnPictureKit.h"

namespace ownpic {

void Pen(DeviceCanvas& c, TColor color, int width) { c.Pen = {color, TPenStyle::Solid, width}; }

void Fill(DeviceCanvas& c, TColor color) { c.Brush = {color, TBrushStyle::Solid}; }

void Line(DeviceCanvas& c, int x0, int y0, int x1, int y1)
{
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
}

void Box(DeviceCanvas& c, int x0, int y0, int x1, int y1, TColor color)
{
    Fill(c, color);
    c.FillRect({x0, y0, x1, y1});
}

void Disk(DeviceCanvas& c, int x, int y, int r, TColor color, TColor rim)
{
    Fill(c, color);
    // Without a rim the pen is left clear, so a caller that draws lines next must set a pen first.
    if (rim == color)
        c.Pen = {color, TPenStyle::Clear};
    else
        Pen(c, rim);
    // The box is 2r + 1 wide, which makes pixel x its middle: x 8 with r 7 runs from 1 to 16.
    c.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

void PlotFrame(DeviceCanvas& c)
{
    Pen(c, Ink);
    // The ends lie one past the last pixel wanted, as a stroke leaves out its end: the axes cover
    // rows 1 to 14 and columns 1 to 15.
    Line(c, 1, 1, 1, 15);
    Line(c, 1, 14, 16, 14);
}

void Curve(DeviceCanvas& c, TColor color, int x0, int x1, const std::function<double(double)>& f)
{
    std::vector<TPoint> points;
    // One point per column, both ends included, rounded to the nearest row. Rows grow downwards,
    // so F must return smaller values for higher points.
    for (int x = x0; x <= x1; ++x) points.push_back({x, static_cast<int>(std::lround(f(x)))});
    Path(c, color, points);
}

void Path(DeviceCanvas& c, TColor color, const std::vector<TPoint>& points)
{
    Pen(c, color);
    c.Polyline(points);
    // The polyline leaves out its last pixel.
    if (!points.empty()) c.SetPixel(points.back().X, points.back().Y, color);
}

void Spot(DeviceCanvas& c, int x, int y, int r)
{
    static const TColor Colors[] = {Blue, Green, Red};
    c.SetPixel(x, y, Red);
    // At radius 1 eight points would round to a full 3 x 3 block; four leave a cross.
    const int n = r < 2 ? 4 : 8;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        c.SetPixel(x + static_cast<int>(std::lround(r * std::cos(a))), y + static_cast<int>(std::lround(r * std::sin(a))),
                   Colors[i % 3]);
    }
}

void MiniMap(DeviceCanvas& c, int x, int y, int r)
{
    static const TColor Rings[] = {RGB(32, 74, 135), RGB(52, 101, 164), RGB(115, 210, 22),
                                   RGB(252, 233, 79), RGB(245, 121, 0), RGB(204, 0, 0)};
    // The disks shrink from the rim to the centre, each covering the middle of the last, so blue
    // stays outside and red ends inside. Radius 3 picks colours 0, 1, 3 and 5. The max keeps
    // radius 0 from dividing by zero.
    for (int i = 0; i <= r; ++i) Disk(c, x, y, r - i, Rings[i * 5 / std::max(r, 1)], Rings[i * 5 / std::max(r, 1)]);
}

void Airy(DeviceCanvas& c, int x, int y, int r)
{
    // Three disks laid over each other leave a ring, a dark gap and a core. Radius 7 gives disks
    // of 7, 5 and 2; at radius 3 the last two both have radius 1, so the core hides the gap.
    Disk(c, x, y, r, RGB(120, 60, 20), RGB(120, 60, 20));
    Disk(c, x, y, std::max(r - 2, 0), Night, Night);
    Disk(c, x, y, std::max(r / 3, 0), RGB(255, 240, 160), RGB(255, 240, 160));
    c.SetPixel(x, y, clWhite);
}

void Peak(DeviceCanvas& c, TColor color, int x, int base, int height, double w)
{
    // The bell is cut off at three times w, where about 1% of its height is left. The cast
    // truncates, so w 0.6 covers one column on each side of the middle.
    Curve(c, color, x - static_cast<int>(3 * w), x + static_cast<int>(3 * w),
          [=](double t) { return base - height * std::exp(-(t - x) * (t - x) / (2 * w * w)); });
}

void LensShape(DeviceCanvas& c, int x, int w, int top, int bottom)
{
    Pen(c, GlassRim);
    Fill(c, Glass);
    // The half width is an integer division, so widths 6 and 7 draw the same lens. Bottom is
    // passed one past the last row, without the + 1 that the right side gets here.
    c.Ellipse(x - w / 2, top, x + w / 2 + 1, bottom);
}

void Axis(DeviceCanvas& c, int y)
{
    Pen(c, Grey);
    Line(c, 0, y, 16, y);
}

void MirrorDisk(DeviceCanvas& c, TColor ground) { Disk(c, 8, 8, 7, ground, Ink); }

}  // namespace ownpic

namespace {

using namespace ownpic;

void DrawCheckMark(DeviceCanvas& c)
{
    Pen(c, clBlack, 2);
    c.Polyline({{3, 8}, {6, 11}, {12, 4}});
}

void DrawLens(DeviceCanvas& c)
{
    LensShape(c, 8, 8, 1, 16);
    Pen(c, Ink);
    Line(c, 0, 8, 16, 8);
}

void DrawFields(DeviceCanvas& c)
{
    // The object's field points at 0, 0.7 and 1 of the field, and their beams.
    Pen(c, Ink);
    Line(c, 3, 2, 3, 15);
    const int ys[] = {14, 8, 3};
    const TColor colors[] = {Blue, Green, Red};
    for (int i = 0; i < 3; ++i) {
        // The pen must be set in each turn, because the disk below leaves it clear.
        Pen(c, colors[i]);
        // The height above row 14 shrinks to a third, rounded down: rows 14, 8 and 3 end at 14, 12
        // and 11.
        Line(c, 3, ys[i], 15, 14 - (14 - ys[i]) / 3);
        Disk(c, 3, ys[i], 1, colors[i], colors[i]);
    }
}

void DrawWavelengths(DeviceCanvas& c)
{
    // The F, d and C lines on a dark band of the spectrum.
    Box(c, 1, 3, 15, 13, Night);
    const int xs[] = {4, 8, 12};
    const TColor colors[] = {RGB(60, 120, 255), RGB(250, 220, 40), RGB(230, 30, 30)};
    for (int i = 0; i < 3; ++i) Box(c, xs[i], 3, xs[i] + 2, 13, colors[i]);
}

void DrawMeritFunc(DeviceCanvas& c)
{
    // A sum sign: the merit function sums the weighted operands.
    Pen(c, Blue, 2);
    c.Polyline({{13, 3}, {3, 3}, {8, 8}, {3, 13}, {13, 13}});
}

void DrawRayPattern(DeviceCanvas& c)
{
    // A hexapolar pattern in the pupil: the centre, 6 and 12 points.
    Disk(c, 8, 8, 7, clWhite, Ink);
    c.SetPixel(8, 8, Red);
    for (int ring = 1; ring <= 2; ++ring)
        for (int i = 0; i < 6 * ring; ++i) {
            // Ring 1 has a point every 60 degrees and ring 2 every 30; at 2.8 and 5.6 pixels both
            // stay inside the disk of radius 7.
            const double a = 2 * M_PI * i / (6 * ring);
            c.SetPixel(8 + static_cast<int>(std::lround(2.8 * ring * std::cos(a))),
                       8 + static_cast<int>(std::lround(2.8 * ring * std::sin(a))), ring == 1 ? Green : Blue);
        }
}

void DrawDsgWizard(DeviceCanvas& c)
{
    Pen(c, Ink, 2);
    Line(c, 2, 14, 10, 6);
    Pen(c, Orange);
    Fill(c, Yellow);
    c.Polygon({{12, 1}, {13, 4}, {16, 4}, {13, 6}, {14, 9}, {12, 7}, {9, 9}, {10, 6}, {7, 4}, {10, 4}});
}

// A magnifying glass with a plus or a minus in its glass.
void Magnifier(DeviceCanvas& c, bool plus)
{
    // The handle comes first so that the glass covers the part of it that reaches inside.
    Pen(c, Ink, 3);
    Line(c, 10, 10, 15, 15);
    Disk(c, 6, 6, 5, clWhite, Ink);
    Pen(c, Blue, 2);
    Line(c, 3, 6, 10, 6);
    if (plus) Line(c, 6, 3, 6, 10);
}

void DrawZoomIn(DeviceCanvas& c) { Magnifier(c, true); }
void DrawZoomOut(DeviceCanvas& c) { Magnifier(c, false); }

const TOwnDrawing BaseDrawings[] = {
    {TOwnPicture::CheckMark, DrawCheckMark}, {TOwnPicture::Lens, DrawLens},
    {TOwnPicture::Fields, DrawFields},       {TOwnPicture::Wavelengths, DrawWavelengths},
    {TOwnPicture::MeritFunc, DrawMeritFunc}, {TOwnPicture::RayPattern, DrawRayPattern},
    {TOwnPicture::DsgWizard, DrawDsgWizard}, {TOwnPicture::ZoomIn, DrawZoomIn},
    {TOwnPicture::ZoomOut, DrawZoomOut},
};

}  // namespace

void DrawOwnPicture(TOwnPicture picture, DeviceCanvas& canvas)
{
    for (const TOwnDrawing& d : BaseDrawings)
        if (d.Picture == picture) return d.Draw(canvas);
    // The family tables are fetched only when the base table has no match.
    for (const auto* family : {&AnalysisDrawings(), &ToolDrawings()})
        for (const TOwnDrawing& d : *family)
            if (d.Picture == picture) return d.Draw(canvas);
}
