/*
 * Turns world points into canvas pixels and draws lines, dots and rectangles with them. A point
 * passes through Pipeline, which adds the relative offset, converts coordinates and applies the
 * matching matrix, and then through WorldToDevice, which projects 3D points and scales the result
 * into the viewport. Two positions are kept: lastPoint_ is the transformed, unclipped world
 * position, while deviceX_ and deviceY_ are the pixel where the next device line starts. Window
 * and viewport together fix the scales, so setting either one recomputes them and puts both
 * positions at the lower left corner.
 */
#include "graphics/GraphicsPrimitivesLibrary.h"

#include <cmath>
#include <cstdio>

#include "base/CheckedMath.h"
#include "base/UiServices.h"

namespace {

// Device coordinates stay far inside the 32-bit range, so that a line to a
// far-away point with clipping off still draws towards it.
constexpr double DeviceLimit = 1e9;

// Nearest integer, halves to the even neighbour.
int RoundToDevice(double v)
{
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined. It also leaves room for WorldToDevice to add the viewport origin without
    // overflow.
    const double r = std::nearbyint(CheckFinite(v));
    if (r > DeviceLimit) return static_cast<int>(DeviceLimit);
    if (r < -DeviceLimit) return -static_cast<int>(DeviceLimit);
    return static_cast<int>(r);
}

std::string Fixed2(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // A small negative such as -0.001 prints as "-0.00", so the sign is dropped here.
    if (s == "-0.00") s = "0.00";
    return s;
}

}  // namespace

TPantoGraph::TPantoGraph(DeviceCanvas& canvas) : canvas_(canvas)
{
    const TRect clip = canvas.DeviceClipRect();
    // A clip rectangle ending at 640 gives 639, the last pixel. SetViewport below multiplies its
    // fractions by these maxima, so they must be set first; the window it divides by comes from
    // the member defaults 0 to 1.
    deviceMaxX_ = clip.Right - 1;
    deviceMaxY_ = clip.Bottom - 1;
    SetClipping(true);
    SetRelative(false);
    ResetTransform(0);
    ResetTransform(1);
    SetProjection(3);
    coordMode_ = 0;
    ColorMode = 0;
    SetViewport(0, 1, 0, 1);
    currentPoint_ = HomVector3D(0, 0, 0);
}

void TPantoGraph::WindowViewportError(const char* msg, double xMin, double xMax, double yMin,
                                      double yMax) const
{
    const std::string text = std::string(msg) + "\r" + "xMin =" + Fixed2(xMin) + "  " + "xMax =" +
                             Fixed2(xMax) + "  " + "\r" + "yMin =" + Fixed2(yMin) + "  " + "yMax =" +
                             Fixed2(yMax);
    Ui().MessageBox({TMsgBoxKind::Error, "", text});
    throw EGraphicsError("Window/Viewport Error");
}

void TPantoGraph::RecomputeScales()
{
    // Pixels per world unit: a window of 0 to 10 on columns 0 to 639 gives 63.9. The divisors are
    // positive because SetWindow accepts only increasing bounds. A viewport whose edges round to
    // the same pixel gives a scale of 0.
    scaleX_ = (viewRight_ - viewLeft_) / (windowXMax_ - windowXMin_);
    scaleY_ = (viewTop_ - viewBottom_) / (windowYMax_ - windowYMin_);
}

void TPantoGraph::SetWindow(double xMin, double xMax, double yMin, double yMax)
{
    // Written as a negated test so that NaN bounds, which fail every comparison, are refused along
    // with equal or reversed ones. Nothing is stored before this check.
    if (!(xMax > xMin && yMax > yMin)) WindowViewportError("Window parameter error(s):", xMin, xMax, yMin, yMax);
    windowXMin_ = xMin;
    windowXMax_ = xMax;
    windowYMin_ = yMin;
    windowYMax_ = yMax;
    windowCentreX_ = (xMax + xMin) / 2;
    windowCentreY_ = (yMax + yMin) / 2;
    windowHalfWidth_ = (xMax - xMin) / 2;
    windowHalfHeight_ = (yMax - yMin) / 2;
    RecomputeScales();
    // The new start is a 2D point. A 3D drawing needs a MoveTo before its first clipped LineTo,
    // since ClipLine picks its formula by the size of the first point.
    lastPoint_ = HomVector2D(xMin, yMin);
    DeviceMoveTo(viewLeft_, viewBottom_);
}

void TPantoGraph::SetViewport(double xMin, double xMax, double yMin, double yMax)
{
    const bool valid = xMin >= 0 && xMax <= 1 && yMin >= 0 && yMax <= 1 && xMin < xMax && yMin < yMax;
    if (!valid) WindowViewportError("View parameter error(s):", xMin, xMax, yMin, yMax);
    viewLeft_ = RoundToDevice(xMin * deviceMaxX_);
    viewRight_ = RoundToDevice(xMax * deviceMaxX_);
    viewBottom_ = RoundToDevice(yMin * deviceMaxY_);
    viewTop_ = RoundToDevice(yMax * deviceMaxY_);
    RecomputeScales();
    lastPoint_ = HomVector2D(windowXMin_, windowYMin_);
    DeviceMoveTo(viewLeft_, viewBottom_);
}

void TPantoGraph::ResetTransform(int kind)
{
    // Size 1 matches neither a 2D nor a 3D point, so ApplyTransform then passes points through and
    // the matrix elements need no clearing.
    if (kind == 0) matrix2D_.Size = 1;
    else if (kind == 1) matrix3D_.Size = 1;
}

// ---- colours ----

TColor TPantoGraph::SwapBlackWhite(TColor color)
{
    if (color == clBlack) return clWhite;
    if (color == clWhite) return clBlack;
    return color;
}

TColor TPantoGraph::SwapBlackWhiteIf(TColor color, bool swap) { return swap ? SwapBlackWhite(color) : color; }

// In modes above 1 the answer is the pen's current colour, so DevicePixel draws in that colour
// whatever it was asked for.
TColor TPantoGraph::ModeColor(TColor color) const
{
    switch (ColorMode) {
    case 0: return color;
    case 1: return SwapBlackWhite(color);
    default: return canvas_.Pen.Color;
    }
}

void TPantoGraph::SetPenColor(TColor color)
{
    if (ColorMode == 0) canvas_.Pen.Color = color;
    else if (ColorMode == 1) canvas_.Pen.Color = SwapBlackWhite(color);
}

void TPantoGraph::SetBrushColor(TColor color)
{
    if (ColorMode == 0) canvas_.Brush.Color = color;
    else if (ColorMode == 1) canvas_.Brush.Color = SwapBlackWhite(color);
}

// ---- point pipeline ----

THomVector TPantoGraph::ApplyTransform(const THomVector& p) const
{
    if (p.Size == 3 && matrix2D_.Size == 3) return TransformVector(p, matrix2D_);
    if (p.Size == 4 && matrix3D_.Size == 4) return TransformVector(p, matrix3D_);
    return p;
}

void TPantoGraph::SetTransform(const THomMatrix& m)
{
    if (m.Size == 3) matrix2D_ = m;
    else if (m.Size == 4) matrix3D_ = m;
}

THomVector TPantoGraph::ProjectPoint(const THomVector& v) const
{
    const THomVector p = ApplyTransform(PolarToCartesian(coordMode_, v));
    return p.Size == 4 ? Project3D(p) : p;
}

THomVector TPantoGraph::Pipeline(THomVector p)
{
    // Offsets are summed before the coordinate conversion, so they count in the units the caller
    // writes. Absolute calls leave currentPoint_ alone, so a later relative call continues from
    // the last relative sum.
    if (relative_) {
        p = AddVectors(currentPoint_, p);
        currentPoint_ = p;
    }
    p = PolarToCartesian(coordMode_, p);
    return ApplyTransform(p);
}

THomVector TPantoGraph::Project3D(const THomVector& v) const
{
    if (v.Size != 4) return THomVector{};
    const double x = v[0], y = v[1], z = v[2];
    switch (projection_) {
    case 0: return HomVector2D(x, y);
    case 1: return HomVector2D(x, z);
    case 2: return HomVector2D(y, z);
    default:
        // A depth of practically zero would blow up the division, so such points go to the window
        // centre. Otherwise x = z lands on the right edge and x = -z on the left: with a window of
        // 0 to 10, x = 2 and z = 4 give 5 * 2 / 4 + 5 = 7.5.
        if (Defuzz(z) == 0) return HomVector2D(windowCentreX_, windowCentreY_);
        return HomVector2D(windowHalfWidth_ * x / z + windowCentreX_, windowHalfHeight_ * y / z + windowCentreY_);
    }
}

void TPantoGraph::WorldToDevice(const THomVector& v, int& x, int& y) const
{
    const THomVector p = v.Size == 4 ? Project3D(v) : v;
    x = RoundToDevice((p[0] - windowXMin_) * scaleX_) + viewLeft_;
    y = RoundToDevice((p[1] - windowYMin_) * scaleY_) + viewBottom_;
}

bool TPantoGraph::InsideViewport(int x, int y) const
{
    return x >= viewLeft_ && x <= viewRight_ && y >= viewBottom_ && y <= viewTop_;
}

bool TPantoGraph::DeviceToWorld(int x, int y, double& wx, double& wy) const
{
    // The pixel is a picture pixel, as mouse events give it.
    x *= canvas_.PixelRatio();
    y *= canvas_.PixelRatio();
    // Mouse rows count downward and viewport rows upward: with deviceMaxY_ 479, row 0 becomes 479.
    const int yu = deviceMaxY_ - y;
    // A viewport that rounded to no pixels maps nothing back.
    if (!InsideViewport(x, yu) || scaleX_ == 0 || scaleY_ == 0) {
        wx = wy = 0;
        return false;
    }
    wx = (x - viewLeft_) / scaleX_ + windowXMin_;
    wy = (yu - viewBottom_) / scaleY_ + windowYMin_;
    return true;
}

// ---- clipping ----

int TPantoGraph::OutCode(const THomVector& p) const
{
    // Bits: 8 left, 4 right, 2 below, 1 above, so right and below gives 6. A point exactly on an
    // edge counts as inside, which lets ClipLine finish once an end has been moved there.
    int code = 0;
    if (p.Size == 3) {
        if (p[0] < windowXMin_) code = 8;
        else if (p[0] > windowXMax_) code = 4;
        if (p[1] < windowYMin_) code += 2;
        else if (p[1] > windowYMax_) code += 1;
    } else if (p.Size == 4) {
        const double z = p[2];
        if (p[0] < -z) code = 8;
        else if (p[0] > z) code = 4;
        if (p[1] < -z) code += 2;
        else if (p[1] > z) code += 1;
    }
    return code;
}

namespace {

// Crossing of the segment A-B with the edge of one outcode bit.
THomVector Crossing2D(const THomVector& a, const THomVector& b, int bit, double xMin, double xMax,
                      double yMin, double yMax)
{
    // The divisions are sound because ClipLine passes a bit that is set for one end only, so the
    // ends differ in that coordinate. From (-2, 0) to (2, 4) with xMin 0, the crossing is (0, 2).
    const double xA = a[0], yA = a[1], xB = b[0], yB = b[1];
    if (bit & 12) {
        const double xe = bit == 8 ? xMin : xMax;
        return HomVector2D(xe, yA + (yB - yA) * (xe - xA) / (xB - xA));
    }
    const double ye = bit == 2 ? yMin : yMax;
    return HomVector2D(xA + (xB - xA) * (ye - yA) / (yB - yA), ye);
}

THomVector Crossing3D(const THomVector& a, const THomVector& b, int bit)
{
    // Solves for the fraction t of the way from A to B where x or y equals z or -z. For bit 4, A =
    // (6, 0, 4) and B = (2, 0, 4) give t = -2 / -4 = 0.5 and the point (4, 0, 4). The clipped
    // coordinate is returned as z itself, so rounding cannot leave it outside the same side.
    const double xA = a[0], yA = a[1], zA = a[2], xB = b[0], yB = b[1], zB = b[2];
    double t = 0;
    switch (bit) {
    case 8: t = (zA + xA) / ((xA - xB) - (zB - zA)); break;
    case 4: t = (zA - xA) / ((xB - xA) - (zB - zA)); break;
    case 2: t = (zA + yA) / ((yA - yB) - (zB - zA)); break;
    default: t = (zA - yA) / ((yB - yA) - (zB - zA)); break;
    }
    const double z = zA + (zB - zA) * t;
    switch (bit) {
    case 8: return HomVector3D(-z, yA + (yB - yA) * t, z);
    case 4: return HomVector3D(z, yA + (yB - yA) * t, z);
    case 2: return HomVector3D(xA + (xB - xA) * t, -z, z);
    default: return HomVector3D(xA + (xB - xA) * t, z, z);
    }
}

int HighestBit(int code)
{
    for (int bit : {8, 4, 2, 1})
        if (code & bit) return bit;
    return 0;
}

}  // namespace

bool TPantoGraph::ClipLine(THomVector& a, THomVector& b) const
{
    int cA = OutCode(a), cB = OutCode(b);
    bool visible = (cA & cB) == 0;
    while (visible && (cA | cB) != 0) {
        // Each pass moves one end to one edge, A until it is inside and then B. A shared bit means
        // both ends lie beyond the same edge, so nothing shows. On false the ends may already have
        // been moved, so callers must not use them.
        const bool first = cA != 0;
        const int bit = HighestBit(first ? cA : cB);
        const THomVector q = a.Size == 4 ? Crossing3D(a, b, bit)
                                         : Crossing2D(a, b, bit, windowXMin_, windowXMax_, windowYMin_, windowYMax_);
        if (first) {
            a = q;
            cA = OutCode(a);
        } else {
            b = q;
            cB = OutCode(b);
        }
        visible = (cA & cB) == 0;
    }
    return visible;
}

// ---- world drawing ----

void TPantoGraph::MoveTo(const THomVector& v)
{
    const THomVector p = Pipeline(v);
    // Stored even when the point is outside, so that the next LineTo clips from the true start.
    // The device position then stays behind until LineTo moves it to the clipped start.
    lastPoint_ = p;
    int x = 0, y = 0;
    WorldToDevice(p, x, y);
    if (!clipping_ || InsideViewport(x, y)) DeviceMoveTo(x, y);
}

void TPantoGraph::LineTo(const THomVector& v)
{
    const THomVector p = Pipeline(v);
    int x = 0, y = 0;
    if (!clipping_) {
        WorldToDevice(p, x, y);
        DeviceLineTo(x, y);
    } else {
        THomVector a = lastPoint_, b = p;
        if (ClipLine(a, b)) {
            // An unclipped start is where the device position already stands, so only a start that
            // clipping changed needs a move.
            const bool moved = a[0] != lastPoint_[0] || a[1] != lastPoint_[1] ||
                               (a.Size == 4 && a[2] != lastPoint_[2]);
            if (moved) {
                WorldToDevice(a, x, y);
                DeviceMoveTo(x, y);
            }
            WorldToDevice(b, x, y);
            DeviceLineTo(x, y);
        }
    }
    // The unclipped end is kept: after a line to (15, 5) in a window ending at 10, a line back to
    // (5, 5) starts at the edge point (10, 5).
    lastPoint_ = p;
}

void TPantoGraph::PlotPoint(const THomVector& v, TColor color)
{
    const THomVector p = Pipeline(v);
    lastPoint_ = p;
    int x = 0, y = 0;
    WorldToDevice(p, x, y);
    if (!clipping_ || InsideViewport(x, y)) DevicePixel(x, y, color);
}

void TPantoGraph::Rectangle(const THomVector& v1, const THomVector& v2, TColor color)
{
    // The order matters in relative mode, where the second corner is an offset from the first.
    // Neither lastPoint_ nor the device position changes.
    const THomVector p1 = Pipeline(v1);
    const THomVector p2 = Pipeline(v2);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    WorldToDevice(p1, x1, y1);
    WorldToDevice(p2, x2, y2);
    DeviceRectangle(x1, x2, y1, y2, color);
}

// ---- device drawing ----

void TPantoGraph::DeviceMoveTo(int x, int y)
{
    deviceX_ = x;
    deviceY_ = y;
}

void TPantoGraph::DeviceLineTo(int x, int y)
{
    canvas_.DeviceLine({deviceX_, deviceMaxY_ - deviceY_}, {x, deviceMaxY_ - y});
    DeviceMoveTo(x, y);
}

void TPantoGraph::DevicePixel(int x, int y, TColor color)
{
    canvas_.DeviceDot(x, deviceMaxY_ - y, ModeColor(color));
    DeviceMoveTo(x, y);
}

void TPantoGraph::DeviceRectangle(int x1, int x2, int y1, int y2, TColor color)
{
    const TColor saved = canvas_.Pen.Color;
    SetPenColor(color);
    // Flipping the rows swaps top and bottom: with deviceMaxY_ 479, y1 = 10 and y2 = 50 become
    // bottom 469 and top 429.
    canvas_.DeviceRectangle(x1, deviceMaxY_ - y2, x2, deviceMaxY_ - y1);
    // Restored directly, since SetPenColor would swap black and white a second time in mode 1.
    canvas_.Pen.Color = saved;
}
