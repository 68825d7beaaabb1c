// The counting grid of the energy analyses: every ray in exactly one cell,
// the grid centred on the chief ray and as large as the spot, its size from
// the setting; and the intercepts it is filled from.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "analysis/energy/CountingGrid.h"
#include "analysis/energy/EnergyFixtures.h"
#include "optics/SpotStats.h"
#include "optics/common/PupilSampling.h"

namespace {

TEST(CountingGrid, EveryRayInsideLandsInExactlyOneCell)
{
    // 4 x 4 cells of 1 mm: edges at -2, -1, 0, 1, 2.
    TCountingGrid grid(4, 2.0);
    const std::vector<TIntercept> rays = {
        {0, 0},       // a corner of four cells: the cell above and right
        {-2, -2},     // the low corner
        {2, 2},       // the high corner joins the last cell
        {1, -0.5},    // on a column edge
        {2.0001, 0},  // outside
        {0, -2.5},    // outside
    };
    EXPECT_EQ(grid.Count(rays), 4);
    EXPECT_EQ(grid.Counted(), 4);
    EXPECT_EQ(grid.At(2, 2), 1);
    EXPECT_EQ(grid.At(0, 0), 1);
    EXPECT_EQ(grid.At(3, 3), 1);
    EXPECT_EQ(grid.At(1, 3), 1);
    const std::span<const int32_t> c = grid.Counts();
    EXPECT_EQ(std::accumulate(c.begin(), c.end(), 0), 4);
    EXPECT_EQ(grid.Peak(), 1);
}

TEST(CountingGrid, AnOddGridHasTheChiefRayInItsCentreCell)
{
    TCountingGrid grid(15, 1.5);
    const std::vector<TIntercept> chief(7, TIntercept{0, 0});
    grid.Count(chief);
    EXPECT_EQ(grid.At(7, 7), 7);
    EXPECT_DOUBLE_EQ(grid.CellCentre(7), 0);
    EXPECT_DOUBLE_EQ(grid.Cell(), 0.2);
}

TEST(CountingGrid, ProfilesAreTheSpreadAlongYAndAlongX)
{
    TCountingGrid grid(5, 5.0);
    // Three rays on a vertical line at x = 0: spread along y only.
    grid.Count(std::vector<TIntercept>{{0, -4}, {0, 0}, {0, 4}});
    EXPECT_EQ(grid.YProfile(), (std::vector<double>{1, 0, 1, 0, 1}));
    EXPECT_EQ(grid.XProfile(), (std::vector<double>{0, 0, 3, 0, 0}));
}

TEST(CountingGrid, ProfilesWithoutTheCellsAreTheGridsSums)
{
    // Rays on edges, corners and outside, on a grid of 4 x 4 cells of 1 mm.
    const std::vector<TIntercept> rays = {{0, 0}, {-2, -2}, {2, 2}, {1, -0.5}, {2.0001, 0}, {0, -2.5}, {-0.3, 1.7}};
    TCountingGrid grid(4, 2.0);
    grid.Count(rays);
    const TGridProfiles p = CountProfiles(rays, 4, 2.0);
    EXPECT_EQ(p.Y, grid.YProfile());
    EXPECT_EQ(p.X, grid.XProfile());
    EXPECT_EQ(p.Counted, grid.Counted());
    EXPECT_DOUBLE_EQ(p.Cell, grid.Cell());
    EXPECT_EQ(CountProfiles(rays, 15, 0).Counted, 0);
}

TEST(CountingGrid, SizeFromTheSettingWithinWhatAGridCanHold)
{
    const struct {
        int32_t Setting, Size;
    } cases[] = {{45, 45}, {60, 60}, {80, 80}, {0, 1}, {-3, 1}, {1000, 1000}, {5000, MaxGridSize}};
    for (const auto& c : cases) EXPECT_EQ(ClampedGridSize(c.Setting), c.Size) << c.Setting;
    // Beyond the 50 lines of a fixed array.
    TCountingGrid grid(80, 1.0);
    grid.Count(std::vector<TIntercept>{{0.999, 0.999}});
    EXPECT_EQ(grid.At(79, 79), 1);
}

TEST(CountingGrid, AGridWithoutExtentCountsNothing)
{
    TCountingGrid grid(15, 0);
    EXPECT_EQ(grid.Count(std::vector<TIntercept>{{0, 0}}), 0);
    EXPECT_EQ(grid.Peak(), 0);
}

TEST(CountingGrid, TheCoveringHalfWidthHoldsEveryRayWithAMargin)
{
    TSpotIntercepts spot;
    spot.Rays = {{0.01, -0.03}, {-0.02, 0.005}};
    EXPECT_DOUBLE_EQ(spot.MaxDeviation(), 0.03);
    EXPECT_DOUBLE_EQ(CoveringHalfWidth(spot, 45), 0.03 * 46 / 45);
    // A perfect image still gets a grid.
    spot.Rays = {{0, 0}};
    EXPECT_GT(CoveringHalfWidth(spot, 45), 0);
}

class SpotInterceptsTest : public ::testing::Test {};

TEST_F(SpotInterceptsTest, TheCooke20DegreeSpotIsCountedWhole)
{
    // Sized by the RMS radius the grid would drop about a third of these rays.
    auto d = ShippedCooke();
    SetFieldPoint(2, *d);
    for (uint8_t kind : {0, 1, 2}) {
        const TSpotIntercepts spot = TraceSpotIntercepts(*d, 1, kind);
        TCountingGrid grid(45, CoveringHalfWidth(spot, 45));
        EXPECT_EQ(grid.Count(spot.Rays), static_cast<int32_t>(spot.Rays.size())) << int(kind);
        const double rms = CalcRmsSpotRadius(1, kind, *d);
        int32_t beyondRms = 0;
        for (const TIntercept& r : spot.Rays) beyondRms += std::fabs(r.X) > rms || std::fabs(r.Y) > rms;
        EXPECT_GT(beyondRms, static_cast<int32_t>(spot.Rays.size()) / 10) << int(kind);
    }
}

TEST_F(SpotInterceptsTest, CountsAndChiefRayAgainstTheSpotKernels)
{
    auto d = ClippedCooke();
    UsePattern(1, 5, 36, 6);
    SetFieldPoint(2, *d);
    const TSpotIntercepts spot = TraceSpotIntercepts(*d, 0, Cfg.RayPattern);
    const TVignettingStats v = CalcVignettingStats(0, *d);
    EXPECT_EQ(spot.Traced, v.Total);
    EXPECT_EQ(spot.Traced, GetRayPatternCount(1, 0) - 1);  // no centre ray
    EXPECT_EQ(spot.Vignetted, v.Vignetted);
    EXPECT_GT(spot.Vignetted, 0);
    EXPECT_EQ(static_cast<int32_t>(spot.Rays.size()), spot.Traced - spot.Vignetted);
    EXPECT_DOUBLE_EQ(std::max(std::fabs(spot.ChiefX), std::fabs(spot.ChiefY)), v.ChiefMax);
    // Rays of an unknown pattern: none.
    EXPECT_EQ(TraceSpotIntercepts(*d, 0, 7).Traced, 0);
}

}  // namespace
