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

const std::vector<TImageRay>& TFocusRays::At(double bfl)
{
    if (!moves_) return TracedAnew(bfl);
    const int32_t image = model_.Count() - 1;
    TTraceSurface surface = model_.Surfaces[static_cast<size_t>(image)];
    surface.T = bfl;
    const double mu = model_.Mu[static_cast<size_t>(image * model_.Stride)];
    rays_.clear();
    TImageRay last = first_;
    for (const TLastSegment& s : segments_) {
        if (s.Traced) {
            TRayState r = s.State;
            bool vignetted = s.Vignetted;
            TTraceStatus status = steps::RatioStatus(mu);
            if (status == TTraceStatus::Ok) status = steps::SurfaceStep(model_, surface, mu, s.Pupil, r, vignetted);
            if (status != TTraceStatus::Ok) RaiseTraceFailure(status);
            last = {r.x, r.y, r.X, r.Y, r.Z, vignetted};
        } else {
            last.Vignetted = false;
        }
        rays_.push_back(last);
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
