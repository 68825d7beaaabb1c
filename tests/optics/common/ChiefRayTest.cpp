#include "optics/common/ChiefRay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/CoreGlobals.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Paraxial.h"
#include "optics/KeptGlobals.h"
#include "optics/RaySampling.h"
#include "optics/ReferenceLenses.h"

namespace {

constexpr double Lambda = 0.00055;  // mm

using ChiefRay = TKeptGlobalsTest;

// A concave paraboloid of focal length 100 (EPD 50), its image plane moved
// by defocus from the focus.
std::unique_ptr<TDsgDataObj> Paraboloid(double defocus)
{
    auto d = DesignOf({"paraboloid", 50, 0.55, 1, {{0, 0, 1}, {-200, -100 - defocus, -1}, {0, 0, -1}}});
    d->Surfaces.GetItem(1)->Conic = -1;
    return d;
}

void SetPolar(float radius, float angle)
{
    RaySampling.PupilRadius = radius;
    RaySampling.PupilAngle = angle;
}

// The ray left in the records, carried from surface 1 along its direction
// in object space to the plane of the entrance pupil, crosses the axis there.
void ExpectThroughThePupilCentre(const TDsgDataObj& d)
{
    const TSurfDataObj &s0 = *d.Surfaces.GetItem(0), &s1 = *d.Surfaces.GetItem(1);
    const double back = CalcEntrancePupil(0, d).Distance - s1.ZCoord;
    EXPECT_GT(back, 5);  // the stop lies deep in the lens
    EXPECT_NEAR(s1.XCoord + back * s0.XCosine / s0.ZCosine, 0, 1e-12);
    EXPECT_NEAR(s1.YCoord + back * s0.YCosine / s0.ZCosine, 0, 1e-12);
}

TEST_F(ChiefRay, ChiefRayLeavesThePupilValuesAsTheyWere)
{
    auto d = DesignOf(CookeTriplet());
    RaySampling.FieldY = 5;
    for (const uint8_t pattern : {0, 1, 2}) {
        SCOPED_TRACE(int(pattern));
        Cfg.RayPattern = pattern;
        SetPolar(3, 40);
        RaySampling.PupilX = 1;
        RaySampling.PupilY = 2;
        double x = 9, y = 9;
        TraceChiefRay(0, *d, x, y);
        EXPECT_EQ(RaySampling.PupilRadius, 3);
        EXPECT_EQ(RaySampling.PupilAngle, 40);
        EXPECT_EQ(RaySampling.PupilX, 1);
        EXPECT_EQ(RaySampling.PupilY, 2);
        ExpectThroughThePupilCentre(*d);
        EXPECT_EQ(x, 0);
        EXPECT_GT(y, 4);
    }
    Cfg.RayPattern = 3;
    double x = 9, y = 9;
    TraceChiefRay(0, *d, x, y);
    EXPECT_EQ(x, 9);
    EXPECT_EQ(y, 9);
}

TEST_F(ChiefRay, ExitPupilDistanceAtTheLargestActiveField)
{
    auto d = DesignOf(CookeTriplet());
    EXPECT_EQ(CalcExitPupilDistance(0, *d), d->ExitPupilDistance);
    EXPECT_EQ(Globals.PrincipalRayAngle, 1e-6f);  // the only field is on the axis
    EXPECT_EQ(RaySampling.PupilRadius, 5);
    auto field = std::make_unique<TFLDDataObj>();
    field->YField = 14;
    d->Fields.Add(std::move(field));
    const double r = CalcExitPupilDistance(0, *d);
    EXPECT_EQ(Globals.PrincipalRayAngle, 14);
    EXPECT_NEAR(r, d->ExitPupilDistance, 0);
    EXPECT_LT(r, 0);  // the exit pupil lies before the image
}

TEST_F(ChiefRay, PerfectImageHasNoPathDifference)
{
    auto d = Paraboloid(0);
    Cfg.RayPattern = 1;
    for (const double h : {5.0, 17.0, 25.0})
        for (const double a : {0.0, 70.0, 180.0}) {
            SetPolar(static_cast<float>(h), static_cast<float>(a));
            EXPECT_NEAR(CalcOPD(0, *d, Lambda, -100, h, a), 0, 1e-9);
        }
}

// The wavefront of a point defocus behind the focus, against the reference
// sphere about the image point: (1 - cos u) defocus, u the ray's angle at
// the focus of the paraboloid (tan u = h / (f - sag)). Integrating the
// transverse aberration over the exit-pupil height gives tan^2 u / 2 in
// place of 1 - cos u: 0.5 % more at u = 6 degrees, 5 % at 14 degrees.
double DefocusWaves(double h, double defocus)
{
    const double f = 100, sag = h * h / (4 * f);
    const double u = std::atan(h / (f - sag));
    return defocus * (1 - std::cos(u)) / Lambda;
}

TEST_F(ChiefRay, DefocusPathDifferenceAgreesWithTheSphericalWave)
{
    Cfg.RayPattern = 1;
    for (const double defocus : {0.02, -0.02}) {
        auto d = Paraboloid(defocus);
        for (const auto& [h, tolerance] : {std::pair{10.0, 0.01}, std::pair{25.0, 0.06}}) {
            SCOPED_TRACE(testing::Message() << defocus << " at " << h);
            SetPolar(static_cast<float>(h), 30);
            const double opd = CalcOPD(0, *d, Lambda, -100, h, 30);
            const double expected = std::fabs(DefocusWaves(h, defocus));
            EXPECT_NEAR(std::fabs(opd), expected, tolerance * expected);
            EXPECT_EQ(opd > 0, defocus > 0);
        }
    }
}

TEST_F(ChiefRay, VignettedSamplesCountZero)
{
    auto d = Paraboloid(0.02);
    TSurfDataObj& mirror = *d->Surfaces.GetItem(1);
    mirror.ApertureType = aperCircular;
    mirror.AperPrm2 = 12;  // the rays beyond 12 mm are blocked
    Cfg.RayPattern = 1;
    SetPolar(20, 0);
    const double clipped = CalcOPD(0, *d, Lambda, -100, 20, 0);
    mirror.ApertureType = aperNone;
    SetPolar(20, 0);
    const double full = CalcOPD(0, *d, Lambda, -100, 20, 0);
    EXPECT_LT(std::fabs(clipped), 0.5 * std::fabs(full));
    EXPECT_GT(std::fabs(clipped), 0);
}

TEST_F(ChiefRay, StrehlFromRms)
{
    EXPECT_EQ(StrehlFromRms(0), 1);
    EXPECT_NEAR(StrehlFromRms(0.1), std::pow(1 - 2 * M_PI * M_PI * 0.01, 2), 1e-15);
    EXPECT_EQ(StrehlFromRms(0.2251), 0);
    EXPECT_EQ(StrehlFromRms(0.5), 0);
}

TEST_F(ChiefRay, WavefrontStatisticsOverTheRegularPolarGrid)
{
    Cfg.RayPattern = 2;
    Cfg.Nr = 4;
    Cfg.Na = 12;
    double rms = 9, ptv = 9, strehl = 9;
    auto perfect = Paraboloid(0);
    CalcWavefrontStatsPolar(0, *perfect, Lambda, rms, ptv, strehl);
    EXPECT_NEAR(rms, 0, 1e-9);
    EXPECT_NEAR(ptv, 0, 1e-9);
    EXPECT_NEAR(strehl, 1, 1e-9);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(RaySampling.RingCount, 4);

    // Defocus: mean, spread and extremes over the same rings (equal areas,
    // no centre; every arm of a ring alike), from the single-point values.
    const double defocus = 0.01;
    auto d = Paraboloid(defocus);
    CalcWavefrontStatsPolar(0, *d, Lambda, rms, ptv, strehl);
    const double R = d->ExitPupilDistance;
    Cfg.RayPattern = 0;
    double sum = 0, sum2 = 0, largest = 0;
    for (int l = 1; l <= 4; ++l) {
        const float h = static_cast<float>(std::sqrt(l / 4.0) * 25);
        SetPolar(h, 0);
        const double w = CalcOPD(0, *d, Lambda, R, h, 0);
        EXPECT_NEAR(w, DefocusWaves(h, defocus), 0.06 * DefocusWaves(h, defocus));
        sum += w;
        sum2 += w * w;
        largest = std::max(largest, w);
    }
    const double mean = sum / 4, expected = std::sqrt(sum2 / 4 - mean * mean);
    EXPECT_NEAR(rms, expected, 1e-9);
    EXPECT_NEAR(ptv, largest, 1e-9);
    EXPECT_NEAR(strehl, StrehlFromRms(rms), 1e-15);
}

}  // namespace
