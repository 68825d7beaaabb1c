#include "optics/sweeps/FocusRays.h"

#include "core/DsgDataObj.h"
#include "optics/RaySampling.h"
#include "optics/WavefrontStats.h"
#include "optics/common/KeepValue.h"
#include "optics/trace/RayTraceLoop.h"

TFocusRays::TFocusRays(TDsgDataObj& design, int32_t slot)
    : design_(design),
      slot_(slot),
      fieldX_(RaySampling.FieldX),
      fieldY_(RaySampling.FieldY),
      moves_(design.FieldType != fieldImageHeight && design.Surfaces.Count() >= 3)
{
}

void TFocusRays::Reserve(size_t count)
{
    samples_.reserve(count);
    segments_.reserve(count);
    rays_.reserve(count);
}

void TFocusRays::Queue(const TPupilSample& sample)
{
    samples_.push_back(sample);
}

void TFocusRays::Trace()
{
    if (!moves_) return;
    TPupilTracer tracer(design_, slot_);
    tracer.Reserve(samples_.size());
    for (const TPupilSample& s : samples_) tracer.Queue(s);
    segments_ = tracer.TraceQueuedToLastSurface();
    model_ = tracer.Model();
    first_ = tracer.FirstImage();
}

namespace {

// One ray's step to the image surface with every check; a failure raises.
void CheckedStep(const TTraceModel& model, const TTraceSurface& surface, double mu, const TLastSegment& s,
                 TRayState& r, bool& vignetted)
{
    r = s.State;
    vignetted = s.Vignetted;
    TTraceStatus status = steps::RatioStatus(mu);
    if (status == TTraceStatus::Ok) status = steps::SurfaceStep(model, surface, mu, s.Pupil, r, vignetted);
    if (status != TTraceStatus::Ok) RaiseTraceFailure(status);
}

// Whether the image surface is a plane the rays pass without refraction.
bool IsPlane(const TTraceSurface& s, double mu)
{
    return s.Step == TSurfaceStep::Sphere && s.C == 0 && s.InvC == 0 && mu == 1;
}

// The sphere step onto such a plane, shortened: with c = 0 and mu = 1 its
// terms are b = Z, E = sqrt(Z Z) = Z and g = 0 for a ray running forwards,
// so the ray moves (0 - 2 qz) / (Z + Z) along itself and keeps its
// direction: the same operations on the same numbers. Any other ray (and
// one whose result is not finite) is left to the checked step.
bool PlaneStep(const TTraceSurface& s, TRayState& r)
{
    if (!(r.Z > 1e-150)) return false;  // Z Z would underflow
    steps::TSphereTerms k{};
    k.qz = r.z - s.T;
    const double L = (0.0 - 2 * k.qz) / (r.Z + r.Z);
    steps::SphereMove(0.0, 1.0, k, L, r);
    return steps::AllFinite(r);
}

}  // namespace

const std::vector<TImageRay>& TFocusRays::At(double bfl)
{
    if (!moves_) return TracedAnew(bfl);
    const int32_t image = model_.Count() - 1;
    TTraceSurface surface = model_.Surfaces[static_cast<size_t>(image)];
    surface.T = bfl;
    const double mu = model_.Mu[static_cast<size_t>(image * model_.Stride)];
    const bool plane = IsPlane(surface, mu);
    rays_.resize(segments_.size());
    TImageRay last = first_;
    for (size_t i = 0; i < segments_.size(); ++i) {
        const TLastSegment& s = segments_[i];
        if (s.Traced) {
            TRayState r = s.State;
            bool vignetted = s.Vignetted;
            if (!plane || !PlaneStep(surface, r))
                CheckedStep(model_, surface, mu, s, r, vignetted);
            else if (const TTraceStatus st = steps::ApertureStep(model_, surface, r, s.Pupil, vignetted);
                     st != TTraceStatus::Ok)
                RaiseTraceFailure(st);
            last = {r.x, r.y, r.X, r.Y, r.Z, vignetted};
        } else {
            last.Vignetted = false;
        }
        rays_[i] = last;
    }
    return rays_;
}

const std::vector<TImageRay>& TFocusRays::TracedAnew(double bfl)
{
    const TKeepValue<float> x(RaySampling.FieldX), y(RaySampling.FieldY);
    RaySampling.FieldX = fieldX_;
    RaySampling.FieldY = fieldY_;
    const auto trace = [&] {
        TPupilTracer tracer(design_, slot_);
        tracer.Reserve(samples_.size());
        for (const TPupilSample& s : samples_) tracer.Queue(s);
        rays_ = tracer.TraceQueued();
    };
    const int n = design_.Surfaces.Count();
    // Without a surface between object and image there is no focus to move.
    if (n < 3) {
        trace();
    } else {
        const TKeepValue<double> kept(design_.Surfaces.GetItem(n - 2)->Thickness);
        design_.SetBFL(bfl);
        trace();
    }
    return rays_;
}

TFocusReference::TFocusReference(TDsgDataObj& design)
    : radius_(OpdReferenceRadius(design)), pupil_(radius_ + design.GetBFL()), moves_(design.Surfaces.Count() >= 3)
{
}
