/*
 * Checks how the radius, count and class of pupil rays follow from the shared Cfg and RaySampling
 * records. The tests set those globals first and then call functions that read them; in the polar
 * pattern GetPupilRayRadius also writes the Cartesian point back.
 */
#include "optics/common/PupilSampling.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"

namespace {

using PupilSampling = TKeptGlobalsTest;

TEST_F(PupilSampling, RayRadiusFillsTheCartesianPointForPolarPatterns)
{
    // The angle starts at +y, so radius 2 at 30 degrees gives x = 2 sin 30 = 1 and y = 2 cos 30 =
    // 1.732.
    Cfg.RayPattern = 1;
    RaySampling.PupilRadius = 2;
    RaySampling.PupilAngle = 30;  // from +y towards +x
    EXPECT_NEAR(GetPupilRayRadius(), 2, 1e-7);
    EXPECT_NEAR(RaySampling.PupilX, 1, 1e-6);
    EXPECT_NEAR(RaySampling.PupilY, std::sqrt(3.0), 1e-6);

    Cfg.RayPattern = 2;
    RaySampling.PupilX = 3;
    RaySampling.PupilY = -4;
    EXPECT_DOUBLE_EQ(GetPupilRayRadius(), 5);
    EXPECT_EQ(RaySampling.PupilX, 3);
}

TEST_F(PupilSampling, RayCountsOfThePatterns)
{
    // Expected counts: 1 + 3*6*7 = 127, (2*6 + 1) squared = 169, and 5*36 = 180.
    Cfg.Rd = 6;
    Cfg.Nr = 5;
    Cfg.Na = 36;
    EXPECT_EQ(GetRayPatternCount(1, 0), 127);
    EXPECT_EQ(GetRayPatternCount(2, 0), 169);
    EXPECT_EQ(GetRayPatternCount(0, 0), 180);
    EXPECT_EQ(GetRayPatternCount(3, 42), 42);
}

TEST_F(PupilSampling, RayClassesByRoundedAngle)
{
    // 360 is not folded back to 0, so it counts as skew.
    struct {
        float Angle;
        bool Meridional, Sagittal;
    } const rows[] = {{0, true, false},    {180, true, false},    {179.999f, true, false},
                      {360, false, false}, {90, false, true},     {270.004f, false, true},
                      {45, false, false},  {-0.001f, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Angle);
        RaySampling.PupilAngle = r.Angle;
        EXPECT_EQ(IsMeridionalRay(), r.Meridional);
        EXPECT_EQ(IsSagittalRay(), r.Sagittal);
        EXPECT_EQ(IsSkewRay(), !r.Meridional && !r.Sagittal);
    }
}

}  // namespace
