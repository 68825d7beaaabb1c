/*
 * Turns traced spots into curves of enclosed or lost energy over radius, and writes them as a text
 * report and as CSV lines. ComputeEncircledEnergy reads the settings once and stores unit, scale,
 * radii and percentages in its result. The titles, texts and tables are made from that result or
 * from a unit or energy code passed in, so a later change of the settings does not alter how a
 * finished computation is labelled.
 */
#include "analysis/energy/EncircledEnergy.h"

#include <algorithm>
#include <cmath>

#include "analysis/energy/EnergyTexts.h"
#include "base/CheckedMath.h"
#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/ReportValueTexts.h"
#include "optics/common/FieldServices.h"

namespace {

const char* const LimitHeads[] = {"Limit [mc]", "Limit [mm]", "Limit [AD]"};

// An unknown unit is treated as microns, as the default branch of ScaleInMm also does.
const char* LimitHead(uint8_t unit) { return LimitHeads[unit <= eeAiryDisks ? unit : eeMicrons]; }

// W in mm.
double ScaleInMm(double airyRadius)
{
    switch (Cfg.GeomEEScaleUnit) {
    case eeMillimetres: return Cfg.GeomEEScale;
    case eeAiryDisks: return Cfg.GeomEEScale * airyRadius;
    default: return Cfg.GeomEEScale / 1000.0;
    }
}

}  // namespace

std::vector<double> EnclosedPercent(std::vector<double> distances, int32_t total, const std::vector<double>& radii,
                                    bool loss)
{
    // The binary search below relies on this order; the vector was taken by value, so the caller's
    // copy keeps its own.
    std::sort(distances.begin(), distances.end());
    std::vector<double> percent;
    percent.reserve(radii.size());
    for (const double r : radii) {
        // upper_bound includes distances equal to r. With distances 0, 1, 1, 2 and a total of 5,
        // radius 1 encloses 3 rays: 60 %, or 40 % as loss. The fifth ray, blocked by an aperture,
        // has no distance and so counts as lost at every radius.
        const auto within = static_cast<double>(std::upper_bound(distances.begin(), distances.end(), r) - distances.begin());
        percent.push_back(Div(100.0 * (loss ? total - within : within), static_cast<double>(total)));
    }
    return percent;
}

TEncircledEnergy ComputeEncircledEnergy(TDsgDataObj& design, double airyRadius, const TProgressHook& progress)
{
    if (Cfg.GridSize < 20) Cfg.GridSize = 20;
    TEncircledEnergy ee;
    ee.Unit = Cfg.GeomEEScaleUnit;
    ee.Energy = Cfg.Energy;
    ee.AiryRadius = airyRadius;
    ee.Scale = ScaleInMm(airyRadius);
    // Written as a negation so that a NaN scale is refused too, which a plain comparison with <= 0
    // would let through.
    if (!(ee.Scale > 0)) throw EZeroDivide();
    const int32_t nx = ClampedGridSize(Cfg.GridSize) + 1;
    ee.SampleCount = nx / 2 + 1;
    ee.ListStep = Cfg.GridSize / 20;
    std::vector<double> radii;
    // A GridSize of 20 gives nx = 21 and 11 samples; with W = 0.021 mm they stand 0.002 mm apart,
    // and the last one, at 0.022 mm, lies just beyond W.
    for (int32_t s = 1; s <= ee.SampleCount; ++s) radii.push_back(s * 2 * ee.Scale / nx);
    GetActiveFieldText(design, ee.FieldText);
    ForActiveWavelengths(design, [&](int32_t w) { ee.WavelengthTexts.push_back(design.Wavelengths.GetItem(w)->GetValueNmText()); });

    // The number of curves to come, one for each field and wavelength; it serves only the progress
    // fraction.
    const int32_t total = design.GetActiveFieldCount() * design.GetActiveWavelengthCount();
    // Lives until the function returns, so the field point is put back even when a trace throws
    // halfway through the loops.
    const TFieldPointKept kept;
    ForActiveFields(design, [&](int32_t field) {
        SetFieldPoint(field, design);
        ForActiveWavelengths(design, [&](int32_t w) {
            // Traces at the field point set just above, since the call itself names only the
            // wavelength.
            const TSpotIntercepts spot = TraceSpotIntercepts(design, w, Cfg.RayPattern);
            std::vector<double> distances;
            distances.reserve(spot.Rays.size());
            for (const TIntercept& r : spot.Rays) distances.push_back(std::hypot(r.X, r.Y));
            TEECurve c;
            c.Field = field;
            c.Wavelength = w;
            c.Radius = radii;
            // The total is Traced and not the number of distances, which lacks the blocked rays.
            c.Percent = EnclosedPercent(std::move(distances), spot.Traced, radii, ee.Energy == 1);
            c.Traced = spot.Traced;
            c.Vignetted = spot.Vignetted;
            ee.Curves.push_back(std::move(c));
            // Called after the curve is stored, so with 2 fields and 3 wavelengths the first
            // report is 1/6 and the last exactly 1.
            if (progress) progress(static_cast<double>(ee.Curves.size()) / total);
        });
    });
    return ee;
}

std::string EncircledEnergyXAxisTitle(uint8_t unit)
{
    static const char* const units[] = {" [mc]", " [mm]", " [AD]"};
    return std::string("Radius from chief ray") + units[unit <= eeAiryDisks ? unit : eeMicrons];
}

std::string EncircledEnergyYAxisTitle(uint8_t energy)
{
    return energy == 1 ? "Energy Loss [%]" : "Encircled Energy [%]";
}

double EncircledEnergyRadiusInUnit(const TEncircledEnergy& ee, double mm)
{
    // The inverse of ScaleInMm, but by the unit stored with the result: 0.005 mm reads 5 in
    // microns.
    switch (ee.Unit) {
    case eeMillimetres: return mm;
    case eeAiryDisks: return Div(mm, ee.AiryRadius);
    default: return mm * 1000;
    }
}

std::string EncircledEnergyRadiusText(const TEncircledEnergy& ee, double mm)
{
    return FormatReal(6, ee.Unit == eeMillimetres ? 4 : 2, EncircledEnergyRadiusInUnit(ee, mm));
}

std::string EncircledEnergyText(const TEncircledEnergy& ee)
{
    std::vector<std::string> lines = {Globals.DesignTitle, "", "Half Field Angle w = " + ee.FieldText, "",
                                      "Chief Ray " + EncircledEnergyYAxisTitle(ee.Energy), ""};
    std::string head = std::string(LimitHead(ee.Unit)) + "     ";
    for (const std::string& w : ee.WavelengthTexts) head += w + " nm         ";
    lines.push_back(head);
    // Without curves there is no front() to take the radii from, and the table stays empty. The
    // first curve can supply them for the whole row because all curves were given the same list.
    for (int32_t s = 0; !ee.Curves.empty() && s < ee.SampleCount; ++s) {
        std::string row = EncircledEnergyRadiusText(ee, ee.Curves.front().Radius[static_cast<size_t>(s)]);
        for (const TEECurve& c : ee.Curves) row += "   " + FormatReal(15, 8, c.Percent[static_cast<size_t>(s)]);
        lines.push_back(row);
    }
    AddTextViewEnd(lines);
    return JoinTextLines(lines);
}

std::vector<std::string> EncircledEnergyCsvLines(const TEncircledEnergy& ee)
{
    std::vector<std::string> lines = {CsvTitleLine(), ""};
    std::string head = std::string(LimitHead(ee.Unit)) + " ;";
    for (const std::string& w : ee.WavelengthTexts) head += w + " nm ;";
    lines.push_back(head);
    for (int32_t s = 0; !ee.Curves.empty() && s < ee.SampleCount; ++s) {
        // The radius is converted to the unit as in the text report but written by CsvNumber,
        // without that report's fixed width and decimals.
        std::string row = CsvNumber(EncircledEnergyRadiusInUnit(ee, ee.Curves.front().Radius[static_cast<size_t>(s)])) + " ; ";
        for (const TEECurve& c : ee.Curves) row += CsvNumber(c.Percent[static_cast<size_t>(s)]) + " ;  ";
        lines.push_back(row);
    }
    return lines;
}
