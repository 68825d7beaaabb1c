/*
 * Turns pointer positions on a thumbnail into read-out texts and draws the ruler and circle marks
 * that follow the pointer. Drawn must run after each new picture, as it stores the scale the
 * circles use and forgets the old marks. MoveMarks then wipes the last marks by drawing them a
 * second time and draws the new ones. The read-out functions keep no state and take the scales as
 * arguments.
 */
#include "teldesign/ThumbnailView.h"

#include "base/CheckedMath.h"
#include "core/Settings.h"
#include "graphics/FloatFormat.h"
#include "optics/plots/PlotFrames.h"
#include "teldesign/DesignerMath.h"

namespace {

// Half of ThumbPlotSize, so the plot centre is pixel (80, 80).
constexpr int PlotCentre = 60;
constexpr uint8_t unitMicrons = 0, unitMillimetres = 1;

}  // namespace

bool InThumbnailPlot(int x, int y)
{
    return x >= ThumbPlotLeft + 1 && x <= ThumbPlotLeft + ThumbPlotSize - 2 && y >= ThumbPlotTop + 1 &&
           y <= ThumbPlotTop + ThumbPlotSize - 2;
}

std::string ReadoutNumber(double value, int decimals) { return FloatToStrFixed(value, 4, decimals); }

std::optional<TReadout> SpotReadout(int x, int y, double spotScale, double airyDiameter)
{
    // Pixel rows grow downwards, so dy is turned round to make up positive. At 100 pixels per mm,
    // x = 90 gives dx = 10 and, in microns, 10 * (1000 / 100) = 100.
    const double dx = x - (ThumbPlotLeft + PlotCentre), dy = (ThumbPlotTop + PlotCentre) - y;
    try {
        double factor = 0;
        int decimals = 1;
        std::string unit;
        switch (Cfg.DSDScaleUnit) {
        case unitMicrons: factor = Div(1000.0, spotScale), unit = " mc"; break;
        case unitMillimetres: factor = Div(1.0, spotScale), decimals = 4, unit = " mm"; break;
        default: factor = Div(1.0, airyDiameter * spotScale), unit = " AD"; break;
        }
        return TReadout{"dX=" + ReadoutNumber(dx * factor, decimals) + unit,
                        "dY=" + ReadoutNumber(dy * factor, decimals) + unit};
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

std::optional<TReadout> SphChrReadout(int x, int y, double scaleX, double scaleY)
{
    try {
        const double height = Div(static_cast<double>(ThumbPlotTop + ThumbPlotSize - y), scaleY);
        const double aberration = Div(static_cast<double>(x - ThumbPlotLeft - PlotCentre), scaleX);
        return TReadout{ReadoutNumber(height, 2), ReadoutNumber(aberration, 4)};
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

void TThumbnailView::ToggleShowCursor()
{
    showCursor_ = !showCursor_;
    marksEnabled_ = !marksEnabled_;
}

void TThumbnailView::Drawn(double scaleX, double scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    // A negative lastX_ makes HasMarks false: the old marks went with the old picture, and
    // repeating them would draw them.
    lastX_ = lastY_ = -1;
}

void TThumbnailView::MoveMarks(DeviceCanvas& canvas, int x, int y, double airyRadius, bool blackBackground)
{
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    ClipToThumbnailPlot(canvas);
    canvas.Pen = {ColorForBkgr(Cfg.RulerColor, blackBackground), TPenStyle::Solid, 1, TPenMode::NotXor};
    canvas.Brush.Style = TBrushStyle::Clear;
    // This restores the picture only if the ruler, the circle choices, the scale and airyRadius
    // are as they were when these marks were drawn.
    if (HasMarks()) DrawMarks(canvas, lastX_, lastY_, airyRadius);
    DrawMarks(canvas, x, y, airyRadius);
    lastX_ = x;
    lastY_ = y;
    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.ClearClipRect();
}

void TThumbnailView::DrawMarks(DeviceCanvas& canvas, int x, int y, double airyRadius) const
{
    const int right = ThumbPlotLeft + ThumbPlotSize, bottom = ThumbPlotTop + ThumbPlotSize;
    if (ruler_ == TThumbnailRuler::Horizontal || ruler_ == TThumbnailRuler::Both) {
        canvas.MoveTo(ThumbPlotLeft, y);
        canvas.LineTo(right, y);
    }
    if (ruler_ == TThumbnailRuler::Vertical || ruler_ == TThumbnailRuler::Both) {
        canvas.MoveTo(x, ThumbPlotTop);
        canvas.LineTo(x, bottom);
    }
    if (!circles_) return;
    const auto circle = [&](double radiusMm) {
        // The x scale serves both directions: at 2000 pixels per mm the photo circle gets 0.0125 *
        // 2000 = 25 pixels.
        const int r = RoundEven(radiusMm * scaleX_);
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    };
    if (airyDisk_) circle(airyRadius);
    if (photoCircle_) circle(0.0125);
}
