#include "optics/plots/SpotDiagram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/plots/PlotTestDesigns.h"

using Log = std::vector<std::string>;

namespace {

// Where a ray of the paraboloid defocused by dz lands relative to the
// chief ray: the ray through the mirror point at (x, y) (sag r^2 / 4f)
// crosses the focus and reaches the image plane at -(x, y) dz / (f - sag).
struct TOffset {
    double X, Y;
};
TOffset SpotOffset(double x, double y, double dz)
{
    const double k = -dz / (ParaboloidFocal - (x * x + y * y) / (4 * ParaboloidFocal));
    return {x * k, y * k};
}

struct TPixel {
    int X, Y;
    unsigned Color;
};

// A 1001 x 1001 canvas whose world window 0..1000 puts one unit on a pixel.
class SpotDiagram : public TKeptGlobalsTest {
protected:
    void SetUp() override
    {
        plot.SetWindow(0, 1000, 0, 1000);
        Cfg.Nr = 2;
        Cfg.Na = 4;
        Cfg.Rd = 6;
        Cfg.Vignetting = false;
        Cfg.VignColor = 0x008000;
    }

    // The plotted pixels in world coordinates.
    std::vector<TPixel> Pixels() const
    {
        std::vector<TPixel> out;
        for (const std::string& line : canvas.Log) {
            int x, y;
            unsigned c;
            if (std::sscanf(line.c_str(), "Pixel %d,%d 0x%x", &x, &y, &c) == 3) out.push_back({x, 1000 - y, c});
        }
        return out;
    }

    RecordingCanvas canvas{1001, 1001};
    TPantoGraph plot{canvas};
};

}  // namespace

TEST_F(SpotDiagram, PerfectImageIsOnePointForEveryPattern)
{
    auto d = Paraboloid(0);
    const struct {
        uint8_t pattern;
        size_t rays;
    } cases[] = {{0, 8}, {1, 126}, {2, 113}};  // 2 x 4; 6 rings of 6k; the 13 x 13 grid within the circle
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.pattern));
        Cfg.RayPattern = c.pattern;
        canvas.Log.clear();
        DrawSpotDiagram(plot, *d, 0, 0, 300, 600, 1e4, 0, 1);
        const std::vector<TPixel> p = Pixels();
        EXPECT_EQ(p.size(), c.rays);
        for (const TPixel& px : p) {
            EXPECT_EQ(px.X, 300);
            EXPECT_EQ(px.Y, 600);
            EXPECT_EQ(px.Color, 0x0000FFu);
        }
    }
}

TEST_F(SpotDiagram, DefocusedPointsAtTheirImageOffsets)
{
    auto d = Paraboloid(0.5);
    Cfg.RayPattern = 0;
    DrawSpotDiagram(plot, *d, 0, 0, 500, 500, 1000, 0, 0);
    const std::vector<TPixel> p = Pixels();
    ASSERT_EQ(p.size(), 8u);
    // Rings at 25 and 25 / sqrt(2), arms at 0, 90, 180 and 270 degrees.
    size_t i = 0;
    for (const double r : {25.0, 25 / std::sqrt(2.0)})
        for (const double a : {0.0, 90.0, 180.0, 270.0}) {
            const double rf = static_cast<float>(r);
            const double x = rf * std::sin(a * M_PI / 180), y = rf * std::cos(a * M_PI / 180);
            const TOffset o = SpotOffset(x, y, 0.5);
            EXPECT_EQ(p[i].X, std::nearbyint(500 + 1000 * o.X)) << i;
            EXPECT_EQ(p[i].Y, std::nearbyint(500 + 1000 * o.Y)) << i;
            EXPECT_EQ(p[i].Color, d->Fields.GetItem(0)->Color) << i;
            ++i;
        }
    EXPECT_EQ(RaySampling.PupilRadius, static_cast<float>(25 / std::sqrt(2.0)));  // left at the last ray
    EXPECT_EQ(RaySampling.PupilAngle, 270);
}

// The mirror's aperture of 20 mm blocks the outer ring of the polar pattern
// and rings 5 and 6 of the hexapolar one.
TEST_F(SpotDiagram, VignettedRays)
{
    auto d = Paraboloid(0.5);
    TSurfDataObj& mirror = *d->Surfaces.GetItem(1);
    mirror.ApertureType = aperCircular;
    mirror.AperPrm2 = 20;
    Cfg.Vignetting = true;

    Cfg.RayPattern = 0;
    DrawSpotDiagram(plot, *d, 0, 0, 500, 500, 1000, 0, 1);
    std::vector<TPixel> p = Pixels();
    ASSERT_EQ(p.size(), 8u);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(p[i].Color, i < 4 ? 0x008000u : 0x0000FFu) << i;

    Cfg.RayPattern = 1;
    canvas.Log.clear();
    DrawSpotDiagram(plot, *d, 0, 0, 500, 500, 1000, 0, 1);
    p = Pixels();
    EXPECT_EQ(p.size(), 60u);  // rings 1 to 4: 6 + 12 + 18 + 24
    for (const TPixel& px : p) EXPECT_EQ(px.Color, 0x0000FFu);
}

TEST_F(SpotDiagram, MarkersOtherModesAndColours)
{
    auto d = Paraboloid(0);
    d->Wavelengths.GetItem(1)->Color = 0x00FFFF;
    Cfg.RayPattern = 0;
    Cfg.Nr = 1;
    Cfg.Na = 1;
    DrawSpotDiagram(plot, *d, 0, 1, 500, 500, 1e4, 1, 7);
    // The marker of kind 1 (wavelength slot 1), in black for an unknown colour choice.
    Log ops;
    for (const std::string& line : canvas.Log)
        if (line.rfind("Pen ", 0) == 0 || line.rfind("Line ", 0) == 0) ops.push_back(line);
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(ops.front(), "Pen 0x000000 Solid 1 Copy");
    EXPECT_GT(ops.size(), 1u);

    canvas.Log.clear();
    DrawSpotDiagram(plot, *d, 0, 0, 500, 500, 1e4, 2, 1);
    EXPECT_TRUE(canvas.Log.empty());
}
