/*
 * Draws the spots of the active wavelengths into a small picture of fixed layout, with two text
 * lines and a scale bar. DrawSpotThumbnail goes field by field: it sets the field point, writes
 * the texts, then stores the scale and the plot origin in Globals.Thumbnail. The drawing of the
 * bar and the rays reads that state, so it must be set before either is called. The rays
 * themselves arrive one at a time through TraceSpotSamples, which leaves each offset in the
 * RaySampling globals.
 */
#include "optics/plots/SpotThumbnail.h"

#include <string>

#include "base/CheckedMath.h"
#include "base/Delay.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/common/WavelengthMarker.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/plots/SpotSamples.h"

namespace {

constexpr int FullScalePixels = 116;
constexpr int ThumbnailCentre = 80;
constexpr uint8_t unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2;

// Pixels per millimetre that make the full scale span 116 pixels; the full
// scale is DSDScale, or the automatic spot-plot extent in the scale unit.
double ThumbnailSpotScale(TDsgDataObj& design)
{
    const uint8_t unit = Cfg.DSDScaleUnit;
    double full = Cfg.DSDScale;
    if (full == 0) {
        // The extent is taken as millimetres and turned into the scale unit, so that the divisions
        // below serve a set scale and an automatic one alike. In microns an extent of 0.02 gives
        // full = 20, and 116000 / 20 = 5800 pixels per mm, the same as 116 / 0.02.
        const double extent = GetSpotPlotScale(design, 1);
        if (unit == unitMillimetres) full = extent;
        else if (unit == unitAiryDisks) full = Div(extent, design.GetAiryDiameter());
        else full = extent * 1000;
    }
    if (unit == unitMillimetres) return Div(static_cast<double>(FullScalePixels), full);
    if (unit == unitAiryDisks) return Div(static_cast<double>(FullScalePixels), full * design.GetAiryDiameter());
    return Div(FullScalePixels * 1000.0, full);
}

}  // namespace

void DrawSpotRays(DeviceCanvas& canvas, int32_t WLIndex, TDsgDataObj& design, double pixelsPerMm)
{
    const TThumbnailValues& thumb = Globals.Thumbnail;
    const bool markVignetted = Cfg.RayPattern != 0;
    TraceSpotSamples(WLIndex, design, [&] {
        const int x = RoundPixel(thumb.PlotOrgX - pixelsPerMm * RaySampling.RayDX);
        // Pixel rows count downwards, so here the offset is added, where x subtracts it: a ray
        // above the chief ray has a negative RayDY and lands on a smaller row.
        const int y = RoundPixel(pixelsPerMm * RaySampling.RayDY + thumb.PlotOrgY);
        if (Cfg.UseSymbols) DrawWavelengthMarker(canvas, x, y, design, WLIndex);
        else canvas.SetPixel(x, y, GetWavelengthColor(WLIndex, design, markVignetted));
    });
}

void DrawThumbnailScaleBar(DeviceCanvas& canvas, const TDsgDataObj& design, uint8_t mode)
{
    SetTextFontBrush(canvas, Cfg.MTDFtColor, Cfg.MTDBkColor, mode);
    SetFramePenBrush(canvas, Cfg.ScaleColor, Cfg.PWBkColor, mode);
    canvas.MoveTo(25, 130);
    canvas.LineTo(75, 130);
    canvas.MoveTo(25, 128);
    canvas.LineTo(25, 133);
    canvas.MoveTo(75, 128);
    canvas.LineTo(75, 133);
    const double scale = Globals.Thumbnail.SpotScale;
    switch (Cfg.DSDScaleUnit) {
    // The bar runs from 25 to 75, so it stands for 50 / SpotScale mm, or 50000 / SpotScale
    // microns: at 5800 pixels per mm the label says 8.6.
    case unitMicrons: canvas.TextOut(30, 115, FormatReal(6, 1, Div(5e4, scale)) + " mc"); break;
    case unitMillimetres: canvas.TextOut(30, 115, FormatReal(6, 4, Div(50.0, scale)) + " mm"); break;
    case unitAiryDisks:
        canvas.TextOut(30, 115, FormatReal(6, 1, Div(50.0, design.GetAiryDiameter() * scale)) + " AD");
        break;
    default: break;
    }
}

namespace {

// The field line keeps its place; an image height of ten millimetres and
// more takes a smaller font so that the line ends inside the thumbnail.
void FittedTextOut(DeviceCanvas& canvas, int x, int y, const std::string& text)
{
    // The font belongs to the canvas, so its size is put back for the texts that follow. The
    // shrinking stops at size 5, even if the text is still too wide then.
    const int size = canvas.Font.Size;
    while (canvas.Font.Size > 5 && x + canvas.TextWidth(text) > MTDWidth - 3) --canvas.Font.Size;
    canvas.TextOut(x, y, text);
    canvas.Font.Size = size;
}

}  // namespace

void DrawSpotThumbnail(DeviceCanvas& canvas, TDsgDataObj& design, uint8_t mode)
{
    TThumbnailValues& thumb = Globals.Thumbnail;
    ResetCursorPos(thumb.ThumbCursorX, thumb.ThumbCursorY);
    ResetCursorPos(thumb.SpotCursorX, thumb.SpotCursorY);
    DrawThumbnailFrame(canvas, mode);
    SetThumbnailFont(canvas, mode);
    const int32_t primary = design.GetPrimaryWLIndex();
    ForActiveFields(design, [&](int32_t field) {
        // Comes first because the RMS radius, the image point text and the spots are all worked
        // out at the present field point.
        SetFieldPoint(field, design);
        // The texts belong to the field whose spots end up in the box: the
        // previous field left the canvas clipped to the box and the brush
        // of its scale bar.
        ClipToThumbnail(canvas);
        SetTextFontBrush(canvas, Cfg.MTDFtColor, Cfg.MTDBkColor, mode);
        canvas.TextOut(50, 5, "RMS: " + FormatReal(8, 4, CalcRmsSpotRadius(primary, Cfg.RayPattern, design)));
        const std::string fieldText = design.Fields.GetItem(field)->GetFieldText();
        FittedTextOut(canvas, 5, 145, "Obj:" + fieldText + " Img:" + GetChiefRayImageText(primary, design));
        DrawThumbnailPlotFrame(canvas, mode);
        // Stored as a single; the bar and the rays both use the stored value, so the label agrees
        // with the plotted spots to the last bit of the scale.
        thumb.SpotScale = static_cast<float>(ThumbnailSpotScale(design));
        thumb.PlotOrgX = thumb.PlotOrgY = ThumbnailCentre;
        ForActiveWavelengths(design, [&](int32_t wl) {
            // Within the wavelength loop, so a field without an active wavelength gets neither bar
            // nor spots; each further wavelength draws the same bar over the last.
            DrawThumbnailScaleBar(canvas, design, mode);
            DrawSpotRays(canvas, wl, design, thumb.SpotScale);
        });
    });
}
