/*
 * Computes the tolerance band and the plot's value scale in mm. ToleranceSamples puts the
 * half-width around the theoretical reading, and ReadingScale uses the same two at the rim when no
 * scale is set. R, Rm and the zone divide, so none may be 0.
 */
#include "mirrortest/MilliesLacroix.h"

#include <algorithm>
#include <cmath>

#include "core/CoreGlobals.h"
#include "optics/common/MathHelpers.h"
#include "optics/plots/PlotHelpers.h"

namespace {

constexpr int ZoneCount = 50;

// The largest reading of the rows with a zone of every shown series, 0 at least.
double LargestShownReading()
{
    double d = 0;
    for (size_t n = 1; n <= 5; ++n) {
        const TSerieRec& s = Globals.Series[n];
        if (!s.Show) continue;
        // Readings that are not finite are skipped, as a single infinity would otherwise become
        // the scale.
        for (size_t i = 1; i <= ZoneCount; ++i)
            if (s.Zone[i] > 0 && std::isfinite(s.Reading[i])) d = std::max(d, s.Reading[i]);
    }
    return d;
}

}  // namespace

double AiryTolerance(const TMirrorSpec& m)
{
    // F / D = (R / 2) / (2 rm).
    return 1.22 * m.LambdaMm * (m.R / 2) / (2 * m.Rm);
}

double ToleranceHalfWidth(const TMirrorSpec& m, double z)
{
    // With R = 2400, Rm = 100 and 0.000555 mm, the Airy radius is 0.00406, so a moving source
    // gives about 0.195 at the rim.
    return AiryTolerance(m) * (m.Source == 1 ? 2 : 4) * m.R / z;
}

std::vector<TToleranceSample> ToleranceSamples(const TMirrorSpec& m, int count)
{
    std::vector<TToleranceSample> samples;
    const double dz = m.Rm / count;
    double z = 0;
    for (int k = 1; k <= count; ++k) {
        // Stepping before use keeps z above 0, by which the half-width divides.
        z += dz;
        const double t = TheoreticalReading(m, z), w = ToleranceHalfWidth(m, z);
        samples.push_back({z, t, t + w, t - w});
    }
    return samples;
}

double ReadingScale(const TMirrorSpec& m, float setting, bool corrected)
{
    if (setting > 0) return corrected ? 2.0 * setting : setting;
    const double largest = MaxAbs(LargestShownReading(), TheoreticalReading(m, m.Rm) + ToleranceHalfWidth(m, m.Rm));
    const double whole = std::nearbyint(largest);
    return whole >= 1 ? whole : NiceScaleValue(largest);
}
