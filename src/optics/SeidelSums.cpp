/*
 * Adds up, surface by surface, the Seidel and chromatic contributions from the paraxial ray
 * columns in the global ArraySys. Both functions compare the medium and ray in front of surface k
 * with those at k + 1, so the paraxial trace must have filled the columns for the present system
 * beforehand. Nothing is written back to ArraySys.
 */
#include "optics/SeidelSums.h"

#include <cmath>

#include "base/CheckedMath.h"
#include "core/ArraySystem.h"
#include "optics/ArrayParaxial.h"

namespace {

double Sq(double x) { return x * x; }

// Surfaces 1 .. SurfaceCount - 1.
template <class F>
void ForSurfaces(F&& f)
{
    const int32_t last = ArraySys.ImageSurface();
    for (int32_t k = 1; k < last; ++k) f(static_cast<size_t>(k));
}

}  // namespace

TSeidelSums SeidelSums(int32_t row)
{
    const TArraySystem& a = ArraySys;
    const TArraySystem::Column& idx = a.IndexRow(row);
    TSeidelSums s;
    ForSurfaces([&](size_t k) {
        if (a.SurfType[k] == stSkippedPlane || a.SurfType[k] == stNoIntersection) return;
        const double n = idx[k], n1 = idx[k + 1];
        const double u = a.SurfMarginalAngle[k], u1 = a.SurfMarginalAngle[k + 1];
        const double v = a.SurfChiefAngle[k], v1 = a.SurfChiefAngle[k + 1];
        const double h = a.SurfHeight[k], e = a.SurfConic[k];
        // A plane surface takes its refraction quotient from the ray in front
        // of it; an asphere's r^2 term bends it like a curvature.
        const bool plane = ArrayVertexCurvature(k) == 0;
        // At a plane n1 u1 = n u, so dU / dI equals n u; using the front side alone avoids 0 / 0
        // between equal indices. With n = 1, n1 = 1.5, u = 0.3 the full quotient is -0.1 / (-1/3)
        // = 0.3, the same as 0.3 / 1.
        const double dN = plane ? n : n1 - n;
        const double dU = plane ? u : u1 - u;
        const double dV = plane ? v : v1 - v;
        const double dI = plane ? Div(1.0, n) : Div(1.0, n1) - Div(1.0, n);
        // Must precede the divisions by dI, dN and dU: a curved surface between equal indices is
        // then passed over instead of raising.
        if (dU == 0) return;
        const double A = n1 * u1 - n * u, B = n1 * v1 - n * v;
        const double C = Div(u1, n1) - Div(u, n);
        const double Q = Sq(Div(dU, dI)) * C;
        const double P = Div(A, n * n1), r = Div(dV, dU);
        const double An = Div(A, dN), Bn = Div(B, dN), Ph = Div(P, h);
        // Each exchange of marginal for chief ray brings one factor r, up to r^3 in S5. The conic
        // parts run likewise through A^3, A^2 B, A B^2 and B^3, over dN^2.
        s.S1 += h * Q + Sq(An) * (-h * e * A);
        s.S2 += h * Q * r + Sq(An) * (-h * e * B);
        s.S3 += r * r * h * Q + Sq(Bn) * (-h * e * A);
        s.S4 += Ph;
        s.S5 += (r * r * h * Q + Ph) * r - Sq(Bn) * h * e * B;
    });
    return s;
}

TChromaticSums ChromaticSums(const TColourRows& rows)
{
    const TArraySystem& sys = ArraySys;
    const TArraySystem::Column &a = sys.IndexRow(rows.Short), &b = sys.IndexRow(rows.Middle), &c = sys.IndexRow(rows.Long);
    TChromaticSums s;
    double ratio = 0;  // partial-dispersion ratio of the last glass passed
    ForSurfaces([&](size_t k) {
        const bool plane = ArrayVertexCurvature(k) == 0;
        const double dU = plane ? sys.SurfMarginalAngle[k] : sys.SurfMarginalAngle[k + 1] - sys.SurfMarginalAngle[k];
        const double dI = plane ? Div(1.0, b[k]) : Div(1.0, b[k + 1]) - Div(1.0, b[k]);
        const double D = Div(a[k + 1] - c[k + 1], b[k + 1]) - Div(a[k] - c[k], b[k]);
        // Going from glass into air keeps the glass's ratio, as air of index 1 would give 0 / 0.
        // Indices 1.53, 1.52, 1.51 give 0.01 / 0.02 = 0.5.
        if (std::fabs(a[k + 1]) > 1) ratio = Div(a[k + 1] - b[k + 1], a[k + 1] - c[k + 1]);
        const double q = Div(dU, dI), h = sys.SurfHeight[k], y = sys.SurfRayY[k];
        s.C1 += q * h * D;
        s.C2 += q * y * D;
        s.C3 += q * h * D * ratio;
        s.C4 += q * y * D * ratio;
    });
    return s;
}
