#include "optics/ArrayParaxial.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/ArraySystem.h"
#include "optics/trace/TraceModel.h"

namespace {

// The design's surface type that array surface k stands for in the
// paraxial trace.
uint8_t SurfaceKindOf(size_t k)
{
    switch (ArraySys.SurfType[k]) {
    case stToroidal: return surfToroidal;
    case stNoIntersection: return surfCoordBreak;
    default: return surfEvenAsphere;
    }
}

// One paraxial ray from surface 1 (height h, slope u in front of it) to
// surface last; record(k, h, u) receives the height at surface k and the
// slope in front of it, for k = 1 .. last.
template <class Record>
void TraceRay(int32_t row, double h, double u, int32_t last, Record&& record)
{
    const TArraySystem& a = ArraySys;
    const TArraySystem::Column& n = a.IndexRow(row);
    record(1, h, u);
    for (int32_t k = 1; k < last; ++k) {
        const size_t s = static_cast<size_t>(k);
        const double c = ArrayVertexCurvature(s);
        u = Div(n[s] * u + c * h * (n[s + 1] - n[s]), n[s + 1]);
        h -= u * a.SurfThickness[s + 1];
        record(k + 1, h, u);
    }
}

double HeightAt(int32_t row, double h, double u, int32_t surface)
{
    double at = h;
    TraceRay(row, h, u, surface, [&](int32_t k, double hk, double) {
        if (k == surface) at = hk;
    });
    return at;
}

// Height at surface 1 of the chief ray of slope u that crosses the axis at
// the stop. The trace is linear, so it follows from two unit rays.
double ChiefStartHeight(int32_t row, double u)
{
    const int32_t stop = ArraySys.StopSurface;
    if (stop <= 1 || stop >= ArraySys.ImageSurface()) return 0;
    const double parallel = HeightAt(row, 1, 0, stop);
    if (parallel == 0) return 0;  // no height from surface 1 reaches the stop: keep the vertex
    return -HeightAt(row, 0, u, stop) / parallel;
}

}  // namespace

int ArraySquareTermParameter(size_t k)
{
    return SquareTermParameter(SurfaceKindOf(k));
}

double ArrayVertexCurvature(size_t k)
{
    const TArraySystem& a = ArraySys;
    const int p = ArraySquareTermParameter(k);
    return VertexCurvatureOf(SurfaceKindOf(k), a.SurfRadius[k], p > 0 ? a.SurfParam[static_cast<size_t>(p)][k] : 0.0);
}

TArrayFocalLengths ArrayFocalLengths(int32_t row)
{
    const int32_t last = ArraySys.ImageSurface();
    double hBefore = 1, uLast = 0;
    TraceRay(row, 1, 0, last, [&](int32_t k, double h, double u) {
        if (k == last - 1) hBefore = h;
        if (k == last) uLast = u;
    });
    return {std::fabs(Div(1.0, uLast)), Div(hBefore, uLast)};
}

void TraceArrayParaxialRays(int32_t row)
{
    TArraySystem& a = ArraySys;
    const int32_t last = ArraySys.ImageSurface();
    if (last < 1) return;
    TraceRay(row, a.SurfHeight[1], 0, last, [&a](int32_t k, double h, double u) {
        a.SurfHeight[static_cast<size_t>(k)] = h;
        a.SurfMarginalAngle[static_cast<size_t>(k)] = u;
    });
    const double u = a.SurfChiefAngle[1];
    TraceRay(row, ChiefStartHeight(row, u), u, last, [&a](int32_t k, double h, double uk) {
        a.SurfRayY[static_cast<size_t>(k)] = h;
        a.SurfChiefAngle[static_cast<size_t>(k)] = uk;
    });
}
