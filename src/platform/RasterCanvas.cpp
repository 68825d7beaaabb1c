#include "platform/RasterCanvas.h"

#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/CanvasText.h"
#include "platform/RasterShapes.h"

RasterCanvas::RasterCanvas(QImage& image) : image_(image)
{
    const double ratio = image_.devicePixelRatio();
    if (image_.format() != QImage::Format_RGB32 && image_.format() != QImage::Format_ARGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    // Whole device pixels per picture pixel; Qt's painter (the text) works
    // on the same grid.
    ratio_ = std::max(1, static_cast<int>(std::lround(ratio)));
    image_.setDevicePixelRatio(ratio_);
    unit_ = ratio_;
    clip_ = DeviceClipRect();
}

// Coordinates in device pixels for the length of a device-pixel drawing.
class RasterCanvas::DeviceUnits {
public:
    explicit DeviceUnits(RasterCanvas& canvas) : canvas_(canvas) { canvas_.unit_ = 1; }
    ~DeviceUnits() { canvas_.unit_ = canvas_.ratio_; }
    DeviceUnits(const DeviceUnits&) = delete;
    DeviceUnits& operator=(const DeviceUnits&) = delete;

private:
    RasterCanvas& canvas_;
};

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
    const uint32_t src = ColorToArgb(color);
    if (unit_ == 1) {
        if (!clip_.Contains(x, y)) return;
        auto* px = reinterpret_cast<uint32_t*>(image_.scanLine(y)) + x;
        *px = Combined(src, *px, mode);
        return;
    }
    const TRect block = IntersectRect({x * unit_, y * unit_, (x + 1) * unit_, (y + 1) * unit_}, clip_);
    for (int row = block.Top; row < block.Bottom; ++row) {
        auto* line = reinterpret_cast<uint32_t*>(image_.scanLine(row));
        for (int col = block.Left; col < block.Right; ++col) line[col] = Combined(src, line[col], mode);
    }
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
    if (Brush.Style == TBrushStyle::Clear) return;
    // The span's device pixels: a block of rows in picture pixels.
    const int top = std::max(y * unit_, clip_.Top), bottom = std::min((y + 1) * unit_, clip_.Bottom);
    const int left = std::max(x0 * unit_, clip_.Left), right = std::min(x1 * unit_, clip_.Right);
    if (top >= bottom || left >= right) return;
    const uint32_t src = ColorToArgb(Brush.Color);
    for (int r = top; r < bottom; ++r) {
        // One row pointer for the whole span: asking the image for its scan
        // line per pixel made the fills of the plot boxes most of a
        // drawing's time.
        auto* row = reinterpret_cast<uint32_t*>(image_.scanLine(r));
        if (mode == TPenMode::Copy && Brush.Style == TBrushStyle::Solid) {
            std::fill(row + left, row + right, src);
            continue;
        }
        for (int x = left; x < right; ++x)
            if (HatchHit(Brush.Style, x / unit_, y)) row[x] = Combined(src, row[x], mode);
    }
}

void RasterCanvas::SetPixel(int x, int y, TColor color) { Put(x, y, color, TPenMode::Copy); }

TColor RasterCanvas::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return clBlack;
    return ArgbToColor(reinterpret_cast<const uint32_t*>(image_.constScanLine(y * ratio_))[x * ratio_]);
}

void RasterCanvas::FillRect(const TRect& rect)
{
    const TRect clip = UnitClip();
    const int top = std::max(rect.Top, clip.Top), bottom = std::min(rect.Bottom, clip.Bottom);
    for (int y = top; y < bottom; ++y) FillSpan(y, rect.Left, rect.Right, TPenMode::Copy);
}

// ---- lines and outlines ----

class RasterCanvas::Stroke {
public:
    // stamp: a wide pen paints a disc of its width around every pixel.
    Stroke(RasterCanvas& canvas, int64_t position, bool stamp = true)
        : canvas_(canvas), pen_(canvas.Pen), width_(canvas.PenUnits()), dashUnit_(canvas.ratio_ / canvas.unit_),
          pattern_(PenDashPattern(canvas.Pen.Style)), start_(position), position_(position),
          stamp_(stamp && width_ > 1)
    {
        for (int p : pattern_) period_ += p;
    }
    ~Stroke()
    {
        // The gaps of a dashed line go first: where a dash covers them, it wins.
        for (std::vector<TPoint>* points : {&gaps_, &wide_}) {
            std::sort(points->begin(), points->end(),
                      [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; });
            points->erase(std::unique(points->begin(), points->end()), points->end());
        }
        for (const TPoint& p : gaps_)
            if (!std::binary_search(wide_.begin(), wide_.end(), p,
                                    [](TPoint a, TPoint b) { return a.Y != b.Y ? a.Y < b.Y : a.X < b.X; }))
                canvas_.Put(p.X, p.Y, canvas_.Brush.Color, pen_.Mode);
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
        // Dashes exist only on pens one picture pixel wide; at device pixels
        // each pixel of the pattern is a picture pixel long.
        const bool dashed = pen_.Width <= 1 && period_ > 0;
        const bool on = !dashed || InDash(static_cast<int>(((start_ + step) / dashUnit_) % period_));
        if (!on && canvas_.Brush.Style != TBrushStyle::Solid) return;
        if (stamp_) {
            const int w = width_;
            std::vector<TPoint>& points = on ? wide_ : gaps_;
            for (int dy = -(w - 1) / 2; dy <= w / 2; ++dy)
                for (int dx = -(w - 1) / 2; dx <= w / 2; ++dx)
                    if (4 * (dx * dx + dy * dy) <= w * w) points.push_back({x + dx, y + dy});
            return;
        }
        canvas_.Put(x, y, on ? pen_.Color : canvas_.Brush.Color, pen_.Mode);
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
    const int width_;     // in the units of the drawing
    const int dashUnit_;  // units per pixel of the dash pattern
    const std::vector<int>& pattern_;
    int period_ = 0;
    int64_t start_;
    int64_t position_;
    bool stamp_;
    std::vector<TPoint> wide_;
    std::vector<TPoint> gaps_;
};

TRect RasterCanvas::PenReach() const
{
    const int w = PenUnits();
    const TRect clip = UnitClip();
    return {clip.Left - w, clip.Top - w, clip.Right + w, clip.Bottom + w};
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

void RasterCanvas::WalkOutline(const TRect& r, Stroke& stroke)
{
    // Once round clockwise from the top-left corner, each pixel once, as
    // four straight walks of which only the part the pen can reach is visited.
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

void RasterCanvas::DoRectangle(const TRect& r)
{
    if (r.IsEmpty()) return;
    const bool outline = Pen.Style != TPenStyle::Clear;
    const TRect inside = outline ? TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}
                                 : TRect{r.Left, r.Top, r.Right - 1, r.Bottom - 1};
    const TRect clip = UnitClip();
    const int top = std::max(inside.Top, clip.Top), bottom = std::min(inside.Bottom, clip.Bottom);
    for (int y = top; y < bottom; ++y) FillSpan(y, inside.Left, inside.Right, Pen.Mode);
    if (!outline) return;
    Stroke stroke(*this, 0);
    WalkOutline(r, stroke);
}

// ---- device pixels ----

void RasterCanvas::DeviceLine(TPoint from, TPoint to)
{
    if (ratio_ == 1) return DeviceCanvas::DeviceLine(from, to);
    {
        const DeviceUnits device(*this);
        DoLine(from, to);
    }
    MoveTo(to.X / ratio_, to.Y / ratio_);
}

void RasterCanvas::DeviceDot(int x, int y, TColor color)
{
    if (ratio_ == 1) return DeviceCanvas::DeviceDot(x, y, color);
    const DeviceUnits device(*this);
    for (int dy = 0; dy < ratio_; ++dy)
        for (int dx = 0; dx < ratio_; ++dx) Put(x + dx, y + dy, color, TPenMode::Copy);
}

void RasterCanvas::DeviceRectangle(int left, int top, int right, int bottom)
{
    if (ratio_ == 1) return DeviceCanvas::DeviceRectangle(left, top, right, bottom);
    const TRect r{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    if (r.IsEmpty()) return;
    const DeviceUnits device(*this);
    // The outline is a picture pixel wide, inside the rectangle; a clear pen
    // fills a picture pixel less to the right and bottom, as in picture pixels.
    const bool outline = Pen.Style != TPenStyle::Clear;
    const int k = ratio_;
    const TRect inside = outline ? TRect{r.Left + k, r.Top + k, r.Right - k, r.Bottom - k}
                                 : TRect{r.Left, r.Top, r.Right - k, r.Bottom - k};
    for (int y = std::max(inside.Top, clip_.Top); y < std::min(inside.Bottom, clip_.Bottom); ++y)
        FillSpan(y, inside.Left, inside.Right, Pen.Mode);
    if (!outline) return;
    Stroke stroke(*this, 0, false);
    for (int ring = 0; ring < k && 2 * ring < std::min(r.Width(), r.Height()); ++ring)
        WalkOutline({r.Left + ring, r.Top + ring, r.Right - ring, r.Bottom - ring}, stroke);
}

void RasterCanvas::Polygon(const std::vector<TPoint>& points)
{
    if (points.size() < 2) return;
    const TRect clip = UnitClip();
    for (const TSpan& span : PolygonSpans(points, clip.Top, clip.Bottom)) FillSpan(span.Y, span.X0, span.X1, Pen.Mode);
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
    // The painter works in picture pixels on the image's device pixels.
    QPainter painter(&image_);
    const TRect clip = ClipRect();
    if (HasClipRect()) painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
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
