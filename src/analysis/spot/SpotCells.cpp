/*
 * Supplies the drawing and key handling that the spot diagram windows share. The drawing functions
 * take the cell's centre, its half size R and the factor q from the caller and keep no state of
 * their own, though they read colours and limits from global settings. SpotCellValues computes a
 * field's numbers as texts, which DrawFieldRadii and DrawCellTexts then only place. The key
 * functions write the new values into the settings or the design and return true when the window
 * should draw anew.
 */
#include "analysis/spot/SpotCells.h"

#include <cmath>

#include "analysis/frame/ScaleUnits.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/Def.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/ReportValueTexts.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"
#include "optics/sweeps/ThroughFocus.h"

namespace {

enum : uint8_t { colorByField = 0, colorByWavelength = 1 };

void Line(TPantoGraph& plot, double x0, double y0, double x1, double y1)
{
    plot.MoveTo2D(x0, y0);
    plot.LineTo2D(x1, y1);
}

}  // namespace

// The radii come in millimetres and are multiplied by 1000, so 0.005 reads as 5 micrometres. The
// two radius functions are given the field, but GetChiefRayImageText is not: the field point must
// be set before that call, and it stays set for the caller.
TDetailSDCellValues SpotCellValues(TDsgDataObj& design, int32_t field)
{
    TDetailSDCellValues v;
    v.Field = field;
    v.FieldNumber = std::to_string(field + 1);
    v.RmsText = FormatReal(5, 3, 1000 * CalcRmsSpotRadiusAtField(field, Cfg.RayPattern, design));
    v.GeomText = FormatReal(5, 3, 1000 * MaxSpotDeviationForField(field, design));
    v.ObjectText = "Obj:" + design.Fields.GetItem(field)->GetFieldText();
    SetFieldPoint(field, design);
    v.ImageText = "Img:" + GetChiefRayImageText(design.GetPrimaryWLIndex(), design);
    return v;
}

void DrawSpotPoints(TPantoGraph& plot, const TDsgDataObj& design, int32_t field, int32_t wl,
                    std::span<const TSpotPoint> points, TPoint centre, double q, bool symbols, uint8_t colorBy)
{
    const TColor fieldColor = colorBy == colorByField ? GetFieldColor(field, design) : clBlack;
    const bool skipVignetted = Cfg.RayPattern == 1;
    for (const TSpotPoint& p : points) {
        // The colour of a vignetted ray follows the last traced ray, as the trace leaves it.
        RaySampling.RayVignetted = p.Vignetted;
        // The test stands after the flag is stored, so RaySampling reflects the last point of the
        // spot even when that point isn't drawn.
        if (skipVignetted && p.Vignetted) continue;
        // The offset is subtracted: with q 200 and the centre at 100, a dX of 0.01 lands at 98.
        // Coordinates are rounded to whole units.
        const double x = std::nearbyint(CheckFinite(centre.X - q * p.dX));
        const double y = std::nearbyint(CheckFinite(centre.Y - q * p.dY));
        // Fetched anew for each ray, because it depends on the vignetting flag set above; the
        // field colour is the same for the whole spot.
        const TColor color = colorBy == colorByWavelength ? GetWavelengthColor(wl, design, true) : fieldColor;
        if (symbols) plot.DrawMarker(static_cast<uint32_t>(wl), color, x, y);
        else plot.PlotPoint(HomVector2D(x, y), color);
    }
}

void DrawSpotCellGrid(TPantoGraph& plot, TPoint c, double R)
{
    plot.SetPenColor(Cfg.GridColor);
    for (int t = 0; t <= 10; ++t) {
        // Runs from 0 to 2 R, so the lines go from one edge of the box to the other: R 50 gives
        // lines at +50, +40 and so on down to -50.
        const double step = t * R / 5;
        Line(plot, c.X - R, c.Y + R - step, c.X + R, c.Y + R - step);
        Line(plot, c.X + R - step, c.Y - R, c.X + R - step, c.Y + R);
    }
}

void DrawSpotCellMarker(TPantoGraph& plot, TPoint c, double R, uint8_t kind, double q, double airyRadius)
{
    const TColor color = Cfg.ScaleColor;
    plot.SetPenColor(color);
    switch (kind) {
    case 1:
        Line(plot, c.X, c.Y + R, c.X, c.Y - R);
        Line(plot, c.X - R, c.Y, c.X + R, c.Y);
        break;
    case 2: plot.Circle(color, c.X, c.Y, R); break;
    case 3: plot.Square(color, c.X, c.Y, R); break;
    case 4: Line(plot, c.X - R, c.Y - R, c.X + R, c.Y - R); break;
    case 5: Line(plot, c.X - R, c.Y - R, c.X - R, c.Y + R); break;
    // Unlike kinds 1 to 5, which follow the box, this circle and the next grow with q: an Airy
    // radius of 0.005 at q 200 is drawn with radius 1.
    case 6: plot.Circle(color, c.X, c.Y, RoundPixel(q * airyRadius)); break;
    // UserLimit is taken as a diameter, hence the half: 0.1 at q 200 gives a radius of 10.
    case 7: plot.Circle(color, c.X, c.Y, RoundPixel(q * UserLimit / 2)); break;
    default: break;
    }
}

void DrawSpotScaleBar(TPantoGraph& plot, TPoint c, double R, bool right, const std::string& text,
                      const TScaleBarText& place)
{
    plot.SetPenColor(Cfg.ScaleColor);
    const double x = right ? c.X + R : c.X - R;
    // The bar spans the full height of the box, 2 R, so the text passed in must state the length
    // that 2 R stands for.
    Line(plot, x, c.Y + R, x, c.Y - R);
    for (const double y : {c.Y - R, c.Y + R}) Line(plot, x - 3, y, x + 3, y);
    plot.StrokeText(text, Cfg.ScaleColor, x + (right ? place.RightDx : place.LeftDx), c.Y + place.Dy, place.Size, 1);
}

void DrawSpotLegend(TPantoGraph& label, const TDsgDataObj& design, bool symbols, const TSpotLegendPlace& place)
{
    int t = 0;
    ForActiveWavelengths(design, [&](int32_t wl) {
        // Entries beyond the place's Count are dropped, though the loop still runs through the
        // remaining wavelengths.
        if (t >= place.Count) return;
        const TColor color = GetWavelengthColor(wl, design, false);
        const double y = 10.0 * t + place.Y;
        // PrimaryWL counts from 1 and wl from 0, hence the + 1.
        if (wl + 1 == design.PrimaryWL) label.StrokeText(">", color, place.MarkX, y - place.YMark, 6, 0);
        label.StrokeText(design.Wavelengths.GetItem(wl)->GetValueText() + " mc", color, place.TextX, y,
                         place.TextSize, 0);
        if (symbols) label.DrawMarker(static_cast<uint32_t>(wl), color, place.MarkerX, y + 2);
        ++t;
    });
}

void DrawCellTexts(TPantoGraph& plot, TPoint c, double R, const TDetailSDCellValues& values)
{
    DeviceCanvas& canvas = plot.Canvas();
    plot.StrokeText(values.ObjectText, clBlack, c.X - canvas.TextWidth(values.ObjectText) + 30, c.Y + R + 5, 5, 0);
    plot.StrokeText(values.ImageText, clBlack, c.X - canvas.TextWidth(values.ImageText) + 30, c.Y - R - 10, 5, 0);
}

// Takes up y, y - 10 and y - 20; a caller with a line of its own above has to pass a lower y. The
// blank after "Scale Bar" makes the three captions equally long.
void DrawSpotScaleTexts(TPantoGraph& info, double y, bool wide, uint8_t marker, uint8_t unit, double scaleValue)
{
    const std::string colon = wide ? " : " : ": ";
    info.StrokeText("Scale Draw" + colon + ScaleMarkerName(marker), clBlack, 175, y, 6, 0);
    info.StrokeText("Scale Unit" + colon + ScaleUnitsName(unit), clBlack, 175, y - 10, 6, 0);
    info.StrokeText("Scale Bar " + colon + FormatScaleValue(unit, scaleValue), clBlack, 175, y - 20, 6, 0);
}

// The heights 70, 60 and 50 are repeated in DrawFieldRadii, and both must change together to keep
// values beside their captions.
void DrawFieldRadiiHeads(TPantoGraph& info)
{
    info.StrokeText("Field    :", clBlack, 10, 70, 6, 0);
    info.StrokeText("RMS  Rad.:", clBlack, 10, 60, 6, 0);
    info.StrokeText("Geom Rad.:", clBlack, 10, 50, 6, 0);
}

void DrawFieldRadii(TPantoGraph& info, double x, const TDetailSDCellValues& values)
{
    info.StrokeText(values.FieldNumber, clBlack, x, 70, 6, 0);
    info.StrokeText(values.RmsText, clBlack, x, 60, 6, 0);
    info.StrokeText(values.GeomText, clBlack, x, 50, 6, 0);
}

// Works on references, so the caller's scale and unit are changed in place. The ray pattern and
// the vignetting belong to the shared Cfg and therefore affect other windows too.
bool SpotWindowKey(TPlotKey key, float& scale, uint8_t& unit, double airyDiameter)
{
    switch (key) {
    case TPlotKey::Up: scale = ScaleKeyUp(scale, unit); return true;
    case TPlotKey::Down: scale = ScaleKeyDown(scale, unit); return true;
    case TPlotKey::Back:
        try {
            ScaleKeyBack(scale, unit, airyDiameter);
        } catch (const EMathError&) {
            // Reports the key as not handled, so the failed change of unit asks for no new
            // drawing.
            return false;
        }
        return true;
    // Steps 0, 1, 2 and back to 0; a stored value above 2 also returns to 0.
    case TPlotKey::Space: Cfg.RayPattern = static_cast<uint8_t>(Cfg.RayPattern >= 2 ? 0 : Cfg.RayPattern + 1); return true;
    case TPlotKey::Insert: Cfg.Vignetting = true; return true;
    case TPlotKey::Delete: Cfg.Vignetting = false; return true;
    default: return false;
    }
}

// The member pointers let one function serve windows with separate settings: s.Scale is read first
// and then applied to Cfg. Keys without a case here go on to SpotWindowKey with the same scale and
// unit.
bool DetailSpotKey(TPlotKey key, const TSpotKeySettings& s, TDsgDataObj& design, double airyDiameter)
{
    switch (key) {
    case TPlotKey::Home:
        Cfg.*s.Scale = 0;
        Cfg.*s.Unit = 0;
        Cfg.Vignetting = false;
        Cfg.*s.ShowFrame = false;
        Cfg.*s.ShowGrid = false;
        Cfg.*s.UseSymbols = true;
        // A window without a dash setting passes a null member pointer, which must not be applied
        // to Cfg.
        if (s.UseDashes) Cfg.*s.UseDashes = false;
        Cfg.RayPattern = 0;
        return true;
    case TPlotKey::Left: design.ShiftFocusMinus(0.05); return true;
    case TPlotKey::Right: design.ShiftFocusPlus(0.05); return true;
    case TPlotKey::Add:
    // Nothing changes here; the true alone brings the new drawing.
    case TPlotKey::Subtract: return true;
    default: return SpotWindowKey(key, Cfg.*s.Scale, Cfg.*s.Unit, airyDiameter);
    }
}
