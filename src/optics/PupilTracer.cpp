#include "optics/PupilTracer.h"

#include <cmath>

#include "core/DsgDataObj.h"
#include "core/Exceptions.h"
#include "optics/RaySampling.h"
#include "optics/common/MathHelpers.h"

namespace {

TImageRay ImageOf(const TRayState& r) { return {r.x, r.y, r.X, r.Y, r.Z, false}; }

TImageRay ImageRecordOf(const TDsgDataObj& d)
{
    if (d.Surfaces.Count() == 0) return {};
    const TSurfDataObj& s = *d.Surfaces.GetItem(d.Surfaces.Count() - 1);
    return {s.XCoord, s.YCoord, s.XCosine, s.YCosine, s.ZCosine, false};
}

}  // namespace

TPupilTracer::TPupilTracer(TDsgDataObj& design, int32_t slot)
    : cached_(design.Surfaces.Count() == 0 ? nullptr : &RaySampling.Models.For(design, slot)),
      slot_(slot),
      fieldX_(RaySampling.FieldX),
      fieldY_(RaySampling.FieldY),
      last_(ImageRecordOf(design))
{
}

TImageRay TPupilTracer::Trace(const TPupilSample& sample)
{
    last_.Vignetted = false;
    if (!cached_) return last_;
    const TDesignTraceModel& model = cached_->Model;
    double px = sample.X, py = sample.Y;
    if (sample.Polar) {
        const double a = DegToRad(sample.Angle);
        px = std::sin(a) * sample.Radius;
        py = std::cos(a) * sample.Radius;
    }
    const bool finite = model.FieldType == fieldObjectHeight;
    TStartRay start;
    if (finite) {
        start = StartRayOf(model, px, py, fieldX_, fieldY_);
    } else {
        // The field's direction, worked out at the first ray as the trace does.
        if (!hasDirection_) {
            direction_ = FieldDirectionOf(model, fieldX_, fieldY_);
            hasDirection_ = true;
        }
        start.State = direction_;
        start.State.x = px;
        start.State.y = py;
    }
    const TRayState& s0 = start.State;
    if (!std::isfinite(s0.x + s0.y + s0.X + s0.Y + s0.Z)) throw EInvalidOp();

    const int32_t image = model.Flat.Count() - 1;
    if (finite && !start.Traceable) {
        // The trace stores the object point and the pupil point and stops.
        if (image <= 1) {
            last_.X = image == 0 ? s0.x : px;
            last_.Y = image == 0 ? s0.y : py;
        }
        return last_;
    }
    if (image == 0) {
        last_ = ImageOf(s0);
        return last_;
    }
    const TKernelResult res = TraceKernel(model.Flat, s0, slot_, {sample.Polar, sample.Radius}, cached_->Results.data());
    if (res.Reached >= image) last_ = ImageOf(cached_->Results[static_cast<size_t>(image)]);
    last_.Vignetted = res.Vignetted;
    if (res.Status == TTraceStatus::ZeroDivide) throw EZeroDivide();
    if (res.Status != TTraceStatus::Ok && res.Status != TTraceStatus::IndexError) throw EInvalidOp();
    return last_;
}

TImageRay TPupilTracer::Chief(bool polar, float angle)
{
    TPupilSample centre;
    centre.Polar = polar;
    centre.Angle = angle;
    return Trace(centre);
}
