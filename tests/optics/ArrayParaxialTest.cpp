#include "optics/ArrayParaxial.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "core/ArraySystem.h"
#include "optics/ArraySystemSync.h"
#include "optics/CodeVListing.h"
#include "optics/DesignFixtures.h"
#include "optics/Paraxial.h"

namespace {

// Object, the given surfaces with the index after each, image.
void FillArrays(const std::vector<TDesignRow>& rows, int stop = 1)
{
    std::vector<TDesignRow> all = rows;
    all.insert(all.begin(), TDesignRow{0, 0, {1}});
    all.push_back(TDesignRow{0, 0, {all.back().Nidx[0]}});
    FillArraySystem(*DesignOf(all, {0.55}, 20, stop));
}

TEST(ArrayParaxial, FocalLengthsOfClosedForms)
{
    struct TCase {
        const char* Name;
        std::vector<TDesignRow> Rows;
        double EFL, BFL;
    };
    const TCase cases[] = {
        // 1/f = (n - 1)(c1 - c2) for a thin lens; the focus lies f behind it.
        {"thin lens", {{100, 0, {1.5}}, {-100, 100, {1}}}, 100, 100},
        // A concave mirror focuses at |R|/2 in front of itself.
        {"concave mirror", {{-200, -100, {-1}}}, 100, -100},
        // A plano-convex lens, flat side first: f = R/(n - 1), BFL = f.
        {"plano-convex", {{0, 5, {1.5}}, {-50, 100, {1}}}, 100, 100},
    };
    for (const TCase& c : cases) {
        FillArrays(c.Rows);
        const TArrayFocalLengths f = ArrayFocalLengths(0);
        EXPECT_NEAR(f.EFL, c.EFL, 1e-9) << c.Name;
        EXPECT_NEAR(f.BFL, c.BFL, 1e-9) << c.Name;
    }
}

// The r^2 term of an asphere (the y^2 term of a toroid's profile) bends a
// paraxial ray like a curvature of twice its coefficient, in the arrays as
// in the design: a plano-convex lens of index 1.5, the curved face first.
TEST(ArrayParaxial, SquareTermsCountAsTheDesignCountsThem)
{
    const struct {
        const char* Name;
        uint8_t Type;
        double Radius;
        int Parameter;
        double Term, EFL;
    } cases[] = {
        {"even asphere", surfEvenAsphere, 100, 1, 0.001, 1 / (0.5 * 0.012)},  // 166.667, not 200
        {"plane even asphere", surfEvenAsphere, 0, 1, 0.005, 200},            // no power without it
        {"toroid", surfToroidal, 100, 2, 0.001, 1 / (0.5 * 0.012)},
        {"sphere", surfStandard, 100, 1, 0, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto d = DesignOf({{0, 0, {1}}, {c.Radius, 5, {1.5}}, {0, 150, {1}}, {0, 0, {1}}}, {0.55}, 20);
        TSurfDataObj& s = *d->Surfaces.GetItem(1);
        s.SurfaceType = c.Type;
        s.ToroidRadius1 = c.Radius;
        s.Prm[c.Parameter] = c.Term;
        CalcFocalLengths(0, *d, false);
        EXPECT_NEAR(d->EFL, c.EFL, 1e-9);
        FillArraySystem(*d);
        EXPECT_NEAR(ArrayFocalLengths(0).EFL, c.EFL, 1e-9);
        EXPECT_NEAR(ArraySys.GlobalEFL, c.EFL, 1e-4);
    }
}

TEST(ArrayParaxial, AfocalSystemAndMissingIndexRaise)
{
    // A plane-parallel plate has no power.
    FillArrays({{0, 5, {1.5}}, {0, 10, {1}}});
    EXPECT_THROW(ArrayFocalLengths(0), EZeroDivide);
    FillArrays({{100, 5, {0}}, {-100, 10, {1}}});
    ArraySys.SurfHeight[1] = 5;
    EXPECT_THROW(TraceArrayParaxialRays(0), EZeroDivide);
}

TEST(ArrayParaxial, ChiefRayCrossesTheAxisAtTheStop)
{
    const std::vector<TDesignRow> rows = {{40, 5, {1.5}}, {0, 10, {1}}, {0, 10, {1}}, {-40, 5, {1.6}}, {0, 30, {1}}};
    for (int stop : {1, 3, 4}) {
        FillArrays(rows, stop);
        ArraySys.SurfHeight[1] = 5;
        ArraySys.SurfChiefAngle[1] = -0.1;
        TraceArrayParaxialRays(0);
        EXPECT_NEAR(ArraySys.SurfRayY[static_cast<size_t>(stop)], 0, 1e-12) << stop;
        EXPECT_EQ(ArraySys.SurfChiefAngle[1], -0.1);
        EXPECT_EQ(ArraySys.SurfHeight[1], 5);
        EXPECT_EQ(ArraySys.SurfMarginalAngle[1], 0);
    }
}

// Against the paraxial ray table ("fio") of the CODE V listing of the F/2
// double Gauss at 587.6 nm: marginal ray at height 25, chief ray of 14
// degrees through the centre of the stop (surface 6). CODE V's slopes are
// dy/dz, the opposite sign of the slopes here; its IMG row is surface 12.
// The listing's radii and thicknesses are rounded (5 and 6 decimals), which
// moves the heights by a few 1e-6 mm.
TEST(ArrayParaxial, DoubleGaussRaysAgreeWithCodeV)
{
    SKIP_WITHOUT_SHARED();
    const std::vector<TListingRow> table = ListingTable("ag_dblgauss.lis", "fio");
    ASSERT_EQ(table.size(), 13u);
    FillArraySystem(*DoubleGaussDesign());
    ASSERT_EQ(ArraySys.SurfaceCount, 12);
    ArraySys.SurfHeight[1] = 25;
    ArraySys.SurfChiefAngle[1] = -std::tan(14 * std::acos(-1.0) / 180);
    TraceArrayParaxialRays(1);
    for (size_t k = 1; k <= 12; ++k) {
        const TListingRow& r = table[k];
        const bool image = r.Label == "IMG";
        const double hmy = r.Values[0], umy = r.Values[1], hcy = r.Values[image ? 2 : 3], ucy = r.Values[image ? 3 : 4];
        EXPECT_NEAR(ArraySys.SurfHeight[k], hmy, 1e-5) << r.Label;
        EXPECT_NEAR(ArraySys.SurfRayY[k], hcy, 1e-5) << r.Label;
        if (image) continue;  // the slopes behind the image are not traced
        EXPECT_NEAR(ArraySys.SurfMarginalAngle[k + 1], -umy, 1e-6) << r.Label;
        EXPECT_NEAR(ArraySys.SurfChiefAngle[k + 1], -ucy, 1e-6) << r.Label;
    }
    // "INFINITE CONJUGATES": EFL 100.0038, BFL 61.4875.
    const TArrayFocalLengths f = ArrayFocalLengths(1);
    EXPECT_NEAR(f.EFL, 100.0038, 1e-4);
    EXPECT_NEAR(f.BFL, 61.4875, 1e-4);
}

}  // namespace
