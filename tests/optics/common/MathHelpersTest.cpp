/*
 * Checks the helpers that compare by absolute value and those that convert or measure angles.
 */
#include "optics/common/MathHelpers.h"

#include <gtest/gtest.h>

TEST(MathHelpers, AbsoluteMinMaxAndAngles)
{
    EXPECT_EQ(MinAbs(-3, 2), 2);
    EXPECT_EQ(MinAbs(-1, 2), 1);  // an absolute value, never negative
    EXPECT_EQ(MaxAbs(-3, 2), 3);
    EXPECT_DOUBLE_EQ(DegToRad(180), std::numbers::pi);
    EXPECT_NEAR(static_cast<double>(TanRad(std::numbers::pi_v<long double> / 4)), 1.0, 1e-15);
}

TEST(MathHelpers, PolarAngleRange)
{
    // The angle is 270 degrees plus atan2(Y, X), so it runs from just above 90 up to 450. On the
    // negative X axis, a negative zero in Y must still give 450, not 90.
    const struct {
        long double X, Y, Deg;
    } cases[] = {
        {0, 1, 360}, {1, 0, 270}, {0, -1, 180}, {-1, 0, 450}, {-1, -0.0L, 450}, {1, 1, 315}, {-1, -1, 135},
    };
    for (const auto& c : cases) EXPECT_NEAR(static_cast<double>(PolarAngleDeg(c.X, c.Y)), static_cast<double>(c.Deg), 1e-12) << c.X << ", " << c.Y;
}
