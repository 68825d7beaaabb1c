/*
 * Checks the ray trace kernel against geometry that does not come from the kernel: implicit
 * surface equations, Snell's law, known foci and hand-derived failures. Tests describe surfaces as
 * inputs, turn them into a model with ModelOf, launch a ray and read the states by surface number,
 * where 1 is the first surface given and the image plane follows the last. The result carries a
 * status, the last surface reached and a separate vignetting flag. The batch test then takes the
 * single-ray trace as its reference, so the batch is only as well founded as the tests before it.
 */
#include "optics/trace/TraceKernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "optics/FlatSystems.h"

namespace {

using St = TTraceStatus;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// An implicit surface f(x, y, z) = 0 written independently of the kernel.
using TImplicit = std::function<double(double, double, double)>;

// Checks that the traced point lies on the surface and that the direction
// after it obeys Snell's law with the surface normal (numerical gradient).
void ExpectOnSurfaceAndSnell(const TImplicit& f, const TRayState& in, const TRayState& out, double mu)
{
    // f is not a distance. Near a sphere of radius 40 it changes by 2R = 80 per mm, so 1e-10 here
    // means about 1e-12 mm off the surface.
    EXPECT_NEAR(f(out.x, out.y, out.z), 0, 1e-10);
    const double h = 1e-6;
    // Central differences need only the surface equation, so the normal is as independent of the
    // kernel as the surface is. Their rounding error is why the Snell check below is looser than
    // the on-surface check.
    double n[3] = {(f(out.x + h, out.y, out.z) - f(out.x - h, out.y, out.z)) / (2 * h),
                   (f(out.x, out.y + h, out.z) - f(out.x, out.y - h, out.z)) / (2 * h),
                   (f(out.x, out.y, out.z + h) - f(out.x, out.y, out.z - h)) / (2 * h)};
    // The implicit functions have gradients of differing length, so the normal must be scaled to
    // 1. Its sign does not matter, because n enters each product below twice.
    const double len = std::sqrt(Dot(n, n));
    for (double& v : n) v /= len;
    const double d[3] = {in.X, in.Y, in.Z}, d2[3] = {out.X, out.Y, out.Z};
    EXPECT_NEAR(Dot(d2, d2), 1, 1e-12);
    // Tangential components scale by mu; the normal components keep their side.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(d2[i] - Dot(d2, n) * n[i], mu * (d[i] - Dot(d, n) * n[i]), 1e-8);
    EXPECT_GT(Dot(d2, n) * Dot(d, n), 0);
}

struct TSurfaceCase {
    const char* Name;
    TTraceSurfaceInput Input;
    TImplicit Surface;
};

TTraceSurfaceInput WithPrm(TTraceSurfaceInput s, std::initializer_list<double> prm, double conic = 0)
{
    size_t i = 0;
    // Values fill Prm from slot 0 and the remaining slots keep what the input had. The list must
    // not be longer than Prm.
    for (double p : prm) s.Prm[i++] = p;
    // Conic is overwritten even when the argument is left out, so an earlier value in s is reset
    // to 0.
    s.Conic = conic;
    return s;
}

TTraceSurfaceInput Break(double tiltX, double thickness, double index)
{
    TTraceSurfaceInput s = FlatInput(0, thickness, index, surfCoordBreak);
    // The tilt is given in degrees.
    s.Tilt = {tiltX, 0, 0};
    return s;
}

TTraceSurfaceInput Toroid(double profileRadius, double rotationRadius)
{
    // The thickness and index are those of a glass surface; tests that need a mirror overwrite
    // them. A rotation radius of 0 means a cylinder, not a point.
    TTraceSurfaceInput s = FlatInput(0, 10, 1.6, surfToroidal);
    s.ToroidRadius1 = profileRadius;
    s.ToroidRadius2 = rotationRadius;
    return s;
}

std::vector<TSurfaceCase> SurfaceCases()
{
    // The vertex lies at the origin and the centre at z = R, so a negative R curves the surface
    // the other way with the same formula.
    const auto sphere = [](double R) {
        return [R](double x, double y, double z) { return x * x + y * y + (z - R) * (z - R) - R * R; };
    };
    // With k = 0 this is the sphere above multiplied out. With k = -1 the z squared term drops out
    // and a paraboloid is left.
    const auto conic = [](double R, double k) {
        return [R, k](double x, double y, double z) { return x * x + y * y + (1 + k) * z * z - 2 * R * z; };
    };
    // u is the squared height, so a1 goes with the second power and a2 with the fourth. They match
    // Prm slots 0 and 1.
    const auto even = [](double R, double k, double a1, double a2) {
        return [=](double x, double y, double z) {
            const double u = x * x + y * y, c = 1 / R;
            return z - (c * u / (1 + std::sqrt(1 - (1 + k) * c * c * u)) + a1 * u + a2 * u * u);
        };
    };
    // Here slot i of Prm goes with the power i + 1 of the height: b1 sits in slot 0 and b3 in slot
    // 2, which is why the case below has a 0 between them.
    const auto odd = [](double R, double b1, double b3) {
        return [=](double x, double y, double z) {
            const double r = std::hypot(x, y), c = 1 / R;
            return z - (c * r * r / (1 + std::sqrt(1 - c * c * r * r)) + b1 * r + b3 * r * r * r);
        };
    };
    // A circle of radius rho in y-z turned about an axis parallel to y at z = R.
    const auto torus = [](double rho, double R) {
        return [=](double x, double y, double z) {
            // The root takes the sign of rho so that the profile passes through the vertex. For
            // rho = -40 and y = 0 this gives -40 + 40 = 0, while a positive root would give -80,
            // the far side of the circle.
            const double zy = rho - std::copysign(std::sqrt(rho * rho - y * y), rho);
            // At height y the surface is a circle of radius R - zy about the axis at z = R. For x
            // = 0 that leaves z = zy, the profile itself.
            return x * x + (z - R) * (z - R) - (R - zy) * (R - zy);
        };
    };
    const auto cylinder = [](double rho) {
        return [=](double, double y, double z) { return y * y + (z - rho) * (z - rho) - rho * rho; };
    };
    // A conic y-z profile with terms in y^2 and y^4, turned about an axis
    // parallel to y at z = R, or drawn along x (R = 0).
    const auto profiled = [](double rho, double k, double a1, double a2, double R) {
        return [=](double x, double y, double z) {
            const double c = 1 / rho, v = y * y;
            const double zy = c * v / (1 + std::sqrt(1 - (1 + k) * c * c * v)) + a1 * v + a2 * v * v;
            // A radius of 0 stands for no rotation at all, so the profile is used directly for any
            // x.
            return R == 0 ? z - zy : x * x + (z - R) * (z - R) - (R - zy) * (R - zy);
        };
    };
    // The readers keep the radius of rotation in the first parameter too.
    const auto profiledToroid = [](double rho, double k, double a1, double a2, double R) {
        TTraceSurfaceInput s = Toroid(rho, R);
        s.Conic = k;
        // With R in slot 0 the profile terms move up by one: a1 for the second power is in slot 1
        // and a2 for the fourth in slot 2, unlike in the even asphere.
        s.Prm = {R, a1, a2, 0, 0, 0, 0, 0};
        return s;
    };
    return {
        {"convex sphere", FlatInput(40, 10, 1.6), sphere(40)},
        {"concave sphere", FlatInput(-35, 10, 1.6), sphere(-35)},
        {"prolate conic", WithPrm(FlatInput(50, 10, 1.6), {}, -0.6), conic(50, -0.6)},
        {"oblate conic", WithPrm(FlatInput(-60, 10, 1.6), {}, 2.5), conic(-60, 2.5)},
        {"even asphere", WithPrm(FlatInput(45, 10, 1.6, surfEvenAsphere), {1e-4, -2e-7}, -0.8),
         even(45, -0.8, 1e-4, -2e-7)},
        {"old even asphere code", WithPrm(FlatInput(45, 10, 1.6, surfEvenAsphereOld), {0, 3e-7}),
         even(45, 0, 0, 3e-7)},
        {"odd asphere", WithPrm(FlatInput(55, 10, 1.6, surfOddAsphere), {2e-3, 0, 1e-6}), odd(55, 2e-3, 1e-6)},
        {"toroid", Toroid(30, 80), torus(30, 80)},
        {"toroid, negative radii", Toroid(-40, -25), torus(-40, -25)},
        {"cylinder", Toroid(30, 0), cylinder(30)},
        {"toroid with an aspheric profile", profiledToroid(30, -0.5, 1e-4, -2e-7, 80),
         profiled(30, -0.5, 1e-4, -2e-7, 80)},
        {"cylinder with an aspheric profile", profiledToroid(-45, 1.5, -2e-4, 3e-7, 0),
         profiled(-45, 1.5, -2e-4, 3e-7, 0)},
    };
}

TEST(TraceKernel, SkewRaysLandOnEverySurfaceKindAndObeySnell)
{
    for (const auto& c : SurfaceCases()) {
        SCOPED_TRACE(c.Name);
        const TTraceModel m = ModelOf({c.Input});
        // The rays have both an offset and a slope outside a common plane with the axis, so a
        // mix-up of x and y or a wrong sign in the normal cannot cancel by symmetry.
        for (const TRayState& start :
             {RayAt(3, -4, 0.05, 0.1), RayAt(-6, 2.5, -0.12, 0.02), RayAt(0, 7, 0, -0.15)}) {
            const TTracedRay t = Trace(m, start);
            ASSERT_EQ(t.Result.Status, St::Ok);
            // The ray goes from index 1 into 1.6, so its tangential components shrink by 1 / 1.6.
            ExpectOnSurfaceAndSnell(c.Surface, start, t.States[1], 1 / 1.6);
        }
    }
}

TEST(TraceKernel, OnAxisRayStaysExactlyOnAxis)
{
    const TTraceModel m =
        ModelOf({FlatInput(40, 5, 1.6), WithPrm(FlatInput(-30, 2, 1), {}, -1.2),
                 WithPrm(FlatInput(25, 4, 1.7, surfEvenAsphere), {1e-4, 1e-7}, 0.3), FlatInput(-80, 50, 1)});
    const TTracedRay t = Trace(m, RayAt(0, 0));
    ASSERT_EQ(t.Result.Status, St::Ok);
    for (const TRayState& r : t.States) {
        // Compared exactly: a ray on the axis has nothing but zeros in x, y and their cosines, and
        // no surface step may add a rounding residue to them.
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.X, 0);
        EXPECT_EQ(r.Y, 0);
    }
}

TEST(TraceKernel, FlatSurfaceTransfersToItsVertexPlaneAndRefractsBySnell)
{
    const double sinIn = 0.3;
    // A radius of 0 means a plane. The first surface only carries the ray over its 7 mm to the
    // second.
    const TTraceModel m = ModelOf({FlatInput(0, 7, 1), FlatInput(0, 0, 1.5)});
    const TTracedRay t = Trace(m, RayAt(1, 2, sinIn, 0));
    ASSERT_EQ(t.Result.Status, St::Ok);
    // Surface 1 (index ratio 1): same direction, on its vertex plane.
    EXPECT_DOUBLE_EQ(t.States[1].x, 1);
    EXPECT_EQ(t.States[1].z, 0);
    EXPECT_DOUBLE_EQ(t.States[1].X, sinIn);
    // Surface 2, 7 mm further: n sin = n' sin'.
    EXPECT_NEAR(t.States[2].x, 1 + 7 * sinIn / std::sqrt(1 - sinIn * sinIn), 1e-13);
    // Worked through: X = 0.3 / 1.5 = 0.2, and the point above lies at x = 1 + 2.1 / 0.9539, about
    // 3.201.
    EXPECT_NEAR(t.States[2].X, sinIn / 1.5, 1e-15);
    EXPECT_DOUBLE_EQ(t.States[2].y, 2);
}

TEST(TraceKernel, PlaneMirrorKeepsTheSignOfZ)
{
    // Behind a mirror the index is negative and so are the cosines of travel.
    const TTraceModel m = ModelOf({FlatInput(0, -10, -1)});
    for (const double X : {0.0, 0.2}) {
        const TTracedRay t = Trace(m, RayAt(0, 1, X, 0));
        ASSERT_EQ(t.Result.Status, St::Ok);
        // For X = 0.2 the state after the mirror is X = -0.2 with Z = +0.98, the reverse of the
        // real direction of travel. The negative thickness then gives a negative path, and the ray
        // arrives at x = +2.04, where the reflected light really goes.
        EXPECT_NEAR(t.States[1].Z, std::sqrt(1 - X * X), 1e-15);
        EXPECT_NEAR(t.States[1].X, -X, 1e-15);
        // The image plane 10 mm back along the reflected ray.
        EXPECT_NEAR(t.States[2].x, -10 * -X / std::sqrt(1 - X * X), 1e-13);
        EXPECT_DOUBLE_EQ(t.States[2].y, 1);
    }
}

TEST(TraceKernel, NearlyZeroEccentricityTracesLikeTheSphere)
{
    const TRayState start = RayAt(4, 6, 0.03, -0.02);
    const TTracedRay sphere = Trace(ModelOf({FlatInput(30, 5, 1.5)}), start);
    const TTracedRay conic = Trace(ModelOf({WithPrm(FlatInput(30, 5, 1.5), {}, -1e-12)}), start);
    ASSERT_EQ(conic.Result.Status, St::Ok);
    // Makes sure the tiny conic constant still selects the conic step; otherwise the test would
    // compare the sphere step with itself.
    EXPECT_EQ(ModelOf({WithPrm(FlatInput(30, 5, 1.5), {}, -1e-12)}).Surfaces[1].Step, TSurfaceStep::Conic);
    for (size_t s = 1; s < 3; ++s) {
        EXPECT_NEAR(conic.States[s].x, sphere.States[s].x, 1e-10);
        EXPECT_NEAR(conic.States[s].y, sphere.States[s].y, 1e-10);
        EXPECT_NEAR(conic.States[s].Y, sphere.States[s].Y, 1e-12);
    }
}

TEST(TraceKernel, AsphereWithoutCoefficientsTracesLikeItsBase)
{
    const TRayState start = RayAt(-5, 3, 0.04, 0.01);
    // The base is a sphere for 0 and a conic for -0.7, so both kinds of base are compared with
    // aspheres whose coefficients are zero.
    for (const double conic : {0.0, -0.7}) {
        const TTracedRay base = Trace(ModelOf({WithPrm(FlatInput(28, 5, 1.5), {}, conic)}), start);
        for (const uint8_t type : {surfEvenAsphere, surfOddAsphere}) {
            const TTracedRay asph = Trace(ModelOf({WithPrm(FlatInput(28, 5, 1.5, type), {}, conic)}), start);
            ASSERT_EQ(asph.Result.Status, St::Ok);
            for (size_t s = 1; s < 3; ++s) {
                EXPECT_NEAR(asph.States[s].x, base.States[s].x, 1e-12);
                EXPECT_NEAR(asph.States[s].z, base.States[s].z, 1e-12);
                EXPECT_NEAR(asph.States[s].X, base.States[s].X, 1e-14);
                EXPECT_NEAR(asph.States[s].Z, base.States[s].Z, 1e-14);
            }
        }
    }
}

TEST(TraceKernel, ToroidWithoutCurvatureIsAPlaneMirror)
{
    TTraceSurfaceInput mirror = Toroid(0, 0);
    mirror.Thickness = -10;
    // Replaces the glass index with -1, which together with the negative thickness makes this a
    // mirror. X and Y change sign and Z keeps its own, as for the plane mirror above.
    mirror.Nidx = {-1};
    const TTracedRay t = Trace(ModelOf({mirror}), RayAt(2, 3, 0.1, 0.2));
    ASSERT_EQ(t.Result.Status, St::Ok);
    EXPECT_DOUBLE_EQ(t.States[1].x, 2);
    EXPECT_EQ(t.States[1].z, 0);
    EXPECT_DOUBLE_EQ(t.States[1].X, -0.1);
    EXPECT_DOUBLE_EQ(t.States[1].Y, -0.2);
}

TEST(TraceKernel, ParabolicCylinderFocusesOnItsFocalLine)
{
    // Concave parabolic profile of radius 200 along x: every ray parallel
    // to the axis crosses the line y = 0 100 mm in front of it.
    TTraceSurfaceInput mirror = FlatInput(0, -100, -1, surfToroidal);
    // Only the profile radius is set, which leaves a cylinder along x. With conic -1 the profile
    // is z = -y * y / 400, whose focus lies at half the radius, z = -100, exactly where the
    // thickness puts the image plane.
    mirror.ToroidRadius1 = -200;
    mirror.Conic = -1;
    const TTraceModel m = ModelOf({mirror});
    for (const double x : {0.0, -7.5, 30.0}) {
        for (const double y : {0.5, 10.0, -35.0, 60.0}) {
            const TTracedRay t = Trace(m, RayAt(x, y));
            ASSERT_EQ(t.Result.Status, St::Ok);
            // Exact, because the cylinder's normal has no x component and the incoming ray has no
            // slope in x, so nothing may change x.
            EXPECT_EQ(t.States[2].x, x);
            EXPECT_NEAR(t.States[2].y, 0, 1e-12);
        }
    }
}

TEST(TraceKernel, ParaboloidImagesAnAxialPointExactlyOnTheAxis)
{
    // Concave paraboloid of radius 200: focus 100 mm in front of it.
    const TTraceModel m = ModelOf({WithPrm(FlatInput(-200, -100, -1), {}, -1)});
    for (const double h : {0.5, 10.0, 35.0, 60.0}) {
        for (const double a : {0.0, 0.7, 2.0}) {
            // The angle a, in radians, turns the starting point about the axis, so rays outside
            // the y-z plane must reach the same focus.
            const TTracedRay t = Trace(m, RayAt(h * std::sin(a), h * std::cos(a)));
            ASSERT_EQ(t.Result.Status, St::Ok);
            EXPECT_NEAR(t.States[2].x, 0, 1e-12);
            EXPECT_NEAR(t.States[2].y, 0, 1e-12);
        }
    }
}

TEST(TraceKernel, CoordinateBreakDecentersAndTiltsWhatFollows)
{
    const double a = 30 * std::numbers::pi / 180;
    TTraceSurfaceInput brk = FlatInput(0, 5, 1, surfCoordBreak);
    brk.Decenter = {0, 1, 0};
    brk.Tilt = {30, 0, 0};
    // A ray that starts at the decentered origin along the tilted z axis,
    // (0, -sin a, cos a) for a right-handed tilt about x.
    const TTraceModel m = ModelOf({brk});
    // The state is given as position x, y, z followed by the cosines X, Y, Z. After the shift by 1
    // and the tilt by 30 degrees this ray is the new z axis, so its y and Y must vanish.
    const TTracedRay t = Trace(m, {0, 1, 0, 0, -std::sin(a), std::cos(a)});
    ASSERT_EQ(t.Result.Status, St::Ok);
    EXPECT_NEAR(t.States[1].y, 0, 1e-15);
    EXPECT_NEAR(t.States[1].z, 0, 1e-15);
    EXPECT_NEAR(t.States[1].Y, 0, 1e-15);
    EXPECT_NEAR(t.States[1].Z, 1, 1e-15);
    // The break's thickness is travelled along the new axis.
    EXPECT_NEAR(t.States[2].y, 0, 1e-14);

    // A tilt and its opposite cancel; the thickness before a break is travelled.
    const TTracedRay pair =
        Trace(ModelOf({FlatInput(0, 4, 1), Break(30, 0, 1), Break(-30, 0, 1)}), RayAt(1, 0, 0.1, 0));
    ASSERT_EQ(pair.Result.Status, St::Ok);
    // State 3 is the second break. The breaks have no thickness between them, so they share one
    // origin and cancel; what remains is the 4 mm before them, x = 1 + 0.4 / 0.995, about 1.402.
    EXPECT_NEAR(pair.States[3].x, 1 + 4 * 0.1 / std::sqrt(0.99), 1e-14);
    EXPECT_NEAR(pair.States[3].y, 0, 1e-15);
    EXPECT_NEAR(pair.States[3].X, 0.1, 1e-15);
    EXPECT_NEAR(pair.States[3].Y, 0, 1e-15);
}

// P1 and P2 are the two sizes, whose meaning depends on the type, Ox and Oy the offset of the
// aperture, and X and Y the height of a ray parallel to the axis.
struct TApertureCase {
    uint8_t Type;
    double P1, P2, Ox, Oy;
    double X, Y;
    bool Blocked;
};

TEST(TraceKernel, ApertureKinds)
{
    // Points on an edge pass for openings and obscurations alike. Some cases need a sum: in the
    // ring from 2 to 5, (1, 1) has radius 1.41 and (4, 4) has 5.66, so both are blocked. In the
    // ellipse with half axes 4 and 2, (3, 1.5) gives 0.5625 + 0.5625 = 1.125, just outside, so the
    // obscuration lets it through.
    const TApertureCase cases[] = {
        {aperNone, 1, 1, 0, 0, 50, 50, false},
        {aperFloating, 1, 1, 0, 0, 50, 50, false},
        {aperUser, 1, 1, 0, 0, 50, 50, false},
        {aperUserObscuration, 1, 1, 0, 0, 0, 0, false},
        {aperCircular, 2, 5, 0, 0, 3, 0, false},
        {aperCircular, 2, 5, 0, 0, 5, 0, false},  // both circles pass
        {aperCircular, 2, 5, 0, 0, 2, 0, false},
        {aperCircular, 2, 5, 0, 0, 1, 1, true},
        {aperCircular, 2, 5, 0, 0, 4, 4, true},
        {aperCircular, 0, 5, 1, 0, 5.5, 0, false},  // centred on the offset
        {aperCircularObscuration, 1, 3, 0, 0, 2, 0, true},
        {aperCircularObscuration, 1, 3, 0, 0, 3, 0, false},
        {aperCircularObscuration, 1, 3, 0, 0, 0.5, 0, false},
        {aperRectangular, 2, 1, 0, 0, 2, 1, false},  // the edges pass
        {aperRectangular, 2, 1, 0, 0, 2.01, 0, true},
        {aperRectangular, 2, 1, 0, 0, 0, -1.01, true},
        {aperRectangular, 2, 1, 1, 0, 2.9, 0, false},
        {aperRectangularObscuration, 2, 1, 0, 0, 1.9, 0.9, true},
        {aperRectangularObscuration, 2, 1, 0, 0, 2, 0, false},
        {aperElliptical, 4, 2, 0, 0, 3.9, 0, false},
        {aperElliptical, 4, 2, 0, 0, 0, 2.1, true},
        {aperElliptical, 4, 2, 1, 0, 4.9, 0, false},  // centred on the offset like the others
        {aperElliptical, 4, 2, 1, 0, -3.5, 0, true},
        {aperEllipticalObscuration, 4, 2, 0, 0, 3, 0, true},
        {aperEllipticalObscuration, 4, 2, 0, 0, 3, 1.5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.Type) << " at " << c.X << ", " << c.Y);
        TTraceSurfaceInput s = FlatInput(0, 0, 1);
        s.ApertureType = c.Type;
        s.AperPrm = {c.P1, c.P2, c.Ox, c.Oy};
        const TTracedRay t = Trace(ModelOf({s}), RayAt(c.X, c.Y));
        // A blocked ray still traces with status Ok, as vignetting is reported apart from failure.
        ASSERT_EQ(t.Result.Status, St::Ok);
        EXPECT_EQ(t.Result.Vignetted, c.Blocked);
    }
}

TEST(TraceKernel, SpiderVanesSitAtThePupilRadiusInFourDirections)
{
    TTraceSurfaceInput s = FlatInput(0, 0, 1);
    s.ApertureType = aperSpider;
    s.AperPrm = {1, 4, 0, 0};  // vane width 1, four vanes
    const TTraceModel m = ModelOf({s});
    // With pupil radius 10 the vanes are tested around (10, 0), (0, 10) and their opposites,
    // within half the width, 0.5, in x and in y separately. So (10.4, 0.4) is blocked although it
    // is 0.57 away, and (5, 0) passes because the vane is not a bar from the centre.
    struct {
        double X, Y;
        bool Blocked;
    } const polar[] = {{10.4, 0.4, true}, {10.6, 0, false}, {0, -9.6, true}, {-10, 0.49, true},
                       {0.3, 10.3, true}, {7, 7, false},    {0, 0, false},   {5, 0, false}};
    for (const auto& c : polar) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        EXPECT_EQ(Trace(m, RayAt(c.X, c.Y), {true, 10}).Result.Vignetted, c.Blocked);
    }
    // Rectangular sampling: the vanes run through the tested point's radius.
    EXPECT_TRUE(Trace(m, RayAt(0.3, 5), {false, 0}).Result.Vignetted);
    EXPECT_TRUE(Trace(m, RayAt(-3, -0.4), {false, 0}).Result.Vignetted);
    EXPECT_FALSE(Trace(m, RayAt(3, 3), {false, 0}).Result.Vignetted);
    // No vanes, nothing blocked.
    s.AperPrm = {1, 0, 0, 0};
    // With pupil radius 0 a vane would lie right on this ray, so only the vane count of 0 lets it
    // through.
    EXPECT_FALSE(Trace(ModelOf({s}), RayAt(0, 0), {true, 0}).Result.Vignetted);
}

TEST(TraceKernel, FailuresStopAtTheSurfaceWithTheirCause)
{
    // Reached is the last surface completed before the failure. A height of 12 misses the sphere
    // of radius 10 at surface 2, so 1 is reached. The break tilts by 40 degrees inside index 1.8,
    // and 1.8 * sin 40 = 1.16 exceeds 1, so no refracted ray exists at surface 3.
    struct {
        const char* Name;
        TTraceModel Model;
        TRayState Start;
        St Status;
        int Reached;
    } const cases[] = {
        {"misses a sphere", ModelOf({FlatInput(0, 5, 1), FlatInput(10, 5, 1.5)}), RayAt(12, 0), St::Missed, 1},
        {"total internal reflection", ModelOf({FlatInput(0, 0, 1.8), Break(40, 5, 1.8), FlatInput(0, 5, 1)}),
         RayAt(0, 0), St::Missed, 2},
        {"zero index", ModelOf({FlatInput(0, 5, 0)}), RayAt(0, 0), St::ZeroDivide, 0},
        {"start not finite", ModelOf({FlatInput(0, 5, 1.5)}), RayAt(std::nan(""), 0), St::NotFinite, 0},
        {"degenerate ellipse",
         [] {
             TTraceSurfaceInput s = FlatInput(0, 5, 1.5);
             s.ApertureType = aperElliptical;
             // A half axis of 0 leaves the ellipse test nothing to divide by. Such an aperture
             // ends the trace with a failure at its own surface; it does not merely mark the ray
             // as vignetted.
             s.AperPrm = {0, 2, 0, 0};
             return ModelOf({s});
         }(),
         RayAt(0, 0), St::ZeroDivide, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTracedRay t = Trace(c.Model, c.Start);
        EXPECT_EQ(t.Result.Status, c.Status);
        EXPECT_EQ(t.Result.Reached, c.Reached);
        EXPECT_EQ(t.States.back().x, -99);  // nothing written past the failure
    }
}

TEST(TraceKernel, IterationThatCyclesHitsThePassLimit)
{
    // Sag r^3 against the ray z = 2x - 2: Newton's method cycles between
    // x = 1 and x = 0 (the classic x^3 - 2x + 2).
    const TTraceModel m = ModelOf({WithPrm(FlatInput(0, 5, 1.5, surfOddAsphere), {0, 0, 1})});
    const double X = 1 / std::sqrt(5.0), Z = 2 / std::sqrt(5.0);
    // The ray starts 2 mm before the vertex and crosses the vertex plane at x = 1, a point of the
    // cycle.
    const TTracedRay t = Trace(m, {0, 0, -2, X, 0, Z});
    EXPECT_EQ(t.Result.Status, St::NoConvergence);
    EXPECT_EQ(t.Result.Reached, 0);
}

TEST(TraceKernel, WavelengthSlotWithoutIndicesEndsTheTraceAtTheStart)
{
    const TTraceModel m = ModelOf({FlatInput(20, 5, 1.5)});
    std::vector<TRayState> out(static_cast<size_t>(m.Count()));
    // The model has an index for slot 0 alone, so a negative slot, the first one past the end and
    // a distant one must be refused alike, before anything is traced.
    for (const int32_t slot : {-1, 1, 999}) {
        const TKernelResult r = TraceKernel(m, RayAt(1, 1), slot, {}, out.data());
        EXPECT_EQ(r.Status, St::IndexError);
        EXPECT_EQ(r.Reached, 0);
    }
}

// Models for the batch: a stop and an asphere; flat surfaces and spheres
// (the division and the root of the sphere step) with an aperture on a
// sphere; a mirror with a spider behind it.
std::vector<std::pair<const char*, TTraceModel>> BatchModels()
{
    TTraceSurfaceInput stop = FlatInput(0, 3, 1);
    stop.ApertureType = aperCircular;
    // Passes rays up to a height of 8, which the outer starting points of the batch exceed.
    stop.AperPrm = {0, 8, 0, 0};
    TTraceSurfaceInput lens = FlatInput(30, 4, 1.6);
    lens.ApertureType = aperCircularObscuration;
    // Blocks the rays within 2 of the point (0.5, 0), so the aperture offset is exercised in the
    // batch as well.
    lens.AperPrm = {0, 2, 0.5, 0};
    // The index stays -1 as behind the mirror, so the ratio here is 1 and the ray goes straight on
    // instead of being reflected again.
    TTraceSurfaceInput spider = FlatInput(0, -30, -1);
    spider.ApertureType = aperSpider;
    spider.AperPrm = {1, 3, 0, 0};
    return {
        {"stop and asphere",
         ModelOf({FlatInput(30, 4, 1.6), stop, WithPrm(FlatInput(-25, 5, 1.5, surfEvenAsphere), {1e-4}),
                  FlatInput(-60, 40, 1)})},
        {"spheres and flats", ModelOf({FlatInput(0, 2, 1), lens, FlatInput(0, 3, 1), FlatInput(-14, 5, 1.5), FlatInput(2000, 6, 1),
                                       FlatInput(-60, 40, 1)})},
        {"mirror and spider", ModelOf({FlatInput(-120, -40, -1), spider})},
    };
}

TEST(TraceKernel, BatchGivesTheSingleRayNumbersBitForBit)
{
    // Enough rays for full blocks and a partial one; rays that miss, one
    // that is not finite, one with an infinite cosine and one that runs
    // backwards onto a flat surface fail among others.
    std::vector<TKernelResult> all;
    std::vector<TRayState> starts;
    std::vector<TPupilRef> pupils;
    for (int i = 0; i < 45; ++i) {
        // Heights run from -13 to 13.4 in x and from -9 to 10.8 in y while the slopes change too,
        // so one set of rays gives passing, blocked and missing ones.
        starts.push_back(RayAt(-13 + 0.6 * i, 0.45 * i - 9, 0.004 * i - 0.08, 0.02 - 0.001 * i));
        // Even rays use the polar pupil and odd ones the rectangular, so neighbours in a block
        // need different spider tests.
        pupils.push_back({i % 2 == 0, 0.5 * i});
    }
    starts[10].x = std::nan("");
    starts[19].Y = INFINITY;
    starts[27] = {0, 1, 0, 0, 0, -1};
    for (const auto& [name, m] : BatchModels()) {
        SCOPED_TRACE(name);
        const size_t n = static_cast<size_t>(m.Count());
        // Ray i owns the n states from i * n on, and its state at surface s is at i * n + s.
        std::vector<TRayState> batch(starts.size() * n);
        std::vector<TKernelResult> outcomes(starts.size());
        TraceKernelBatch(m, starts.data(), pupils.data(), static_cast<int32_t>(starts.size()), 0, batch.data(),
                         outcomes.data());
        for (size_t i = 0; i < starts.size(); ++i) {
            SCOPED_TRACE(i);
            const TTracedRay single = Trace(m, starts[i], pupils[i]);
            EXPECT_EQ(outcomes[i].Status, single.Result.Status);
            EXPECT_EQ(outcomes[i].Reached, single.Result.Reached);
            EXPECT_EQ(outcomes[i].Vignetted, single.Result.Vignetted);
            // States are compared only up to the last surface reached, since a failed ray has no
            // result beyond it.
            for (int32_t s = 1; s <= single.Result.Reached; ++s)
                ExpectSameState(batch[i * n + static_cast<size_t>(s)], single.States[static_cast<size_t>(s)]);
        }
        EXPECT_EQ(outcomes[10].Status, St::NotFinite);
        EXPECT_EQ(outcomes[19].Status, St::NotFinite);
        const auto count = [&](auto pred) { return std::count_if(outcomes.begin(), outcomes.end(), pred); };
        // Each model must have rays that pass and rays that are blocked, or the comparison above
        // could succeed on failures alone.
        EXPECT_GT(count([](auto& o) { return o.Status == St::Ok && !o.Vignetted; }), 5);
        EXPECT_GT(count([](auto& o) { return o.Status == St::Ok && o.Vignetted; }), 0);
        all.insert(all.end(), outcomes.begin(), outcomes.end());
    }
    // Checked over the models together, because a single model need not show both kinds of
    // failure.
    for (const St st : {St::Missed, St::ZeroDivide})
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [st](auto& o) { return o.Status == st; }));
}

}  // namespace
