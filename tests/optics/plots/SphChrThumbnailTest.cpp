#include "optics/plots/SphChrThumbnail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "core/CoreGlobals.h"
#include "core/Settings.h"
#include "graphics/RecordingCanvas.h"
#include "optics/KeptGlobals.h"
#include "optics/Paraxial.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/plots/PlotTestDesigns.h"

namespace {

class SphChrThumbnail : public TKeptGlobalsTest {
protected:
    void SetUp() override
    {
        Cfg.RayPattern = 2;
        Cfg.AnalysedField = 1;
    }
    void TearDown() override
    {
        TKeptGlobalsTest::TearDown();
        Globals.Thumbnail = keptThumb_;
    }

    struct TVertex {
        int X, Y;
    };
    // Vertices of the drawn curves, in drawing order (after the two axes).
    std::vector<TVertex> CurveVertices() const
    {
        std::vector<TVertex> out;
        int lines = 0;
        for (const std::string& line : canvas.Log) {
            int x0, y0, x1, y1;
            if (std::sscanf(line.c_str(), "Line %d,%d %d,%d", &x0, &y0, &x1, &y1) != 4 || ++lines <= 2) continue;
            if (out.empty() || out.back().X != x0 || out.back().Y != y0) out.push_back({x0, y0});
            out.push_back({x1, y1});
        }
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const std::string& line : canvas.Log)
            if (line.rfind("TextOut ", 0) == 0) out.push_back(line);
        return out;
    }

    RecordingCanvas canvas{160, 160};

private:
    TThumbnailValues keptThumb_ = Globals.Thumbnail;
};

// The longitudinal aberration of the zone ray at height h, found without a
// search: with the image plane at b, the axis crossing of the ray leaving
// it, from its height and direction there.
double ZoneFocus(TDsgDataObj& d, int wl, double b, float h)
{
    d.SetBFL(b);
    if (h == 0) return b;
    RaySampling.PupilRadius = h;
    RaySampling.PupilAngle = 0;
    RaySampling.FieldX = RaySampling.FieldY = 0;
    TraceRealRay(wl, d);
    const TSurfDataObj& image = *d.Surfaces.GetItem(d.Surfaces.Count() - 1);
    return b - image.YCoord * image.ZCosine / image.YCosine;
}

std::string Fixed4(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    return buf;
}

}  // namespace

TEST_F(SphChrThumbnail, CurvesOfTheCookeTripletAgainstTheAxisCrossings)
{
    auto d = CookeTripletFdC();
    Cfg.RayPattern = 0;
    // Paraxial foci: the primary (d) first, then each wavelength's own.
    CalcFocalLengths(1, *d, true);
    const double t = d->GetBFL();
    std::vector<std::vector<double>> aberration(3);
    double largest = 0;
    for (int w = 0; w < 3; ++w) {
        CalcFocalLengths(w, *d, true);
        const double b = d->GetBFL();
        float h = 0;
        for (int z = 0; z < 21; ++z) {
            aberration[w].push_back(ZoneFocus(*d, w, b, h) - t);
            largest = std::fmax(largest, std::fabs(aberration[w].back()));
            h = static_cast<float>(h + 5.0 / 20);
        }
    }
    CalcFocalLengths(1, *d, true);
    Cfg.RayPattern = 2;
    const double bfl = d->GetBFL();

    DrawSphChrThumbnail(canvas, *d, 0);

    EXPECT_NEAR(Globals.Thumbnail.SphChrScaleX, 60 / largest, 1e-6 * 60 / largest);
    EXPECT_FLOAT_EQ(Globals.Thumbnail.SphChrScaleY, 24);  // 120 pixels over the pupil radius 5
    const std::vector<TVertex> v = CurveVertices();
    ASSERT_EQ(v.size(), 63u);
    for (int w = 0; w < 3; ++w)
        for (int z = 0; z < 21; ++z) {
            SCOPED_TRACE(testing::Message() << "wavelength " << w << " zone " << z);
            const TVertex p = v[static_cast<size_t>(21 * w + z)];
            EXPECT_NEAR(p.X, 80 + aberration[w][z] * 60 / largest, 1.0);
            EXPECT_EQ(p.Y, std::nearbyint(140 - (z * 0.25) * 24));
        }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"TextOut 20,143 " + Fixed4(-largest),
                                                 "TextOut 120,143 " + Fixed4(largest)}));
    EXPECT_EQ(d->GetBFL(), bfl);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(Globals.Thumbnail.SphChrCursorX, -1);
}

TEST_F(SphChrThumbnail, PerfectFocusKeepsThePreviousScaleAndReadsZero)
{
    auto d = Paraboloid(0);
    d->Wavelengths.GetItem(1)->Active = 0;
    Globals.Thumbnail.SphChrScaleX = 7;
    DrawSphChrThumbnail(canvas, *d, 0);
    EXPECT_EQ(Globals.Thumbnail.SphChrScaleX, 7);
    for (const TVertex& p : CurveVertices()) EXPECT_EQ(p.X, 80);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"TextOut 20,143 0.0000", "TextOut 120,143 0.0000"}));
}

TEST_F(SphChrThumbnail, TheDesignsFirstOrderValuesComeBack)
{
    auto d = CookeTripletFdC();
    d->ApertureKind = apertureFNumber;  // the paraxial focus at each wavelength rewrites EPD too
    d->ApertureValue = 5;
    CalcFocalLengths(1, *d, false);
    d->SetBFL(d->GetBFL() + 0.3);
    const double bfl = d->GetBFL(), efl = d->EFL, epd = d->EPD, fn = d->FNumber;

    DrawSphChrThumbnail(canvas, *d, 1);

    EXPECT_EQ(d->GetBFL(), bfl);
    EXPECT_EQ(d->EFL, efl);
    EXPECT_EQ(d->EPD, epd);
    EXPECT_EQ(d->FNumber, fn);
    EXPECT_EQ(Cfg.RayPattern, 2);
}

// A zone ray that misses a surface ends the drawing with the trace's error;
// the design and the pattern kind are put back all the same.
TEST_F(SphChrThumbnail, AFailedTracePutsTheFocusBack)
{
    auto d = DesignOf({"steep", 30, 0.55, 1, {{0, 0, 1}, {10, 2, 1.5}, {0, 20, 1}, {0, 0, 1}}});
    const double bfl = d->GetBFL();
    EXPECT_THROW(DrawSphChrThumbnail(canvas, *d, 0), EMathError);
    EXPECT_EQ(d->GetBFL(), bfl);
    EXPECT_EQ(Cfg.RayPattern, 2);
}

// A spherical mirror of radius 2000 at F/0.5: the zone at height h focuses
// R / (2 cos u) from the centre of curvature (sin u = h / R), so its
// longitudinal aberration is 1000 / cos u - 1000. From h = 850 on it lies
// more than 100 mm from the paraxial focus: those zones are left out.
TEST_F(SphChrThumbnail, ZonesBeyondTheSearchRangeAreLeftOut)
{
    auto d = DesignOf({"sphere", 2000, 0.55, 1, {{0, 0, 1}, {-2000, -1000, -1}, {0, 0, -1}}});
    DrawSphChrThumbnail(canvas, *d, 0);
    const std::vector<TVertex> v = CurveVertices();
    ASSERT_EQ(v.size(), 17u);  // heights 0, 50, ... 800
    const double w = 1000 / std::cos(std::asin(0.4)) - 1000;
    EXPECT_NEAR(60 / Globals.Thumbnail.SphChrScaleX, w, 1e-4);  // a single-precision scale
    EXPECT_EQ(v.back().Y, 140 - 96);  // 800 mm at 120 pixels per 1000 mm
    EXPECT_EQ(std::abs(v.back().X - 80), 60);
}
