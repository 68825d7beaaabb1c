#include "optics/MeritFunctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "config/Settings.h"
#include "core/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "core/Exceptions.h"
#include "optics/ActiveLoops.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"
#include "optics/common/MathHelpers.h"

const std::array<const char*, 5> MeritKindNames = {"RMS Spot Radius", "RMS Spot X", "RMS Spot Y", "RMS Wavefont",
                                                   "PTV  Wavefront"};

namespace {

bool IsSpotKind(uint8_t kind) { return kind <= mkSpotY; }
bool IsWavefrontKind(uint8_t kind) { return kind == mkWavefrontRms || kind == mkWavefrontPtv; }

// OPD samples per zone: the rays at i h / 10, i = 1..10 (the last is the
// zone's own ray).
constexpr int OpdRays = 10;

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

// The rays of one field and wavelength, traced in one kernel batch. Start
// rays are made as TraceRealRay makes them from the sampling globals, so
// the results are the same.
class TRayBatch {
public:
    TRayBatch(TDsgDataObj& design, int32_t slot)
        : cached_(RaySampling.Models.For(design, slot)), slot_(slot), n_(static_cast<size_t>(cached_.Model.Flat.Count()))
    {
    }

    // Starts a batch for the field point of the sampling globals.
    void Begin()
    {
        starts_.clear();
        pupils_.clear();
        fx_ = RaySampling.FieldX;
        fy_ = RaySampling.FieldY;
        if (cached_.Model.FieldType != fieldObjectHeight) direction_ = FieldDirectionOf(cached_.Model, fx_, fy_);
    }

    void Add(float radius, float angle)
    {
        const double a = DegToRad(angle);
        const double px = std::sin(a) * radius, py = std::cos(a) * radius;
        TRayState s = direction_;
        if (cached_.Model.FieldType == fieldObjectHeight) {
            const TStartRay start = StartRayOf(cached_.Model, px, py, fx_, fy_);
            if (!start.Traceable) throw EZeroDivide();  // the object point lies on the pupil point
            s = start.State;
        } else {
            s.x = px;
            s.y = py;
        }
        if (!std::isfinite(s.x + s.y + s.X + s.Y + s.Z)) throw EInvalidOp();
        starts_.push_back(s);
        pupils_.push_back({true, radius});
    }

    // Raises for the first ray that fails, as TraceRealRay would have.
    void Trace()
    {
        const size_t count = starts_.size();
        results_.resize(count * n_);
        outcomes_.resize(count);
        TraceKernelBatch(cached_.Model.Flat, starts_.data(), pupils_.data(), static_cast<int32_t>(count), slot_,
                         results_.data(), outcomes_.data());
        for (const TKernelResult& r : outcomes_) {
            switch (r.Status) {
            case TTraceStatus::Ok: break;
            case TTraceStatus::ZeroDivide: throw EZeroDivide();
            default: throw EInvalidOp();  // also a slot without indices: no merit can be had
            }
        }
    }

    const TRayState& Image(size_t i) const { return results_[i * n_ + n_ - 1]; }
    bool Vignetted(size_t i) const { return outcomes_[i].Vignetted; }

private:
    TCachedTraceModel& cached_;
    int32_t slot_;
    size_t n_;
    float fx_ = 0, fy_ = 0;
    TRayState direction_;
    std::vector<TRayState> starts_, results_;
    std::vector<TPupilRef> pupils_;
    std::vector<TKernelResult> outcomes_;
};

// The running sums of one merit computation.
struct TMeritSum {
    float Sum = 0;
    float Max = 0, Min = 0;  // wavefront kinds
};

// Leaves the sampling globals as tracing the last ray would have.
void KeepLastRay(float angle, float radius, double chiefX, double chiefY, const TRayState& img, bool vignetted)
{
    TRaySampling& rs = RaySampling;
    rs.PupilAngle = angle;
    rs.PupilRadius = radius;
    rs.ChiefImageX = chiefX;
    rs.ChiefImageY = chiefY;
    rs.RayDX = chiefX - img.x;
    rs.RayDY = chiefY - img.y;
    rs.RayDR2 = static_cast<float>(rs.RayDX * rs.RayDX + rs.RayDY * rs.RayDY);
    rs.RayVignetted = vignetted;
}

// Spot kinds: per angle the chief ray, then every zone.
void AddSpotField(TRayBatch& batch, const TMeritGrid& g, uint8_t kind, TMeritSum& m)
{
    batch.Begin();
    for (float a : g.Angles) {
        batch.Add(0, a);
        for (float r : g.Radii) batch.Add(r, a);
    }
    batch.Trace();
    size_t i = 0;
    for (float a : g.Angles) {
        const TRayState chief = batch.Image(i++);
        for (float r : g.Radii) {
            const TRayState& p = batch.Image(i);
            const double dx = chief.x - p.x, dy = chief.y - p.y;
            const bool vignetted = batch.Vignetted(i++);
            KeepLastRay(a, r, chief.x, chief.y, p, vignetted);
            if (vignetted) continue;
            const double d2 = kind == mkSpotRadius ? dx * dx + dy * dy : kind == mkSpotX ? dx * dx : dy * dy;
            m.Sum += static_cast<float>(d2);
        }
    }
}

// Wavefront kinds: per angle the chief ray, then for every zone the rays
// of its OPD integral.
void AddWavefrontField(TRayBatch& batch, const TMeritGrid& g, double lambda, double R, TMeritSum& m)
{
    batch.Begin();
    for (float a : g.Angles) {
        batch.Add(0, a);
        for (float h : g.Radii)
            for (int i = 1; i <= OpdRays; ++i) batch.Add(static_cast<float>(i * static_cast<double>(h) / 10), a);
    }
    batch.Trace();
    size_t k = 0;
    for (float a : g.Angles) {
        const TRayState chief = batch.Image(k++);
        for (float h : g.Radii) {
            double e[OpdRays + 1] = {};
            for (int i = 1; i <= OpdRays; ++i, ++k) {
                if (batch.Vignetted(k)) continue;
                const TRayState& p = batch.Image(k);
                e[i] = RadialAberrationOf(chief.x - p.x, chief.y - p.y, i * static_cast<double>(h) / 10, a);
            }
            const TRayState& ray = batch.Image(k - 1);  // at h itself
            KeepLastRay(a, h, chief.x, chief.y, ray, batch.Vignetted(k - 1));
            const double H = ExitPupilHeight(ray.x, ray.y, ray.X, ray.Y, ray.Z, R);
            const double w = OpdFromAberrations(H, e, chief.y, lambda, R);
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
        TRayBatch batch(design, wl);
        if (IsSpotKind(kind)) {
            AddSpotField(batch, grid, kind, m);
        } else {
            AddWavefrontField(batch, grid, design.Wavelengths.GetItem(wl)->GetValueMm(), R, m);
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
