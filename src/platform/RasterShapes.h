#pragma once
// Pixel geometry of the raster canvas: which pixels a line, a polygon or an
// ellipse covers. No colours here; RasterCanvas paints what these give.
#include <cstdlib>
#include <vector>

#include "graphics/DeviceCanvas.h"

// Pixels x0 <= x < x1 of row Y.
struct TSpan {
    int Y = 0;
    int X0 = 0;
    int X1 = 0;
    bool operator==(const TSpan&) const = default;
};

// Bresenham's walk from a to b; the end pixel only when includeEnd. Ties
// step the minor axis late, so (0,0)-(2,1) covers (0,0) and (1,0).
template <class Visit>
void WalkLine(TPoint a, TPoint b, bool includeEnd, Visit visit)
{
    const int dx = std::abs(b.X - a.X), dy = std::abs(b.Y - a.Y);
    const int sx = b.X >= a.X ? 1 : -1, sy = b.Y >= a.Y ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    int x = a.X, y = a.Y;
    int err = 2 * minor - major;
    for (int i = 0; i < major; ++i) {
        visit(x, y);
        if (err > 0) {
            if (xMajor) y += sy;
            else x += sx;
            err -= 2 * major;
        }
        err += 2 * minor;
        if (xMajor) x += sx;
        else y += sy;
    }
    if (includeEnd) visit(b.X, b.Y);
}

// Inside of a closed polygon by the even-odd rule, sampled at pixel centres.
std::vector<TSpan> PolygonSpans(const std::vector<TPoint>& points);

// Pixels whose centres lie inside the ellipse that fills the rectangle
// (right and bottom exclusive), one span per row.
std::vector<TSpan> EllipseSpans(const TRect& box);

struct TEllipseRing {
    std::vector<TSpan> Inside;    // what the brush fills
    std::vector<TPoint> Outline;  // what the pen paints, in order round the centre
};

// The outline is every covered pixel within `width` pixels (along a row or
// a column) of an uncovered one.
TEllipseRing SplitEllipse(const TRect& box, int width);
