// The three-mirror system of the CODE V listing threemrc.lis: every mirror
// and the stop are decentered and tilted about x and return (DAR), built
// here as coordinate breaks around each of them (decenter and tilt before,
// tilt back and decenter back after). Its real rays, listed per surface in
// that surface's own coordinates, check the coordinate breaks, the
// reflections at conic and aspheric mirrors and the tilted image plane
// against an independent program.
#include <gtest/gtest.h>

#include <cmath>

#include "optics/DesignFixtures.h"
#include "optics/KeptGlobals.h"
#include "optics/Paraxial.h"

namespace {

struct TTilted {
    double Radius, Conic, R4;  // the surface
    double Decenter, Tilt;     // the listing's YDE and ADE
    double Thickness;          // after the surface, in the returned frame
    double Index;              // after the surface
};

constexpr TTilted Listing[] = {
    {-1058.98937, -1.314566, 0, 48.695345, 8.438645, -276.006853, -1},
    {0, 0, 0, 11.444717, 10.219900, -0.981318, -1},
    {-324.06500, 0.889123, 0, 17.561821, 9.661580, 319.160560, 1},
    // The image distance: the listed thickness -321.621031 and the image
    // surface's defocus 15.407921 ("IMG DIS -306.2131").
    {-453.96516, 0.226106, 0.368950E-10, 67.500535, 9.514418, -306.213110, -1},
};
constexpr double ImageDecenter = -47.681342, ImageTilt = 8.716957;

// The listing's alpha tilt turns the y axis away from z (left-handed about
// x), the coordinate break's tilt about x towards it.
double TiltXOf(double ade)
{
    return -ade;
}

TSurfDataObj& Add(TDsgDataObj& d, uint8_t type, double thickness, double index)
{
    auto s = std::make_unique<TSurfDataObj>();
    s->SurfaceType = type;
    s->Thickness = thickness;
    s->Nidx[0] = index;
    TSurfDataObj& r = *s;
    d.Surfaces.Add(std::move(s));
    return r;
}

TSurfDataObj& AddBreak(TDsgDataObj& d, double decenterY, double tiltX, double thickness, double index)
{
    TSurfDataObj& s = Add(d, surfCoordBreak, thickness, index);
    s.DecenterY = decenterY;
    s.TiltX = tiltX;
    return s;
}

// The design; listed receives the records of the four tilted surfaces and
// the image.
std::unique_ptr<TDsgDataObj> ThreeMirrors(std::vector<int>& listed)
{
    auto d = DesignOf({{0, 0, {1}}, {0, 300, {1}}}, {0.5}, 100);
    double n = 1;
    for (const TTilted& t : Listing) {
        AddBreak(*d, t.Decenter, TiltXOf(t.Tilt), 0, n);
        listed.push_back(d->Surfaces.Count());
        TSurfDataObj& s = Add(*d, t.R4 != 0 ? surfEvenAsphere : surfStandard, 0, t.Index);
        s.Radius = t.Radius;
        s.Conic = t.Conic;
        s.Prm[2] = t.R4;
        n = t.Index;
        AddBreak(*d, 0, -TiltXOf(t.Tilt), 0, n);
        AddBreak(*d, -t.Decenter, 0, t.Thickness, n);
    }
    AddBreak(*d, ImageDecenter, TiltXOf(ImageTilt), 0, n);
    listed.push_back(d->Surfaces.Count());
    Add(*d, surfStandard, 0, n);
    return d;
}

struct TListedPoint {
    double X, Y, Z, TanX, TanY;
};

// Rays at 2 degrees in y from a point of the entrance surface, on the four
// tilted surfaces (the image point only for the chief ray).
struct TListedRay {
    double StartX, StartY;
    TListedPoint Points[4];
    double ImageY;
};

constexpr TListedRay Rays[] = {
    {0,
     112.848743,
     {{0, 75.360070, -2.680329, 0, 0.259978},
      {0, 0, 0, 0, 0.227044},
      {0, -6.195034, -0.059224, 0, -0.278099},
      {0, -89.201217, -8.867643, 0, -0.129155}},
     14.075077},
    {0,
     162.848743,
     {{0, 126.191861, -7.510294, 0, 0.363962},
      {0, 23.654235, 0, 0, 0.329138},
      {0, 17.397591, -0.467637, 0, -0.223781},
      {0, -50.017543, -2.765547, 0, -0.003490}},
     NAN},
    {0,
     62.848743,
     {{0, 24.803647, -0.290463, 0, 0.160566},
      {0, -23.416116, 0, 0, 0.128824},
      {0, -29.824661, -1.377960, 0, -0.334599},
      {0, -127.800704, -18.439086, 0, -0.260890}},
     NAN},
    {50,
     112.848743,
     {{50, 75.494224, -3.869099, 0.095802, 0.261044},
      {23.690828, 0.149575, 0, 0.095076, 0.228093},
      {23.608681, -6.250952, -0.922736, 0.051049, -0.278901},
      {39.590060, -89.256854, -10.650920, 0.127634, -0.130075}},
     NAN},
};

// The listing's six decimals of the decenters and tilts.
constexpr double Tolerance = 5e-6;

using TiltedMirrors = TKeptGlobalsTest;

// The listing's first-order data leave the tilts out, as the paraxial
// trace does.
TEST_F(TiltedMirrors, FirstOrderDataOfTheListing)
{
    std::vector<int> listed;
    auto d = ThreeMirrors(listed);
    CalcFocalLengths(0, *d, false);
    EXPECT_NEAR(d->EFL, 395.3803, 1e-4);  // listed as -395.3803
}

TEST_F(TiltedMirrors, RealRaysOfTheListing)
{
    std::vector<int> listed;
    auto d = ThreeMirrors(listed);
    Cfg.RayPattern = 2;
    RaySampling.FieldX = 0;
    RaySampling.FieldY = 2;
    for (const TListedRay& ray : Rays) {
        RaySampling.PupilX = ray.StartX;
        RaySampling.PupilY = ray.StartY;
        TraceRealRay(0, *d);
        for (size_t k = 0; k < 4; ++k) {
            const TSurfDataObj& s = *d->Surfaces.GetItem(listed[k]);
            const TListedPoint& p = ray.Points[k];
            SCOPED_TRACE(testing::Message() << "ray from (" << ray.StartX << ", " << ray.StartY << ") on " << k);
            EXPECT_NEAR(s.XCoord, p.X, Tolerance);
            EXPECT_NEAR(s.YCoord, p.Y, Tolerance);
            EXPECT_NEAR(s.ZCoord, p.Z, Tolerance);
            EXPECT_NEAR(s.XCosine / s.ZCosine, p.TanX, Tolerance);
            EXPECT_NEAR(s.YCosine / s.ZCosine, p.TanY, Tolerance);
        }
        if (!std::isnan(ray.ImageY)) {
            EXPECT_NEAR(d->GetImageRayY(), ray.ImageY, Tolerance);
            EXPECT_NEAR(d->GetImageRayX(), 0, 1e-12);
        }
    }
}

}  // namespace
