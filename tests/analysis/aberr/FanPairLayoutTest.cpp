// The fan-pair layout of the ray and wavefront fans: sizes by the number
// of active fields, the cells' centres, the fan centres and the squares of
// the read-out.
#include "analysis/aberr/FanPairLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(FanPairLayout, SizesByTheNumberOfFields)
{
    const struct {
        int fields;
        double p;
        int r, g;
        double l;
        int cells, d, c;
    } cases[] = {
        {0, 2.75, 88, 50, 121, 0, 160, 105},  {1, 2.75, 88, 50, 121, 1, 160, 105},
        {2, 2.0, 64, 15, 64, 2, 160, 105},    {4, 2.0, 64, 15, 64, 4, 160, 105},
        {5, 1.5, 48, 0, 36, 5, 106, 105},     {6, 1.5, 48, 0, 36, 6, 106, 105},
        {7, 1.5, 48, 0, 36, 7, 106, 70},      {9, 1.5, 48, 0, 36, 9, 106, 70},
        {10, 1.25, 40, 0, 25, 10, 80, 70},    {12, 1.25, 40, 0, 25, 12, 80, 70},
        {13, 1.25, 40, 0, 25, 12, 80, 70},    {40, 1.25, 40, 0, 25, 12, 80, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const TFanPairLayout f = FanPairLayout(c.fields);
        EXPECT_EQ(f.P, c.p);
        EXPECT_EQ(f.R, c.r);
        EXPECT_EQ(f.G, c.g);
        EXPECT_EQ(f.L, c.l);
        EXPECT_EQ(f.Cells.Count, c.cells);
        EXPECT_EQ(static_cast<int>(f.Cells.Centres.size()), c.cells);
        EXPECT_EQ(f.Cells.W, c.d);
        EXPECT_EQ(f.Cells.H, c.c);
    }
}

TEST(FanPairLayout, OneFieldFillsThePlotWithTwoLargeFans)
{
    const TFanPairLayout f = FanPairLayout(1);
    EXPECT_EQ(f.Cells.Centres.front(), (TPoint{320, 210}));
    EXPECT_EQ(f.TangentialCentre(0), (TPoint{182, 210}));
    EXPECT_EQ(f.SagittalCentre(0), (TPoint{458, 210}));
}

TEST(FanPairLayout, ElevenFieldsInRowsOfFourFourAndThree)
{
    const TFanPairLayout f = FanPairLayout(11);
    ASSERT_EQ(f.Cells.Centres.size(), 11u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.Cells.Centres[k], (TPoint{80 * (2 * k + 1), 350})) << k;
        EXPECT_EQ(f.Cells.Centres[k + 4], (TPoint{80 * (2 * k + 1), 210})) << k;
    }
    EXPECT_EQ(f.Cells.Centres[8], (TPoint{160, 70}));
    EXPECT_EQ(f.Cells.Centres[9], (TPoint{320, 70}));
    EXPECT_EQ(f.Cells.Centres[10], (TPoint{480, 70}));
    EXPECT_EQ(f.TangentialCentre(10), (TPoint{440, 70}));
    EXPECT_EQ(f.SagittalCentre(10), (TPoint{520, 70}));
}

TEST(FanPairLayout, TheReadoutWorksInTheFanSquaresOnly)
{
    using S = TFanSide;
    const TFanPairLayout one = FanPairLayout(1);
    const TFanPairLayout four = FanPairLayout(4);  // centres (160, 315), (480, 315), (160, 105), (480, 105)
    const TFanPairLayout ten = FanPairLayout(10);  // cell 0 at (80, 350), fans at 40 and 120
    const struct {
        const TFanPairLayout* layout;
        double x, y;
        int cell;
        TFanSide side;
    } cases[] = {
        {&one, 182, 210, 0, S::Tangential},
        {&one, 182 + 87.9, 210 - 87.9, 0, S::Tangential},
        {&one, 182 + 100, 210, 0, S::None},  // within the axes (121), beyond the square (88)
        {&one, 182, 210 + 88, 0, S::None},   // on the square's edge
        {&one, 320, 210, 0, S::None},        // the gap between the squares
        {&one, 458 - 50, 210 + 50, 0, S::Sagittal},
        {&one, 1, 1, 0, S::None},
        {&four, 160 - 20, 315, 0, S::Tangential},  // 64 + 15 left of the centre
        {&four, 160 + 80, 300, 0, S::Sagittal},
        {&four, 480 + 15, 105, 3, S::None},        // on the gap's edge
        {&four, 480 + 16, 105, 3, S::Sagittal},
        {&ten, 40 + 39, 350 + 39, 0, S::Tangential},  // the square (40) beyond the axes (25)
        {&ten, 120 + 39, 350 - 39, 0, S::Sagittal},
        {&ten, 80, 350, 0, S::None},  // no gap with ten fields: the two squares meet at the centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const TFanHit hit = c.layout->FanAt(c.x, c.y);
        EXPECT_EQ(hit.Cell, c.cell);
        EXPECT_EQ(hit.Side, c.side);
    }
    EXPECT_EQ(FanPairLayout(0).FanAt(320, 210).Cell, -1);
}

}  // namespace
