#include "optics/MeritFunctions.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"

const std::array<const char*, 5> MeritKindNames = {"RMS Spot Radius", "RMS Spot X", "RMS Spot Y", "RMS Wavefont",
                                                   "PTV  Wavefront"};

namespace {

bool IsSpotKind(uint8_t kind) { return kind <= mkSpotY; }
bool IsWavefrontKind(uint8_t kind) { return kind == mkWavefrontRms || kind == mkWavefrontPtv; }

// The polar sampling of the pupil.
struct TMeritGrid {
    std::vector<float> Angles;  // degrees
    std::vector<float> Radii;   // full pupil first
};

TMeritGrid GridOf(const TDsgDataObj& design)
{
    TMeritGrid g;
    // A step below 1 (an INI file can hold one) would never reach 360.
    const int32_t step = std::max<int32_t>(Cfg.Tio, 1);
    for (int32_t a = 0; a <= 360; a += step) g.Angles.push_back(static_cast<float>(a));
    const int32_t zones = Cfg.Nzo + 1;
    for (int32_t z = zones; z >= 1; --z)
        g.Radii.push_back(static_cast<float>(std::sqrt(static_cast<double>(z) / zones) * 0.5 * design.EPD));
    return g;
}

TPupilSample PolarSample(float radius, float angle) { return {true, radius, angle}; }

// The running sums of one merit computation.
struct TMeritSum {
    float Sum = 0;
    float Max = 0, Min = 0;  // wavefront kinds
};

// Leaves the sampling globals as tracing the last ray would have.
void KeepLastRay(float angle, float radius, const TImageRay& chief, const TImageRay& ray)
{
    TRaySampling& rs = RaySampling;
    rs.PupilAngle = angle;
    rs.PupilRadius = radius;
    rs.ChiefImageX = chief.X;
    rs.ChiefImageY = chief.Y;
    rs.RayDX = chief.X - ray.X;
    rs.RayDY = chief.Y - ray.Y;
    rs.RayDR2 = static_cast<float>(rs.RayDX * rs.RayDX + rs.RayDY * rs.RayDY);
    rs.RayVignetted = ray.Vignetted;
}

// Spot kinds: per angle the chief ray, then every zone.
void AddSpotField(TPupilTracer& tracer, const TMeritGrid& g, uint8_t kind, TMeritSum& m)
{
    tracer.Reserve(g.Angles.size() * (1 + g.Radii.size()));
    for (float a : g.Angles) {
        tracer.Queue(PolarSample(0, a));
        for (float r : g.Radii) tracer.Queue(PolarSample(r, a));
    }
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    size_t i = 0;
    for (float a : g.Angles) {
        const TImageRay& chief = rays[i++];
        for (float r : g.Radii) {
            const TImageRay& p = rays[i++];
            KeepLastRay(a, r, chief, p);
            if (p.Vignetted) continue;
            const double dx = chief.X - p.X, dy = chief.Y - p.Y;
            const double d2 = kind == mkSpotRadius ? dx * dx + dy * dy : kind == mkSpotX ? dx * dx : dy * dy;
            m.Sum += static_cast<float>(d2);
        }
    }
}

// Wavefront kinds: per angle the chief ray, then for every zone the rays
// of its OPD integral, the last of which is the zone's own ray.
void AddWavefrontField(TPupilTracer& tracer, const TMeritGrid& g, double lambda, double R, TMeritSum& m)
{
    tracer.Reserve(g.Angles.size() * (1 + OpdZoneRays * g.Radii.size()));
    for (float a : g.Angles) {
        tracer.Queue(PolarSample(0, a));
        for (float h : g.Radii)
            for (int i = 1; i <= OpdZoneRays; ++i)
                tracer.Queue(PolarSample(static_cast<float>(OpdZoneHeight(i, h)), a));
    }
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    size_t k = 0;
    for (float a : g.Angles) {
        const TImageRay& chief = rays[k++];
        for (float h : g.Radii) {
            const std::span<const TImageRay, OpdZoneRays> zone(&rays[k], OpdZoneRays);
            k += OpdZoneRays;
            const TImageRay& ray = zone.back();
            KeepLastRay(a, h, chief, ray);
            const double w = OpdOfRays(ray, chief, zone, h, a, lambda, R);
            m.Sum = static_cast<float>(m.Sum + w * w);
            if (w > m.Max) m.Max = static_cast<float>(w);
            if (w < m.Min) m.Min = static_cast<float>(w);
        }
    }
}

// One merit computation over the (wavelength, field) pairs that forEach
// hands to its callback, each after setting the field point.
template <class ForEach>
float ComputeMerit(TDsgDataObj& design, ForEach&& forEach)
{
    const uint8_t kind = Cfg.MeritFunction;
    if (!IsSpotKind(kind) && !IsWavefrontKind(kind)) return 0;
    TKeepValue keepPattern(Cfg.RayPattern);
    Cfg.RayPattern = 0;
    RaySampling.PupilAngle = 0;
    const TMeritGrid grid = GridOf(design);
    const double R = IsWavefrontKind(kind) ? CalcExitPupilDistance(design.GetPrimaryWLIndex(), design) : 0;
    TMeritSum m;
    forEach([&](int32_t wl) {
        // A ray the trace ends silently has no image point of its own: no
        // merit can be had.
        TPupilTracer tracer(design, wl, TSilentEnd::Raise);
        if (IsSpotKind(kind)) {
            AddSpotField(tracer, grid, kind, m);
        } else {
            AddWavefrontField(tracer, grid, design.Wavelengths.GetItem(wl)->GetValueMm(), R, m);
        }
    });
    if (kind == mkWavefrontPtv) {
        const float p = std::fabs(m.Max) + std::fabs(m.Min);
        return p * p;
    }
    return m.Sum;
}

}  // namespace

float CalcMeritAtWavelength(int32_t wlIndex, TDsgDataObj& Design)
{
    return ComputeMerit(Design, [&](auto&& field) { field(wlIndex); });
}

float CalcMerit(TDsgDataObj& Design)
{
    return ComputeMerit(Design, [&](auto&& field) {
        ForActiveWavelengths(Design, [&](int32_t w) {
            ForActiveFields(Design, [&](int32_t f) {
                SetFieldPoint(f, Design);
                field(w);
            });
        });
    });
}
