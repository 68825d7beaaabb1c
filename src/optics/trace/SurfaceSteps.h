#pragma once
// Transfer and refraction at one surface, by surface kind. Each step takes
// the ray relative to the previous vertex and leaves it at its intersection
// with this surface (relative to this vertex) with the direction after it.
// mu is n(before) / n(after); mu = -1 reflects.
#include <cmath>

#include "optics/trace/TraceKernel.h"

// The steps are forced inline into the kernel so the ray state stays in
// registers; an out-of-line call would take its address and keep it in
// memory, which lengthens every surface's chain of dependent operations.
#define TRACE_STEP [[gnu::always_inline]] inline

namespace steps {

using St = TTraceStatus;

// s - s is 0 for a finite s and NaN otherwise; over the sum of a state's six
// values it is 0 unless one of them is not finite (or all are near the
// largest double).
TRACE_STEP double FiniteMark(const TRayState& r)
{
    const double s = r.x + r.y + r.z + r.X + r.Y + r.Z;
    return s - s;
}

TRACE_STEP bool AllFinite(const TRayState& r)
{
    return FiniteMark(r) == 0;
}

// Closed-form intersection with a sphere (a flat surface is c = 0) and
// refraction, the algebra of Feder's equations arranged for a short chain
// of dependent operations: both square roots come from the same
// discriminant, which is the squared cosine of incidence, and a curved
// surface takes the root (b - E) / c without a division. The algebra is
// split in two so the checked single-ray step and the unchecked lane step
// (LaneSteps.h) share every operation and so give the same bits.
struct TSphereTerms {
    double qz;     // the ray's z relative to this vertex
    double a, b;   // the intersection's quadratic: the root is a / (b + E)
    double disc;   // b^2 - c a: negative when the ray misses
    double disc2;  // 1 - mu^2 (1 - E^2): negative at total reflection
    double E, g;   // sqrt(disc); the factor of the normal in the new direction
};

TRACE_STEP TSphereTerms SphereTerms(double c, double t, double mu, const TRayState& r)
{
    TSphereTerms k;
    k.qz = r.z - t;
    const double qd = r.x * r.X + r.y * r.Y + k.qz * r.Z;
    const double qq = r.x * r.x + r.y * r.y + k.qz * k.qz;
    k.b = r.Z - c * qd;
    k.a = c * qq - 2 * k.qz;
    k.disc = k.b * k.b - c * k.a;
    k.E = std::sqrt(k.disc);
    const double mu2 = mu * mu;
    k.disc2 = 1 - mu2 + mu2 * k.disc;
    k.g = std::sqrt(k.disc2) - mu * k.E;
    return k;
}

// Moves the ray the distance L to the sphere and refracts it there.
TRACE_STEP void SphereMove(double c, double mu, const TSphereTerms& k, double L, TRayState& r)
{
    r.x += L * r.X;
    r.y += L * r.Y;
    r.z = k.qz + L * r.Z;
    const double gc = k.g * c;
    r.X = mu * r.X - gc * r.x;
    r.Y = mu * r.Y - gc * r.y;
    r.Z = mu * r.Z - gc * r.z + k.g;
}

TRACE_STEP St Sphere(const TTraceSurface& s, double mu, TRayState& r)
{
    const TSphereTerms k = SphereTerms(s.C, s.T, mu, r);
    if (!(k.disc >= 0) || !(k.disc2 >= 0)) return St::Missed;
    double L;
    if (s.InvC != 0) {
        L = (k.b - k.E) * s.InvC;
    } else {
        const double den = k.b + k.E;
        if (den == 0) return St::ZeroDivide;
        L = k.a / den;
    }
    SphereMove(s.C, mu, k, L, r);
    return St::Ok;
}

// Intersection with the conic of curvature c and eccentricity e2 (minus the
// conic constant); W is the cosine of incidence times the normal's length.
TRACE_STEP St ConicIntersection(double c, double e2, double t, TRayState& r, double& W)
{
    const double e = t * r.Z - (r.x * r.X + r.y * r.Y + r.z * r.Z);
    const double m1z = r.z + e * r.Z - t;
    const double dz = r.z - t;
    const double m1sq = r.x * r.x + r.y * r.y + dz * dz - e * e;
    const double arg = r.Z * r.Z + e2 * c * c * m1z * m1z + 2 * c * m1z - c * c * m1sq * (1 - e2 * r.Z * r.Z);
    if (!(arg >= 0)) return St::Missed;
    W = std::sqrt(arg);
    const double den = r.Z * (1 + c * e2 * m1z) + W;
    if (den == 0) return St::ZeroDivide;
    const double L = e + (c * m1sq - c * e2 * m1z * m1z - 2 * m1z) / den;
    r.x += L * r.X;
    r.y += L * r.Y;
    r.z = r.z + L * r.Z - t;
    return St::Ok;
}

TRACE_STEP St Conic(const TTraceSurface& s, double mu, TRayState& r)
{
    const double c = s.C, e2 = s.E2;
    double W = 0;
    const St st = ConicIntersection(c, e2, s.T, r, W);
    if (st != St::Ok) return st;
    const double N = std::sqrt(1 + e2 * c * c * (r.x * r.x + r.y * r.y));
    const double E = W / N;
    const double arg = 1 - mu * mu * (1 - E * E);
    if (!(arg >= 0)) return St::Missed;
    const double g = std::sqrt(arg) - mu * E;
    r.X = mu * r.X - g * c * r.x / N;
    r.Y = mu * r.Y - g * c * r.y / N;
    r.Z = mu * r.Z - g * (c * r.z * (1 - e2) - 1) / N;
    return St::Ok;
}

// Refraction at a surface whose (not normalised) normal is (nx, ny, 1).
TRACE_STEP St RefractAtNormal(double nx, double ny, double mu, TRayState& r)
{
    const double n2 = nx * nx + ny * ny + 1;
    const double P = r.X * nx + r.Y * ny + r.Z;
    const double arg = (1 - mu * mu) * n2 + mu * mu * P * P;
    if (!(arg >= 0)) return St::Missed;
    const double G = (std::sqrt(arg) - mu * P) / n2;
    r.X = mu * r.X + G * nx;
    r.Y = mu * r.Y + G * ny;
    r.Z = mu * r.Z + G;
    return St::Ok;
}

// Sag of a surface and its slopes at a point.
struct TSag {
    double z, dzdx, dzdy;
};

// Base conic plus a polynomial in r^2 (even) or r (odd).
template <bool Odd>
TRACE_STEP St AsphereSag(const TTraceSurface& s, double x, double y, TSag& sag)
{
    const double c = s.C, u = x * x + y * y;
    const double arg = 1 - (1 - s.E2) * c * c * u;
    if (!(arg >= 0)) return St::Missed;
    const double root = std::sqrt(arg);
    if (root == 0) return St::ZeroDivide;
    double z = c * u / (1 + root);
    double k = c / root;  // (dz/dr) / r of the conic
    if constexpr (Odd) {
        const double rr = std::sqrt(u);
        double p = s.Coef[7], d = 8 * s.Coef[7];
        for (int i = 6; i >= 0; --i) {
            p = p * rr + s.Coef[static_cast<size_t>(i)];
            if (i > 0) d = d * rr + (i + 1) * s.Coef[static_cast<size_t>(i)];
        }
        z += p * rr;
        if (rr > 0) k += (d * rr + s.Coef[0]) / rr;
    } else {
        double p = s.Coef[7], d = 16 * s.Coef[7];
        for (int i = 6; i >= 0; --i) {
            p = p * u + s.Coef[static_cast<size_t>(i)];
            d = d * u + 2 * (i + 1) * s.Coef[static_cast<size_t>(i)];
        }
        z += p * u;
        k += d;
    }
    sag = {z, k * x, k * y};
    return St::Ok;
}

// Slopes and sag of a toroid: a y-z profile, the conic of curvature C and
// eccentricity E2 plus a polynomial in y^2 (coefficients 2..8 of y^2 ..
// y^14; the first is the radius of rotation), turned about an axis
// parallel to y at the radius of rotation 1/CX (a cylinder when CX is 0).
TRACE_STEP St ToroidSag(const TTraceSurface& s, double x, double y, TSag& sag)
{
    const double c = s.C;
    const double arg = 1 - (1 - s.E2) * c * c * y * y;
    if (!(arg >= 0)) return St::Missed;
    const double root = std::sqrt(arg);
    if (root == 0) return St::ZeroDivide;
    double zy = c * y * y / (1 + root);
    double dzy = c * y / root;
    double p = 0, d = 0;  // the polynomial over y^2 and its slope over y
    for (size_t j = 7; j >= 1; --j) {
        p = p * y * y + s.Coef[j];
        d = d * y * y + 2.0 * static_cast<double>(j) * s.Coef[j];
    }
    if (p != 0 || d != 0) {  // a circle's profile keeps its bits
        zy += p * y * y;
        dzy += d * y;
    }
    if (s.CX == 0) {
        sag = {zy, 0, dzy};
        return St::Ok;
    }
    const double q = 1 / s.CX - zy;
    const double w2 = q * q - x * x;
    if (!(w2 >= 0)) return St::Missed;
    const double w = std::sqrt(w2);
    if (w == 0) return St::ZeroDivide;
    // The branch through the vertex: z = R - sign(q) w, with R = 1 / CX.
    const double sx = q < 0 ? -x : x;
    sag = {1 / s.CX - std::copysign(w, q), sx / w, std::fabs(q) * dzy / w};
    return St::Ok;
}

// Newton's iteration along the ray onto the sag, then refraction with the
// surface normal at the point found.
template <St (*SagAt)(const TTraceSurface&, double, double, TSag&)>
TRACE_STEP St IterateAndRefract(const TTraceSurface& s, double mu, TRayState& r)
{
    TSag sag{};
    for (int pass = 0; pass < MaxSurfacePasses; ++pass) {
        const St st = SagAt(s, r.x, r.y, sag);
        if (st != St::Ok) return st;
        const double g = r.z - sag.z;
        if (std::fabs(g) <= 1e-12 * (1 + std::fabs(sag.z))) {
            r.z = sag.z;
            return RefractAtNormal(-sag.dzdx, -sag.dzdy, mu, r);
        }
        const double slope = r.Z - sag.dzdx * r.X - sag.dzdy * r.Y;
        if (slope == 0) return St::ZeroDivide;
        const double l = -g / slope;
        r.x += l * r.X;
        r.y += l * r.Y;
        r.z += l * r.Z;
    }
    return St::NoConvergence;
}

template <bool Odd>
TRACE_STEP St Asphere(const TTraceSurface& s, double mu, TRayState& r)
{
    double W = 0;
    const St st = ConicIntersection(s.C, s.E2, s.T, r, W);
    if (st != St::Ok) return st;
    return IterateAndRefract<AsphereSag<Odd>>(s, mu, r);
}

// Carries the ray to the vertex plane of surface s (at distance t).
TRACE_STEP St ToVertexPlane(double t, TRayState& r)
{
    if (r.Z == 0) return St::ZeroDivide;
    const double l = (t - r.z) / r.Z;
    r.x += l * r.X;
    r.y += l * r.Y;
    r.z = 0;
    return St::Ok;
}

TRACE_STEP St Toroid(const TTraceSurface& s, double mu, TRayState& r)
{
    const St st = ToVertexPlane(s.T, r);
    if (st != St::Ok) return st;
    return IterateAndRefract<ToroidSag>(s, mu, r);
}

// A coordinate break: the ray reaches the break's vertex plane, then is
// expressed in the decentered and tilted coordinate system that follows.
TRACE_STEP St CoordBreak(const TTraceSurface& s, TRayState& r)
{
    const St st = ToVertexPlane(s.T, r);
    if (st != St::Ok) return st;
    const auto& m = s.Rot;
    const double px = r.x - s.Shift[0], py = r.y - s.Shift[1], pz = -s.Shift[2];
    const double X = r.X, Y = r.Y, Z = r.Z;
    r.x = m[0] * px + m[1] * py + m[2] * pz;
    r.y = m[3] * px + m[4] * py + m[5] * pz;
    r.z = m[6] * px + m[7] * py + m[8] * pz;
    r.X = m[0] * X + m[1] * Y + m[2] * Z;
    r.Y = m[3] * X + m[4] * Y + m[5] * Z;
    r.Z = m[6] * X + m[7] * Y + m[8] * Z;
    return St::Ok;
}

}  // namespace steps
