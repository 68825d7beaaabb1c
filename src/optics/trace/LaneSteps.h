#pragma once
// Several rays traced side by side through a sphere. The rays are kept as a
// structure of arrays, so each operation of the step runs over W
// neighbouring values and the compiler turns the loop over the lanes into
// SIMD instructions (two doubles per SSE2 register on baseline x86-64). A
// target without them runs the same loop one lane at a time.
#include <cstddef>

#include "optics/trace/SurfaceSteps.h"

template <int W>
struct TRayLanes {
    alignas(32) double x[W], y[W], z[W], X[W], Y[W], Z[W];

    TRayState Get(int k) const { return {x[k], y[k], z[k], X[k], Y[k], Z[k]}; }
    void Set(int k, const TRayState& r)
    {
        x[k] = r.x;
        y[k] = r.y;
        z[k] = r.z;
        X[k] = r.X;
        Y[k] = r.Y;
        Z[k] = r.Z;
    }
};

namespace steps {

// The sphere step on every lane without its checks, which would cost a
// branch per lane. None is lost: a ray that misses or is totally reflected
// takes the square root of a negative number, whose NaN reaches every
// value after it, and a zero divisor leaves an infinity or a NaN in the
// point, so the state of every failed lane is not finite. fin[k] receives
// s - s of the sum of lane k's values: 0 when they are finite, NaN
// otherwise. The operations are those of Sphere,
// so a lane that passes has the single-ray numbers bit for bit. With Store,
// lane k's new state also goes to out[k * stride], straight from the
// registers it was computed in.
template <int W, bool Root, bool Store>
TRACE_STEP void SphereLanes(const TTraceSurface& s, double mu, TRayLanes<W>& r, double* fin, TRayState* out,
                            ptrdiff_t stride)
{
    const double c = s.C, t = s.T, invC = s.InvC;
    for (int k = 0; k < W; ++k) {
        TRayState q = r.Get(k);
        const TSphereTerms m = SphereTerms(c, t, mu, q);
        const double L = Root ? (m.b - m.E) * invC : m.a / (m.b + m.E);
        SphereMove(c, mu, m, L, q);
        r.Set(k, q);
        if constexpr (Store) out[k * stride] = q;
        fin[k] = FiniteMark(q);
    }
}

}  // namespace steps
