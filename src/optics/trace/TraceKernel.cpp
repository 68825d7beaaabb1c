#include "optics/trace/TraceKernel.h"

#include <cstddef>

#include "optics/trace/LaneSteps.h"
#include "optics/trace/RayTraceLoop.h"

TTraceStatus steps::OtherStep(const TTraceSurface& s, double mu, TRayState& r)
{
    switch (s.Step) {
    case TSurfaceStep::Sphere: return Sphere(s, mu, r);
    case TSurfaceStep::Conic: return Conic(s, mu, r);
    case TSurfaceStep::EvenAsphere: return Asphere<false>(s, mu, r);
    case TSurfaceStep::OddAsphere: return Asphere<true>(s, mu, r);
    case TSurfaceStep::Toroid: return Toroid(s, mu, r);
    case TSurfaceStep::CoordBreak: return CoordBreak(s, r);
    }
    return TTraceStatus::Ok;
}

namespace {

using St = TTraceStatus;
using steps::ApertureStep;
using steps::RatioStatus;
using steps::SurfaceStep;
using steps::TracedSlot;

// The sphere step on every lane; with out, the lanes' states go to
// out[k * stride] as they are computed.
template <int W>
TRACE_STEP void SphereStep(const TTraceSurface& S, double mu, TRayLanes<W>& r, double* fin, TRayState* out,
                           ptrdiff_t stride)
{
    if (S.InvC != 0) {
        if (out)
            steps::SphereLanes<W, true, true>(S, mu, r, fin, out, stride);
        else
            steps::SphereLanes<W, true, false>(S, mu, r, fin, out, stride);
    } else {
        if (out)
            steps::SphereLanes<W, false, true>(S, mu, r, fin, out, stride);
        else
            steps::SphereLanes<W, false, false>(S, mu, r, fin, out, stride);
    }
}

// Rays per block of the batch trace: the chains of dependent operations of
// different rays overlap in the processor, which one ray's chain cannot,
// and the per-surface work of the block is shared by more rays.
constexpr int Lanes = 8;

// Sum of the lanes' finiteness marks: 0 when every lane is finite.
template <int W>
TRACE_STEP double MarkSum(const double* fin)
{
    double sum = 0;
    for (int k = 0; k < W; k += 2) sum += fin[k] + fin[k + 1];
    return sum;
}

// Up to W rays through the model side by side. Spheres take every lane at
// once; other kinds of surface, apertures and failures go one lane at a
// time, out of the sphere loop's way. Lanes without a live ray (past the
// last ray, or after a failure) trace a copy of a live one, so a lane's
// state is not finite only when a live ray's is not.
template <int W>
class TLaneBlock {
    static_assert(W % 2 == 0);

public:
    TLaneBlock(const TTraceModel& model, const TRayState* starts, const TPupilRef* pupils, int lanes,
               TRayState* results, TKernelResult* out)
        : model_(model), pupils_(pupils), lanes_(lanes), n_(model.Count()), results_(results), out_(out)
    {
        for (int k = 0; k < lanes; ++k) {
            out[k] = {};
            results[k * n_] = starts[k];
            r_.Set(k, starts[k]);
            live_[k] = steps::AllFinite(starts[k]);
            if (live_[k])
                ++alive_;
            else
                out[k].Status = St::NotFinite;
        }
    }

    void Trace(int32_t slot)
    {
        if (alive_ == 0) return;
        slot = TracedSlot(model_, slot);
        if (slot < 0) return FailAll(St::IndexError, 1);
        MirrorDead();
        const double* mu = model_.Mu.data() + slot;
        for (int32_t s = 1; s < n_; ++s) {
            const TTraceSurface& S = model_.Surfaces[static_cast<size_t>(s)];
            const double m = mu[s * model_.Stride];
            if (const St st = RatioStatus(m); st != St::Ok) return FailAll(st, s);
            // A full block writes its states from the sphere loop itself; a
            // lane that then fails leaves a state past its Reached.
            bool stored = false;
            if (S.Step == TSurfaceStep::Sphere) {
                stored = alive_ == W;
                double fin[W];
                SphereStep(S, m, r_, fin, stored ? results_ + s : nullptr, n_);
                if (!(MarkSum<W>(fin) == 0) || S.ApertureType != aperNone) CheckLanes(s, S, m, fin);
            } else {
                StepLanes(s, S, m);
            }
            if (alive_ < W) {
                if (alive_ == 0) return;
                MirrorDead();
            }
            if (!stored) Store(s);
        }
        for (int k = 0; k < lanes_; ++k)
            if (live_[k]) out_[k].Reached = n_ - 1;
    }

private:
    void Fail(int k, St st, int32_t s)
    {
        out_[k].Status = st;
        out_[k].Reached = s - 1;
        live_[k] = false;
        --alive_;
    }

    void FailAll(St st, int32_t s)
    {
        for (int k = 0; k < lanes_; ++k)
            if (live_[k]) Fail(k, st, s);
    }

    void MirrorDead()
    {
        int src = 0;
        while (!live_[src]) ++src;
        const TRayState q = r_.Get(src);
        for (int k = 0; k < W; ++k)
            if (!live_[k]) r_.Set(k, q);
    }

    void Store(int32_t s)
    {
        for (int k = 0; k < lanes_; ++k)
            if (live_[k]) results_[k * n_ + s] = r_.Get(k);
    }

    // After the sphere step on every lane: the aperture of each live lane,
    // and the checked step again for a lane that is not finite, which names
    // the cause.
    [[gnu::noinline]] void CheckLanes(int32_t s, const TTraceSurface& S, double m, const double* fin)
    {
        for (int k = 0; k < lanes_; ++k) {
            if (!live_[k]) continue;
            St st;
            if (fin[k] == 0) {
                st = ApertureStep(model_, S, r_.Get(k), pupils_[k], out_[k].Vignetted);
            } else {
                TRayState q = results_[k * n_ + s - 1];
                st = SurfaceStep(model_, S, m, pupils_[k], q, out_[k].Vignetted);
                r_.Set(k, q);
            }
            if (st != St::Ok) Fail(k, st, s);
        }
    }

    // Surfaces other than spheres, one lane at a time.
    [[gnu::noinline]] void StepLanes(int32_t s, const TTraceSurface& S, double m)
    {
        for (int k = 0; k < lanes_; ++k) {
            if (!live_[k]) continue;
            TRayState q = r_.Get(k);
            const St st = SurfaceStep(model_, S, m, pupils_[k], q, out_[k].Vignetted);
            if (st != St::Ok)
                Fail(k, st, s);
            else
                r_.Set(k, q);
        }
    }

    const TTraceModel& model_;
    const TPupilRef* pupils_;
    int lanes_;
    int32_t n_;
    TRayState* results_;
    TKernelResult* out_;
    TRayLanes<W> r_;
    bool live_[W] = {};
    int alive_ = 0;
};

}  // namespace

TKernelResult TraceKernel(const TTraceModel& model, const TRayState& start, int32_t slot,
                          const TPupilRef& pupil, TRayState* results)
{
    return steps::TraceRay(model, start, slot, pupil, [results](int32_t s, const TRayState& r) { results[s] = r; });
}

void TraceKernelBatch(const TTraceModel& model, const TRayState* starts, const TPupilRef* pupils,
                      int32_t count, int32_t slot, TRayState* results, TKernelResult* outcomes)
{
    const int32_t n = model.Count();
    for (int32_t i = 0; i < count; i += Lanes)
        TLaneBlock<Lanes>(model, starts + i, pupils + i, count - i < Lanes ? count - i : Lanes,
                          results + static_cast<ptrdiff_t>(i) * n, outcomes + i)
            .Trace(slot);
}
