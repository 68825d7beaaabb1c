/*
 * Implements the parts of the canvas that do not depend on a backend: pen position, clip
 * rectangle, corner order and font arithmetic. Line, rectangle and ellipse calls prepare their
 * arguments here and pass them to the protected Do methods, which a backend supplies. A backend
 * learns of clip changes through ClipChanged and can read the result from ClipRect.
 */
#include "graphics/DeviceCanvas.h"

#include <algorithm>
#include <cstdlib>

TRect IntersectRect(const TRect& a, const TRect& b)
{
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    // Disjoint rectangles give crossed edges, such as Left 20 and Right 10; they all become the
    // zero rectangle, so empty results compare equal.
    if (r.IsEmpty()) return {};
    return r;
}

bool TCanvasFont::operator==(const TCanvasFont& o) const
{
    return Name == o.Name && Size == o.Size && Bold == o.Bold && Italic == o.Italic &&
           Underline == o.Underline && StrikeOut == o.StrikeOut && Color == o.Color &&
           Escapement == o.Escapement;
}

int FontPixelHeight(const TCanvasFont& font)
{
    // Points to pixels at 96 dpi, halves away from zero like the screen's MulDiv.
    const int n = std::abs(font.Size) * 96;
    // Adding 36, half of 72, rounds to the nearest pixel: size 10 gives 996 / 72 = 13, size 11
    // gives 1092 / 72 = 15.
    return (n + 36) / 72;
}

const std::vector<int>& PenDashPattern(TPenStyle style)
{
    static const std::vector<int> none;
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    static const std::vector<int> dashDotDot{9, 3, 3, 3, 3, 3};
    switch (style) {
    case TPenStyle::Dash: return dash;
    case TPenStyle::Dot: return dot;
    case TPenStyle::DashDot: return dashDot;
    case TPenStyle::DashDotDot: return dashDotDot;
    default: return none;
    }
}

void DeviceCanvas::LineTo(int x, int y)
{
    const TPoint to{x, y};
    DoLine(penPos_, to);
    penPos_ = to;
}

void DeviceCanvas::Polyline(const std::vector<TPoint>& points)
{
    if (points.empty()) return;
    MoveTo(points.front().X, points.front().Y);
    for (size_t i = 1; i < points.size(); ++i) LineTo(points[i].X, points[i].Y);
}

namespace {
TRect Normalized(int left, int top, int right, int bottom)
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}
}  // namespace

void DeviceCanvas::Rectangle(int left, int top, int right, int bottom)
{
    DoRectangle(Normalized(left, top, right, bottom));
}

void DeviceCanvas::Ellipse(int left, int top, int right, int bottom)
{
    DoEllipse(Normalized(left, top, right, bottom));
}

void DeviceCanvas::SetClipRect(const TRect& rect)
{
    // Kept as given, even beyond the canvas; ClipRect cuts it to Bounds on each read.
    clip_ = rect;
    ClipChanged();
}

void DeviceCanvas::ClearClipRect()
{
    clip_.reset();
    ClipChanged();
}

TRect DeviceCanvas::ClipRect() const
{
    return clip_ ? IntersectRect(*clip_, Bounds()) : Bounds();
}

TRect DeviceCanvas::DeviceClipRect() const
{
    const TRect c = ClipRect();
    const int r = PixelRatio();
    // Exclusive edges stay exclusive: Right 10 at ratio 2 becomes 20, and column 19 is the last
    // one inside.
    return {c.Left * r, c.Top * r, c.Right * r, c.Bottom * r};
}

void DeviceCanvas::DeviceLine(TPoint from, TPoint to)
{
    MoveTo(from.X, from.Y);
    LineTo(to.X, to.Y);
}
