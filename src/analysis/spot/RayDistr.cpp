/*
 * Paints the pupil's ray pattern directly in pixels and converts cursor positions back to
 * millimetres. DrawPlot sets scale_, cx_ and cy_, and Readout inverts the mapping with the same
 * three values, so the coordinates always refer to the last picture drawn. Until a drawing has
 * found a usable pupil, scale_ is 0 and the read-out is the bare caption.
 */
#include "analysis/spot/RayDistr.h"

#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/RayPatternLayout.h"
#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/common/CodeTables.h"
#include "optics/plots/PlotFrames.h"

namespace {

constexpr TColor Red = 0x0000FF;

// Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4.
int Round(double v) { return static_cast<int>(std::nearbyint(v)); }

void Circle(DeviceCanvas& c, int cx, int cy, int r) { c.Ellipse(cx - r, cy - r, cx + r, cy + r); }

}  // namespace

TRayDistr::TRayDistr(TFrameHost& host) : TAnalysisWindow(WindowDescriptorOf("TFrmRayDistr"), host) {}

void TRayDistr::SetPupil(bool on)
{
    CbPupil = on;
    Redraw();
}

void TRayDistr::SetObstruction(bool on)
{
    CbObstr = on;
    Redraw();
}

std::pair<std::string, std::string> TRayDistr::StatusTexts()
{
    const char* field = Cfg.AnalysedField == 0 ? "X Field" : Cfg.AnalysedField == 1 ? "Y Field" : "XY Field";
    return {field, RayPatternName(Cfg.RayPattern) + " Ray Pattern"};
}

void TRayDistr::DrawPlot(DeviceCanvas& c)
{
    const bool black = Cfg.BlackBkgr;
    const TColor ink = ColorForBkgr(clBlack, black);
    c.ClearClipRect();
    c.Brush = {black ? clBlack : clWhite, TBrushStyle::Solid};
    c.FillRect(c.Bounds());
    // The solid brush was needed for the background only. Left solid, it would fill the frame and
    // the circles, and the obstruction circle would paint over the inside of the pupil.
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {ink, TPenStyle::Solid, 1, TPenMode::Copy};
    c.Rectangle(2, 2, c.Width() - 2, c.Height() - 2);

    // The scale follows the design's own pupil: the array system's may be
    // that of another design, or none.
    const double d = Design().EPD;
    // A pupil of 25 mm gives 12 pixels per mm, so its circle has a radius of 150 pixels. The value
    // 0 marks a pupil that can't be scaled and switches off circles, points and coordinates.
    scale_ = d > 0 && std::isfinite(d) ? 300 / d : 0;
    cx_ = c.Width() / 2;
    cy_ = c.Height() / 2;
    c.Pen.Color = Red;
    if (scale_ > 0) {
        if (CbPupil) Circle(c, cx_, cy_, Round(d / 2 * scale_));
        if (CbObstr) Circle(c, cx_, cy_, Round(Cfg.CO / 2.0 * scale_));
        ForEachPatternPoint(PatternOfSettings(d), [&](double x, double y) {
            // Canvas rows count downwards, so y is subtracted: at 12 pixels per mm the point (5,
            // 5) lies 60 pixels right of the centre and 60 above it.
            c.SetPixel(cx_ + Round(x * scale_), cy_ - Round(y * scale_), ink);
        });
    }
    c.Pen.Color = Red;
    c.MoveTo(cx_ - 5, cy_);
    c.LineTo(cx_ + 6, cy_);
    c.MoveTo(cx_, cy_ - 5);
    c.LineTo(cx_, cy_ + 6);
}

std::optional<std::string> TRayDistr::Readout(int x, int y)
{
    // The scale test also keeps the divisions below from dividing by 0.
    if (!InRulerArea(x, y) || scale_ <= 0) return " Ray Pattern";
    try {
        // The reverse of the mapping in DrawPlot, with y flipped again: 60 pixels right of the
        // centre at 12 pixels per mm reads 5 mm.
        const std::string values[] = {"X=" + FloatToStrFixed((x - cx_) / scale_, 4, 2) + " [mm]",
                                      "Y=" + FloatToStrFixed((cy_ - y) / scale_, 4, 2) + " [mm]"};
        return ReadoutCaption(" Ray Pattern", values);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

bool TRayDistr::InRulerArea(int x, int y) const
{
    const TPictureSize p = Sizes().Picture;
    return x >= 2 && x < p.Width - 4 && y >= 4 && y < p.Height - 4;
}

TRect TRayDistr::RulerSpan() const
{
    const TPictureSize p = Sizes().Picture;
    return {3, 3, p.Width - 3, p.Height - 3};
}
