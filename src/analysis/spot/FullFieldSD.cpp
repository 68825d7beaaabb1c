/*
 * Traces the spots of five field points on a copy of the design and paints them as a cross with
 * one common scale. Compute fills the members with spots, scale, pixels per millimetre and report
 * texts; painting, the report, the read-out and the cursor circles then work from these without
 * tracing again. The keys change the global settings and the design instead, so their effect shows
 * only after another Compute. px_ links all the parts: it converts millimetres to pixels for
 * drawing and pixels back to millimetres for the read-out.
 */
#include "analysis/spot/FullFieldSD.h"

#include <algorithm>
#include <cmath>

#include "analysis/frame/FrameTexts.h"
#include "analysis/spot/SpotCells.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/KeepValue.h"
#include "optics/common/PlotColors.h"
#include "optics/common/WavelengthMarker.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotHelpers.h"

namespace {

enum : uint8_t { unitMicrons = 0, unitMillimetres = 1, unitAiryDisks = 2 };
// Only the markers with a size of their own are named: the bar is 50 pixels long, the other two
// have a fixed length in mm. Codes 1 to 5 are drawn to the scale value.
enum : uint8_t { markBar = 0, markAiryDisk = 6, markPhotoLimit = 7 };

constexpr double PhotoLimit = 0.025;  // mm across: the photographic limit
constexpr double HalfFieldStep = 0.01;
constexpr double FocusStep = 0.05;

// A pixel of a ray far off its spot, held where rounding cannot overflow;
// the plot area clips it.
int SpotPixel(double v) { return RoundPixel(std::clamp(v, -1e6, 1e6)); }

// The spot under the cursor: bands 100 pixels wide round the three columns
// and rows of the cross; outside them the last centre stays.
int BandCentre(int v, int first, int centre)
{
    // For columns first is 314 and centre 463: x from 314 to 413 gives 363, 414 to 513 gives 463,
    // and 514 to 613 gives 563. The result -1 means outside the bands and cannot be mistaken for a
    // centre.
    for (int k = 0; k < 3; ++k)
        if (v >= first + 100 * k && v <= first + 100 * k + 99) return centre + 100 * (k - 1);
    return -1;
}

}  // namespace

TFullFieldSD::TFullFieldSD(TFrameHost& host) : TCanvasWindow(WindowDescriptorOf("TFrmFullFieldSD"), host) {}

void TFullFieldSD::Compute()
{
    copy_ = DesignToCompute();
    TDsgDataObj& d = *copy_;
    // An unknown stored unit becomes microns here, so the later code can treat whatever is neither
    // millimetres nor Airy disks as microns.
    unit_ = Cfg.FFSDScaleUnit <= unitAiryDisks ? Cfg.FFSDScaleUnit : static_cast<uint8_t>(unitMicrons);
    // The marker code is taken as it is; an unknown one draws no marker and leaves its report line
    // blank.
    marker_ = Cfg.XSDSpotDgrScale;
    airyRadius_ = d.GetAiryRadius();
    airyDiameter_ = 2 * airyRadius_;
    const double w = Globals.AnalysedFieldAngle;
    const TPoint c = AxisCentre;
    const int s = SpotPitch;
    // The array is replaced as a whole, which also drops the spots of the previous computation.
    // Pixel rows grow downwards, so the field +w goes to the smaller Y.
    spots_ = {{{0, 0, c, {}},
               {0, w, {c.X, c.Y - s}, {}},
               {0, -w, {c.X, c.Y + s}, {}},
               {-w, 0, {c.X - s, c.Y}, {}},
               {w, 0, {c.X + s, c.Y}, {}}}};
    const TFieldPointKept kept;
    const double focus[] = {d.GetBFL()};
    double largest = 0;
    for (TFieldSpot& spot : spots_) {
        RaySampling.FieldX = static_cast<float>(spot.FieldX);
        RaySampling.FieldY = static_cast<float>(spot.FieldY);
        ForActiveWavelengths(d, [&](int32_t wl) {
            try {
                // Only one focus is passed, so front() is the whole result and can be moved out.
                // If the trace throws, nothing has been added for this wavelength.
                TWavelengthSpot traced{wl, std::move(SpotsAtFoci(d, wl, focus).front())};
                // Vignetted rays stay in Points and are painted, but they do not widen the
                // automatic scale.
                for (const TSpotPoint& p : traced.Points)
                    if (!p.Vignetted) largest = std::max({largest, std::fabs(p.dX), std::fabs(p.dY)});
                spot.Spots.push_back(std::move(traced));
            } catch (const EMathError&) {
                // A spot whose rays cannot be traced is left out.
            }
        });
    }
    // A scale of 0 spans the spots: twice their largest deviation.
    scale_ = Cfg.FFSDScale;
    if (scale_ <= 0) {
        // The result is in mm and is then turned into the scale unit: a largest deviation of 0.05
        // mm gives 0.1 mm, which is 100 in microns.
        const double mm = SpotPlotScaleOf(largest, 1);
        scale_ = unit_ == unitMillimetres ? mm : unit_ == unitAiryDisks ? Div(mm, airyDiameter_) : 1000 * mm;
    }
    // The scale value spans 100 pixels: 200 microns give 100000 / 200 = 500 pixels per mm. Later
    // lengths are taken in mm and multiplied by this, whatever the unit.
    px_ = unit_ == unitMillimetres ? Div(100.0, scale_)
          : unit_ == unitAiryDisks ? Div(100.0, airyDiameter_ * scale_)
                                   : Div(100000.0, scale_);

    const int32_t primary = d.GetPrimaryWLIndex();
    primaryText_ = GetPrimaryWavelengthText(d);
    primaryColor_ = GetWavelengthColor(primary, d, false);
    bflText_ = Trim(FormatReal(4, 2, d.GetBFL()));
    fieldText_ = GetFieldAngleText();
    // The list is a member and is appended to below, so entries of an earlier computation have to
    // go first.
    wavelengths_.clear();
    ForActiveWavelengths(d, [&](int32_t wl) {
        wavelengths_.push_back({wl, d.Wavelengths.GetItem(wl)->GetValueNmText() + " nm",
                                GetWavelengthColor(wl, d, false), wl == primary});
    });
}

void TFullFieldSD::Paint(DeviceCanvas& canvas)
{
    SaveCanvasColors(canvas);
    DrawPlotFrame(canvas);
    const uint8_t mode = BlackBkgrMode();
    SetTextFontBrush(canvas, Cfg.PWFtColor, Cfg.PWBkColor, mode);
    SetFramePenBrush(canvas, Cfg.ScaleColor, Cfg.PWBkColor, mode);
    // The marker is painted before the spots, so that the spots lie on top of it.
    PaintMarker(canvas);
    PaintSpots(canvas);
    if (wavelengths_.empty()) canvas.TextOut(PWLeft + 110, PWTop + 140, NoWavelengthNote);
    PaintReport(canvas);
    RestoreCanvasColors(canvas);
}

std::string TFullFieldSD::LengthText(double mm, bool airyInMm) const
{
    // airyInMm asks for millimetres even when the unit is Airy disks; the Airy diameter given in
    // its own unit would read 1 for every design.
    if (unit_ == unitMillimetres || (unit_ == unitAiryDisks && airyInMm)) return FormatReal(6, 4, mm) + " mm";
    if (unit_ == unitAiryDisks) return FormatReal(6, 1, Div(mm, airyDiameter_)) + " AD";
    return FormatReal(4, 1, mm * 1000) + " mc";
}

void TFullFieldSD::PaintMarker(DeviceCanvas& canvas)
{
    const TPoint c = AxisCentre;
    const double halfMm = unit_ == unitMillimetres ? scale_ / 2 : unit_ == unitAiryDisks ? airyDiameter_ * scale_ / 2
                                                                                          : scale_ / 2000;
    // The scale cancels out: 200 microns give 0.1 mm times 500 pixels per mm, so r is 50 pixels,
    // half the distance between spots.
    const int r = RoundPixel(halfMm * px_);
    const auto line = [&](int x0, int y0, int x1, int y1) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    };
    const auto circle = [&](int radius) { canvas.Ellipse(c.X - radius, c.Y - radius, c.X + radius, c.Y + radius); };
    // Cases 1 to 5 leave by break and get the scale text below the marker. The others return, as
    // their size is not the scale value.
    switch (marker_) {
    case markBar: {
        const int x0 = PWLeft + 25, x1 = PWLeft + 75, y = PWTop + 325;
        line(x0, y, x1, y);
        line(x0, y - 2, x0, y + 3);
        line(x1, y - 2, x1, y + 3);
        // The length of the bar's 50 pixels, one place wider than in the report.
        const double mm = Div(50.0, px_);
        const std::string text = unit_ == unitMicrons ? FormatReal(6, 1, mm * 1000) + " mc" : LengthText(mm, false);
        canvas.TextOut(PWLeft + 30, PWTop + 310, text);
        return;
    }
    case 1:
        line(c.X - r, c.Y, c.X + r, c.Y);
        line(c.X, c.Y - r, c.X, c.Y + r);
        break;
    case 2: circle(r); break;
    case 3: canvas.Rectangle(c.X - r, c.Y - r, c.X + r, c.Y + r); break;
    case 4: line(c.X - r, c.Y + r, c.X + r, c.Y + r); break;
    case 5: line(c.X - r, c.Y - r, c.X - r, c.Y + r); break;
    case markAiryDisk: circle(RoundPixel(airyRadius_ * px_)); return;
    // At 500 pixels per mm the radius is 0.0125 * 500 = 6.25, drawn as 6 pixels.
    case markPhotoLimit: circle(RoundPixel(PhotoLimit / 2 * px_)); return;
    default: return;
    }
    canvas.TextOut(c.X - 15, c.Y + r + 5, ScaleText());
}

// S in its unit, as the markers 1 to 5 and the report write it.
std::string TFullFieldSD::ScaleText() const
{
    if (unit_ == unitMillimetres) return FormatReal(6, 4, scale_) + " mm";
    if (unit_ == unitAiryDisks) return FormatReal(6, 1, scale_) + " AD";
    return FormatReal(4, 1, scale_) + " mc";
}

void TFullFieldSD::PaintSpots(DeviceCanvas& canvas)
{
    // The colours mark vignetted rays as the trace leaves them in the sampling globals.
    const TKeepValue<bool> vignetted(RaySampling.RayVignetted);
    // Vignetted rays get their own colouring only when a ray pattern other than 0 is set.
    const bool markVignetted = Cfg.RayPattern != 0;
    for (const TFieldSpot& spot : spots_)
        for (const TWavelengthSpot& s : spot.Spots)
            for (const TSpotPoint& p : s.Points) {
                RaySampling.RayVignetted = p.Vignetted;
                const int x = SpotPixel(spot.Centre.X - px_ * p.dX);
                const int y = SpotPixel(px_ * p.dY + spot.Centre.Y);
                if (Cfg.UseSymbols) DrawWavelengthMarker(canvas, x, y, *copy_, s.Wavelength);
                else canvas.SetPixel(x, y, GetWavelengthColor(s.Wavelength, *copy_, markVignetted));
            }
}

std::vector<TReportLine> TFullFieldSD::ReportLines() const
{
    // The order follows the marker codes 0 to 7, because marker_ is the index; a new code needs
    // its caption at the same place.
    static constexpr const char* Captions[] = {"Scale Width", "Cross Width", "Scale Diameter", "Square Width",
                                               "Bar Width",   "Bar Heigth",  "Airy Diameter",  "User Limit"};
    std::string value;
    switch (marker_) {
    case markBar: value = LengthText(Div(50.0, px_), false); break;
    case markAiryDisk: value = LengthText(airyDiameter_, true); break;
    case markPhotoLimit:
        // The limit in Airy disks gets two decimals: with an Airy diameter of 0.005 mm it reads
        // 5.00 AD.
        value = unit_ == unitAiryDisks ? FormatReal(4, 2, Div(PhotoLimit, airyDiameter_)) + " AD" : LengthText(PhotoLimit, true);
        break;
    default: value = ScaleText(); break;
    }
    const std::string caption = marker_ < std::size(Captions) ? Captions[marker_] : "";
    return {{100, "Primary WL", primaryText_, primaryColor_},
            {110, caption, marker_ < std::size(Captions) ? value : "", std::nullopt},
            {130, "Max Field", fieldText_, std::nullopt},
            {140, "Back Focal Length", bflText_, std::nullopt}};
}

void TFullFieldSD::PaintReport(DeviceCanvas& canvas)
{
    DrawReportPanel(canvas, "Spot Diagram Report", ReportLines());
    const TKeepValue<bool> vignetted(RaySampling.RayVignetted);
    // The legend stands for no single ray, so its symbols are drawn with the flag cleared; the
    // keeper above puts the old value back on return.
    RaySampling.RayVignetted = false;
    for (size_t n = 0; n < wavelengths_.size(); ++n) {
        const TListedWavelength& wl = wavelengths_[n];
        const int y = 270 + 10 * static_cast<int>(n);
        canvas.Pen.Color = canvas.Font.Color = wl.Color;
        // This character is the right-pointing double angle mark in the Windows Latin code page;
        // it points at the primary wavelength.
        if (wl.Primary) canvas.TextOut(105, y, "\xBB");
        canvas.TextOut(115, y, wl.Text);
        // The marker after the text, at 165 where the text leaves room.
        const int x = std::max(165, 115 + canvas.TextWidth(wl.Text) + 8);
        if (Cfg.UseSymbols) DrawWavelengthMarker(canvas, x, y + 5, *copy_, wl.Index);
    }
}

std::vector<std::string> TFullFieldSD::ReadoutParts(int x, int y)
{
    const int cx = BandCentre(x, 314, AxisCentre.X), cy = BandCentre(y, 74, AxisCentre.Y);
    // Column and row are held separately, so leaving the bands in one direction keeps only that
    // coordinate.
    if (cx >= 0) readout_.X = cx;
    if (cy >= 0) readout_.Y = cy;
    // At 500 pixels per mm, x = 513 measured from 463 is 50 pixels, or 0.1 mm, and reads as 100
    // microns.
    const double dx = Div(static_cast<double>(x - readout_.X), px_);
    // The difference is reversed because pixel rows grow downwards; a cursor above the centre
    // gives a positive dY.
    const double dy = Div(static_cast<double>(readout_.Y - y), px_);
    const auto text = [&](const char* name, double mm) {
        if (unit_ == unitMillimetres) return name + FloatToStrFixed(mm, 4, 4) + "  [mm]";
        if (unit_ == unitAiryDisks) return name + FloatToStrFixed(Div(mm, airyDiameter_), 4, 1) + "  [AD]";
        return name + FloatToStrFixed(mm * 1000, 4, 1) + "  [mc]";
    };
    return {text("dX=", dx), text("dY=", dy)};
}

bool TFullFieldSD::HandleKey(TPlotKey key)
{
    float& w = Globals.AnalysedFieldAngle;
    switch (key) {
    case TPlotKey::Home:
        // 200 microns is also the scale that the dialog's Restore sets.
        Cfg.FFSDScale = 200;
        Cfg.FFSDScaleUnit = unitMicrons;
        Cfg.Vignetting = false;
        Cfg.RayPattern = 0;
        return true;
    case TPlotKey::PageUp: w = static_cast<float>(w + HalfFieldStep); return true;
    case TPlotKey::PageDown: w = w >= 0 ? static_cast<float>(w - HalfFieldStep) : 0.0f; return true;
    case TPlotKey::Right:
    // The shift goes to the global design, not to copy_, which the next Compute replaces.
    case TPlotKey::Left:
        // The global design's focus, which the array-based system takes from it.
        Design().ShiftFocusPlus(key == TPlotKey::Right ? FocusStep : -FocusStep);
        Globals.DesignModified = true;
        return true;
    // The remaining keys are passed on with the scale and its unit, and with the Airy diameter
    // that relates Airy disks to lengths.
    default: return SpotWindowKey(key, Cfg.FFSDScale, Cfg.FFSDScaleUnit, Design().GetAiryDiameter());
    }
}

bool TFullFieldSD::HasCursorFigures() const
{
    return Menu().Checked("MiShowVisualLimit") || Menu().Checked("MiShowPhotoLimit");
}

void TFullFieldSD::DrawCursorFigures(DeviceCanvas& canvas, int x, int y)
{
    // Before the first Compute px_ is 0 and there is no scale to draw by. The negated test also
    // stops on a value that is not a number.
    if (!(px_ > 0)) return;
    // The caller's clipping, pen and brush are noted before ClipToPlotArea and the settings below
    // change them, and are put back at the end.
    const bool clipped = canvas.HasClipRect();
    const TRect clip = canvas.ClipRect();
    const TCanvasPen pen = canvas.Pen;
    const TCanvasBrush brush = canvas.Brush;
    ClipToPlotArea(canvas);
    // In this mode a second drawing of the same figure restores the pixels below it, so a circle
    // can be removed without repainting the spots.
    canvas.Pen.Mode = TPenMode::NotXor;
    canvas.Pen.Color = ColorForBkgr(Cfg.RulerColor, Cfg.BlackBkgr);
    canvas.Brush.Style = TBrushStyle::Clear;
    const auto circle = [&](double mm) {
        const int r = RoundPixel(mm * px_);
        canvas.Ellipse(x - r, y - r, x + r, y + r);
    };
    if (Menu().Checked("MiShowVisualLimit")) circle(airyRadius_);
    if (Menu().Checked("MiShowPhotoLimit")) circle(PhotoLimit / 2);
    canvas.Pen = pen;
    canvas.Brush = brush;
    if (clipped) canvas.SetClipRect(clip);
    else canvas.ClearClipRect();
}

void TFullFieldSD::OwnCommand(const std::string& item)
{
    // The item is switched before the update, so that the update finds its new state.
    EditMenu().Toggle(item);
    ClickUpdate();
}
