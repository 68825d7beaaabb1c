/*
 * Turns the zone foci of a design copy into one curve per active wavelength, which the shared
 * curve code then paints, tabulates and exports. Compute has to run first, because it fills the
 * curves, the report texts and the half pupil diameter that the picture and the text heads are
 * built from. The two windows share all methods; a constant row for each supplies the scale, keys,
 * titles, decimals and choice of reference.
 */
#include "analysis/aberr/LongitudinalAberr.h"

#include <cmath>

#include "analysis/aberr/LongitudinalZones.h"
#include "analysis/frame/FrameTexts.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/ReportValueTexts.h"
#include "optics/common/FocusServices.h"
#include "optics/common/PlotColors.h"

namespace {

using A = TAberrKeyAction;
using K = TPlotKey;

// Up and Down are not bound in this table; the spherochromatic one below gives them the same
// actions as Left and Right.
constexpr TAberrKey SphAberrKeys[] = {{K::Home, A::Home},       {K::Right, A::ScaleUp},    {K::Left, A::ScaleDown},
                                      {K::Insert, A::DashesOn}, {K::Delete, A::DashesOff}, {K::Back, A::ToggleUnit},
                                      {K::Space, A::ToggleMax}};

constexpr TAberrKey SphChrAberrKeys[] = {{K::Home, A::Home},        {K::Left, A::ScaleDown},   {K::Up, A::ScaleDown},
                                         {K::Right, A::ScaleUp},    {K::Down, A::ScaleUp},     {K::Insert, A::DashesOn},
                                         {K::Delete, A::DashesOff}, {K::Back, A::ToggleUnit}, {K::Space, A::ToggleMax}};

// The window keeps a reference to its row, not a copy, so a row has to outlive the windows made
// from it; at namespace scope it does.
const TLongitudinalKind SphAberrKind{"TFrmSphAberr", SphAberrScale, false, "Spherical Aberration Report",
                                     "Spherical Aberration Data", 1, SphAberrKeys};
const TLongitudinalKind SphChrAberrKind{"TFrmSphChrAberr", SphChrAberrScale, true, "Spherochromatic Aberration Report",
                                        "Spherochromatic Aberration Data", 4, SphChrAberrKeys};

const char* HalfFieldAngleLabel(uint8_t analysedField)
{
    return analysedField == 0 ? "X Half Field Angle" : analysedField == 1 ? "Y Half Field Angle" : "XY Half Field Angle";
}

}  // namespace

TLongitudinalAberr::TLongitudinalAberr(const TLongitudinalKind& kind, TFrameHost& host)
    : TAberrWindow(kind.ClassName, host, kind.Scale, kind.Keys), kind_(kind)
{
}

TSphAberr::TSphAberr(TFrameHost& host) : TLongitudinalAberr(SphAberrKind, host) {}

TSphChrAberr::TSphChrAberr(TFrameHost& host) : TLongitudinalAberr(SphChrAberrKind, host) {}

// Works on a copy because the focus searches move the back focal distance. The text of that
// distance is therefore taken before the first search, so the report shows the value the design
// came with.
void TLongitudinalAberr::Compute()
{
    results_ = {};
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    bflText_ = d.GetBFLText();
    halfEPD_ = d.EPD / 2;
    const int32_t primary = d.GetPrimaryWLIndex();
    primaryText_ = GetPrimaryWavelengthText(d);
    primaryColor_ = GetWavelengthColor(primary, d, false);
    fieldLabel_ = HalfFieldAngleLabel(Cfg.AnalysedField);

    // The primary wavelength's paraxial focus: the common reference, and a
    // tenth of it either side of each wavelength's own focus the bracket
    // of every zone search.
    const double primaryFocus = SetParaxialFocus(primary, d);
    // The absolute value keeps the bracket positive when the focus lies in front of the last
    // surface: a focus of -80 mm still gives 8 mm either side.
    const double halfWidth = std::fabs(primaryFocus) / 10;
    // The 21 zones have 20 intervals between them, so a half diameter of 10 mm gives steps of 0.5
    // mm and the last zone lies at the rim.
    const double dH = halfEPD_ / 20;
    // The object point on the axis.
    const TFieldPointKept field;
    // Has to precede the zone searches: ZoneFociOf sets the pupil coordinates itself but takes the
    // object point as it finds it in these globals.
    RaySampling.FieldX = RaySampling.FieldY = 0;
    ForActiveWavelengths(d, [&](int32_t i) {
        const TZoneFoci foci = ZoneFociOf(d, i, halfWidth, dH);
        // The paraxial focal shift from the reference, in single precision.
        const float shift = kind_.CommonReference ? static_cast<float>(foci.ParaxialFocus - primaryFocus) : 0.0f;
        TWavelengthCurve curve = WavelengthCurve(d, i);
        // A zone without a crossing is given the paraxial focus as a stand-by, so its aberration
        // is 0, and the false flag marks the sample as a gap. With the primary focus at 100 mm,
        // this wavelength's at 100.2 and a zone focus of 99.9, the shift is 0.2 and the aberration
        // -0.3, so the sample is -0.1; without the common reference it is -0.3.
        for (const TZone& z : foci.Zones) {
            const double la = z.Focus.value_or(foci.ParaxialFocus) - foci.ParaxialFocus;
            curve.Samples.push_back({z.Height, shift + static_cast<float>(la), z.Focus.has_value()});
        }
        results_.Add(std::move(curve));
    });
}

TCurvePicture TLongitudinalAberr::Picture() const
{
    TCurvePicture p;
    p.XAxisTitle = XAxisTitle();
    p.YAxisTitle = "H [mm]";
    p.SubTitle = "Entrance Pupil Height " + FloatToStrFixed(halfEPD_, 4, 2) + " [mm]";
    // The same half diameter that the zone step was derived from, so the axis ends at the height
    // of the last zone.
    p.ArgRange = halfEPD_;
    p.UseDashes = Cfg.UseDashes;
    p.ReportTitle = kind_.ReportTitle;
    // The computation is on axis: its field angle is 0 whatever angle a
    // field sweep of another window left.
    p.ReportLines = {{90, "Aberration Type", "Longitudinal", std::nullopt},
                     {100, "Primary WL", primaryText_, primaryColor_},
                     {110, fieldLabel_, Trim(FormatReal(5, 2, 0.0)) + "\xB0", std::nullopt},
                     {120, "Back Focal Length", bflText_, std::nullopt}};
    p.ShowTable = Cfg.ShowTable;
    p.TableHead = "H [mm]";
    return p;
}

void TLongitudinalAberr::Paint(DeviceCanvas& canvas) { PaintCurves(canvas, Picture()); }

// The horizontal value is the aberration and the vertical one the pupil height, as the curves are
// drawn with their argument upwards.
std::vector<std::string> TLongitudinalAberr::ReadoutParts(int x, int y)
{
    const auto [h, v] = ReadoutValues(x, y);
    return {AberrationReadout(h, kind_.MicronDecimals, " "), "H=" + FloatToStrFixed(v, 4, 2) + " [mm]"};
}

// Shared by the text view and the CSV export, so both carry the same title and focal length; the
// last two strings are the height column's heads, one padded with blanks and one ending in a
// separator.
TCurveTextHeads TLongitudinalAberr::TextHeads() const
{
    return {kind_.DataTitle, bflText_, {}, "Height [mm]    ", "Height [mm] ; "};
}

std::string TLongitudinalAberr::BuildTextTable() { return CurveTextTable(results_, TextHeads()); }

std::vector<std::string> TLongitudinalAberr::CsvLines() { return CurveCsvLines(results_, TextHeads()); }
