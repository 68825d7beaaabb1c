#pragma once
// One ray through a trace model, surface after surface with every check;
// each state after a surface goes to sink(surface, state), starting with
// surface 0. TraceKernel writes them to its buffer, TraceRealRay straight
// to the surface records.
#include "optics/trace/ApertureTest.h"

namespace steps {

// The kinds other than the sphere, out of line (TraceKernel.cpp) and on a
// copy of the state: the sphere loop then keeps its state in registers.
[[gnu::noinline]] St OtherStep(const TTraceSurface& s, double mu, TRayState& r);

// Whether the surface's aperture lets the ray through (a failed test is an
// error, see TestAperture); a blocked ray is traced on, vignetted.
TRACE_STEP St ApertureStep(const TTraceModel& model, const TTraceSurface& s, const TRayState& r,
                           const TPupilRef& pupil, bool& vignetted)
{
    if (s.ApertureType == aperNone) return St::Ok;
    bool blocked = false;
    const St st = TestAperture(model, s, r.x, r.y, pupil, blocked);
    vignetted = vignetted || blocked;
    return st;
}

// One ray through one surface with every check: the step, the finiteness
// of its result and the surface's aperture.
TRACE_STEP St SurfaceStep(const TTraceModel& model, const TTraceSurface& s, double mu, const TPupilRef& pupil,
                          TRayState& r, bool& vignetted)
{
    St st;
    if (s.Step == TSurfaceStep::Sphere) {
        st = Sphere(s, mu, r);
    } else {
        TRayState t = r;
        st = OtherStep(s, mu, t);
        r = t;
    }
    if (st == St::Ok && !AllFinite(r)) st = St::NotFinite;
    return st == St::Ok ? ApertureStep(model, s, r, pupil, vignetted) : st;
}

// A zero index leaves a ratio that is not finite.
TRACE_STEP St RatioStatus(double mu)
{
    if (mu - mu == 0) return St::Ok;
    return mu != mu ? St::NotFinite : St::ZeroDivide;
}

// The slot to trace at, or -1 for a slot without indices: the image
// surface needs none, any other surface ends the trace.
inline int32_t TracedSlot(const TTraceModel& model, int32_t slot)
{
    if (slot >= 0 && slot < model.Slots) return slot;
    return model.Count() > 2 ? -1 : 0;
}

template <class Sink>
TRACE_STEP TKernelResult TraceRay(const TTraceModel& model, const TRayState& start, int32_t slot,
                                  const TPupilRef& pupil, Sink&& sink)
{
    TKernelResult res;
    sink(0, start);
    if (!AllFinite(start)) {
        res.Status = St::NotFinite;
        return res;
    }
    slot = TracedSlot(model, slot);
    if (slot < 0) {
        res.Status = St::IndexError;
        return res;
    }
    const double* mu = model.Mu.data() + slot;
    const int32_t n = model.Count();
    TRayState r = start;
    for (int32_t s = 1; s < n; ++s) {
        const double m = mu[s * model.Stride];
        St st = RatioStatus(m);
        if (st == St::Ok) st = SurfaceStep(model, model.Surfaces[static_cast<size_t>(s)], m, pupil, r, res.Vignetted);
        if (st != St::Ok) {
            res.Status = st;
            return res;
        }
        sink(s, r);
        res.Reached = s;
    }
    return res;
}

}  // namespace steps
