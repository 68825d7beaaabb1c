#include "optics/MeritFunctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "core/Settings.h"
#include "optics/OptFixtures.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

class MeritFunctions : public OptToolsTest {};

// The merit as the sampling describes it, one TraceRealRay (or CalcOPD)
// per sample, for comparison with the batched kernel computation.
double MeritByTraceRealRay(TDsgDataObj& d, uint8_t kind)
{
    TKeepValue keep(Cfg.RayPattern);
    Cfg.RayPattern = 0;
    auto& rs = RaySampling;
    const int zones = Cfg.Nzo + 1;
    const double R = kind >= 3 ? CalcExitPupilDistance(d.GetPrimaryWLIndex(), d) : 0;
    double sum = 0, largest = 0, smallest = 0;
    for (int w = 0; w < d.Wavelengths.Count(); ++w) {
        for (int f = 0; f < d.Fields.Count(); ++f) {
            SetFieldPoint(f, d);
            for (int a = 0; a <= 360; a += Cfg.Tio) {
                rs.PupilAngle = static_cast<float>(a);
                rs.PupilRadius = 0;
                TraceRealRay(w, d);
                const double cx = d.GetImageRayX(), cy = d.GetImageRayY();
                for (int z = zones; z >= 1; --z) {
                    rs.PupilRadius = static_cast<float>(std::sqrt(static_cast<double>(z) / zones) * 0.5 * d.EPD);
                    if (kind >= 3) {
                        const double v =
                            CalcOPD(w, d, d.Wavelengths.GetItem(w)->GetValueMm(), R, rs.PupilRadius, rs.PupilAngle);
                        sum += v * v;
                        largest = std::max(largest, v);
                        smallest = std::min(smallest, v);
                        continue;
                    }
                    TraceRealRay(w, d);
                    if (rs.RayVignetted) continue;
                    const double dx = cx - d.GetImageRayX(), dy = cy - d.GetImageRayY();
                    sum += kind == 0 ? dx * dx + dy * dy : kind == 1 ? dx * dx : dy * dy;
                }
            }
        }
    }
    return kind == 4 ? std::pow(std::fabs(largest) + std::fabs(smallest), 2) : sum;
}

TEST_F(MeritFunctions, SpotSumsOfADefocusedParaboloidHaveTheirClosedForm)
{
    // Tio 30: 13 angles, both 0 and 360; Nzo 3: four zones. Over the angles
    // sin^2 sums to 6 and cos^2 to 7, so the x, y and radial sums are 6, 7
    // and 13 times the zone sum.
    auto d = ParaboloidDesign(0.4);
    Cfg.Tio = 30;
    Cfg.Nzo = 3;
    const double zones = ParaboloidZoneSum(4, 0.4);
    const struct {
        uint8_t Kind;
        double Angles;
    } cases[] = {{mkSpotRadius, 13}, {mkSpotX, 6}, {mkSpotY, 7}};
    for (const auto& c : cases) {
        Cfg.MeritFunction = c.Kind;
        EXPECT_NEAR(CalcMerit(*d), c.Angles * zones, 2e-6 * c.Angles * zones) << int(c.Kind);
        EXPECT_NEAR(CalcMeritAtWavelength(0, *d), c.Angles * zones, 2e-6 * c.Angles * zones) << int(c.Kind);
    }
}

TEST_F(MeritFunctions, VignettedRaysAreLeftOut)
{
    // An aperture just inside the full pupil takes the outer zone away.
    auto d = ParaboloidDesign(0.4);
    TSurfDataObj& mirror = *d->Surfaces.GetItem(1);
    mirror.ApertureType = aperCircular;
    mirror.AperPrm1 = 0;
    mirror.AperPrm2 = 0.49 * ParabolaEPD;
    Cfg.Tio = 30;
    Cfg.Nzo = 3;
    Cfg.MeritFunction = mkSpotRadius;
    const double inner = ParaboloidZoneSum(4, 0.4) - std::pow(ParaboloidOffset(ParabolaEPD / 2, 0.4), 2);
    EXPECT_NEAR(CalcMerit(*d), 13 * inner, 2e-6 * 13 * inner);
}

TEST_F(MeritFunctions, KernelBatchesGiveTheNumbersOfTracingEverySample)
{
    auto d = CookeDesign();
    Cfg.Tio = 45;
    Cfg.Nzo = 2;
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        Cfg.MeritFunction = kind;
        const double expected = MeritByTraceRealRay(*d, kind);
        EXPECT_NEAR(CalcMerit(*d), expected, 1e-6 * expected) << int(kind);
    }
}

TEST_F(MeritFunctions, OtherKindsAndNoActiveItemGiveZero)
{
    auto d = CookeDesign();
    Cfg.MeritFunction = 5;
    EXPECT_EQ(CalcMerit(*d), 0);
    Cfg.MeritFunction = mkSpotRadius;
    for (int f = 0; f < d->Fields.Count(); ++f) d->Fields.GetItem(f)->Active = 0;
    EXPECT_EQ(CalcMerit(*d), 0);
    d->Fields.GetItem(1)->Active = 1;
    EXPECT_GT(CalcMerit(*d), 0);
    d->Wavelengths.GetItem(0)->Active = 0;
    EXPECT_EQ(CalcMerit(*d), 0);
}

TEST_F(MeritFunctions, AStepBelowOneDegreeSamplesEveryDegree)
{
    // Tio 0 would never reach 360; it counts as 1: 361 angles (722 terms
    // in a single-precision sum).
    auto d = ParaboloidDesign(0.2);
    Cfg.Tio = 0;
    Cfg.Nzo = 1;
    Cfg.MeritFunction = mkSpotRadius;
    const double expected = 361 * ParaboloidZoneSum(2, 0.2);
    EXPECT_NEAR(CalcMerit(*d), expected, 2e-5 * expected);
}

TEST_F(MeritFunctions, PatternComesBackAlsoWhenARayMisses)
{
    // A pupil wider than the sphere: the outer rays miss it.
    auto d = DesignOf({{0, 0, {1}}, {10, 2, {1.5}}, {0, 20, {1}}, {0, 0, {1}}}, {0.55}, 30);
    Cfg.RayPattern = 2;
    Cfg.MeritFunction = mkSpotRadius;
    EXPECT_THROW(CalcMerit(*d), EMathError);
    EXPECT_EQ(Cfg.RayPattern, 2);
    Cfg.MeritFunction = mkWavefrontRms;
    EXPECT_THROW(CalcMerit(*d), EMathError);
    EXPECT_EQ(Cfg.RayPattern, 2);
}

// A ray that the trace ends silently has no image point of its own; summed
// over the points left from other rays, the merit would pass for perfect.
TEST_F(MeritFunctions, RaysWithoutAnImagePointOfTheirOwnRaise)
{
    auto d = CookeDesign();  // indices for one wavelength only
    Cfg.MeritFunction = mkSpotRadius;
    SetFieldPoint(0, *d);
    EXPECT_THROW(CalcMeritAtWavelength(7, *d), EInvalidOp);
    auto empty = DesignOf({}, {0.55}, 10);
    EXPECT_THROW(CalcMerit(*empty), EInvalidOp);
}

TEST_F(MeritFunctions, WavefrontOfAFocusedParaboloidIsFlat)
{
    auto d = ParaboloidDesign(0);
    for (uint8_t kind : {mkWavefrontRms, mkWavefrontPtv}) {
        Cfg.MeritFunction = kind;
        EXPECT_NEAR(CalcMerit(*d), 0, 1e-12) << int(kind);
    }
}

}  // namespace
