/*
 * Draws focus shift against pupil height for the active wavelengths of a design. It works in two
 * passes: first every curve is computed while the largest shift is gathered, then all are drawn
 * with the one horizontal scale that follows from it. The focus searches alter the design and the
 * sampling globals, so keeper objects created beforehand put the design's values and the pattern
 * back. The vertical scale must be set before the first pass, which already stores pixel heights.
 */
#include "optics/plots/SphChrThumbnail.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CheckedMath.h"
#include "base/Delay.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/PlotColors.h"
#include "optics/common/ZoneFocus.h"
#include "optics/plots/PlotFrames.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// The 21 zones span 20 equal steps, which is the divisor used when the radius advances.
constexpr int ZoneCount = 21;
constexpr double FocusRange = 100;  // mm either side of the wavelength's paraxial focus
// The middle of the plot box, 20 + 60 = 80, where the aberration is zero.
constexpr int AxisX = TDWHalfWidth + 20;

// The first-order values that the paraxial focus rewrites.
class TFirstOrderKeeper {
public:
    // Has to be created before the first SetParaxialFocus, or it would keep already rewritten
    // values.
    explicit TFirstOrderKeeper(TDsgDataObj& d)
        : d_(d), bfl_(d.GetBFL()), efl_(d.EFL), epd_(d.EPD), fNumber_(d.FNumber)
    {
    }
    ~TFirstOrderKeeper()
    {
        d_.EFL = efl_;
        d_.EPD = epd_;
        d_.FNumber = fNumber_;
        d_.SetBFL(bfl_);
    }
    TFirstOrderKeeper(const TFirstOrderKeeper&) = delete;
    TFirstOrderKeeper& operator=(const TFirstOrderKeeper&) = delete;

private:
    TDsgDataObj& d_;
    double bfl_, efl_, epd_, fNumber_;
};

struct TZone {
    bool Valid = false;
    double Aberration = 0;  // mm from the primary paraxial focus
    double PixelY = 0;
};
using TZoneCurve = std::array<TZone, ZoneCount>;

TZoneCurve ZoneCurve(int32_t wl, TDsgDataObj& design, double halfEPD, double primaryFocus, double& largest)
{
    TZoneCurve curve;
    double xc = 0, yc = 0;
    TraceChiefRay(wl, design, xc, yc);
    RaySampling.PupilRadius = 0;
    // b is both the centre of the search range for each zone and the distance restored between
    // zones.
    const double b = SetParaxialFocus(wl, design);
    for (TZone& zone : curve) {
        const std::optional<double> focus = FocusZone(wl, design, yc, b, FocusRange);
        zone.Valid = focus.has_value();
        // Without a focus, b is a mere placeholder: Valid keeps the zone out of the drawing and
        // the scale.
        zone.Aberration = focus.value_or(b) - primaryFocus;
        // With a half aperture of 10 the scale is 12 pixels per mm, so radius 0 lands on 140,
        // radius 5 on 80 and the rim on 20.
        zone.PixelY = TDWTop + TDWHeight - RaySampling.PupilRadius * Globals.Thumbnail.SphChrScaleY;
        // largest is shared by all wavelengths, so their curves stay comparable.
        if (zone.Valid) largest = std::fmax(largest, std::fabs(zone.Aberration));
        RaySampling.PupilRadius = static_cast<float>(RaySampling.PupilRadius + halfEPD / 20);
        // The search moves the back focal distance, so each zone has to start again from the
        // paraxial focus.
        design.SetBFL(b);
    }
    return curve;
}

void DrawZoneCurve(DeviceCanvas& canvas, const TZoneCurve& curve)
{
    bool drawing = false;
    for (const TZone& zone : curve) {
        if (!zone.Valid) {
            // The next valid zone then starts a new stroke instead of bridging the gap.
            drawing = false;
            continue;
        }
        // If the largest shift is 0.5 mm the scale is 120 pixels per mm, and a shift of -0.25 mm
        // lands on 80 - 30 = 50.
        const int x = RoundPixel(zone.Aberration * Globals.Thumbnail.SphChrScaleX) + AxisX;
        const int y = RoundPixel(zone.PixelY);
        if (drawing) canvas.LineTo(x, y);
        else canvas.MoveTo(x, y);
        drawing = true;
    }
}

// Fixed point with 4 significant digits shown with 4 decimals.
std::string AxisLimitText(double v)
{
    char buf[64];
    // The detour through text rounds to 4 significant digits: 12.34567 becomes 12.35 and is shown
    // as 12.3500.
    std::snprintf(buf, sizeof buf, "%.3e", v);
    const double rounded = std::strtod(buf, nullptr);
    // A zero limit is passed in negated as well, and this keeps its minus sign out of the label.
    std::snprintf(buf, sizeof buf, "%.4f", rounded == 0 ? 0.0 : rounded);
    return buf;
}

}  // namespace

void DrawSphChrThumbnail(DeviceCanvas& canvas, TDsgDataObj& design, uint8_t mode)
{
    TThumbnailValues& thumb = Globals.Thumbnail;
    ResetCursorPos(thumb.SphChrCursorX, thumb.SphChrCursorY);
    DrawThumbnailFrame(canvas, mode);
    DrawThumbnailPlotFrame(canvas, mode);

    TKeepValue<uint8_t> keepPattern(Cfg.RayPattern);
    Cfg.RayPattern = 0;
    TFirstOrderKeeper keepFocus(design);

    SetFramePenBrush(canvas, Cfg.TDWFrColor, Cfg.TDWBkColor, mode);
    canvas.MoveTo(TDWLeft, TDWTop + TDWHeight);
    canvas.LineTo(TDWLeft + TDWWidth, TDWTop + TDWHeight);
    canvas.MoveTo(AxisX, TDWTop);
    canvas.LineTo(AxisX, TDWTop + TDWHeight);

    // Read before SetParaxialFocus, which can rewrite EPD.
    const double halfEPD = design.EPD / 2;
    thumb.SphChrScaleY = static_cast<float>(Div(static_cast<double>(TDWHeight), halfEPD));
    const double primaryFocus = SetParaxialFocus(design.GetPrimaryWLIndex(), design);
    RaySampling.PupilAngle = 0;
    SetFieldAngle(0);

    std::vector<std::pair<int32_t, TZoneCurve>> curves;
    double largest = 0;
    ForActiveWavelengths(design, [&](int32_t i) {
        curves.emplace_back(i, ZoneCurve(i, design, halfEPD, primaryFocus, largest));
    });
    // Maps the largest shift to the edge of the plot box; the test avoids a division by zero.
    if (largest > 0) thumb.SphChrScaleX = static_cast<float>(TDWHalfWidth / largest);

    for (const auto& [wl, curve] : curves) {
        canvas.Pen.Color = GetWavelengthColor(wl, design, false);
        DrawZoneCurve(canvas, curve);
    }

    // The labels start at y 143, below the plot box that ends at 140, so the clip area must be
    // widened first.
    ClipToThumbnail(canvas);
    SetThumbnailFont(canvas, mode);
    canvas.TextOut(20, 143, AxisLimitText(-largest));
    canvas.TextOut(120, 143, AxisLimitText(largest));
}
