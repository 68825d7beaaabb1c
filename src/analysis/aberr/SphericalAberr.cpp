/*
 * Computes how far each pupil zone focuses from its wavelength's paraxial focus and shows the
 * result as curves, tables and a read-out. Compute fills the curves and report texts from a copy
 * of the design, and Paint draws them and keeps the resulting scales. The read-out needs those
 * scales to turn a cursor position back into values, so it depends on an earlier Paint. The keys
 * change the global settings alone.
 */
#include "analysis/aberr/SphericalAberr.h"

#include <cmath>

#include "analysis/aberr/LongitudinalZones.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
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

enum : uint8_t { unitMicrons = 0, unitMillimetres = 1 };

bool Microns() { return Cfg.SphScaleUnit == unitMicrons; }

const char* FieldAngleLabel(uint8_t analysedField)
{
    return analysedField == 0 ? "X Half Field Angle" : analysedField == 1 ? "Y Half Field Angle" : "XY Half Field Angle";
}

}  // namespace

TSphAberr::TSphAberr(TFrameHost& host) : TCanvasWindow(WindowDescriptorOf("TFrmSphAberr"), host) {}

void TSphAberr::Compute()
{
    results_ = {};
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    // Read before the paraxial and zone searches move the copy's back focal distance, so the
    // report shows the design's own value.
    bflText_ = d.GetBFLText();
    halfEPD_ = d.EPD / 2;
    const int32_t primary = d.GetPrimaryWLIndex();
    primaryText_ = GetPrimaryWavelengthText(d);
    primaryColor_ = GetWavelengthColor(primary, d, false);
    fieldLabel_ = FieldAngleLabel(Cfg.AnalysedField);

    // The bracket of every zone search: a tenth of the primary paraxial
    // back focal distance either side of the wavelength's own focus.
    const double halfWidth = std::fabs(SetParaxialFocus(primary, d)) / 10;
    // Twenty steps separate the 21 zones: a half diameter of 12 mm gives 0.6 mm, and the last zone
    // lies at the rim.
    const double dH = halfEPD_ / 20;
    // The object point on the axis.
    RaySampling.FieldX = RaySampling.FieldY = 0;
    // ZoneFociOf restarts at the axis for each wavelength and keeps the object point set above.
    ForActiveWavelengths(d, [&](int32_t i) {
        const TZoneFoci foci = ZoneFociOf(d, i, halfWidth, dH);
        TWavelengthCurve curve = WavelengthCurve(d, i);
        // The aberration is the zone's focus less the paraxial one: 49.8 against 50 mm gives -0.2
        // mm. A zone without a crossing gets 0 and a false flag, which makes it a gap and not a
        // real zero.
        for (const TZone& z : foci.Zones) {
            const double la = z.Focus.value_or(foci.ParaxialFocus) - foci.ParaxialFocus;
            curve.Samples.push_back({z.Height, static_cast<float>(la), z.Focus.has_value()});
        }
        results_.Add(std::move(curve));
    });
}

// The display unit affects just the axis title here; the curves stay in millimetres whichever unit
// is set.
TCurvePicture TSphAberr::Picture() const
{
    TCurvePicture p;
    p.XAxisTitle = Microns() ? "LA [mc]" : "LA [mm]";
    p.YAxisTitle = "H [mm]";
    p.SubTitle = "Entrance Pupil Height " + FloatToStrFixed(halfEPD_, 4, 2) + " [mm]";
    p.ArgRange = halfEPD_;
    p.UseDashes = Cfg.UseDashes;
    p.ReportTitle = "Spherical Aberration Report";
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

void TSphAberr::Paint(DeviceCanvas& canvas)
{
    // Cleared first, so that a paint ended by an exception leaves no scales from an earlier
    // picture for the read-out.
    scales_ = {};
    const TCurveScaleSetting setting{Cfg.SphScale, Microns() ? TCurveUnit::Microns : TCurveUnit::Millimetres,
                                     Cfg.UseMaxAberr};
    scales_ = PaintCurvePicture(canvas, results_, Picture(), setting);
}

std::vector<std::string> TSphAberr::ReadoutParts(int x, int y)
{
    const TPoint o = Geometry().Origin;
    const double h = Div(static_cast<double>(x - o.X), scales_.X);
    const double v = Div(static_cast<double>(o.Y - y), scales_.Y);
    const std::string la = Microns() ? "LA=" + FloatToStrFixed(h * 1000, 4, 1) + " [mc]"
                                     : "LA=" + FloatToStrFixed(h, 4, 4) + " [mm]";
    return {la, "H=" + FloatToStrFixed(v, 4, 2) + " [mm]"};
}

// Returns true for a key that has a meaning here, even if the setting already had the value, and
// false for the others.
bool TSphAberr::HandleKey(TPlotKey key)
{
    float& s = Cfg.SphScale;
    // Held from before the switch, because Back changes the unit and has to judge both the
    // conversion and the new unit by the old one.
    const bool microns = Microns();
    switch (key) {
    case TPlotKey::Home:
        Cfg.SphScaleUnit = unitMillimetres;
        s = 1;
        Cfg.UseDashes = false;
        Cfg.UseMaxAberr = true;
        return true;
    // The step follows the unit, 5 microns or 0.05 mm, since the scale is stored in the unit on
    // display.
    case TPlotKey::Right: s = static_cast<float>(s + (microns ? 5 : 0.05)); return true;
    case TPlotKey::Left:
        // Compared in single precision: the scale that the key set to 0.05
        // is at its smallest step.
        if (microns) s = s > 5 ? s - 5 : 5;
        else s = s <= 0.05f ? 0.05f : static_cast<float>(s - 0.05);
        return true;
    case TPlotKey::Insert: Cfg.UseDashes = true; return true;
    case TPlotKey::Delete: Cfg.UseDashes = false; return true;
    case TPlotKey::Back:
        // Keeps the length while the unit changes: 0.25 mm becomes 250 microns, and pressing the
        // key again leads back to 0.25 mm.
        s = static_cast<float>(microns ? s / 1000.0 : s * 1000.0);
        Cfg.SphScaleUnit = microns ? unitMillimetres : unitMicrons;
        return true;
    // The stored scale is left alone, so switching the maximum off again brings it back into use.
    case TPlotKey::Space: Cfg.UseMaxAberr = !Cfg.UseMaxAberr; return true;
    default: return false;
    }
}

std::string TSphAberr::BuildTextTable()
{
    // Takes the curves as Compute left them, in millimetres, and marks nothing by unit in its
    // heads except the height.
    return CurveTextTable(results_, {"Spherical Aberration Data", bflText_, {}, "Height [mm]    ", "Height [mm] ; "});
}

std::vector<std::string> TSphAberr::CsvLines()
{
    return CurveCsvLines(results_, {"Spherical Aberration Data", bflText_, {}, "Height [mm]    ", "Height [mm] ; "});
}
