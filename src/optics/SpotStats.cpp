/*
 * Traces a pupil pattern and reduces the image points to RMS values, counts and largest deviations
 * relative to the chief ray. QueueSpotRays puts the chief ray first, SpotOfRays relies on that
 * order and hands each later ray's offset to a callback, and the callbacks drop vignetted rays
 * before summing. The field variants set the field point, repeat the single-wavelength calculation
 * over the active wavelengths, and combine the results as a mean or a maximum.
 */
#include "optics/SpotStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/common/FieldServices.h"

namespace {

struct TSpotRay {
    double dX, dY;
    float dR2;
    bool Vignetted;
};

struct TSpotTrace {
    TImageRay Chief;
    int32_t Traced = 0;
};

// Every sample of the spot's rays (QueueSpotRays) against the chief ray.
template <class Fn>
TSpotTrace SpotOfRays(std::span<const TImageRay> rays, Fn&& fn)
{
    // rays must hold at least the chief ray. It is copied, so the result stays valid after the
    // tracer is gone, and it is not counted in Traced.
    TSpotTrace t{rays[0], static_cast<int32_t>(rays.size() - 1)};
    for (size_t i = 1; i < rays.size(); ++i) {
        const double dx = t.Chief.X - rays[i].X, dy = t.Chief.Y - rays[i].Y;
        fn(TSpotRay{dx, dy, static_cast<float>(dx * dx + dy * dy), rays[i].Vignetted});
    }
    return t;
}

template <class Fn>
TSpotTrace TraceSpot(int32_t w, TDsgDataObj& d, uint8_t kind, Fn&& fn)
{
    TPupilTracer tracer(d, w);
    QueueSpotRays(tracer, kind, d.EPD / 2);
    return SpotOfRays(tracer.TraceQueued(), fn);
}

// The sums of the unvignetted rays.
struct TSpotSums {
    double X = 0, Y = 0, X2 = 0, Y2 = 0, R2 = 0;
    int32_t N = 0;
    void Add(const TSpotRay& r)
    {
        X += r.dX;
        Y += r.dY;
        X2 += r.dX * r.dX;
        Y2 += r.dY * r.dY;
        R2 += r.dR2;
        ++N;
    }
};

// sqrt(squares/n - (sum/n)^2); 0 where that cannot be formed.
double RmsOrZero(double squares, double sum, int32_t n)
{
    if (n == 0) return 0;
    const double v = squares / n - (sum / n) * (sum / n);
    // Rounding can push a variance that should be 0 slightly below it, so the root is taken only
    // of a positive value. Offsets 1 and 3 give 10 / 2 - 2^2 = 1.
    return v > 0 ? std::sqrt(v) : 0.0;
}

template <class Fn>
TSpotRms MeanOverWavelengths(TDsgDataObj& d, Fn&& perWavelength)
{
    // Each member is averaged on its own through its pointer; a member added to TSpotRms stays 0
    // in the means until it is listed here.
    return MeanOverActiveWavelengths<TSpotRms>(d, perWavelength, &TSpotRms::X, &TSpotRms::Y, &TSpotRms::R);
}

}  // namespace

double CalcRmsSpotRadius(int32_t WLIndex, uint8_t PatternKind, TDsgDataObj& Design)
{
    if (PatternKind > 2) return 0;
    TSpotSums s;
    TraceSpot(WLIndex, Design, PatternKind, [&s](const TSpotRay& r) {
        if (!r.Vignetted) s.Add(r);
    });
    // A beam vignetted whole has no spot; the chief ray alone makes none.
    if (s.N == 0) throw EZeroDivide();
    // The extra ray adds to the count but not to the sums. Two rays with dY = 3 and -3 give
    // sqrt(18 / 3) = 2.45 for kind 1 and sqrt(18 / 2) = 3 for the others.
    const int32_t n = s.N + (PatternKind == 1 ? 1 : 0);
    const double v = (s.X2 + s.Y2) / n - (s.Y / n) * (s.Y / n);
    return v > 0 ? std::sqrt(v) : 0.0;
}

double CalcRmsSpotRadiusAtField(int32_t FieldIndex, uint8_t PatternKind, TDsgDataObj& Design)
{
    // Has to be constructed before the field point changes; its destructor restores the old one,
    // also when a wavelength raises EZeroDivide.
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    TMean mean;
    ForActiveWavelengths(Design, [&](int32_t w) { mean.Add(CalcRmsSpotRadius(w, PatternKind, Design)); });
    return mean.Value();
}

TSpotRms CalcSpotRms(int32_t WLIndex, TDsgDataObj& Design)
{
    TPupilTracer tracer(Design, WLIndex);
    QueueSpotRays(tracer, Cfg.RayPattern, Design.EPD / 2);
    return SpotRmsOfRays(tracer.TraceQueued());
}

TSpotRms SpotRmsOfRays(std::span<const TImageRay> rays)
{
    TSpotSums s;
    SpotOfRays(rays, [&s](const TSpotRay& r) {
        if (!r.Vignetted) s.Add(r);
    });
    // R removes the y centroid but keeps the x offset: if every ray has dX = 2 and dY = 0, X and Y
    // are 0 while R is 2.
    return {RmsOrZero(s.X2, s.X, s.N), RmsOrZero(s.Y2, s.Y, s.N), RmsOrZero(s.R2, s.Y, s.N)};
}

TSpotRms CalcSpotRmsAtField(int32_t FieldIndex, TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    return MeanOverWavelengths(Design, [&](int32_t w) { return CalcSpotRms(w, Design); });
}

TSpotRms CalcSpotRmsAtAngle(TDsgDataObj& Design, double FieldAngle)
{
    const TFieldPointKept kept;
    SetFieldAngle(FieldAngle);
    return MeanOverWavelengths(Design, [&](int32_t w) { return CalcSpotRms(w, Design); });
}

TVignettingStats CalcVignettingStats(int32_t WLIndex, TDsgDataObj& Design)
{
    TVignettingStats v;
    const double airy = Design.GetAiryRadius();
    TSpotSums s;
    const TSpotTrace t = TraceSpot(WLIndex, Design, Cfg.RayPattern, [&](const TSpotRay& r) {
        if (r.Vignetted) {
            ++v.Vignetted;
            return;
        }
        const double distance = std::sqrt(r.dR2);
        // The two limits are tested independently, so one ray can count in both. Vignetted rays
        // have already returned and reach neither the counters nor the sums.
        if (distance <= airy) ++v.WithinAiry;
        if (distance <= 0.0125) ++v.Within0125;
        s.Add(r);
    });
    v.Total = t.Traced;
    v.ChiefMax = std::max(std::fabs(t.Chief.X), std::fabs(t.Chief.Y));
    // A sum of 0 switches the centroid off, so a common shift away from the chief ray stays in
    // RmsX and RmsY, unlike in CalcSpotRms.
    v.RmsX = RmsOrZero(s.X2, 0, s.N);
    v.RmsY = RmsOrZero(s.Y2, 0, s.N);
    v.RmsR = RmsOrZero(s.R2, s.Y, s.N);
    return v;
}

double MaxSpotDeviation(int32_t WLIndex, TDsgDataObj& Design)
{
    double largest = 0;
    // The pattern is fixed at 1, so the plot scale built on this does not depend on
    // Cfg.RayPattern.
    TraceSpot(WLIndex, Design, 1, [&largest](const TSpotRay& r) {
        if (!r.Vignetted) largest = std::max({largest, std::fabs(r.dX), std::fabs(r.dY)});
    });
    return largest;
}

double MaxSpotDeviationForField(int32_t FieldIndex, TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    double largest = 0;
    ForActiveWavelengths(Design, [&](int32_t w) { largest = std::max(largest, MaxSpotDeviation(w, Design)); });
    return largest;
}

double GetSpotPlotScale(TDsgDataObj& Design, uint8_t Mode)
{
    double d = 0;
    ForActiveFields(Design, [&](int32_t f) { d = std::max(d, MaxSpotDeviationForField(f, Design)); });
    return SpotPlotScaleOf(d, Mode);
}

double SpotPlotScaleOf(double d, uint8_t Mode)
{
    double v = Mode == 1 ? 2 * d : d;
    // The test is on d, not on the doubled v: d = 0.8 in mode 1 stays 1.6, while d = 120 in mode 1
    // gives 240, then trunc(2.9) * 100 = 200.
    if (d > 1) v = std::trunc(v / 100 + 0.5) * 100;
    return v == 0 ? 1 : v;
}
