/*
 * Gives the aberration curve windows their shared painting, read-out texts and key handling.
 * PaintCurves keeps the scales of the last painting, and ReadoutValues uses them to turn a pointer
 * position back into curve values.
 */
#include "analysis/aberr/AberrWindow.h"

#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"

// The scale is copied, but keys is only a view: the table must outlive the window.
TAberrWindow::TAberrWindow(const char* className, TFrameHost& host, const TAberrScale& scale,
                           std::span<const TAberrKey> keys)
    : TCanvasWindow(WindowDescriptorOf(className), host), scale_(scale), keys_(keys)
{
}

std::string TAberrWindow::XAxisTitle() const
{
    return !scale_.Unit ? "Percent [%]" : InMicrons(scale_) ? "LA [mc]" : "LA [mm]";
}

void TAberrWindow::PaintCurves(DeviceCanvas& canvas, const TCurvePicture& picture)
{
    // Cleared first, so a painting that throws leaves no scales of an earlier picture.
    scales_ = {};
    scales_ = PaintCurvePicture(canvas, results_, picture, CurveScaleSetting(scale_));
}

std::pair<double, double> TAberrWindow::ReadoutValues(int x, int y) const
{
    const TPoint o = Geometry().Origin;
    // With the origin at x 100 and 50 pixels per mm, x 150 reads 1 mm; y is subtracted the other
    // way because pixels count downwards.
    return {Div(static_cast<double>(x - o.X), scales_.X), Div(static_cast<double>(o.Y - y), scales_.Y)};
}

std::string TAberrWindow::AberrationReadout(double h, int micronDecimals, const char* gap) const
{
    if (!scale_.Unit) return "LA=" + FloatToStrFixed(h, 4, 4) + gap + "[%]";
    // The value arrives in millimetres whatever the unit, hence the factor.
    if (InMicrons(scale_)) return "LA=" + FloatToStrFixed(h * 1000, 4, micronDecimals) + gap + "[mc]";
    return "LA=" + FloatToStrFixed(h, 4, 4) + gap + "[mm]";
}

std::string TAberrWindow::TableCell(const TCurveSample& s, int micronDecimals) const
{
    if (!s.Valid) return NotAvailable(8);
    return InMicrons(scale_) ? FormatReal(8, micronDecimals, s.Value * 1000.0) : FormatReal(8, 4, s.Value);
}

bool TAberrWindow::HandleKey(TPlotKey key) { return ApplyAberrKey(keys_, key, scale_, Design()); }
