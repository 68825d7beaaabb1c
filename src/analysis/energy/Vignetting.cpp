/*
 * Sweeps the field angle from 0 to a maximum for each active wavelength, traces a ray pattern at
 * each step and records the percentage of rays that pass or are blocked. ComputeVignetting fills
 * one row per wavelength, all on the same angles. The text and CSV functions print these rows as
 * columns, with the field as angle or as image distance.
 */
#include "analysis/energy/Vignetting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/energy/EnergyTexts.h"
#include "base/CheckedMath.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/CodeTables.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"

namespace {

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }
double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

const char* FieldHead(uint8_t image) { return image == 1 ? "dY [mm]" : "w [deg]"; }

}  // namespace

TVignetting ComputeVignetting(TDsgDataObj& design, double maxFieldAngle, const TProgressHook& progress)
{
    TVignetting v;
    v.Image = Cfg.VignImage;
    v.Plot = Cfg.VignPlot;
    v.Intervals = GetSampleCountFromIndex(Cfg.VignDensity);
    v.ListStep = v.Intervals / 10;
    // A positive maxFieldAngle overrides the design; otherwise the largest active field counts.
    const double largest =
        maxFieldAngle > 0 ? maxFieldAngle : MaxAbs(design.GetMaxActiveFieldX(), design.GetMaxActiveFieldY());
    // With only an axial field the maximum would be 0 and all samples would fall on one angle, so
    // a tiny angle takes its place.
    v.MaxFieldAngle = static_cast<float>(largest == 0 ? 1e-6 : largest);
    v.EFL = design.EFL;
    v.MaxOffAxisDistance = v.EFL * std::tan(Radians(v.MaxFieldAngle));
    ForActiveWavelengths(design, [&](int32_t w) { v.WavelengthTexts.push_back(design.Wavelengths.GetItem(w)->GetValueNmText()); });

    const double samples = static_cast<double>(v.WavelengthTexts.size()) * (v.Intervals + 1);
    // The sweep changes the field point, which this object puts back at the end.
    const TFieldPointKept kept;
    ForActiveWavelengths(design, [&](int32_t w) {
        TVignettingRow row;
        row.Wavelength = w;
        for (int32_t i = 0; i <= v.Intervals; ++i) {
            // Computed from the index, so rounding does not add up: a maximum of 14 with 20
            // intervals gives 3.5 at i = 5.
            const auto a = static_cast<float>(static_cast<double>(v.MaxFieldAngle) * i / v.Intervals);
            SetFieldAngle(a);
            const TSpotIntercepts spot = TraceSpotIntercepts(design, w, Cfg.RayPattern);
            // Traced includes the vignetted rays: 200 traced and 30 blocked give 15 % loss or 85 %
            // illumination.
            const double t = spot.Traced, blocked = spot.Vignetted;
            row.Angle.push_back(a);
            row.Value.push_back(static_cast<float>(Div(100 * (v.Plot == 1 ? blocked : t - blocked), t)));
            row.Traced.push_back(spot.Traced);
            row.Vignetted.push_back(spot.Vignetted);
            // Rows holds only finished wavelengths. With two wavelengths and 10 intervals, the
            // first row ends at 11 / 22 = 0.5.
            if (progress) progress((static_cast<double>(v.Rows.size()) * (v.Intervals + 1) + i + 1) / samples);
        }
        v.Rows.push_back(std::move(row));
    });
    return v;
}

// Steps by 0.5 mm of image distance or by 0.025 degrees, and stops at 0. From 0 with an EFL of
// 100, one step up gives atan(0.005), about 0.286 degrees. ComputeVignetting takes a maximum of 0
// as a request for the design's own field.
double SteppedMaxFieldAngle(double angle, bool grow, uint8_t image, double efl)
{
    const double sign = grow ? 1 : -1;
    if (image == 1 && efl != 0) {
        const double distance = efl * std::tan(Radians(angle)) + sign * 0.5;
        return std::max(0.0, Degrees(std::atan(distance / efl)));
    }
    return std::max(0.0, angle + sign * 0.025);
}

std::string VignettingXAxisTitle(uint8_t image)
{
    static const char* const directions[] = {"X", "Y", "XY"};
    // Values above 2 fall back to Y, which keeps the index inside the table.
    const std::string direction = directions[Cfg.AnalysedField <= 2 ? Cfg.AnalysedField : 1];
    return direction + (image == 1 ? " off-Axis Distance [mm]" : " Half Field Angle [deg]");
}

std::string VignettingYAxisTitle(uint8_t plot)
{
    return plot == 1 ? "Light Loss [%]" : "Relative Illumination [%]";
}

// Needs at least one row; the first row's angles hold for all. With an EFL of 100, 10 degrees
// become 17.63 mm.
double VignettingFieldValue(const TVignetting& v, size_t i)
{
    const double a = v.Rows.front().Angle[i];
    return v.Image == 1 ? v.EFL * std::tan(Radians(a)) : a;
}

std::string VignettingText(const TVignetting& v)
{
    std::vector<std::string> lines = {Globals.DesignTitle, "", std::string(12, ' ') + VignettingYAxisTitle(v.Plot)};
    std::string head = std::string(FieldHead(v.Image)) + "        ";
    for (const std::string& w : v.WavelengthTexts) head += w + " nm         ";
    lines.push_back(head);
    // The test for empty rows comes first, because front() is not valid without one.
    for (size_t i = 0; !v.Rows.empty() && i < v.Rows.front().Angle.size(); ++i) {
        std::string row = FormatReal(6, 3, VignettingFieldValue(v, i));
        for (const TVignettingRow& r : v.Rows) row += "   " + FormatReal(15, 8, r.Value[i]);
        lines.push_back(row);
    }
    AddTextViewEnd(lines);
    return JoinTextLines(lines);
}

std::vector<std::string> VignettingCsvLines(const TVignetting& v)
{
    // The leading semicolon leaves the field column empty, so the title stands over the values.
    std::vector<std::string> lines = {CsvTitleLine(), "", ";" + VignettingYAxisTitle(v.Plot)};
    std::string head = std::string(FieldHead(v.Image)) + " ;";
    for (const std::string& w : v.WavelengthTexts) head += w + " nm ; ";
    lines.push_back(head);
    for (size_t i = 0; !v.Rows.empty() && i < v.Rows.front().Angle.size(); ++i) {
        std::string row = CsvNumber(VignettingFieldValue(v, i)) + " ; ";
        for (const TVignettingRow& r : v.Rows) row += CsvNumber(r.Value[i]) + " ; ";
        lines.push_back(row);
    }
    return lines;
}
