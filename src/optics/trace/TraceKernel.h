#pragma once
// The real skew-ray trace kernel: one ray through a flat trace model, each
// surface's intersection point (relative to its vertex) and the direction
// after it written into a buffer the caller owns. Re-entrant: no globals, no
// allocation, no exceptions, so spot grids, OPD grids and PSF sampling call
// it directly in their loops.
#include <cstdint>

#include "optics/trace/TraceModel.h"

// A point and its direction cosines. Behind a mirror the cosines carry the
// sign of the index (the direction of travel times the sign of n).
struct TRayState {
    double x = 0, y = 0, z = 0;
    double X = 0, Y = 0, Z = 1;
};

enum class TTraceStatus : uint8_t {
    Ok,
    IndexError,     // no index for the wavelength slot: the trace ends silently
    Missed,         // the ray misses a surface or is totally reflected
    ZeroDivide,     // a ray parallel to a surface, or a zero index
    NotFinite,      // an intermediate value is not a finite number
    NoConvergence,  // an iterative intersection exceeded its pass limit
};

// What the spider aperture tests against: for the polar pupil patterns its
// vanes sit at the ray's pupil radius, for the rectangular one at the
// radius of the tested point.
struct TPupilRef {
    bool Polar = true;
    double Radius = 0;
};

struct TKernelResult {
    TTraceStatus Status = TTraceStatus::Ok;
    int32_t Reached = 0;     // last surface whose result is in the buffer
    bool Vignetted = false;  // an aperture of surfaces 1..Reached blocked the ray
};

// Iterative intersections (aspheres, toroids) give up after this many passes.
inline constexpr int MaxSurfacePasses = 200;

// Traces start (the state at surface 0) at wavelength slot slot. results
// must hold model.Count() states; results[0] receives start, results[s] the
// state after surface s for every s up to Reached.
TKernelResult TraceKernel(const TTraceModel& model, const TRayState& start, int32_t slot,
                          const TPupilRef& pupil, TRayState* results);

// The same for count rays at once (faster per ray than one call each):
// ray i starts at starts[i] with pupils[i], its states go to
// results[i * model.Count() + s] and its outcome to outcomes[i]. Unlike
// the single-ray trace it may also have written the entry after a failed
// ray's Reached.
void TraceKernelBatch(const TTraceModel& model, const TRayState* starts, const TPupilRef* pupils,
                      int32_t count, int32_t slot, TRayState* results, TKernelResult* outcomes);
