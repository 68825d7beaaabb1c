// The cells and scale of the detail spot diagram.
#include <gtest/gtest.h>

#include "analysis/spot/DetailSDLayout.h"

namespace {

// Checks the pure geometry behind the diagram: how a number of fields is split into cells on a 640
// by 420 plot area with y pointing up, which cell a point hits, and how a scale setting becomes a
// drawing factor. The radius R() is 50 times the cell factor F, so one field with F = 3.75 gives
// 187.5. The same F enters the scale, which ties the size of the spots to the size of their cells.
TEST(DetailSDLayout, CellsOfOneTwoAndSevenFields)
{
    const TDetailSDCells one = DetailSDCells(1);
    EXPECT_EQ(one.Centres, (std::vector<TPoint>{{320, 210}}));
    EXPECT_DOUBLE_EQ(one.R(), 187.5);
    const TDetailSDCells two = DetailSDCells(2);
    EXPECT_EQ(two.Centres, (std::vector<TPoint>{{320, 315}, {320, 105}}));
    EXPECT_DOUBLE_EQ(two.R(), 87.5);
    EXPECT_DOUBLE_EQ(DetailSDCells(6).R(), 87.5);
    EXPECT_DOUBLE_EQ(DetailSDCells(7).R(), 50);
}

TEST(DetailSDLayout, ElevenFieldsEndWithThreeCellsInTheLowestRow)
{
    const TDetailSDCells c = DetailSDCells(11);
    // W and H are half sizes: four columns of 160 fill 640 and three rows of 140 fill 420.
    EXPECT_EQ(c.W, 80);
    EXPECT_EQ(c.H, 70);
    // Three cells in a row made for four are centred, so they start at 160 and not at 80.
    EXPECT_EQ(c.Centres[8], (TPoint{160, 70}));
    EXPECT_EQ(c.Centres[9], (TPoint{320, 70}));
    EXPECT_EQ(c.Centres[10], (TPoint{480, 70}));
}

TEST(DetailSDLayout, ThirteenFieldsDrawTwelveCells)
{
    const TDetailSDCells c = DetailSDCells(13);
    EXPECT_EQ(c.Count, 12);
    EXPECT_EQ(c.Centres.size(), 12u);
    EXPECT_DOUBLE_EQ(c.F, 1.0);
    EXPECT_EQ(DetailSDCells(0).Count, 0);
}

TEST(DetailSDLayout, NoCellsOverlapAndEachStaysInThePlotArea)
{
    for (int n = 1; n <= 13; ++n) {
        const TDetailSDCells c = DetailSDCells(n);
        const double R = c.R();
        for (size_t a = 0; a < c.Centres.size(); ++a) {
            const TPoint p = c.Centres[a];
            EXPECT_GE(p.X - R, 0) << n;
            EXPECT_LE(p.X + R, 640) << n;
            EXPECT_GE(p.Y - R, 0) << n;
            EXPECT_LE(p.Y + R, 420) << n;
            for (size_t b = a + 1; b < c.Centres.size(); ++b) {
                const TPoint q = c.Centres[b];
                // Two squares of half side R are clear of each other once their centres are 2 R
                // apart along either axis; touching is allowed.
                EXPECT_TRUE(std::abs(p.X - q.X) >= 2 * R || std::abs(p.Y - q.Y) >= 2 * R) << n << ": " << a << ", " << b;
            }
        }
    }
}

TEST(DetailSDLayout, TheHitRectanglesOfTheCells)
{
    const TDetailSDCells one = DetailSDCells(1);
    // The whole rectangle counts, not just the circle: this corner lies far outside the radius of
    // 187.5 round (320, 210).
    EXPECT_EQ(one.CellAt(10, 10), 0);
    EXPECT_EQ(one.CellAt(0, 10), -1);  // bounds excluded
    const TDetailSDCells two = DetailSDCells(2);
    EXPECT_EQ(two.CellAt(600, 400), 0);
    EXPECT_EQ(two.CellAt(600, 100), 1);
    // 210 is the shared edge of the two cells and belongs to neither.
    EXPECT_EQ(two.CellAt(600, 210), -1);
    const TDetailSDCells five = DetailSDCells(5);
    EXPECT_EQ(five.CellAt(317, 100), 3);
    EXPECT_EQ(five.CellAt(424, 100), 4);
    // The lower row holds only two centred cells, leaving its left end empty.
    EXPECT_EQ(five.CellAt(10, 100), -1);
}

TEST(DetailSDLayout, ScaleInEachUnit)
{
    const double F = 1.75, airy = 0.0067;
    // 20 microns: the bar stands for 20 um, deviations at 100 F / 0.02 per mm.
    TDetailSDScale s = DetailSDScale(20, 0, F, 0, airy);
    EXPECT_DOUBLE_EQ(s.P, 20);
    EXPECT_DOUBLE_EQ(s.Q, 100 * F / 0.02);
    // r is half the bar in millimetres, here 0.01, so it is drawn 87.5 long, the cell radius for
    // this F.
    EXPECT_DOUBLE_EQ(s.r * s.Q, 50 * F);
    s = DetailSDScale(0, 1, F, 0.04, airy);  // automatic in millimetres
    EXPECT_DOUBLE_EQ(s.P, 0.04);
    EXPECT_DOUBLE_EQ(s.Q, 100 * F / 0.04);
    EXPECT_DOUBLE_EQ(s.r * s.Q, 50 * F);
    // In Airy diameters only the displayed value P changes, to about 5.97; Q still follows from
    // the 0.04 mm.
    s = DetailSDScale(0, 2, F, 0.04, airy);
    EXPECT_DOUBLE_EQ(s.P, 0.04 / airy);
    EXPECT_NEAR(s.Q, 100 * F / 0.04, 1e-9);
    EXPECT_NEAR(s.r * s.Q, 50 * F, 1e-12);
    s = DetailSDScale(0, 0, F, 0.04, airy);
    EXPECT_DOUBLE_EQ(s.P, 40);
}

}  // namespace
