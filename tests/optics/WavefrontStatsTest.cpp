#include "optics/WavefrontStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/DesignFixtures.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"

namespace {

using WavefrontStats = KernelTest;

constexpr double Lambda = 0.00055;  // mm

// Over the kernel's 72 samples (six equal-area rings of twelve arms) of a
// wavefront w(rho), rho the relative pupil radius: the RMS about the mean
// of the same samples and the peak-to-valley from 0.
template <class W>
TWavefrontStats SampledStats(W w)
{
    double sum = 0, sum2 = 0, largest = 0, smallest = 0;
    for (int ring = 0; ring < 6; ++ring) {
        const double v = w(std::sqrt((6.0 - ring) / 6));
        sum += 12 * v;
        sum2 += 12 * v * v;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    }
    const double mean = sum / 72, rms = std::sqrt(sum2 / 72 - mean * mean);
    return {rms, std::fabs(largest) + std::fabs(smallest), StrehlFromRms(rms)};
}

// A spherical mirror (R 2000, D 100) at its paraxial focus, stop on the
// mirror: W(rho) = rho^4 h^4 / (4 R^3) with h = 50 mm, 0.355 waves at the
// rim at 550 nm. The ray-based OPD carries the higher orders, which here
// add some 2e-3 of the value (a few (h/R)^2).
TEST_F(WavefrontStats, SphericalMirrorAgreesWithTheClosedForm)
{
    auto d = MirrorDesign(2000, 0, 1000, 100);
    SetFieldPoint(0, *d);
    const double rim = std::pow(50.0, 4) / (4 * std::pow(2000.0, 3)) / Lambda;
    const TWavefrontStats want = SampledStats([rim](double rho) { return rim * std::pow(rho, 4); });
    const TWavefrontStats got = CalcWavefrontStats(0, *d, Lambda);
    EXPECT_NEAR(got.Rms, want.Rms, 4e-3 * want.Rms);
    EXPECT_NEAR(got.Ptv, rim, 4e-3 * rim);
    EXPECT_NEAR(got.Strehl, want.Strehl, 2e-3);
    // Had the mean come from another grid (the radii 1, 0.9, .. 0.1 at
    // every 30 degrees), the RMS about it would be larger by that offset.
    double other = 0;
    for (int i = 1; i <= 10; ++i) other += std::pow(i / 10.0, 4) / 10;
    const double offset = rim * (91.0 / 216 - other);  // 91/216: the mean of rho^4 over the rings
    EXPECT_LT(got.Rms, 0.99 * std::sqrt(want.Rms * want.Rms + offset * offset));
    // Below one wave the scale of the fans is 1.
    EXPECT_EQ(MaxOpdOnRadius(0, *d), 1);
}

TEST_F(WavefrontStats, LargestOpdAlongTheRadius)
{
    // D 400: 91 waves at the rim by the closed form (with higher orders of
    // some 4 % at h/R = 0.1), and the OPD of CalcOPD at the ten radii.
    auto d = MirrorDesign(2000, 0, 1000, 400);
    SetFieldPoint(0, *d);
    const double rim = std::pow(200.0, 4) / (4 * std::pow(2000.0, 3)) / Lambda;
    EXPECT_NEAR(MaxOpdOnRadius(0, *d), rim, 0.05 * rim);
    Cfg.RayPattern = 0;
    const double R = CalcExitPupilDistance(0, *d);
    double largest = 0;
    for (int i = 10; i >= 1; --i) {
        RaySampling.PupilRadius = static_cast<float>(200.0 * i / 10);
        RaySampling.PupilAngle = 0;
        largest = std::max(largest, std::fabs(CalcOPD(0, *d, Lambda, R, RaySampling.PupilRadius, 0)));
    }
    EXPECT_EQ(MaxOpdOnRadius(0, *d), largest);
    EXPECT_EQ(MaxOpdForField(0, *d), MaxOpdOnRadius(0, *d));
    EXPECT_EQ(MaxOpdForDesign(*d), MaxOpdOnRadius(0, *d));
    EXPECT_EQ(MaxOpdOverFields(*d), MaxOpdOnRadius(0, *d));
}

TEST_F(WavefrontStats, ParaboloidIsPerfect)
{
    auto d = MirrorDesign(2000, -1, 1000, 100);
    SetFieldPoint(0, *d);
    const TWavefrontStats s = CalcWavefrontStats(0, *d, Lambda);
    EXPECT_NEAR(s.Rms, 0, 1e-9);
    EXPECT_NEAR(s.Ptv, 0, 1e-9);
    EXPECT_NEAR(s.Strehl, 1, 1e-12);
    EXPECT_EQ(MaxOpdOnRadius(0, *d), 1);
    EXPECT_EQ(MaxOpdForDesign(*d), 1);
}

// The kernel's OPD against CalcOPD on the Cooke triplet off axis, with a
// circular aperture that vignettes part of the samples.
TEST_F(WavefrontStats, PointOpdIsCalcOpdBitForBit)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 15;
    d->Fields.GetItem(0)->XField = 3;
    TSurfDataObj& stop = *d->Surfaces.GetItem(5);
    stop.ApertureType = aperCircular;
    stop.AperPrm2 = 4.5;
    SetFieldPoint(0, *d);
    Cfg.RayPattern = 0;
    const double R = CalcExitPupilDistance(0, *d);
    for (double h : {5.0, 3.7, 1.25})
        for (double a : {0.0, 45.0, 200.0}) {
            const double fast = CalcPointOPD(0, *d, Lambda, R, h, a);
            RaySampling.PupilRadius = static_cast<float>(h);
            RaySampling.PupilAngle = static_cast<float>(a);
            EXPECT_EQ(fast, CalcOPD(0, *d, Lambda, R, h, a)) << h << " " << a;
        }
}

TEST_F(WavefrontStats, FieldVariantsAndTheGlobals)
{
    auto d = DoubleGaussDesign();
    d->Fields.GetItem(1)->Active = d->Fields.GetItem(2)->Active = 0;
    SetFieldPoint(0, *d);
    const TWavefrontStats s0 = CalcWavefrontStats(0, *d, 0.0004861), s1 = CalcWavefrontStats(1, *d, 0.0005876),
                          s2 = CalcWavefrontStats(2, *d, 0.0006563);
    RaySampling.FieldY = 0.25f;
    RaySampling.PupilRadius = 2;
    Cfg.Ti = 5;
    Cfg.RayPattern = 2;
    Globals.PrincipalRayAngle = 3;
    const TWavefrontStats mean = CalcWavefrontStatsAtField(0, *d);
    EXPECT_DOUBLE_EQ(mean.Rms, (s0.Rms + s1.Rms + s2.Rms) / 3);
    EXPECT_DOUBLE_EQ(mean.Ptv, (s0.Ptv + s1.Ptv + s2.Ptv) / 3);
    EXPECT_DOUBLE_EQ(mean.Strehl, (s0.Strehl + s1.Strehl + s2.Strehl) / 3);
    Cfg.AnalysedField = 1;
    EXPECT_DOUBLE_EQ(CalcWavefrontStatsAtAngle(*d, 0).Rms, mean.Rms);
    MaxOpdOverFields(*d);
    EXPECT_EQ(RaySampling.FieldY, 0.25f);
    EXPECT_EQ(RaySampling.PupilRadius, 2);
    EXPECT_EQ(Cfg.Ti, 5);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(Globals.PrincipalRayAngle, 3);
    for (int i = 0; i < 3; ++i) d->Wavelengths.GetItem(i)->Active = 0;
    const TWavefrontStats none = CalcWavefrontStatsAtField(0, *d);
    EXPECT_EQ(none.Rms, 0);
    EXPECT_EQ(none.Strehl, 0);
    EXPECT_EQ(MaxOpdForField(0, *d), 1);
}

}  // namespace
