/*
 * Puts solves on the surfaces of small reference designs, runs them and checks the resulting lens
 * data. A solve is a type with two parameters stored beside the value it drives, and one
 * ApplySolves call works through the whole design. Expected values are mostly exact, because a
 * pickup is a plain copy or a single multiplication. The last test skips the solves and calls the
 * marginal ray height directly, to pin down which global ray settings it leaves changed.
 */
#include "optics/DesignSolves.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/ReferenceLenses.h"
#include "optics/common/MarginalRayHeight.h"

namespace {

using DesignSolves = TKeptGlobalsTest;

TSurfDataObj& Surf(TDsgDataObj& d, int i)
{
    return *d.Surfaces.GetItem(i);
}

// The source surface travels as a double, so tests can pass fractions, negatives or NaN as well as
// valid indices.
void Pickup(TSolveObj& solve, double source, double scale)
{
    solve.SolveType = solvePickup;
    solve.Prm1 = source;
    solve.Prm2 = scale;
}

TEST_F(DesignSolves, PickupsCopyEarlierSurfacesInOnePass)
{
    auto d = DesignOf(CookeTriplet());
    // A chain 3 <- 2 <- 1, applied in order within the pass.
    Pickup(Surf(*d, 2).RadiusSolve, 1, -1);
    // Works only if surface 2 is already solved: -22.01359 * 2 = -44.02718. From surface 2's
    // starting radius, -435.76044, it would be -871.52088.
    Pickup(Surf(*d, 3).RadiusSolve, 2, 2);
    Pickup(Surf(*d, 4).ConicSolve, 1, 3);
    Surf(*d, 1).Conic = -0.5;
    Pickup(Surf(*d, 5).ThicknessSolve, 3, 0.5);
    Surf(*d, 1).Glass = "SK16";
    Surf(*d, 1).Catalog = "HIKARI";
    Pickup(Surf(*d, 5).GlassSolve, 1, 0);
    Surf(*d, 1).Prm[4] = 7;
    Pickup(Surf(*d, 6).PrmSolve[4], 1, 2);
    Surf(*d, 2).TiltY = 3;
    // Tilt and decenter solves count from 1 in x, y, z order: index 2 drives TiltY, index 3
    // DecenterZ.
    Pickup(Surf(*d, 4).TiltSolve[2], 2, -1);
    Surf(*d, 2).DecenterZ = 0.25;
    // 2.9 means surface 2, giving 0.25 * 4 = 1; rounding would read surface 3, where this test
    // sets no decenter.
    Pickup(Surf(*d, 4).DecenterSolve[3], 2.9, 4);  // the whole number counts
    Surf(*d, 1).SemiDiameter = 6.5;
    Pickup(Surf(*d, 6).HeightSolve, 1, 99);  // the height pickup has no scale
    ApplySolves(*d);
    const double r1 = 22.01359;
    EXPECT_EQ(Surf(*d, 2).Radius, -r1);
    EXPECT_EQ(Surf(*d, 3).Radius, -2 * r1);
    EXPECT_EQ(Surf(*d, 4).Conic, -1.5);
    EXPECT_EQ(Surf(*d, 5).Thickness, 0.99997 * 0.5);
    EXPECT_EQ(Surf(*d, 5).Glass, "SK16");
    EXPECT_EQ(Surf(*d, 5).Catalog, "HIKARI");
    EXPECT_EQ(Surf(*d, 6).Prm[4], 14);
    EXPECT_EQ(Surf(*d, 4).TiltY, -3);
    EXPECT_EQ(Surf(*d, 4).DecenterZ, 1);
    EXPECT_EQ(Surf(*d, 6).SemiDiameter, 6.5);
}

TEST_F(DesignSolves, PickupFromItselfOrALaterSurfaceChangesNothing)
{
    auto d = DesignOf(CookeTriplet());
    Pickup(Surf(*d, 3).RadiusSolve, 3, 2);
    Pickup(Surf(*d, 2).RadiusSolve, 5, 2);
    Pickup(Surf(*d, 4).ConicSolve, -1, 2);
    // NaN compares false with everything, so a test for "not earlier" alone would let it through.
    Pickup(Surf(*d, 4).ThicknessSolve, std::nan(""), 2);
    ApplySolves(*d);
    EXPECT_EQ(Surf(*d, 3).Radius, -22.21328);
    EXPECT_EQ(Surf(*d, 2).Radius, -435.76044);
    EXPECT_EQ(Surf(*d, 4).Conic, 0);
    EXPECT_EQ(Surf(*d, 4).Thickness, 4.75041);
}

TEST_F(DesignSolves, PositionThicknessAndOptimizerSolves)
{
    auto d = DesignOf(CookeTriplet());
    TdSolveObj& position = Surf(*d, 6).ThicknessSolve;
    position.SolveType = solveSpecial;
    position.Prm1 = 1;
    position.Prm2 = 40;
    // Prm2 stays 40 in the copy, so a missing order check would show up as a thickness of 40 here.
    Surf(*d, 2).ThicknessSolve.Assign(position);  // its reference is not earlier: nothing
    Surf(*d, 2).ThicknessSolve.Prm1 = 4;
    Surf(*d, 3).RadiusSolve.SolveType = solveSpecial;  // F-number: the optimizer's
    Surf(*d, 3).RadiusSolve.Prm1 = 4;
    Surf(*d, 4).ConicSolve.SolveType = solveVariable;
    ApplySolves(*d);
    // The thickness becomes Prm2 itself; the thicknesses between surfaces 1 and 6 are not
    // subtracted.
    EXPECT_EQ(Surf(*d, 6).Thickness, 40);
    EXPECT_EQ(Surf(*d, 2).Thickness, 6.00755);
    EXPECT_EQ(Surf(*d, 3).Radius, -22.21328);
    EXPECT_EQ(Surf(*d, 4).Conic, 0);
}

TEST_F(DesignSolves, AutomaticSemiDiameterFollowsTheMarginalRay)
{
    auto d = DesignOf(CookeTriplet());
    Cfg.RayPattern = 2;
    // On a height, solveVariable means an automatic semi-diameter, whereas on the conic above it
    // leaves the value alone.
    Surf(*d, 1).HeightSolve.SolveType = solveVariable;
    Surf(*d, 6).HeightSolve.SolveType = solveVariable;
    ApplySolves(*d);
    EXPECT_EQ(Cfg.RayPattern, 2);                     // put back
    EXPECT_NEAR(Surf(*d, 1).SemiDiameter, 5, 1e-12);  // the marginal ray enters at EPD / 2
    EXPECT_GT(Surf(*d, 6).SemiDiameter, 3);
    EXPECT_LT(Surf(*d, 6).SemiDiameter, 5);
}

TEST_F(DesignSolves, MarginalRayHeightTakesTheLargerOfTheTwoRays)
{
    // A flat plate and a 10 degree field: the rays at +-EPD/2 meet surface
    // 2, 20 mm on, at 5 + tan(10) 20 and |-5 + tan(10) 20|.
    auto d = DesignOf({"plate", 10, 0.55, 1, {{0, 0, 1}, {0, 20, 1}, {0, 5, 1}, {0, 0, 1}}});
    d->Fields.GetItem(0)->YField = 10;
    auto low = std::make_unique<TFLDDataObj>();
    // Were this field used, the lower ray would reach |-5 - 7.279| = 12.279 instead of the
    // expected 5 + 3.527 = 8.527.
    low->YField = -20;  // the largest field value counts, not the largest angle
    d->Fields.Add(std::move(low));
    Cfg.RayPattern = 0;
    EXPECT_NEAR(CalcMarginalRayHeight(2, 0, *d), 5 + 20 * std::tan(10 * M_PI / 180), 1e-12);
    EXPECT_EQ(Cfg.RayPattern, 0);
    // Only the ray pattern is restored, so code that traces afterwards must set its own pupil and
    // field point.
    EXPECT_EQ(RaySampling.PupilRadius, -5);  // the second ray's values stay
    EXPECT_EQ(RaySampling.FieldY, 10);
}

}  // namespace
