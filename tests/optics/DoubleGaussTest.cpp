// The F/2 double Gauss of the CODE V listing ag_dblgauss.lis, built from the
// listing's radii, thicknesses and indices (ReferenceLenses.h), against the
// listing's first-order data and its real-ray table. The numbers below are
// copied from that listing. Its indices have six decimals; their rounding
// alone moves the focal lengths by up to 1.5e-4 mm and the ray points by up
// to 2.5e-5 mm, which sets the tolerances.
#include <gtest/gtest.h>

#include <cmath>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Paraxial.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/ReferenceLenses.h"

namespace {

constexpr double FirstOrderTolerance = 2e-4;  // mm
constexpr double RayTolerance = 3e-5;         // mm, and for the direction tangents
constexpr double ImageTolerance = 1e-4;       // mm: 61 mm behind the last surface

// The lens turned round: its back focal length is the front focal
// distance of the lens as it stands.
TReferenceLens Reversed(const TReferenceLens& lens)
{
    TReferenceLens r = lens;
    const size_t n = lens.Rows.size();
    for (size_t k = 1; k + 1 < n; ++k) {
        const size_t i = n - 1 - k;  // the original surface
        r.Rows[k] = {-lens.Rows[i].Radius, k + 2 < n ? lens.Rows[i - 1].Thickness : 0.0,
                     lens.Rows[i - 1].Index};
    }
    return r;
}

TEST(DoubleGauss, FirstOrderDataOfTheListing)
{
    auto d = DesignOf(DoubleGauss());
    CalcFocalLengths(0, *d, false);
    EXPECT_NEAR(d->EFL, 100.0038, FirstOrderTolerance);
    EXPECT_NEAR(d->FNumber, 2.0001, 5e-5);
    CalcFocalLengths(0, *d, true);
    EXPECT_NEAR(d->GetBFL(), 61.4875, FirstOrderTolerance);

    auto rev = DesignOf(Reversed(DoubleGauss()));
    CalcFocalLengths(0, *rev, true);
    EXPECT_NEAR(-rev->GetBFL(), -29.3208, FirstOrderTolerance);  // FFL
    EXPECT_NEAR(rev->EFL, 100.0038, FirstOrderTolerance);
}

// The listing's entrance pupil: 57.9120 behind surface 1, 50 across.
constexpr double ListedPupilDistance = 57.9120;

// The design with a plane in the listed entrance pupil as surface 1 and
// its stop: there the principal ray of CalcExitPupil starts.
std::unique_ptr<TDsgDataObj> FromTheEntrancePupil(size_t lastSurface)
{
    TReferenceLens lens = DoubleGauss();
    lens.StopSurface = 1;
    std::vector<TLensRow> rows = {{0, 0, 1}, {0, -ListedPupilDistance, 1}};
    rows.insert(rows.end(), lens.Rows.begin() + 1, lens.Rows.begin() + static_cast<long>(lastSurface) + 1);
    rows.push_back({0, 0, 1});
    lens.Rows = rows;
    return DesignOf(lens);
}

TEST(DoubleGauss, PupilsOfTheListing)
{
    // The image of the stop through surfaces 1 to 5, and the principal ray
    // from its centre through the whole lens.
    auto lens = DesignOf(DoubleGauss());
    const TEntrancePupil ep = CalcEntrancePupil(0, *lens);
    EXPECT_NEAR(ep.Distance, ListedPupilDistance, FirstOrderTolerance);
    EXPECT_EQ(ep.Diameter, 50);
    CalcExitPupil(0, *lens, 1);
    EXPECT_NEAR(lens->ExitPupilDistance + lens->GetBFL(), -53.1569, FirstOrderTolerance);
    EXPECT_NEAR(lens->ExitPupilDiameter, 57.3201, FirstOrderTolerance);

    // The entrance pupil is the image of the stop: from it, the principal
    // ray crosses the axis at the stop (the image plane of this design).
    auto toStop = FromTheEntrancePupil(5);
    CalcExitPupil(0, *toStop, 1);
    EXPECT_NEAR(toStop->ExitPupilDistance, 0, FirstOrderTolerance);

    // Exit pupil 53.1569 before surface 11, diameter 57.3201.
    auto d = FromTheEntrancePupil(11);
    CalcExitPupil(0, *d, 1);
    EXPECT_NEAR(d->ExitPupilDistance + d->GetBFL(), -53.1569, FirstOrderTolerance);
    EXPECT_NEAR(d->ExitPupilDiameter, 57.3201, FirstOrderTolerance);
}

// One ray of the listing: the field angle, its points X, Y, Z on surfaces
// 1 to 11, its direction tangents after surface 11 and its image point.
struct TListedRay {
    const char* Name;
    double FieldY;
    double P[11][3];
    double TanX, TanY;
    double ImageX, ImageY;
};

// Image points: the chief rays' image heights (17.485856 and 24.588739)
// plus the listed aberrations; the image plane is 0.400269 inside focus.
const TListedRay ListedRays[] = {
    {"axial, x 1.00",
     0,
     {{25.000000, 0, 5.866433},
      {24.109772, 0, 1.920632},
      {22.844992, 0, 7.714534},
      {20.958242, 0, 0},
      {16.784894, 0, 6.754936},
      {15.702464, 0, 0},
      {14.610682, 0, -4.050377},
      {15.815163, 0, 0},
      {16.882946, 0, -3.965091},
      {16.583956, 0, 0.776812},
      {16.261006, 0, -1.682704}},
     -0.258832,
     0,
     0.014138,
     0},
    {"10 deg chief",
     10,
     {{0, -10.199122, 0.933171},
      {0, -8.751050, 0.251646},
      {0, -8.439261, 0.957169},
      {0, -5.580229, 0},
      {0, -4.530431, 0.427286},
      {0, 0, 0},
      {0, 3.832982, -0.260056},
      {0, 4.755774, 0},
      {0, 7.078566, -0.666442},
      {0, 7.404392, 0.154581},
      {0, 8.254743, -0.430202}},
     0,
     0.150057,
     0,
     17.485856},
    {"10 deg, y -0.78",
     10,
     {{0, -27.814923, 7.365534},
      {0, -26.625064, 2.345576},
      {0, -23.861803, 8.517672},
      {0, -21.660286, 0},
      {0, -16.138458, 6.156286},
      {0, -12.209678, 0},
      {0, -7.287205, -0.951622},
      {0, -6.738941, 0},
      {0, -5.529458, -0.405257},
      {0, -5.243314, 0.077499},
      {0, -3.965527, -0.099074}},
     0,
     0.350427,
     0,
     17.485856 - 0.010062},
    {"10 deg skew, x 1.00",
     10,
     {{25.000000, -9.180390, 6.710684},
      {24.207033, -8.423361, 2.172405},
      {22.813382, -6.659673, 8.439190},
      {21.169658, -5.647541, 0},
      {16.783340, -2.946639, 7.003625},
      {15.727108, -0.223552, 0},
      {14.651350, 2.549878, -4.208988},
      {15.952291, 4.310591, 0},
      {16.995052, 5.721879, -4.507368},
      {16.682332, 7.180915, 0.932110},
      {16.407589, 7.707488, -2.096743}},
     -0.258813,
     0.154776,
     0.054750,
     17.485856 + 0.001022},
    {"14 deg skew, x 1.00",
     14,
     {{25.000000, -12.986720, 7.570573},
      {24.308178, -12.061158, 2.437190},
      {22.783140, -9.347566, 9.160149},
      {21.394677, -8.148589, 0},
      {16.783147, -4.166402, 7.257112},
      {15.754175, -0.328604, 0},
      {14.695540, 3.619826, -4.372943},
      {16.099525, 6.194395, 0},
      {17.109703, 8.046817, -5.049217},
      {16.790182, 10.392211, 1.102304},
      {16.563765, 11.014676, -2.531694}},
     -0.258613,
     0.213120,
     0.111063,
     24.588739 - 0.015573},
};

TEST(DoubleGauss, RealRaysOfTheListing)
{
    const TConfig keptCfg = Cfg;
    const TRaySampling keptSampling = RaySampling;
    auto d = DesignOf(DoubleGauss());
    Cfg.RayPattern = 2;
    const double pupil = CalcEntrancePupil(0, *d).Distance;
    for (const TListedRay& ray : ListedRays) {
        SCOPED_TRACE(ray.Name);
        // The ray's point in the plane of the entrance pupil, from its point
        // on surface 1 and its direction in object space.
        const double tanY = std::tan(ray.FieldY * M_PI / 180);
        RaySampling.FieldX = 0;
        RaySampling.FieldY = static_cast<float>(ray.FieldY);
        RaySampling.PupilX = ray.P[0][0];
        RaySampling.PupilY = ray.P[0][1] + (pupil - ray.P[0][2]) * tanY;
        TraceRealRay(0, *d);
        for (int s = 1; s <= 11; ++s) {
            const TSurfDataObj& r = *d->Surfaces.GetItem(s);
            EXPECT_NEAR(r.XCoord, ray.P[s - 1][0], RayTolerance) << "surface " << s;
            EXPECT_NEAR(r.YCoord, ray.P[s - 1][1], RayTolerance) << "surface " << s;
            EXPECT_NEAR(r.ZCoord, ray.P[s - 1][2], RayTolerance) << "surface " << s;
        }
        const TSurfDataObj& last = *d->Surfaces.GetItem(11);
        EXPECT_NEAR(last.XCosine / last.ZCosine, ray.TanX, RayTolerance);
        EXPECT_NEAR(last.YCosine / last.ZCosine, ray.TanY, RayTolerance);
        EXPECT_NEAR(d->GetImageRayX(), ray.ImageX, ImageTolerance);
        EXPECT_NEAR(d->GetImageRayY(), ray.ImageY, ImageTolerance);
    }
    Cfg = keptCfg;
    RaySampling = keptSampling;
}

}  // namespace
