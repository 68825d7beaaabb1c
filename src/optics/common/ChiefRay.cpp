#include "optics/common/ChiefRay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/CheckedMath.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Paraxial.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/KeepValue.h"
#include "optics/common/MathHelpers.h"

namespace {

TImageRay TraceToImage(int32_t w, TDsgDataObj& d)
{
    TraceRealRay(w, d);
    return ImageRecordOf(d);
}

// The chief ray of the current field at a polar pattern.
TImageRay TracePolarChief(int32_t w, TDsgDataObj& d)
{
    TKeepValue keep(RaySampling.PupilRadius);
    RaySampling.PupilRadius = 0;
    return TraceToImage(w, d);
}

// The ray at pupil height r of an OPD integral; its offsets from the chief
// ray's image point are left in the sampling globals.
TImageRay ZoneRay(int32_t w, TDsgDataObj& d, const TImageRay& chief, double r)
{
    auto& rs = RaySampling;
    rs.ChiefImageX = chief.X;
    rs.ChiefImageY = chief.Y;
    rs.PupilRadius = static_cast<float>(r);
    TImageRay p = TraceToImage(w, d);
    rs.RayDX = rs.ChiefImageX - p.X;
    rs.RayDY = rs.ChiefImageY - p.Y;
    p.Vignetted = rs.RayVignetted;
    return p;
}

}  // namespace

void TraceChiefRay(int32_t WLIndex, TDsgDataObj& Design, double& x, double& y)
{
    auto& rs = RaySampling;
    TImageRay p;
    if (Cfg.RayPattern == 0 || Cfg.RayPattern == 1) {
        TKeepValue keepAngle(rs.PupilAngle);
        rs.PupilAngle = 0;
        p = TracePolarChief(WLIndex, Design);
    } else if (Cfg.RayPattern == 2) {
        TKeepValue keepX(rs.PupilX), keepY(rs.PupilY);
        rs.PupilX = rs.PupilY = 0;
        p = TraceToImage(WLIndex, Design);
    } else {
        return;
    }
    x = p.X;
    y = p.Y;
}

double CalcExitPupilDistance(int32_t WLIndex, TDsgDataObj& Design)
{
    float angle = static_cast<float>(MaxAbs(Design.GetMaxActiveFieldX(), Design.GetMaxActiveFieldY()));
    if (angle == 0) angle = 1e-6f;
    Globals.PrincipalRayAngle = angle;
    RaySampling.PupilRadius = static_cast<float>(0.5 * Design.EPD);
    CalcExitPupil(WLIndex, Design, angle);
    return Design.ExitPupilDistance;
}

double CalcOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a)
{
    TraceRealRay(WLIndex, Design);
    const TImageRay ray = ImageRecordOf(Design);
    // The chief ray is the same for every sample, so it is traced once.
    const TImageRay chief = TracePolarChief(WLIndex, Design);
    TImageRay zone[OpdZoneRays];
    {
        TKeepValue keep(RaySampling.PupilRadius);
        for (int i = 1; i <= OpdZoneRays; ++i) zone[i - 1] = ZoneRay(WLIndex, Design, chief, OpdZoneHeight(i, h));
    }
    // The image record and ChiefImageY end with the chief ray.
    RaySampling.ChiefImageY = TracePolarChief(WLIndex, Design).Y;
    return OpdOfRays(ray, chief, zone, h, a, lambda, R);
}

double OpdOfRays(const TImageRay& ray, const TImageRay& chief, std::span<const TImageRay, OpdZoneRays> zone, double h,
                 double a, double lambda, double R)
{
    // Exit-pupil height: the ray carried from the image plane to the exit
    // pupil, R from it along z (negative: before the image), where the
    // chief ray crosses the axis.
    const double xp = Div(ray.X * ray.Cz + R * ray.Cx, ray.Cz), yp = Div(ray.Y * ray.Cz + R * ray.Cy, ray.Cz);
    const double H = std::sqrt(xp * xp + yp * yp);
    // The transverse aberration along the pupil radius against the chief
    // ray's image point; the centre counts 0. Every zone height has the
    // sign of h, so the direction is the same for all.
    const double q = (OpdZoneHeight(1, h) > 0 ? 1 : -1) * std::numbers::pi / 2 - DegToRad(a);
    const double sq = std::sin(q), cq = std::cos(q);
    double e[OpdZoneRays + 1] = {};
    for (int i = 1; i <= OpdZoneRays; ++i) {
        const TImageRay& p = zone[static_cast<size_t>(i - 1)];
        if (p.Vignetted) continue;
        e[i] = sq * (chief.Y - p.Y) + cq * (chief.X - p.X);
    }
    // Simpson's rule over 10 intervals of the exit-pupil height, although
    // the rays were sampled at entrance-pupil heights.
    const double I =
        H / 15 * (2 * (e[1] + e[3] + e[5] + e[7] + e[9]) + (e[2] + e[4] + e[6] + e[8]) + 0.5 * e[10]);
    // Cosine of the chief ray's angle at the reference sphere.
    const double C = R / std::sqrt(R * R + chief.Y * chief.Y);
    return Div(C * I, lambda * R);
}

double StrehlFromRms(double rms)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    const long double t = std::min<long double>(2 * pi * pi * rms * rms, 1);
    return static_cast<double>((1 - t) * (1 - t));
}

void CalcWavefrontStatsPolar(int32_t WLIndex, TDsgDataObj& Design, double lambda, double& rms, double& ptv,
                             double& strehl)
{
    auto& rs = RaySampling;
    TKeepValue keepPattern(Cfg.RayPattern);
    Cfg.RayPattern = 0;
    rs.RingCount = Cfg.Nr;
    const double R = CalcExitPupilDistance(Design.GetPrimaryWLIndex(), Design);
    // One pass over the samples gives the mean and the spread about it
    // (Welford), so both come from the same grid.
    double mean = 0, m2 = 0, largest = 0, smallest = 0;
    int count = 0;
    for (int l = rs.RingCount; l >= 1; --l) {
        rs.PupilRadius =
            static_cast<float>(std::sqrt(static_cast<double>(l) / rs.RingCount) * Design.EPD / 2);
        rs.PupilAngle = 0;
        for (int k = 0; k < Cfg.Na; ++k) {
            const double v = CalcOPD(WLIndex, Design, lambda, R, rs.PupilRadius, rs.PupilAngle);
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
            ++count;
            const double d = v - mean;
            mean += d / count;
            m2 += d * (v - mean);
            rs.PupilAngle = static_cast<float>(rs.PupilAngle + 360.0 / Cfg.Na);
        }
    }
    rms = std::sqrt(Div(m2, static_cast<double>(count)));
    ptv = std::fabs(largest) + std::fabs(smallest);
    strehl = StrehlFromRms(rms);
}
