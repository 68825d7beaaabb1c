#include "optics/plots/RayFans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "graphics/GraphicsPrimitivesLibrary.h"
#include "graphics/RecordingCanvas.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/plots/PlotTestDesigns.h"

namespace {

constexpr double Lambda = 0.00055;  // mm
constexpr double Focal = ParaboloidFocal;

// Transverse aberration of the defocused paraboloid on axis: the ray from
// the mirror point at height h (sag h^2 / 4f) through the focus crosses the
// image plane at -h defocus / (f - sag); the chief ray lies on the axis.
double ChiefMinusRay(double h, double defocus) { return h * defocus / (Focal - h * h / (4 * Focal)); }

// Wavefront of the defocus against the sphere about the image point:
// (1 - cos u) defocus, u the ray's angle at the focus. The ray-based OPD
// integrates tan^2 u / 2 instead: up to 5 % more at the rim.
double DefocusWaves(double h, double defocus)
{
    const double u = std::atan(h / (Focal - h * h / (4 * Focal)));
    return defocus * (1 - std::cos(u)) / Lambda;
}

struct TWorldPoint {
    double X, Y;
};

// A 1001 x 1001 canvas whose world window 0..1000 maps one unit on one pixel.
class RayFans : public TKeptGlobalsTest {
protected:
    void SetUp() override
    {
        plot.SetWindow(0, 1000, 0, 1000);
        Cfg.RayPattern = 2;
        canvas.Pen.Color = 0x00FF00;
        canvas.Pen.Style = TPenStyle::Dash;
    }
    // The end points of the drawn lines: one per LineTo of the fan.
    std::vector<TWorldPoint> Points() const
    {
        std::vector<TWorldPoint> out;
        for (const std::string& line : canvas.Log) {
            int x0, y0, x1, y1;
            if (std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) == 4)
                out.push_back({double(x1), 1000.0 - y1});
        }
        return out;
    }

    void ExpectRestored() const
    {
        EXPECT_EQ(Cfg.RayPattern, 2);
        EXPECT_EQ(canvas.Pen.Color, 0x00FF00u);
        EXPECT_EQ(canvas.Pen.Style, TPenStyle::Solid);
        EXPECT_EQ(RaySampling.PupilAngle, 0);
    }

    RecordingCanvas canvas{1001, 1001};
    TPantoGraph plot{canvas};
};

// Pupil coordinates of an n-step fan over EPD 50: +25 down to -25.
double PupilAt(int i, int n) { return 25 - 50.0 * i / n; }

}  // namespace

TEST_F(RayFans, TangentialRayFanOfADefocusedParaboloid)
{
    auto d = Paraboloid(0.5);
    DrawTangentialRayFan(plot, 0, 500, 500, 16, 1000, *d, 0, false);
    const std::vector<TWorldPoint> p = Points();
    ASSERT_EQ(p.size(), 11u);  // point code 0: 10 steps
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const double r = PupilAt(i, 10);
        EXPECT_EQ(p[i].X, std::nearbyint(500 + 16 * r));
        EXPECT_EQ(p[i].Y, std::nearbyint(500 - 1000 * ChiefMinusRay(r, 0.5)));
    }
    EXPECT_EQ(Cfg.Rn, 10);
    EXPECT_EQ(canvas.Log.front(), "Pen 0x0000FF Dash 1 Copy");  // not dashed: the caller's style
    ExpectRestored();
}

TEST_F(RayFans, SagittalRayFanInBothOrientations)
{
    auto d = Paraboloid(-0.4);
    DrawSagittalRayFan(plot, 0, 500, 500, 1000, 16, *d, 1, false, 0);
    std::vector<TWorldPoint> p = Points();
    ASSERT_EQ(p.size(), 21u);  // point code 1: 20 steps
    for (int i = 0; i <= 20; ++i) {
        const double r = PupilAt(i, 20);
        EXPECT_EQ(p[i].X, std::nearbyint(500 - 1000 * ChiefMinusRay(r, -0.4))) << i;
        EXPECT_EQ(p[i].Y, std::nearbyint(500 - 16 * r)) << i;
    }
    ExpectRestored();

    canvas.Log.clear();
    DrawSagittalRayFan(plot, 0, 500, 500, 16, 1000, *d, 1, false, 1);
    p = Points();
    ASSERT_EQ(p.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        const double r = PupilAt(i, 20);
        EXPECT_EQ(p[i].X, std::nearbyint(500 + 16 * r)) << i;
        EXPECT_EQ(p[i].Y, std::nearbyint(500 - 1000 * ChiefMinusRay(r, -0.4))) << i;
    }
}

TEST_F(RayFans, HighestPointCodeSamples101Points)
{
    auto d = Paraboloid(0.5);
    DrawTangentialRayFan(plot, 0, 500, 500, 16, 1000, *d, 9, false);
    const std::vector<TWorldPoint> p = Points();
    ASSERT_EQ(p.size(), 101u);
    EXPECT_EQ(p.front().X, 900);
    EXPECT_EQ(p[50].X, 500);
    EXPECT_EQ(p.back().X, 100);
    EXPECT_EQ(Cfg.Rn, 100);
}

// A focused paraboloid is free of aberrations on the axis: every fan is a
// straight line along its pupil axis through the origin.
TEST_F(RayFans, AberrationFreeFansAreStraight)
{
    auto d = Paraboloid(0);
    const struct {
        const char* name;
        void (*draw)(TPantoGraph&, TDsgDataObj&);
        bool pupilAlongX;
    } cases[] = {
        {"tangential ray",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawTangentialRayFan(c, 0, 500, 400, 16, 1e4, x, 0, false); }, true},
        {"sagittal ray 0",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawSagittalRayFan(c, 0, 500, 400, 1e4, 16, x, 0, false, 0); }, false},
        {"sagittal ray 1",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawSagittalRayFan(c, 0, 500, 400, 16, 1e4, x, 0, false, 1); }, true},
        {"tangential OPD 0",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawTangentialOpdFan(c, 0, 500, 400, 100, 16, x, 0, false, 0); }, false},
        {"tangential OPD 1",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawTangentialOpdFan(c, 0, 500, 400, 16, 100, x, 0, false, 1); }, true},
        {"sagittal OPD",
         [](TPantoGraph& c, TDsgDataObj& x) { DrawSagittalOpdFan(c, 0, 500, 400, 16, 100, x, 0, false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Log.clear();
        c.draw(plot, *d);
        const std::vector<TWorldPoint> p = Points();
        ASSERT_EQ(p.size(), 11u);
        for (int i = 0; i <= 10; ++i) {
            // The pupil runs along +x, or along -y for the sagittal ray fan
            // and +y for the tangential OPD fan across the page.
            const double along = 16 * PupilAt(i, 10);
            const double sign = std::string(c.name) == "sagittal ray 0" ? -1 : 1;
            EXPECT_EQ(p[i].X, c.pupilAlongX ? 500 + along : 500) << i;
            EXPECT_EQ(p[i].Y, c.pupilAlongX ? 400 : 400 + sign * along) << i;
        }
        ExpectRestored();
    }
}

TEST_F(RayFans, OpdFansOfADefocusedParaboloid)
{
    auto d = Paraboloid(0.05);  // about 2.8 waves at the rim
    DrawSagittalOpdFan(plot, 0, 500, 200, 16, 100, *d, 1, false);
    std::vector<TWorldPoint> p = Points();
    ASSERT_EQ(p.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        const double r = PupilAt(i, 20), w = DefocusWaves(r, 0.05);
        EXPECT_EQ(p[i].X, std::nearbyint(500 + 16 * r)) << i;
        EXPECT_NEAR(p[i].Y, 200 + 100 * w, 0.06 * 100 * w + 1) << i;
    }

    canvas.Log.clear();
    DrawTangentialOpdFan(plot, 0, 500, 500, 100, 16, *d, 1, false, 0);
    p = Points();
    ASSERT_EQ(p.size(), 21u);
    for (int i = 0; i <= 20; ++i) {
        const double r = PupilAt(i, 20), w = DefocusWaves(r, 0.05);
        EXPECT_NEAR(p[i].X, 500 - 100 * w, 0.06 * 100 * w + 1) << i;
        EXPECT_EQ(p[i].Y, std::nearbyint(500 + 16 * r)) << i;
    }
    ExpectRestored();
}

TEST_F(RayFans, DashedPenOfTheWavelengthThroughTheColourMode)
{
    auto d = Paraboloid(0.5);
    plot.ColorMode = 1;  // black background: the black wavelength draws white
    DrawTangentialRayFan(plot, 1, 500, 500, 16, 1000, *d, 0, true);
    EXPECT_EQ(canvas.Log.front(), "Pen 0xFFFFFF Dot 1 Copy");
    ExpectRestored();
}

// The fault to guard against: a failed trace left the forced pattern kind
// and the fan's pen behind.
TEST_F(RayFans, AFailedTracePutsThePatternAndThePenBack)
{
    auto d = DesignOf({"steep", 30, 0.55, 1, {{0, 0, 1}, {10, 2, 1.5}, {0, 20, 1}, {0, 0, 1}}});
    EXPECT_THROW(DrawTangentialRayFan(plot, 0, 500, 500, 16, 1000, *d, 0, true), EMathError);
    ExpectRestored();
    EXPECT_THROW(DrawSagittalOpdFan(plot, 0, 500, 500, 16, 1000, *d, 0, true), EMathError);
    ExpectRestored();
}
