/*
 * Checks the pupil points that ForEachPupilSample hands out for the polar (0), hexapolar (1) and
 * rectangular (2) patterns, including their order. The densities come from the shared Cfg, so a
 * test sets Nr, Na or Rd before it collects samples.
 */
#include "optics/RayPatterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "optics/DesignFixtures.h"
#include "optics/common/PupilSampling.h"

namespace {

using RayPatterns = KernelTest;

// Keeps the callback order, which lets the tests find a ray by its ring and arm.
std::vector<TPupilSample> Samples(uint8_t kind, double R)
{
    std::vector<TPupilSample> all;
    ForEachPupilSample(kind, R, [&all](const TPupilSample& s) { all.push_back(s); });
    return all;
}

TEST_F(RayPatterns, HexapolarRingOne)
{
    Cfg.Rd = 1;
    const std::vector<TPupilSample> s = Samples(1, 10);
    ASSERT_EQ(s.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_TRUE(s[i].Polar);
        EXPECT_EQ(s[i].Radius, 10);
        // An odd ring starts at half its step: 60 / 2 = 30 degrees.
        EXPECT_FLOAT_EQ(s[i].Angle, 30 + 60 * i);
    }
}

TEST_F(RayPatterns, HexapolarRingsStartByParity)
{
    Cfg.Rd = 3;
    const std::vector<TPupilSample> s = Samples(1, 9);
    // 6 + 12 + 18 rays; the chief ray of the pattern's count is not sampled.
    ASSERT_EQ(static_cast<int32_t>(s.size()), GetRayPatternCount(1, 0) - 1);
    // Ring 1 fills indices 0 to 5, so ring 2 starts at 6 and ring 3 at 6 + 12 = 18. Ring 2 of 3
    // lies at 9 * 2 / 3 = 6.
    EXPECT_EQ(s[6].Radius, 6);
    EXPECT_EQ(s[6].Angle, 0);   // ring 2 starts at 0
    EXPECT_EQ(s[18].Radius, 9);
    EXPECT_FLOAT_EQ(s[18].Angle, 10);  // ring 3 at half its 20 degree step
    EXPECT_FLOAT_EQ(s.back().Angle, 350);
}

TEST_F(RayPatterns, PolarRingsOfEqualArea)
{
    Cfg.Nr = 4;
    Cfg.Na = 3;
    const std::vector<TPupilSample> s = Samples(0, 8);
    ASSERT_EQ(static_cast<int32_t>(s.size()), GetRayPatternCount(0, 0));
    // Outermost ring first. The squared radii 64, 48, 32 and 16 fall in equal steps, which makes
    // the areas equal.
    const double radii[] = {8, 8 * std::sqrt(0.75), 8 * std::sqrt(0.5), 4};
    for (size_t ring = 0; ring < 4; ++ring)
        for (size_t arm = 0; arm < 3; ++arm) {
            EXPECT_EQ(s[3 * ring + arm].Radius, static_cast<float>(radii[ring]));
            EXPECT_FLOAT_EQ(s[3 * ring + arm].Angle, 120 * arm);
        }
    Cfg.Nr = 1;
    for (const TPupilSample& p : Samples(0, 8)) EXPECT_EQ(p.Radius, 8);  // one ring at the rim
}

TEST_F(RayPatterns, RectangularGridClippedToThePupil)
{
    Cfg.Rd = 1;
    const std::vector<TPupilSample> s = Samples(2, 5);
    ASSERT_EQ(s.size(), 5u);  // the four corners lie outside
    // X is the outer loop and Y the inner one. A corner such as (5, 5) is 7.07 from the centre,
    // outside the radius of 5.
    const double points[][2] = {{-5, 0}, {0, -5}, {0, 0}, {0, 5}, {5, 0}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(s[i].Polar);
        EXPECT_EQ(s[i].X, points[i][0]);
        EXPECT_EQ(s[i].Y, points[i][1]);
    }
    // Rim points stay in for any density.
    Cfg.Rd = 6;
    int onRim = 0;
    for (const TPupilSample& p : Samples(2, 25)) onRim += std::hypot(p.X, p.Y) == 25;
    // Only the four axis points lie on the rim; rounding in the grid step must not push them out.
    EXPECT_EQ(onRim, 4);
}

TEST_F(RayPatterns, OtherKindsAndEmptyDensitiesHaveNoSamples)
{
    EXPECT_TRUE(Samples(3, 5).empty());
    // Rd sets the rings of kind 1 and Nr those of kind 0, so each is zeroed before its own
    // pattern.
    Cfg.Rd = 0;
    EXPECT_TRUE(Samples(1, 5).empty());
    Cfg.Nr = 0;
    EXPECT_TRUE(Samples(0, 5).empty());
}

}  // namespace
