#include "analysis/energy/ThroughFocusMtf.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/energy/GeoMtf.h"
#include "base/FormatReal.h"
#include "base/TextHelpers.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/common/CodeTables.h"
#include "optics/common/FieldServices.h"

namespace {

// The spots of the present field point at slot wl with the image plane at
// the back focal distances centre + defocus[k], on a copy of the design,
// traced anew at each position. This is the one place that moves the
// image plane: a sweep kernel that traces once to the last surface and
// moves the plane can take its place.
template <class Fn>
void ForSpotsThroughFocus(const TDsgDataObj& design, int32_t wl, double centre, std::span<const float> defocus,
                          Fn&& fn)
{
    TDsgDataObj copy;
    copy.Assign(design);
    for (size_t k = 0; k < defocus.size(); ++k) {
        copy.SetBFL(centre + defocus[k]);
        fn(k, TraceSpotIntercepts(copy, wl, Cfg.RayPattern));
    }
}

// The mean of the 21 samples, summed as singles.
float MeanOf(const std::array<float, GeomMtfSamples>& v)
{
    float sum = 0;
    for (const float x : v) sum += x;
    return sum / GeomMtfSamples;
}

// Line 3 of the text view: the field's angle in the swept direction.
std::string FieldAngleLine(const TFLDDataObj& f)
{
    static const char* const prefixes[] = {"X Half Field Angle  w  = ", "Y Half Field Angle  w  = ",
                                           "XY Half Field Angle w  = "};
    const uint8_t dir = Cfg.AnalysedField;
    const double angle = dir == 0 ? f.XField : dir == 1 ? f.YField : (std::fabs(f.XField) > std::fabs(f.YField) ? f.XField : f.YField);
    return std::string(dir <= 2 ? prefixes[dir] : "") + Trim(FormatReal(5, 2, angle)) + "\xB0";
}

}  // namespace

std::optional<TThroughFocusMtf> ComputeThroughFocusMtf(const TDsgDataObj& design, const TProgressHook& progress)
{
    TThroughFocusMtf m;
    m.Field = FirstActiveField(design);
    m.Wavelength = FirstActiveWavelength(design);
    if (m.Field < 0 || m.Wavelength < 0) return std::nullopt;
    m.FieldAngleLine = FieldAngleLine(*design.Fields.GetItem(m.Field));
    m.WavelengthText = design.Wavelengths.GetItem(m.Wavelength)->GetValueNmText() + " nm";
    m.CentreBFL = design.GetBFL();
    m.Range = Cfg.ddmax;
    m.MaxFrequency = Cfg.GeomTFMTFScale;
    m.Intervals = GetSampleCountFromIndex(Cfg.MTFFocusDensity);
    m.ListStep = m.Intervals / 10;
    // From the index, so that the ends are +-ddmax and the middle is 0.
    for (int32_t k = 0; k <= m.Intervals; ++k)
        m.Defocus.push_back(static_cast<float>(m.Range * (2.0 * k - m.Intervals) / m.Intervals));

    const TFieldPointKept kept;
    SetFieldPoint(m.Field, design);
    ForSpotsThroughFocus(design, m.Wavelength, m.CentreBFL, m.Defocus, [&](size_t k, const TSpotIntercepts& spot) {
        const TMtfSamples s = ProfileMtfSamples(CountSpotProfiles(spot, m.MaxFrequency), m.MaxFrequency);
        const bool resolved = s.Resolved == GeomMtfSamples;
        m.Resolved.push_back(resolved);
        m.Tangential.push_back(resolved ? MeanOf(s.Tangential) : 0.0f);
        m.Sagittal.push_back(resolved ? MeanOf(s.Sagittal) : 0.0f);
        if (progress) progress(static_cast<double>(k + 1) / static_cast<double>(m.Defocus.size()));
    });
    return m;
}

std::array<std::string, 3> ThroughFocusMtfAxisLabels(const TThroughFocusMtf& m)
{
    return {FormatReal(4, 2, m.CentreBFL - m.Range), FormatReal(4, 2, m.CentreBFL),
            FormatReal(4, 2, m.CentreBFL + m.Range)};
}

namespace {

bool AllResolved(const TThroughFocusMtf& m)
{
    return std::find(m.Resolved.begin(), m.Resolved.end(), false) == m.Resolved.end();
}

std::string FrequencyText(const TThroughFocusMtf& m) { return Trim(FormatReal(8, 2, m.MaxFrequency)); }

}  // namespace

std::string ThroughFocusMtfLimitNote(const TThroughFocusMtf& m)
{
    if (AllResolved(m)) return {};
    return "n/a: the counting grid does not resolve " + FrequencyText(m) + " cycles/mm at that focus";
}

std::string ThroughFocusMtfPlotNote(const TThroughFocusMtf& m)
{
    if (AllResolved(m)) return {};
    return "Gaps: the grid does not resolve " + FrequencyText(m) + " c/mm";
}

std::string ThroughFocusMtfText(const TThroughFocusMtf& m)
{
    return MtfText(m.FieldAngleLine, m.WavelengthText, "Defocus[mm]         Modulus of MTF",
                   "              Sagittal          Tangential", 3, m.Defocus, m.Sagittal, m.Tangential,
                   [&](size_t k) { return m.HasValue(k); }, ThroughFocusMtfLimitNote(m));
}

std::vector<std::string> ThroughFocusMtfCsvLines(const TThroughFocusMtf& m)
{
    return MtfCsvLines(m.WavelengthText, m.Defocus, m.Sagittal, m.Tangential,
                       [&](size_t k) { return m.HasValue(k); }, ThroughFocusMtfLimitNote(m));
}
