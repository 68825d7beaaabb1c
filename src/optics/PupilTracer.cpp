#include "optics/PupilTracer.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "optics/RaySampling.h"
#include "optics/common/MathHelpers.h"
#include "optics/trace/RayTraceLoop.h"

namespace {

// The kernel takes the starts in chunks of this many, whose surface states
// stay in the processor's cache.
constexpr size_t BatchChunk = 16;

TImageRay ImageOf(const TRayState& r) { return {r.x, r.y, r.X, r.Y, r.Z, false}; }

}  // namespace

void RaiseTraceFailure(TTraceStatus status)
{
    if (status == TTraceStatus::ZeroDivide) throw EZeroDivide();
    throw EInvalidOp();  // missed, not finite, no convergence; a slot without indices when strict
}

TPupilTracer::TPupilTracer(TDsgDataObj& design, int32_t slot, TSilentEnd silentEnd)
    : cached_(design.Surfaces.Count() == 0 ? nullptr : &RaySampling.Models.For(design, slot)),
      slot_(slot),
      silentEnd_(silentEnd),
      fieldX_(RaySampling.FieldX),
      fieldY_(RaySampling.FieldY),
      first_(ImageRecordOf(design)),
      last_(first_)
{
}

TPupilTracer::TStart TPupilTracer::StartOf(const TPupilSample& sample)
{
    TStart t;
    t.Pupil = {sample.Polar, sample.Radius};
    t.Px = sample.X;
    t.Py = sample.Y;
    if (sample.Polar) {
        // The samples along one pupil radius (a spot zone, an OPD integral)
        // share the sine and cosine of their angle.
        if (!(sample.Angle == angle_)) {
            angle_ = sample.Angle;
            const double a = DegToRad(sample.Angle);
            sin_ = std::sin(a);
            cos_ = std::cos(a);
        }
        t.Px = sin_ * sample.Radius;
        t.Py = cos_ * sample.Radius;
    }
    // The field's beam, worked out at the first ray as the trace does.
    if (!hasBeam_) {
        beam_ = TBeamStart(cached_->Model, fieldX_, fieldY_);
        hasBeam_ = true;
    }
    const TStartRay start = beam_.At(t.Px, t.Py);
    t.State = start.State;
    t.Traceable = start.Traceable;
    const TRayState& s = t.State;
    t.Finite = std::isfinite(s.x + s.y + s.X + s.Y + s.Z);
    return t;
}

TImageRay TPupilTracer::Untraced()
{
    if (silentEnd_ == TSilentEnd::Raise) throw EInvalidOp();
    last_.Vignetted = false;
    return last_;
}

void TPupilTracer::CheckUntraceable(const TStart& start) const
{
    if (!start.Finite) throw EInvalidOp();
    if (silentEnd_ == TSilentEnd::Raise) throw EZeroDivide();
}

TImageRay TPupilTracer::Untraceable(const TStart& start)
{
    CheckUntraceable(start);
    // The trace stores the object point and the pupil point and stops.
    const int32_t image = cached_->Model.Flat.Count() - 1;
    if (image <= 1) {
        last_.X = image == 0 ? start.State.x : start.Px;
        last_.Y = image == 0 ? start.State.y : start.Py;
    }
    last_.Vignetted = false;
    return last_;
}

inline TImageRay TPupilTracer::Outcome(const TKernelResult& res, const TRayState* states)
{
    const int32_t image = cached_->Model.Flat.Count() - 1;
    if (res.Reached >= image) last_ = ImageOf(states[image]);
    last_.Vignetted = res.Vignetted;
    if (res.Status != TTraceStatus::Ok &&
        !(res.Status == TTraceStatus::IndexError && silentEnd_ == TSilentEnd::KeepLastPoint))
        RaiseTraceFailure(res.Status);
    return last_;
}

void TPupilTracer::Reserve(size_t count)
{
    starts_.reserve(count);
    pupils_.reserve(count);
    rays_.reserve(count);
}

void TPupilTracer::Queue(const TPupilSample& sample)
{
    if (traced_) {
        queued_ = 0;
        starts_.clear();
        pupils_.clear();
        untraced_.clear();
        traced_ = false;
    }
    ++queued_;
    if (!cached_) return;
    const TStart t = StartOf(sample);
    if (t.Traces()) {
        starts_.push_back(t.State);
        pupils_.push_back(t.Pupil);
    } else {
        untraced_.push_back({queued_ - 1, t});
    }
}

template <class OnUntraced, class OnTraced>
void TPupilTracer::TraceBatch(const TTraceModel& model, OnUntraced&& untraced, OnTraced&& traced)
{
    const size_t n = static_cast<size_t>(model.Count()), chunk = std::min(BatchChunk, starts_.size());
    states_.resize(chunk * n);
    outcomes_.resize(chunk);
    // In queue order, so that a silently ended ray keeps the point of the
    // ray before it and the first failure is the one raised.
    size_t k = 0, u = 0;  // the next start of the kernel and the next other sample
    for (size_t q = 0; q < queued_; ++q) {
        if (u < untraced_.size() && untraced_[u].Position == q) {
            untraced(untraced_[u++].Start);
            continue;
        }
        const size_t i = k % BatchChunk;
        if (i == 0)
            TraceKernelBatch(model, &starts_[k], &pupils_[k],
                             static_cast<int32_t>(std::min(BatchChunk, starts_.size() - k)), slot_, states_.data(),
                             outcomes_.data());
        traced(outcomes_[i], states_.data() + i * n, pupils_[k]);
        ++k;
    }
}

const std::vector<TImageRay>& TPupilTracer::TraceQueued()
{
    traced_ = true;
    rays_.clear();
    rays_.reserve(queued_);
    if (!cached_) {
        for (size_t q = 0; q < queued_; ++q) rays_.push_back(Untraced());
        return rays_;
    }
    TraceBatch(
        cached_->Model.Flat, [&](const TStart& start) { rays_.push_back(Untraceable(start)); },
        [&](const TKernelResult& res, const TRayState* states, const TPupilRef&) {
            rays_.push_back(Outcome(res, states));
        });
    return rays_;
}

const std::vector<TLastSegment>& TPupilTracer::TraceQueuedToLastSurface()
{
    traced_ = true;
    segments_.clear();
    segments_.reserve(queued_);
    if (!cached_ || cached_->Model.Flat.Count() < 3) throw EInvalidOp();
    const TTraceModel& full = cached_->Model.Flat;
    const int32_t last = full.Count() - 2;
    FrontOfModel(full, last + 1, front_);
    // The whole model decides whether the slot has indices: in front of the
    // image a model of two surfaces would take slot 0 for any slot.
    const bool indexed = steps::TracedSlot(full, slot_) >= 0;
    const TLastSegment keeps{false, false, {}, {}};
    TraceBatch(
        front_,
        [&](const TStart& start) {
            CheckUntraceable(start);
            segments_.push_back(keeps);
        },
        [&](const TKernelResult& res, const TRayState* states, const TPupilRef& pupil) {
            const TTraceStatus status = indexed ? res.Status : TTraceStatus::IndexError;
            if (status == TTraceStatus::Ok)
                segments_.push_back({true, res.Vignetted, states[last], pupil});
            else if (status == TTraceStatus::IndexError && silentEnd_ == TSilentEnd::KeepLastPoint)
                segments_.push_back(keeps);
            else
                RaiseTraceFailure(status);
        });
    return segments_;
}
