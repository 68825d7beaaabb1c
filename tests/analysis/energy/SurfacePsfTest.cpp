// The geometric surface PSF: counts on a grid of ADNum Airy radii around
// the chief ray, turned by the rotation, with the heights of the picture.
#include <gtest/gtest.h>

#include <numeric>

#include "analysis/energy/EnergyFixtures.h"
#include "analysis/energy/SurfacePsf.h"

namespace {

// A 3 x 3 grid whose cell (r, s) holds 10 r + s + 1 rays.
TCountingGrid NumberedGrid()
{
    // The three cells span -1.5 to 1.5 in both directions, so each is one unit wide and centred on
    // -1, 0 or 1. Every ray lands on a cell centre, away from the borders, so the counts don't
    // depend on which cell owns an edge.
    TCountingGrid grid(3, 1.5);
    std::vector<TIntercept> rays;
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 10 * r + s + 1; ++k) rays.push_back({s - 1.0, r - 1.0});
    grid.Count(rays);
    return grid;
}

TEST(SurfacePsfRotation, TheCountsTurnAndOtherRotationsCountAsNone)
{
    const TCountingGrid g = NumberedGrid();
    // Z lists the turned counts row by row. At 90 the first row is 21, 11, 1, which is column 0 of
    // the grid read from the last row up. Since all nine counts differ, a transposed or mirrored
    // turn can't pass as the right one. The last three cases must come out unturned: 45 is no
    // quarter turn, and -90 and 360 are not reduced to 270 and 0.
    const struct {
        int32_t Rotation;
        std::vector<int32_t> Z;
    } cases[] = {
        {0, {1, 2, 3, 11, 12, 13, 21, 22, 23}},
        {90, {21, 11, 1, 22, 12, 2, 23, 13, 3}},
        {180, {23, 22, 21, 13, 12, 11, 3, 2, 1}},
        {270, {3, 13, 23, 2, 12, 22, 1, 11, 21}},
        {45, {1, 2, 3, 11, 12, 13, 21, 22, 23}},
        {-90, {1, 2, 3, 11, 12, 13, 21, 22, 23}},
        {360, {1, 2, 3, 11, 12, 13, 21, 22, 23}},
    };
    for (const auto& c : cases) EXPECT_EQ(RotatedCounts(g, c.Rotation), c.Z) << c.Rotation;
    EXPECT_EQ(SurfacePsfRotation(270), 270);
    EXPECT_EQ(SurfacePsfRotation(100), 0);
}

class SurfacePsfDesign : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are global, so each test starts from these values and then changes the ones
        // it is about.
        UsePattern(1, 5, 36, 6);
        Cfg.GridSize = 15;
        Cfg.ADNum = 1;
        Cfg.GeomPSFScale = 1;
        Cfg.Rotation = 0;
        Cfg.PolyScaling = false;
    }
};

TEST_F(SurfacePsfDesign, APerfectImageIsOneSpikeInTheCentreCell)
{
    auto d = SlowParaboloid(0);
    const double airy = 0.005;
    const TSurfacePsf psf = ComputeSurfacePsf(*d, airy);
    ASSERT_EQ(psf.Surfaces.size(), 1u);
    const TSurfacePsfSurface& s = psf.Surfaces[0];
    EXPECT_EQ(s.N, 15);
    // The half-width is ADNum times the Airy radius passed in, here 1 * 0.005.
    EXPECT_DOUBLE_EQ(s.HalfWidth, 0.005);
    EXPECT_EQ(s.Z(7, 7), 126);
    EXPECT_EQ(s.Peak, 126);
    // The sum over all cells equals the count in cell (7, 7), the middle of 15, so every other
    // cell is empty.
    EXPECT_EQ(std::accumulate(s.Heights.begin(), s.Heights.end(), 0), 126);
    // A lone surface has its peak scaled to a height of 128. With three surfaces the target is 96,
    // as the Cooke test below expects.
    EXPECT_DOUBLE_EQ(s.Z(7, 7) * s.HeightScale, 128);
}

TEST_F(SurfacePsfDesign, RaysBeyondTheChosenExtentAreNotShown)
{
    // A disc of radius 0.05 mm seen through a grid of half-width 0.02.
    auto d = SlowParaboloid(1);
    Cfg.ADNum = 2;
    Cfg.GridSize = 60;  // beyond the 50 lines of fixed arrays
    const TSurfacePsf psf = ComputeSurfacePsf(*d, 0.01);
    const TSurfacePsfSurface& s = psf.Surfaces.at(0);
    EXPECT_EQ(s.N, 60);
    EXPECT_LT(s.Counted, s.Traced);
    EXPECT_GT(s.Counted, 0);
    // With ADNum at 0 the grid has no width and no ray is counted. Peak is then 1000 instead of 0,
    // so a height scale obtained by dividing by it stays finite.
    Cfg.ADNum = 0;
    const TSurfacePsfSurface flat = ComputeSurfacePsf(*d, 0.01).Surfaces.at(0);
    EXPECT_EQ(flat.Counted, 0);
    EXPECT_EQ(flat.Peak, 1000);
}

TEST_F(SurfacePsfDesign, HeightScalesBySurfaceCountAndScaling)
{
    auto d = ShippedCooke();
    ActivateOnly(*d, {0}, {0, 1, 2});
    Cfg.ADNum = 10;
    TSurfacePsf psf = ComputeSurfacePsf(*d, d->GetAiryRadius());
    ASSERT_EQ(psf.Surfaces.size(), 3u);
    EXPECT_EQ(psf.ActiveWavelengths, 3);
    // Without PolyScaling each surface is scaled by its own peak, so all of them reach the same
    // height.
    for (const TSurfacePsfSurface& s : psf.Surfaces) EXPECT_DOUBLE_EQ(s.HeightScale, 96.0 / s.Peak);
    Cfg.PolyScaling = true;
    Cfg.GeomPSFScale = 2;
    psf = ComputeSurfacePsf(*d, d->GetAiryRadius());
    // With PolyScaling the surface's own peak drops out: 96 * 2 / 1000 = 0.192, where 2 is
    // GeomPSFScale, holds for all wavelengths and keeps their relative heights.
    for (const TSurfacePsfSurface& s : psf.Surfaces) EXPECT_DOUBLE_EQ(s.HeightScale, 0.192);
    // All fields: three surfaces each.
    ActivateOnly(*d, {0, 1, 2}, {0, 1, 2});
    psf = ComputeSurfacePsf(*d, d->GetAiryRadius());
    ASSERT_EQ(psf.Surfaces.size(), 9u);
    // The surfaces run through the wavelengths inside each field, both counted from zero: index 5
    // is 1 * 3 + 2, hence field 1 and wavelength 2.
    EXPECT_EQ(psf.Surfaces[5].Field, 1);
    EXPECT_EQ(psf.Surfaces[5].Wavelength, 2);
}

TEST(SurfacePsfLayoutTable, OriginsAndScalesOfThePicture)
{
    // One wavelength gets the larger scales and no offset between surfaces. Several share the
    // picture at 0.7 of those scales (11.2 / 16 and 7.35 / 10.5). Grid sizes without a row of
    // their own still get a layout: 20 is placed like 15, and 60 like 45.
    const struct {
        int32_t Wavelengths, GridSize, OrgX, OrgY, Dx, Dy;
        double Spot, Fan;
    } cases[] = {
        {1, 45, 440, 235, 0, 0, 16, 10.5},   {2, 15, 366, 145, 55, 75, 11.2, 7.35},
        {3, 25, 360, 145, 10, 60, 11.2, 7.35}, {2, 35, 360, 145, -15, 50, 11.2, 7.35},
        {2, 45, 360, 145, -30, 40, 11.2, 7.35}, {2, 60, 360, 145, -30, 40, 11.2, 7.35},
        {2, 20, 366, 145, 55, 75, 11.2, 7.35},
    };
    for (const auto& c : cases) {
        const TSurfacePsfLayout l = SurfacePsfLayout(c.Wavelengths, c.GridSize, 10);
        EXPECT_EQ(l.PlotOrgX, c.OrgX) << c.GridSize;
        EXPECT_EQ(l.PlotOrgY, c.OrgY) << c.GridSize;
        EXPECT_EQ(l.Dx, c.Dx) << c.GridSize;
        EXPECT_EQ(l.Dy, c.Dy) << c.GridSize;
        EXPECT_DOUBLE_EQ(l.SpotScale, c.Spot);
        EXPECT_DOUBLE_EQ(l.FanScale, c.Fan);
    }
}

}  // namespace
