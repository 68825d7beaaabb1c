#include "optics/RayTrace.h"

#include <cmath>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"
#include "optics/common/MathHelpers.h"
#include "optics/trace/RayTraceLoop.h"

namespace {

void Store(TSurfDataObj& s, const TRayState& r)
{
    s.XCoord = r.x;
    s.YCoord = r.y;
    s.ZCoord = r.z;
    s.XCosine = r.X;
    s.YCosine = r.Y;
    s.ZCosine = r.Z;
}

void StorePoint(TSurfDataObj& s, double x, double y)
{
    s.XCoord = x;
    s.YCoord = y;
    s.ZCoord = 0;
}

// The kernel's loop with the states going straight to the records, surface
// 0 first; out of line, so the loop's registers are its own.
[[gnu::noinline]] TKernelResult TraceToRecords(const TTraceModel& model, const TRayState& start, int32_t slot,
                                               const TPupilRef& pupil, TSurfDataObj* const* records)
{
    return steps::TraceRay(model, start, slot, pupil, [records](int32_t s, const TRayState& r) { Store(*records[s], r); });
}

void RaiseFailure(TTraceStatus status)
{
    switch (status) {
    case TTraceStatus::Ok:
    case TTraceStatus::IndexError: return;  // ends the trace silently
    case TTraceStatus::ZeroDivide: throw EZeroDivide();
    default: throw EInvalidOp();  // missed, not finite, no convergence
    }
}

}  // namespace

void TraceSkewRay(int32_t WLIndex, TDsgDataObj& Design)
{
    TRaySampling& rs = RaySampling;
    rs.RayVignetted = false;
    const int n = Design.Surfaces.Count();
    if (n == 0) return;
    TCachedTraceModel& cached = rs.Models.For(Design, WLIndex);

    // The pupil point: polar for every pattern but the rectangular one.
    const bool polar = Cfg.RayPattern != 2;
    double px = rs.PupilX, py = rs.PupilY;
    if (polar) {
        const double a = DegToRad(rs.PupilAngle);
        px = std::sin(a) * rs.PupilRadius;
        py = std::cos(a) * rs.PupilRadius;
    }
    // Rays of one field share their beam; it is worked out once.
    if (!(cached.FieldX == rs.FieldX && cached.FieldY == rs.FieldY)) {
        cached.Beam = TBeamStart(cached.Model, rs.FieldX, rs.FieldY);
        cached.FieldX = rs.FieldX;
        cached.FieldY = rs.FieldY;
    }
    const TStartRay start = cached.Beam.At(px, py);
    const TRayState& s0 = start.State;
    if (!std::isfinite(s0.x + s0.y + s0.X + s0.Y + s0.Z)) throw EInvalidOp();

    TSurfDataObj* const* records = cached.Records.data();
    if (cached.Model.FromObject) {
        StorePoint(*records[0], s0.x, s0.y);
        if (n > 1) StorePoint(*records[1], px, py);
        if (!start.Traceable) return;
    }
    const TKernelResult res = TraceToRecords(cached.Model.Flat, s0, WLIndex, {polar, rs.PupilRadius}, records);
    rs.RayVignetted = res.Vignetted;
    RaiseFailure(res.Status);
}

void TraceRealRay(int32_t WLIndex, TDsgDataObj& Design)
{
    TraceSkewRay(WLIndex, Design);
}

void TraceRealRayCurrent(int32_t WLIndex)
{
    if (!Globals.CurrentDesign) throw Exception("No current design");
    TraceRealRay(WLIndex, *Globals.CurrentDesign);
}
