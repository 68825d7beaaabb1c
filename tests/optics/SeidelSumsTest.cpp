#include "optics/SeidelSums.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "core/ArraySystem.h"
#include "optics/ArrayParaxial.h"
#include "optics/ArraySystemSync.h"
#include "optics/CodeVListing.h"
#include "optics/DesignFixtures.h"
#include "optics/SeidelReport.h"

namespace {

const double Pi = std::acos(-1.0);

// The F/2 double Gauss against the third-order table ("tho") of its CODE V
// listing: transverse aberrations in mm at the 14 degree field and the full
// aperture, at 587.6 nm, stop on surface 6.
//
// Conventions. The sums here are Welford's S_I .. S_V and C_I, C_II of the
// system scaled to focal length 1, traced with a marginal ray of height 1
// and a chief ray of slope 1 in CODE V's dy/dz sense (-1 in the y-u form of
// the paraxial traces, whose slopes have the opposite sign). In the real
// system the focal length is F, the marginal ray's slope in image space
// n'u' = -a with a = h/F (h = 25 mm), and the chief ray's slope in object
// space b = tan 14 degrees. Each sum scales with F and with a and b by its
// order in the two rays, and CODE V gives the transverse aberration of a
// Seidel sum S as S/(2 n'u') and of a colour sum C as -C/(n'u'):
//   SA  = -S_I F a^3 / 2              TCO = -3 S_II F a^2 b / 2
//   TAS = -(3 S_III + S_IV) F a b^2/2 SAS = -(S_III + S_IV) F a b^2 / 2
//   PTB = -S_IV F a b^2 / 2           DST = -S_V F b^3 / 2
//   AX  = C_I F a                     LAT = C_II F b
// with the index rows short, middle and long wavelength (486.1, 587.6,
// 656.3 nm).
TEST(SeidelSums, DoubleGaussAgreesWithCodeVThirdOrderTable)
{
    SKIP_WITHOUT_SHARED();
    const TListingRow sum = ListingRow(ListingTable("ag_dblgauss.lis", "tho"), "SUM");
    ASSERT_EQ(sum.Values.size(), 9u);
    const double SA = sum.Values[0], TCO = sum.Values[1], TAS = sum.Values[2], SAS = sum.Values[3],
                 PTB = sum.Values[4], DST = sum.Values[5], AX = sum.Values[6], LAT = sum.Values[7];

    FillArraySystem(*DoubleGaussDesign());
    const TSeidelPass pass = RunSeidelPass(1, true);
    const double F = pass.F, a = 25 / F, b = std::tan(14 * Pi / 180);
    const TSeidelSums& s = pass.Seidel;
    // The listing prints 6 decimals.
    const double tol = 1e-6;
    EXPECT_NEAR(-s.S1 * F * a * a * a / 2, SA, tol);
    EXPECT_NEAR(-3 * s.S2 * F * a * a * b / 2, TCO, tol);
    EXPECT_NEAR(-(3 * s.S3 + s.S4) * F * a * b * b / 2, TAS, tol);
    EXPECT_NEAR(-(s.S3 + s.S4) * F * a * b * b / 2, SAS, tol);
    EXPECT_NEAR(-s.S4 * F * a * b * b / 2, PTB, tol);
    EXPECT_NEAR(-s.S5 * F * b * b * b / 2, DST, tol);
    EXPECT_NEAR(pass.Chromatic.C1 * F * a, AX, tol);
    EXPECT_NEAR(pass.Chromatic.C2 * F * b, LAT, tol);
}

}  // namespace

// A concave mirror of radius 2F with the stop on it, object at infinity:
// S_I = -2 h^4 c^3 (1 + K) (Welford), which is 0.25 (1 + K) in the
// normalised system (h = 1, c = -1/2); the paraboloid (K = -1) is free of
// spherical aberration.
TEST(SeidelSums, ConicMirrorsFollowTheClosedForm)
{
    for (double K : {0.0, -1.0, -2.0, 0.5}) {
        auto d = DesignOf({{0, 0, {1}}, {-200, -100, {-1}, "MIRROR"}, {0, 0, {-1}}}, {0.55}, 50);
        d->Surfaces.GetItem(1)->Conic = K;
        FillArraySystem(*d);
        const TSeidelPass pass = RunSeidelPass(0, false);
        EXPECT_DOUBLE_EQ(pass.F, 100);
        EXPECT_NEAR(pass.Seidel.S1, 0.25 * (1 + K), 1e-15) << K;
    }
}

TEST(SeidelSums, SkippedSurfacesAddToTheColoursOnly)
{
    FillArraySystem(*DoubleGaussDesign());
    const TSeidelPass all = RunSeidelPass(1, true);
    // Surface 1 alone: every other surface skipped.
    for (size_t k = 2; k <= 11; ++k) ArraySys.SurfType[k] = stNoIntersection;
    const TSeidelSums first = RunSeidelPass(1, false).Seidel;
    for (uint8_t code : {stSkippedPlane, stNoIntersection}) {
        FillArraySystem(*DoubleGaussDesign());
        ArraySys.SurfType[1] = code;
        const TSeidelPass skipped = RunSeidelPass(1, true);
        EXPECT_NEAR(skipped.Seidel.S1 + first.S1, all.Seidel.S1, 1e-12) << int(code);
        EXPECT_NEAR(skipped.Seidel.S5 + first.S5, all.Seidel.S5, 1e-12) << int(code);
        EXPECT_EQ(skipped.Chromatic.C1, all.Chromatic.C1);
        EXPECT_EQ(skipped.Chromatic.C2, all.Chromatic.C2);
    }
}

TEST(SeidelSums, ASurfaceThatDoesNotRefractAddsNothing)
{
    // A curved surface in air in front of a thin lens leaves every sum as it was.
    auto lens = DesignOf({{0, 0, {1}}, {60, 0, {1.5}}, {-60, 60, {1}}, {0, 0, {1}}}, {0.55}, 20);
    auto dummy = DesignOf({{0, 0, {1}}, {30, 0, {1}}, {60, 0, {1.5}}, {-60, 60, {1}}, {0, 0, {1}}},
                          {0.55}, 20, 2);
    FillArraySystem(*lens);
    const TSeidelSums a = RunSeidelPass(0, false).Seidel;
    FillArraySystem(*dummy);
    const TSeidelSums b = RunSeidelPass(0, false).Seidel;
    EXPECT_NEAR(b.S1, a.S1, 1e-14);
    EXPECT_NEAR(b.S2, a.S2, 1e-14);
    EXPECT_NEAR(b.S3, a.S3, 1e-14);
    EXPECT_NEAR(b.S4, a.S4, 1e-14);
    EXPECT_NEAR(b.S5, a.S5, 1e-14);
}

TEST(SeidelSums, APassRestoresTheArraysAlsoWhenItFails)
{
    FillArraySystem(*DoubleGaussDesign());
    const TArraySystem::Column radius = ArraySys.SurfRadius, thickness = ArraySys.SurfThickness,
                               height = ArraySys.SurfHeight;
    RunSeidelPass(1, true);
    EXPECT_EQ(ArraySys.SurfRadius, radius);
    EXPECT_EQ(ArraySys.SurfThickness, thickness);
    EXPECT_EQ(ArraySys.SurfHeight, height);
    ArraySys.SurfIndex[1][7] = 0;  // a glass without an index at this wavelength
    EXPECT_THROW(RunSeidelPass(1, false), EMathError);
    EXPECT_EQ(ArraySys.SurfRadius, radius);
    EXPECT_EQ(ArraySys.SurfThickness, thickness);
    EXPECT_EQ(ArraySys.SurfHeight, height);
}

TEST(SeidelSums, AirSpacesKeepThePartialDispersionOfTheGlassBefore)
{
    // A cemented doublet: the last surface, with air behind it, adds to the
    // second-colour sums with the partial-dispersion ratio of the flint
    // (2/3), not with the crown's (5/8) nor with 0.
    auto d = DesignOf({{0, 0, {1, 1, 1}},
                       {60, 5, {1.53, 1.52, 1.514}},
                       {-40, 2, {1.64, 1.62, 1.61}},
                       {-150, 90, {1, 1, 1}},
                       {0, 0, {1, 1, 1}}},
                      {0.48, 0.55, 0.65}, 20);
    FillArraySystem(*d);
    ArraySys.SurfHeight[1] = 10;
    ArraySys.SurfChiefAngle[1] = -0.1;
    TraceArrayParaxialRays(1);
    const TChromaticSums all = ChromaticSums();
    ArraySys.SurfaceCount = 3;  // the same rays, without the last surface's terms
    const TChromaticSums front = ChromaticSums();
    ASSERT_NE(all.C1, front.C1);
    EXPECT_NEAR((all.C3 - front.C3) / (all.C1 - front.C1), 2.0 / 3, 1e-12);
    EXPECT_NEAR((all.C4 - front.C4) / (all.C2 - front.C2), 2.0 / 3, 1e-12);
}
