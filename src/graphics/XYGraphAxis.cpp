/*
 * Keeps one axis's value range and converts between values and pixels along it. The property
 * setters store a value, let Recalc renew the derived scales and then raise OnChange. ZoomBy,
 * CenterAt and Reset also recalculate but raise nothing, so their callers repaint. A pan is held
 * in pixels, apart from the range, until NormalizePan moves whole main steps of it into the range.
 */
#include "graphics/XYGraphAxis.h"

#include <cmath>

#include "base/CheckedMath.h"

std::string Str32(const std::string& text) { return text.size() > 32 ? text.substr(0, 32) : text; }

TAxis::TAxis(std::string title) : title_(Str32(title)) { Recalc(); }

void TAxis::Changed()
{
    if (OnChange) OnChange();
}

void TAxis::SetMin(double v)
{
    // A minimum at or above the maximum is ignored, so the order matters when a range moves: to go
    // from 0..10 to 20..30, set the maximum first.
    if (v == min_ || v >= max_) return;
    min_ = OrigMin = v;
    Recalc();
    Changed();
}

void TAxis::SetMax(double v)
{
    if (v == max_ || v <= min_) return;
    max_ = OrigMax = v;
    Recalc();
    Changed();
}

void TAxis::SetTitle(const std::string& title)
{
    title_ = Str32(title);
    Changed();
}

namespace {
// Recalculates before raising OnChange, so that a handler which repaints finds the new scales.
template <class T>
void Store(T& field, T value, TAxis& axis, bool recalc)
{
    field = value;
    if (recalc) axis.Recalc();
    if (axis.OnChange) axis.OnChange();
}
}  // namespace

void TAxis::SetMainTicks(uint8_t n)
{
    // Zero is refused because Recalc divides by the tick counts.
    if (n != 0) Store(mainTicks_, n, *this, true);
}
void TAxis::SetSubTicks(uint8_t n)
{
    if (n != 0) Store(subTicks_, n, *this, true);
}
void TAxis::SetMainTickLen(uint8_t n) { Store(mainTickLen_, n, *this, true); }
void TAxis::SetSubTickLen(uint8_t n) { Store(subTickLen_, n, *this, true); }
void TAxis::SetDecimals(uint8_t n)
{
    if (n <= 4) Store(decimals_, n, *this, true);
}
void TAxis::SetShowMainGrid(bool on) { Store(showMainGrid_, on, *this, false); }
void TAxis::SetShowSubGrid(bool on) { Store(showSubGrid_, on, *this, false); }

void TAxis::SetLength(int length)
{
    if (length < 1) length = 1;
    // Setting the same length again raises no OnChange, so repeated layout passes cause no
    // repaints.
    if (length == axisLength_) return;
    axisLength_ = length;
    Recalc();
    Changed();
}

// Range 0..10 over 300 pixels with 5 main ticks of 2 sub ticks gives 30 pixels per unit, a main
// step of 2, 10 sub ticks of 30 pixels and 1/30 unit per pixel.
void TAxis::Recalc()
{
    PixelsPerUnit = axisLength_ / (max_ - min_);
    MainStep = (max_ - min_) / mainTicks_;
    SubTickCount = mainTicks_ * subTicks_;
    SubTickPixels = static_cast<double>(axisLength_) / SubTickCount;
    UnitsPerPixel = MainStep / (subTicks_ * SubTickPixels);
}

double TAxis::PixelToValue(double p) const { return (p - PanOffset) * UnitsPerPixel + min_; }

namespace {
// Pixels stay far inside the integer range: a point far off the view maps
// far off the view, without overflow.
int RoundPixelClamped(double v)
{
    constexpr double limit = 1e9;
    const double r = std::nearbyint(CheckFinite(v));
    return static_cast<int>(r > limit ? limit : (r < -limit ? -limit : r));
}
}  // namespace

int TAxis::ValueToPixel(double v) const { return RoundPixelClamped((v - min_) * PixelsPerUnit) + PanOffset; }

// A factor below 1 narrows the range about its centre: 0.98 turns 0..10 into about 0.2..9.8.
void TAxis::ZoomBy(double f)
{
    const double d = max_ - min_;
    const double a = d / (f * ZoomFactor);
    min_ = min_ - d + a;
    max_ = max_ + d - a;
    Recalc();
}

void TAxis::CenterAt(double v)
{
    const double half = (max_ - min_) / 2;
    min_ = v - half;
    max_ = v + half;
    Recalc();
}

void TAxis::MoveRange(double newMin, double newMax)
{
    // Takes only a range that overlaps the present one. NormalizePan shifts both ends equally, so
    // the scales need no Recalc.
    if (newMin < max_ && newMax > min_) {
        min_ = newMin;
        max_ = newMax;
    }
}

void TAxis::NormalizePan()
{
    PanTicks = RoundPixelClamped(PanOffset / SubTickPixels);
    // Whole main steps only, so that the scale and the curves stay where
    // the pan put them however far one mouse move went.
    const int stepPixels = RoundPixelClamped(subTicks_ * SubTickPixels);
    // With 2 sub ticks of 30 pixels, an offset of 130 becomes 70 and then 10 while the range moves
    // down two main steps, so each value keeps its pixel. A step of zero pixels would never end
    // the loop, hence the guard.
    while (stepPixels > 0 && PanOffset > 0 && PanTicks >= subTicks_) {
        PanOffset -= stepPixels;
        MoveRange(min_ - MainStep, max_ - MainStep);
        PanTicks = RoundPixelClamped(PanOffset / SubTickPixels);
    }
    while (stepPixels > 0 && PanOffset <= 0 && PanTicks <= -subTicks_) {
        PanOffset += stepPixels;
        MoveRange(min_ + MainStep, max_ + MainStep);
        PanTicks = RoundPixelClamped(PanOffset / SubTickPixels);
    }
}

void TAxis::Reset()
{
    ZoomFactor = 1.0;
    PanOffset = 0;
    PanTicks = 0;
    min_ = OrigMin;
    max_ = OrigMax;
    Recalc();
}
