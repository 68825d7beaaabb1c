/*
 * Checks the vector and matrix functions by their results and their exceptions. A 2D point is a
 * vector of size 3 and a 3D point one of size 4, the last element being the weight 1. A vector is
 * a row that is multiplied by the matrix on its right, and sizes that do not match throw.
 */
#include "graphics/GraphicsMathLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

THomMatrix Identity(uint8_t size)
{
    THomMatrix m;
    m.Size = size;
    // Writes just the diagonal; the other elements stay as a new THomMatrix has them, and the
    // tests count on zeros there.
    for (int i = 0; i < 4; ++i) m.Elements[i][i] = 1;
    return m;
}

}  // namespace

TEST(HomVector, Constructors)
{
    const THomVector v = HomVector2D(2, 3);
    EXPECT_EQ(v.Size, 3);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 1.0);
    const THomVector w = HomVector3D(2, 3, 4);
    EXPECT_EQ(w.Size, 4);
    EXPECT_EQ(w[2], 4);
    EXPECT_EQ(w[3], 1.0);
}

TEST(HomVector, AddSetsTheWeightAndChecksSizes)
{
    THomVector a = HomVector2D(1, 2), b = HomVector2D(10, 20);
    // Adding the weights would give 5 + 5 = 10; the expected 1.0 shows that the sum's weight is
    // set afresh.
    a[2] = 5;
    b[2] = 5;
    const THomVector s = AddVectors(a, b);
    EXPECT_EQ(s.Size, 3);
    EXPECT_EQ(s[0], 11);
    EXPECT_EQ(s[1], 22);
    EXPECT_EQ(s[2], 1.0);

    try {
        AddVectors(HomVector2D(1, 2), HomVector3D(1, 2, 3));
        FAIL();
    } catch (const EVectorError& e) {
        EXPECT_STREQ(e.what(), "Vector Addition Mismatch");
    }
    EXPECT_THROW(AddVectors(THomVector{}, THomVector{}), EVectorError);  // size 1 is no vector
}

TEST(HomVector, TransformDefuzzesAndChecksSizes)
{
    const THomVector v = TransformVector(HomVector2D(2, -3), Identity(3));
    EXPECT_EQ(v.Size, 3);
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], -3);
    EXPECT_EQ(v[2], 1.0);

    // A translation row: x' = x + 4e-7 and y' = y + 1e-6.
    THomMatrix m = Identity(3);
    // Below the threshold of 1e-6, 4e-7 becomes 0, while 1e-6 itself stays: the comparison is
    // strict.
    m.Elements[2][0] = 4e-7;
    m.Elements[2][1] = 1e-6;
    const THomVector t = TransformVector(HomVector2D(0, 0), m);
    EXPECT_EQ(t[0], 0.0);
    EXPECT_EQ(t[1], 1e-6);

    // 3 x 3 rotation by 90 degrees and 4 x 4 scaling.
    THomMatrix rot = Identity(3);
    // With the point as a row, x' = 1 * 0 + 2 * (-1) = -2 and y' = 1 * 1 + 2 * 0 = 1.
    rot.Elements[0][0] = 0, rot.Elements[0][1] = 1, rot.Elements[1][0] = -1, rot.Elements[1][1] = 0;
    const THomVector r = TransformVector(HomVector2D(1, 2), rot);
    EXPECT_EQ(r[0], -2);
    EXPECT_EQ(r[1], 1);
    THomMatrix scale = Identity(4);
    scale.Elements[2][2] = 3;
    EXPECT_EQ(TransformVector(HomVector3D(1, 2, 3), scale)[2], 9);

    try {
        TransformVector(HomVector3D(1, 2, 3), Identity(3));
        FAIL();
    } catch (const EMatrixError& e) {
        EXPECT_STREQ(e.what(), "Transform multiply error");
    }
}

TEST(HomVector, FuzzThreshold)
{
    EXPECT_EQ(Defuzz(9.99e-7), 0.0);
    EXPECT_EQ(Defuzz(-9.99e-7), 0.0);
    EXPECT_EQ(Defuzz(1e-6), 1e-6);
    SetFuzz(1e-3);
    EXPECT_EQ(Defuzz(5e-4), 0.0);
    // The threshold is shared state: left at 1e-3 it would reach into other tests.
    SetFuzz(1e-6);
    EXPECT_EQ(Defuzz(5e-4), 5e-4);
}

TEST(HomVector, PolarToCartesian)
{
    const double pi = std::acos(-1.0);
    const THomVector same = PolarToCartesian(0, HomVector2D(2, pi / 2));
    EXPECT_EQ(same[0], 2);
    EXPECT_EQ(same[1], pi / 2);

    const THomVector polar = PolarToCartesian(1, HomVector2D(2, pi / 2));
    // cos(pi / 2) comes out near 6e-17 in doubles, hence the tolerance.
    EXPECT_NEAR(polar[0], 0, 1e-15);
    EXPECT_DOUBLE_EQ(polar[1], 2);
    EXPECT_EQ(polar[2], 1.0);

    // The third value is the angle from the z axis: x = 1 * sin(pi / 2) * cos(0) = 1 and z =
    // cos(pi / 2).
    const THomVector spherical = PolarToCartesian(1, HomVector3D(1, 0, pi / 2));
    EXPECT_DOUBLE_EQ(spherical[0], 1);
    EXPECT_EQ(spherical[1], 0);
    EXPECT_NEAR(spherical[2], 0, 1e-15);

    const THomVector cylindrical = PolarToCartesian(2, HomVector3D(2, pi, 7));
    EXPECT_DOUBLE_EQ(cylindrical[0], -2);
    EXPECT_NEAR(cylindrical[1], 0, 1e-15);
    EXPECT_EQ(cylindrical[2], 7);
}
