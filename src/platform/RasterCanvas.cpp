#include "platform/RasterCanvas.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/CanvasText.h"
#include "platform/RasterShapes.h"

RasterCanvas::RasterCanvas(QImage& image) : image_(image)
{
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    clip_ = ClipRect();
}

// ---- pixels ----

namespace {

// The pixel a pen or brush of colour src leaves on dst.
uint32_t Combined(uint32_t src, uint32_t dst, TPenMode mode)
{
    return mode == TPenMode::Copy ? src : 0xFF000000u | (~(src ^ dst) & 0x00FFFFFFu);
}

}  // namespace

void RasterCanvas::Put(int x, int y, TColor color, TPenMode mode)
{
    if (!clip_.Contains(x, y)) return;
    auto* px = reinterpret_cast<uint32_t*>(image_.scanLine(y)) + x;
    *px = Combined(ColorToArgb(color), *px, mode);
}

namespace {

// The eight-pixel hatch patterns, fixed to the canvas origin.
bool HatchHit(TBrushStyle style, int x, int y)
{
    const int u = x & 7, v = y & 7;
    switch (style) {
    case TBrushStyle::Horizontal: return v == 0;
    case TBrushStyle::Vertical: return u == 0;
    case TBrushStyle::FDiagonal: return u == v;
    case TBrushStyle::BDiagonal: return u == 7 - v;
    case TBrushStyle::Cross: return u == 0 || v == 0;
    case TBrushStyle::DiagCross: return u == v || u == 7 - v;
    default: return true;
    }
}

}  // namespace

void RasterCanvas::PutBrush(int x, int y, TPenMode mode)
{
    if (Brush.Style == TBrushStyle::Clear || !HatchHit(Brush.Style, x, y)) return;
    Put(x, y, Brush.Color, mode);
}

void RasterCanvas::FillSpan(int y, int x0, int x1, TPenMode mode)
{
    if (y < clip_.Top || y >= clip_.Bottom || Brush.Style == TBrushStyle::Clear) return;
    x0 = std::max(x0, clip_.Left);
    x1 = std::min(x1, clip_.Right);
    if (x0 >= x1) return;
    // One row pointer for the whole span: asking the image for its scan line
    // per pixel made the fills of the plot boxes most of a drawing's time.
    auto* row = reinterpret_cast<uint32_t*>(image_.scanLine(y));
    const uint32_t src = ColorToArgb(Brush.Color);
    if (mode == TPenMode::Copy && Brush.Style == TBrushStyle::Solid) {
        std::fill(row + x0, row + x1, src);
        return;
    }
    for (int x = x0; x < x1; ++x)
        if (HatchHit(Brush.Style, x, y)) row[x] = Combined(src, row[x], mode);
}

void RasterCanvas::SetPixel(int x, int y, TColor color) { Put(x, y, color, TPenMode::Copy); }

TColor RasterCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
    return ArgbToColor(reinterpret_cast<const uint32_t*>(image_.constScanLine(y))[x]);
}

void RasterCanvas::FillRect(const TRect& rect)
{
    const int top = std::max(rect.Top, clip_.Top), bottom = std::min(rect.Bottom, clip_.Bottom);
    for (int y = top; y < bottom; ++y) FillSpan(y, rect.Left, rect.Right, TPenMode::Copy);
}

// ---- lines and outlines ----

class RasterCanvas::Stroke {
public:
    // stamp: a wide pen paints a disc of its width around every pixel.
    Stroke(RasterCanvas& canvas, int64_t position, bool stamp = true)
        : canvas_(canvas), pen_(canvas.Pen), pattern_(PenDashPattern(canvas.Pen.Style)), start_(position),
          position_(position), stamp_(stamp && canvas.Pen.Width > 1)
    {
        for (int p : pattern_) period_ += p;
    }
    ~Stroke()
    {
        std::sort(wide_.begin(), wide_.end(), [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
        wide_.erase(std::unique(wide_.begin(), wide_.end()), wide_.end());
        for (const TPoint& p : wide_) canvas_.Put(p.X, p.Y, pen_.Color, pen_.Mode);
    }

    // The next pixel along the stroke.
    void Visit(int x, int y) { VisitAt(x, y, position_ - start_); }

    // The pixel `step` pixels from the stroke's start; the pixels before it
    // count for the dash pattern whether they were visited or not.
    void VisitAt(int x, int y, int64_t step)
    {
        position_ = start_ + step + 1;
        if (pen_.Style == TPenStyle::Clear) return;
        if (stamp_) {
            const int w = pen_.Width;
            for (int dy = -(w - 1) / 2; dy <= w / 2; ++dy)
                for (int dx = -(w - 1) / 2; dx <= w / 2; ++dx)
                    if (4 * (dx * dx + dy * dy) <= w * w) wide_.push_back({x + dx, y + dy});
            return;
        }
        // Dashes exist only on pens one pixel wide.
        const bool on = pen_.Width > 1 || period_ == 0 || InDash(static_cast<int>((start_ + step) % period_));
        if (on) canvas_.Put(x, y, pen_.Color, pen_.Mode);
        else if (canvas_.Brush.Style == TBrushStyle::Solid) canvas_.Put(x, y, canvas_.Brush.Color, pen_.Mode);
    }

    // Moves on past `steps` pixels from the stroke's start.
    void Advance(int64_t steps) { position_ = start_ + steps; }
    int64_t Position() const { return position_; }

private:
    bool InDash(int phase) const
    {
        for (size_t i = 0; i < pattern_.size(); ++i) {
            if (phase < pattern_[i]) return i % 2 == 0;
            phase -= pattern_[i];
        }
        return true;
    }

    RasterCanvas& canvas_;
    const TCanvasPen pen_;
    const std::vector<int>& pattern_;
    int period_ = 0;
    int64_t start_;
    int64_t position_;
    bool stamp_;
    std::vector<TPoint> wide_;
};

TRect RasterCanvas::PenReach() const
{
    const int w = std::max(1, Pen.Width);
    return {clip_.Left - w, clip_.Top - w, clip_.Right + w, clip_.Bottom + w};
}

void RasterCanvas::DoLine(TPoint from, TPoint to)
{
    const bool joins = from == dashEnd_ && Pen.Style == dashStyle_;
    Stroke stroke(*this, joins ? dashPos_ : 0);
    stroke.Advance(WalkLine(from, to, Pen.Width > 1, PenReach(),
                            [&](int x, int y, int64_t step) { stroke.VisitAt(x, y, step); }));
    dashEnd_ = to;
    dashStyle_ = Pen.Style;
    dashPos_ = stroke.Position();
}

void RasterCanvas::DoRectangle(const TRect& r)
{
    if (r.IsEmpty()) return;
    const bool outline = Pen.Style != TPenStyle::Clear;
    const TRect inside = outline ? TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}
                                 : TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    const int top = std::max(inside.Top, clip_.Top), bottom = std::min(inside.Bottom, clip_.Bottom);
    for (int y = top; y < bottom; ++y) FillSpan(y, inside.Left, inside.Right, Pen.Mode);
    if (!outline) return;

    // Once round clockwise from the top-left corner, each pixel once, as
    // four straight walks of which only the part the pen can reach is visited.
    Stroke stroke(*this, 0);
    const TRect reach = PenReach();
    int64_t along = 0;
    auto side = [&](TPoint from, TPoint to) {
        const int64_t base = along;
        along += WalkLine(from, to, false, reach, [&](int x, int y, int64_t step) { stroke.VisitAt(x, y, base + step); });
    };
    const int l = r.Left, t = r.Top, rr = r.Right - 1, b = r.Bottom - 1;
    side({l, t}, {rr + 1, t});
    side({rr, t + 1}, {rr, b + 1});
    if (b > t) side({rr - 1, b}, {l - 1, b});
    if (rr > l) side({l, b - 1}, {l, t});
}

void RasterCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.size() < 2) return;
    for (const TSpan& span : PolygonSpans(points, clip_.Top, clip_.Bottom)) FillSpan(span.Y, span.X0, span.X1, Pen.Mode);
    if (Pen.Style == TPenStyle::Clear) return;
    Stroke stroke(*this, 0);
    int64_t along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const int64_t base = along;
        along += WalkLine(points[i], points[(i + 1) % points.size()], false, PenReach(),
                          [&](int x, int y, int64_t step) { stroke.VisitAt(x, y, base + step); });
        stroke.Advance(along);
    }
}

void RasterCanvas::DoEllipse(const TRect& r)
{
    if (r.IsEmpty()) return;
    // A dashed outline needs every pixel of the ring for its pattern; any
    // other is worked out only where the pen can reach.
    const TRect everywhere{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    const TRect reach = PenDashPattern(Pen.Style).empty() ? PenReach() : everywhere;
    if (Pen.Style == TPenStyle::Clear) {
        for (const TSpan& span : EllipseSpans({r.Left, r.Top, r.Right - 1, r.Bottom - 1}, reach.Top, reach.Bottom))
            FillSpan(span.Y, span.X0, span.X1, Pen.Mode);
        return;
    }
    const TEllipseRing ring = SplitEllipse(r, Pen.Width, reach);
    for (const TSpan& span : ring.Inside) FillSpan(span.Y, span.X0, span.X1, Pen.Mode);
    Stroke stroke(*this, 0, false);  // the ring already has the pen's width
    for (const TPoint& p : ring.Outline) stroke.Visit(p.X, p.Y);
}

// ---- text and pictures ----

void RasterCanvas::TextOut(int x, int y, const std::string& text)
{
    QPainter painter(&image_);
    if (HasClipRect()) painter.setClipRect(QRect(clip_.Left, clip_.Top, clip_.Width(), clip_.Height()));
    PaintCanvasText(painter, Font, Brush, x, y, text);
}

int RasterCanvas::TextWidth(const std::string& text) { return CanvasTextExtent(Font, text).width(); }

int RasterCanvas::TextHeight(const std::string& text) { return CanvasTextExtent(Font, text).height(); }

void RasterCanvas::Draw(int x, int y, const TPixelImage& picture)
{
    for (int py = 0; py < picture.Height; ++py)
        for (int px = 0; px < picture.Width; ++px) {
            const uint32_t src = picture.At(px, py);
            const uint32_t a = src >> 24;
            if (a == 0) continue;
            if (a == 255) {
                Put(x + px, y + py, ArgbToColor(src), TPenMode::Copy);
                continue;
            }
            const TColor under = Pixel(x + px, y + py);
            const TColor over = ArgbToColor(src);
            auto mix = [a](uint8_t o, uint8_t u) { return static_cast<uint8_t>((o * a + u * (255 - a) + 127) / 255); };
            Put(x + px, y + py,
                RGB(mix(GetRValue(over), GetRValue(under)), mix(GetGValue(over), GetGValue(under)),
                    mix(GetBValue(over), GetBValue(under))),
                TPenMode::Copy);
        }
}
