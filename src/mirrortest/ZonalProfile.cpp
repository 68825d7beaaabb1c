/*
 * Integrates the slopes of a mirror's zones into the Profile fields of the global series, and
 * takes ranges and plot scales from them. The scale functions read those stored profiles and
 * compute none, so ComputeZonalProfiles must run first.
 */
#include "mirrortest/ZonalProfile.h"

#include <algorithm>
#include <cmath>

#include "optics/plots/PlotHelpers.h"

namespace {

constexpr size_t ZoneCount = 50;

// The largest |value| of the shown series, 0.01 at least.
double LargestShownProfile()
{
    double b = 0.01;
    for (size_t n = 1; n <= 5; ++n) {
        if (!Globals.Series[n].Show) continue;
        const TProfileRange r = ZonalProfileRange(Globals.Series[n]);
        for (double v : {r.Min, r.Max})
            if (std::isfinite(v)) b = std::max(b, std::fabs(v));
    }
    return b;
}

}  // namespace

double ZonalSlope(const TMirrorSpec& mirror, double z, double m)
{
    return -z * (TheoreticalReading(mirror, z) - m) / (mirror.R * mirror.R * mirror.LambdaMm);
}

void ComputeZonalProfiles(const TMirrorSpec& mirror)
{
    for (size_t n = 1; n <= 5; ++n) {
        TSerieRec& s = Globals.Series[n];
        double zone = 0, slope = 0, profile = 0;  // of the filled row before, or the centre
        for (size_t i = 1; i <= ZoneCount; ++i) {
            if (!(s.Zone[i] > 0)) continue;
            const double si = ZonalSlope(mirror, s.Zone[i], s.Reading[i]);
            // Trapezoid from the filled row before: zones 10 and 30 with slopes 0.001 and 0.003
            // give 10 * 0.001 / 2 = 0.005, then 20 * 0.004 / 2 = 0.04 more, so 0.045.
            profile += (s.Zone[i] - zone) * (si + slope) / 2;
            s.Profile[i] = profile;
            zone = s.Zone[i];
            slope = si;
        }
    }
}

// ZonalProfileRange starts both ends at 0, so Min is never above 0 nor Max below it, and the sum
// equals Max - Min.
double TProfileRange::Ptv() const { return std::fabs(Min) + std::fabs(Max); }

TProfileRange ZonalProfileRange(const TSerieRec& serie)
{
    TProfileRange r;
    for (size_t i = 1; i <= ZoneCount; ++i) {
        if (!(serie.Zone[i] > 0)) continue;
        r.Min = std::min(r.Min, serie.Profile[i]);
        r.Max = std::max(r.Max, serie.Profile[i]);
    }
    return r;
}

double MaksutovProfileScale(float setting)
{
    return setting > 0 ? 2.0 * setting : NiceScaleValue(2 * LargestShownProfile());
}

double TexereauProfileScale(float setting)
{
    return NiceScaleValue(setting > 0 ? 2.0 * setting : 2 * LargestShownProfile());
}
