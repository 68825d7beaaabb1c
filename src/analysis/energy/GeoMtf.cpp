/*
 * Computes the geometric MTF of one traced spot and writes it as text and CSV. ComputeGeomMtf
 * picks a field and a wavelength, traces the rays, has them counted into x and y profiles on a
 * grid fitted to the highest frequency, and samples the Fourier modulus of both profiles. The
 * settings come from the global Cfg, and the field point has to be set before the trace. MtfText
 * and MtfCsvLines take plain spans and a predicate, so results with another first column can be
 * written through them too.
 */
#include "analysis/energy/GeoMtf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "analysis/energy/EnergyTexts.h"
#include "base/CheckedMath.h"
#include "analysis/frame/ReportTable.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/FieldServices.h"

namespace {

template <class List>
int32_t FirstActiveOf(const List& list)
{
    for (int32_t i = 0; i < list.Count(); ++i)
        if (list.GetItem(i)->Active != 0) return i;
    return -1;
}

}  // namespace

int32_t FirstActiveField(const TDsgDataObj& design) { return FirstActiveOf(design.Fields); }
int32_t FirstActiveWavelength(const TDsgDataObj& design) { return FirstActiveOf(design.Wavelengths); }

// Sums the counts against cosine and sine and takes the modulus, so shifting the whole profile
// changes the phase but not the result. Two equal counts at u = -0.01 and 0.01 mm with f = 25 have
// cosines of 0 and sines that cancel, which gives an MTF of 0.
double ProfileMtf(std::span<const double> profile, double cell, double halfWidth, double f)
{
    double a = 0, c = 0, s = 0;
    const double w = 2 * std::numbers::pi * f;
    for (size_t i = 0; i < profile.size(); ++i) {
        if (profile[i] == 0) continue;
        const double u = (static_cast<double>(i) + 0.5) * cell - halfWidth;
        a += profile[i];
        c += profile[i] * std::cos(w * u);
        s += profile[i] * std::sin(w * u);
    }
    return Div(std::sqrt(c * c + s * s), a);
}

int32_t MtfGridSize(const TSpotIntercepts& spot, float maxFrequency)
{
    const int32_t n = ClampedGridSize(Cfg.GridSize);
    // The covering grid of n cells has cells of 2 m (n + 1) / n^2 (m the
    // spot's largest deviation): n = ceil(a) + 1 gives n^2 / (n + 1) >= a
    // and so cells of at most 1 / (CellsPerPeriod maxFrequency).
    const double a = CellsPerPeriod * 2 * spot.MaxDeviation() * maxFrequency;
    // With n = 20, a deviation of 0.1 mm up to 100 cycles/mm gives a = 64 x 2 x 0.1 x 100 = 1280
    // and asks for 1281 cells, while 0.001 mm gives 12.8 and keeps 20. The negated test also keeps
    // n when a is NaN, which must not reach the integer cast; the minimum is taken before that
    // cast so that a huge a cannot overflow it.
    if (!(a > n - 1)) return n;
    return static_cast<int32_t>(std::min(std::ceil(a) + 1, static_cast<double>(MaxGridSize)));
}

double ResolvedFrequency(double cell)
{
    // A cell of 0.001 mm gives 1 / (16 x 0.001) = 62.5 cycles/mm; a cell of zero width sets no
    // limit at all.
    return cell > 0 ? 1 / (ResolvedCellsPerPeriod * cell) : std::numeric_limits<double>::infinity();
}

TMtfSamples ProfileMtfSamples(const TGridProfiles& p, float maxFrequency)
{
    const float step = maxFrequency / 20;
    TMtfSamples m;
    m.Limit = ResolvedFrequency(p.Cell);
    // The struct starts with Resolved at the full sample count, so it is cleared before the loop
    // raises it.
    m.Resolved = 0;
    for (size_t k = 0; k < GeomMtfSamples; ++k) {
        const float f = static_cast<float>(k) * step;
        m.Frequency[k] = f;
        // Skipped samples keep the arrays' initial 0. With maxFrequency 100 the step is 5; a limit
        // of 62.5 passes k = 0..12 (up to 60 cycles/mm), so Resolved ends at 13.
        if (f > m.Limit) continue;
        m.Resolved = static_cast<int32_t>(k) + 1;
        m.Tangential[k] = static_cast<float>(ProfileMtf(p.Y, p.Cell, p.HalfWidth, f));
        m.Sagittal[k] = static_cast<float>(ProfileMtf(p.X, p.Cell, p.HalfWidth, f));
    }
    return m;
}

TGridProfiles CountSpotProfiles(const TSpotIntercepts& spot, float maxFrequency)
{
    const int32_t n = MtfGridSize(spot, maxFrequency);
    TGridProfiles p = CountProfiles(spot.Rays, n, CoveringHalfWidth(spot, n));
    // Stops here because empty profiles would give ProfileMtf a zero sum to divide by.
    if (p.Counted == 0) throw EZeroDivide();
    return p;
}

std::string GeomMtfLimitNote(const TMtfSamples& m)
{
    if (m.Resolved == GeomMtfSamples) return {};
    return "n/a: beyond " + Trim(FormatReal(8, 2, m.Limit)) + " cycles/mm, the limit of the counting grid";
}

std::string GeomMtfPlotNote(const TMtfSamples& m)
{
    if (m.Resolved == GeomMtfSamples) return {};
    return "Curve ends at " + Trim(FormatReal(8, 2, m.Limit)) + " c/mm, the limit of the grid";
}

std::optional<TGeomMtf> ComputeGeomMtf(TDsgDataObj& design)
{
    TGeomMtf m;
    m.Field = FirstActiveField(design);
    m.Wavelength = FirstActiveWavelength(design);
    if (m.Field < 0 || m.Wavelength < 0) return std::nullopt;
    m.FieldText = design.Fields.GetItem(m.Field)->GetFieldText();
    m.WavelengthText = design.Wavelengths.GetItem(m.Wavelength)->GetValueNmText() + " nm";

    const TFieldPointKept kept;
    // The trace below is told the wavelength but not the field, so the field point must be in
    // place first.
    SetFieldPoint(m.Field, design);
    const TSpotIntercepts spot = TraceSpotIntercepts(design, m.Wavelength, Cfg.RayPattern);
    const TGridProfiles profiles = CountSpotProfiles(spot, Cfg.GeomMTFScale);
    m.GridSize = profiles.N;
    m.HalfWidth = profiles.HalfWidth;
    m.Traced = spot.Traced;
    m.Counted = profiles.Counted;
    // Assigns the TMtfSamples base alone; the field, grid and ray counts set above stay as they
    // are.
    static_cast<TMtfSamples&>(m) = ProfileMtfSamples(profiles, Cfg.GeomMTFScale);
    return m;
}

std::string GeomMtfText(const TGeomMtf& m)
{
    return MtfText("Half Field Angle    w  = " + m.FieldText, m.WavelengthText, "Spatial Freq.        Modulus of MTF",
                   "[cycles/mm]   Sagittal           Tangential", 2, m.Frequency, m.Sagittal, m.Tangential,
                   [&](size_t k) { return m.HasValue(k); }, GeomMtfLimitNote(m));
}

std::string MtfText(const std::string& fieldLine, const std::string& wavelengthText, const std::string& head1,
                    const std::string& head2, int firstDecimals, std::span<const float> first,
                    std::span<const float> sagittal, std::span<const float> tangential,
                    const std::function<bool(size_t)>& resolved, const std::string& note)
{
    std::vector<std::string> lines = {Globals.DesignTitle, "", fieldLine, "Wavelength          WL = " + wavelengthText,
                                      "", head1, head2};
    // The MTF spans are indexed without a check, so both need at least as many samples as first.
    for (size_t k = 0; k < first.size(); ++k) {
        const bool value = resolved(k);
        lines.push_back(FormatReal(6, firstDecimals, first[k]) + "   " +
                        (value ? FormatReal(15, 8, sagittal[k]) : NotAvailable(15)) + "   " +
                        (value ? FormatReal(15, 8, tangential[k]) : NotAvailable(15)));
    }
    if (!note.empty()) lines.push_back(note);
    lines.emplace_back();
    return JoinTextLines(lines);
}

std::vector<std::string> GeomMtfCsvLines(const TGeomMtf& m)
{
    return MtfCsvLines(m.WavelengthText, m.Frequency, m.Sagittal, m.Tangential,
                       [&](size_t k) { return m.HasValue(k); }, GeomMtfLimitNote(m));
}

std::vector<std::string> MtfCsvLines(const std::string& wavelengthText, std::span<const float> first,
                                     std::span<const float> sagittal, std::span<const float> tangential,
                                     const std::function<bool(size_t)>& resolved, const std::string& note)
{
    std::vector<std::string> lines = {CsvTitleLine(), "", "Wavelength " + wavelengthText,
                                      "Frequency ; Sag.MTF ; Tang.MTF"};
    for (size_t k = 0; k < first.size(); ++k)
        lines.push_back(CsvNumber(first[k]) + " ; " +
                        (resolved(k) ? CsvNumber(sagittal[k]) + " ; " + CsvNumber(tangential[k]) : "n/a ; n/a"));
    if (!note.empty()) lines.push_back(note);
    return lines;
}
