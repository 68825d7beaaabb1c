/*
 * Checks the lookups between list indices and sample counts, grid sizes and rotations, the
 * conversions between millimetres and percent of the array aperture, and a word test that ignores
 * case. The conversions read ArraySys.GlobalEPD, so their test sets that global for each case and
 * puts the old value back at its end.
 */
#include "optics/common/CodeTables.h"

#include <gtest/gtest.h>

#include "core/ArraySystem.h"

namespace {

TEST(CodeTables, IndexToValueWithTheirDefaults)
{
    // Indices -1 and 10 lie outside the tables and give the same defaults as index 0. Each table
    // ends at its own index: 5 gives 1024 in both larger grids, but the default 20 in the small
    // grid and no rotation.
    struct {
        int32_t Index, Samples, Grid20, Grid1024, Grid2048, Rotation;
    } const rows[] = {
        {-1, 10, 20, 32, 32, 0},    {0, 10, 20, 32, 32, 0},   {1, 20, 40, 64, 64, 90},
        {3, 40, 80, 256, 256, 270}, {4, 50, 20, 512, 512, 0}, {5, 60, 20, 1024, 1024, 0},
        {6, 70, 20, 32, 2048, 0},   {9, 100, 20, 32, 32, 0},  {10, 10, 20, 32, 32, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Index);
        EXPECT_EQ(GetSampleCountFromIndex(r.Index), r.Samples);
        EXPECT_EQ(IndexToGridSize20(r.Index), r.Grid20);
        EXPECT_EQ(IndexToGridSize1024(r.Index), r.Grid1024);
        EXPECT_EQ(IndexToGridSize2048(r.Index), r.Grid2048);
        EXPECT_EQ(IndexToRotation(r.Index), r.Rotation);
    }
}

// Index 0 is also the index of a real entry, so a caller cannot tell an unknown value from the
// first one by the result.
TEST(CodeTables, ValueToIndexGivesZeroForUnknownValues)
{
    EXPECT_EQ(GridSizeToIndex20(60), 2);
    EXPECT_EQ(GridSizeToIndex20(64), 0);
    EXPECT_EQ(GridSizeToIndex1024(1024), 5);
    EXPECT_EQ(GridSizeToIndex1024(2048), 0);
    EXPECT_EQ(GridSizeToIndex2048(2048), 6);
    EXPECT_EQ(GridSizeToIndex2048(100), 0);
    EXPECT_EQ(RotationToIndex(180), 2);
    EXPECT_EQ(RotationToIndex(45), 0);
}

TEST(CodeTables, RayPatternNames)
{
    EXPECT_EQ(RayPatternName(0), "Regular Polar");
    EXPECT_EQ(RayPatternName(1), "Hexapolar");
    EXPECT_EQ(RayPatternName(2), "Rectangular");
    EXPECT_EQ(RayPatternName(3), "");
}

TEST(CodeTables, ObstructionPercentOfTheArrayAperture)
{
    const float kept = ArraySys.GlobalEPD;
    // With no aperture there is nothing to take a percentage of, and both directions give 0
    // instead of dividing by it.
    ArraySys.GlobalEPD = 0;
    EXPECT_EQ(MmToDiameterPercent(30), 0);
    EXPECT_EQ(DiameterPercentToMm(25), 0);
    ArraySys.GlobalEPD = 8;
    EXPECT_EQ(MmToDiameterPercent(1), 12);  // 12.5: half to even
    EXPECT_EQ(MmToDiameterPercent(3), 38);  // 37.5
    EXPECT_EQ(DiameterPercentToMm(50), 4);
    EXPECT_EQ(DiameterPercentToMm(25), 2);
    ArraySys.GlobalEPD = 200;
    EXPECT_EQ(MmToDiameterPercent(50), 25);
    EXPECT_EQ(DiameterPercentToMm(33), 66);
    ArraySys.GlobalEPD = kept;
}

TEST(CodeTables, MovedLightSourceWord)
{
    EXPECT_TRUE(IsMovedText("moved"));
    EXPECT_TRUE(IsMovedText("MoVeD"));
    EXPECT_FALSE(IsMovedText("Fixed"));
    EXPECT_FALSE(IsMovedText(""));
    EXPECT_FALSE(IsMovedText("MOVED "));
}

}  // namespace
