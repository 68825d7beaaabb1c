#include "optics/trace/TraceKernel.h"

#include <cstddef>

#include "optics/trace/ApertureTest.h"

namespace {

// s - s is 0 for a finite s and NaN otherwise; a sum of the six values is
// finite unless one of them is not (or all are near the largest double).
TRACE_STEP bool AllFinite(const TRayState& r)
{
    const double s = r.x + r.y + r.z + r.X + r.Y + r.Z;
    return s - s == 0;
}

// The other kinds out of line, on a copy of the state: the sphere loop
// then keeps its state in registers.
[[gnu::noinline]] TTraceStatus OtherStep(const TTraceSurface& s, double mu, TRayState& r)
{
    switch (s.Step) {
    case TSurfaceStep::Sphere: return steps::Sphere(s, mu, r);
    case TSurfaceStep::Conic: return steps::Conic(s, mu, r);
    case TSurfaceStep::EvenAsphere: return steps::Asphere<false>(s, mu, r);
    case TSurfaceStep::OddAsphere: return steps::Asphere<true>(s, mu, r);
    case TSurfaceStep::Toroid: return steps::Toroid(s, mu, r);
    case TSurfaceStep::CoordBreak: return steps::CoordBreak(s, r);
    }
    return TTraceStatus::Ok;
}

TRACE_STEP TTraceStatus Step(const TTraceSurface& s, double mu, TRayState& r)
{
    if (s.Step == TSurfaceStep::Sphere) return steps::Sphere(s, mu, r);
    TRayState t = r;
    const TTraceStatus st = OtherStep(s, mu, t);
    r = t;
    return st;
}

// Traces up to G rays side by side, surface after surface: the chains of
// dependent operations of different rays overlap in the processor, which a
// single ray's chain cannot. G = 1 is the plain single-ray trace.
template <int G>
TRACE_STEP void TraceLanes(const TTraceModel& model, const TRayState* starts, const TPupilRef* pupils,
                           int lanes, int32_t slot, TRayState* results, TKernelResult* out)
{
    const int32_t n = model.Count();
    TRayState r[G];
    bool live[G];
    int alive = 0;
#pragma GCC unroll 4
    for (int k = 0; k < G; ++k) {
        live[k] = k < lanes;
        if (!live[k]) continue;
        out[k] = {};
        r[k] = starts[k];
        results[k * n] = starts[k];
        live[k] = AllFinite(r[k]);
        if (live[k])
            ++alive;
        else
            out[k].Status = TTraceStatus::NotFinite;
    }
    const auto failLive = [&](TTraceStatus st) {
        for (int k = 0; k < G; ++k)
            if (live[k]) out[k].Status = st;
    };
    if (alive == 0) return;
    if (slot < 0 || slot >= model.Slots) {
        // The image surface needs no index; any other surface ends the trace.
        if (n > 2) return failLive(TTraceStatus::IndexError);
        slot = 0;
    }
    const double* mu = model.Mu.data() + slot;
    const TTraceSurface* surf = model.Surfaces.data();
    for (int32_t s = 1; s < n; ++s) {
        const TTraceSurface& S = surf[s];
        const double m = mu[s * model.Stride];
        if (!(m - m == 0)) return failLive(m != m ? TTraceStatus::NotFinite : TTraceStatus::ZeroDivide);
#pragma GCC unroll 4
        for (int k = 0; k < G; ++k) {
            if (!live[k]) continue;
            TTraceStatus st = Step(S, m, r[k]);
            if (st == TTraceStatus::Ok && !AllFinite(r[k])) st = TTraceStatus::NotFinite;
            if (st == TTraceStatus::Ok && S.ApertureType != aperNone) {
                bool blocked = false;
                st = steps::TestAperture(model, S, r[k].x, r[k].y, pupils[k], blocked);
                out[k].Vignetted = out[k].Vignetted || blocked;
            }
            if (st != TTraceStatus::Ok) {
                out[k].Status = st;
                live[k] = false;
                if (--alive == 0) return;
                continue;
            }
            results[k * n + s] = r[k];
            out[k].Reached = s;
        }
    }
}

}  // namespace

TKernelResult TraceKernel(const TTraceModel& model, const TRayState& start, int32_t slot,
                          const TPupilRef& pupil, TRayState* results)
{
    TKernelResult res;
    TraceLanes<1>(model, &start, &pupil, 1, slot, results, &res);
    return res;
}

void TraceKernelBatch(const TTraceModel& model, const TRayState* starts, const TPupilRef* pupils,
                      int32_t count, int32_t slot, TRayState* results, TKernelResult* outcomes)
{
    constexpr int Lanes = 4;
    const int32_t n = model.Count();
    for (int32_t i = 0; i < count; i += Lanes)
        TraceLanes<Lanes>(model, starts + i, pupils + i, count - i < Lanes ? count - i : Lanes, slot,
                          results + static_cast<ptrdiff_t>(i) * n, outcomes + i);
}
