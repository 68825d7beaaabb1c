#include "optics/SpotStats.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/Exceptions.h"
#include "optics/DesignFixtures.h"
#include "optics/common/FieldServices.h"

namespace {

using SpotStats = KernelTest;

constexpr double MirrorRadius = 2000, Epd = 100;

// Transverse aberration at the paraxial focus of a ray at height h parallel
// to the axis of a concave sphere of radius r, by plane geometry: the ray
// meets the sphere at P (height h, sag s), reflects through the axis point
// r/(2 cos t) from the centre (sin t = h/r), and goes on to the focal plane
// r/2 from the centre. Negative: the ray crosses the axis before the focus.
double SphereAberration(double h, double r)
{
    const double s = r - std::sqrt(r * r - h * h);
    const double cosT = std::sqrt(1 - (h / r) * (h / r));
    const double axis = -r + r / (2 * cosT), focus = -r / 2;
    return h * (focus - axis) / (-s - axis);
}

struct TClosedForm {
    double SumR2 = 0, SumDy = 0, MaxDeviation = 0;
    int N = 0, WithinAiry = 0, Within0125 = 0;
};

// The spot of the hexapolar samples at radii of at least minRadius: each
// ray lands at e (sin a, cos a), e the aberration of its height, so that
// dX = -e sin a and dY = -e cos a against the chief ray on the axis.
TClosedForm HexapolarSphereSpot(double minRadius, double airy)
{
    TClosedForm c;
    ForEachPupilSample(1, Epd / 2, [&](const TPupilSample& s) {
        if (s.Radius < minRadius) return;
        const double e = SphereAberration(s.Radius, MirrorRadius), a = s.Angle * std::acos(-1.0) / 180;
        const double dx = -e * std::sin(a), dy = -e * std::cos(a);
        c.SumR2 += dx * dx + dy * dy;
        c.SumDy += dy;
        c.MaxDeviation = std::max({c.MaxDeviation, std::fabs(dx), std::fabs(dy)});
        c.WithinAiry += std::fabs(e) <= airy;
        c.Within0125 += std::fabs(e) <= 0.0125;
        ++c.N;
    });
    return c;
}

TEST_F(SpotStats, SphericalMirrorAtItsParaxialFocus)
{
    auto d = MirrorDesign(MirrorRadius, 0, MirrorRadius / 2, Epd);
    SetFieldPoint(0, *d);
    Cfg.Rd = 6;
    Cfg.RayPattern = 1;
    const TClosedForm c = HexapolarSphereSpot(0, 0);
    // The hexapolar count includes the chief ray.
    const double n = c.N + 1;
    EXPECT_NEAR(CalcRmsSpotRadius(0, 1, *d), std::sqrt(c.SumR2 / n - (c.SumDy / n) * (c.SumDy / n)), 1e-12);
    const TSpotRms rms = CalcSpotRms(0, *d);
    EXPECT_NEAR(rms.R, std::sqrt(c.SumR2 / c.N), 1e-9);
    EXPECT_NEAR(rms.X * rms.X + rms.Y * rms.Y, c.SumR2 / c.N, 1e-12);
    EXPECT_NEAR(MaxSpotDeviation(0, *d), c.MaxDeviation, 1e-12);
    EXPECT_GT(c.MaxDeviation, 0.01);
}

TEST_F(SpotStats, RmsValuesAreOverTheUnvignettedRays)
{
    // An obscuration of radius 30 on the mirror blocks the three inner rings.
    auto d = MirrorDesign(MirrorRadius, 0, MirrorRadius / 2, Epd);
    TSurfDataObj& m = *d->Surfaces.GetItem(1);
    m.ApertureType = aperCircularObscuration;
    m.AperPrm2 = 30;
    d->FNumber = 10;
    SetFieldPoint(0, *d);
    Cfg.Rd = 6;
    Cfg.RayPattern = 1;
    const TClosedForm outer = HexapolarSphereSpot(30, d->GetAiryRadius());
    ASSERT_EQ(outer.N, 24 + 30 + 36);
    const TSpotRms rms = CalcSpotRms(0, *d);
    EXPECT_NEAR(rms.R, std::sqrt(outer.SumR2 / outer.N - std::pow(outer.SumDy / outer.N, 2)), 1e-9);

    const TVignettingStats v = CalcVignettingStats(0, *d);
    EXPECT_EQ(v.Total, 126);
    EXPECT_EQ(v.Vignetted, 36);
    EXPECT_EQ(v.WithinAiry, outer.WithinAiry);
    EXPECT_EQ(v.Within0125, outer.Within0125);
    EXPECT_GT(v.WithinAiry, 0);
    EXPECT_LT(v.Within0125, outer.N);
    EXPECT_NEAR(v.RmsX * v.RmsX + v.RmsY * v.RmsY, outer.SumR2 / outer.N, 1e-12);
    EXPECT_EQ(v.ChiefMax, 0);
    // The chief ray counts in the hexapolar radius, the vignetted rays do not.
    const double n = outer.N + 1;
    EXPECT_NEAR(CalcRmsSpotRadius(0, 1, *d), std::sqrt(outer.SumR2 / n - std::pow(outer.SumDy / n, 2)), 1e-12);
}

TEST_F(SpotStats, ParaboloidOnAxisHasNoSpot)
{
    auto d = MirrorDesign(MirrorRadius, -1, MirrorRadius / 2, Epd);
    SetFieldPoint(0, *d);
    for (uint8_t kind = 0; kind <= 2; ++kind) {
        Cfg.RayPattern = kind;
        EXPECT_NEAR(CalcRmsSpotRadius(0, kind, *d), 0, 1e-12) << int(kind);
        const TSpotRms rms = CalcSpotRms(0, *d);
        EXPECT_NEAR(rms.X, 0, 1e-12);
        EXPECT_NEAR(rms.Y, 0, 1e-12);
        EXPECT_NEAR(rms.R, 0, 1e-12);
    }
    EXPECT_NEAR(MaxSpotDeviation(0, *d), 0, 1e-12);
}

TEST_F(SpotStats, AllRaysVignetted)
{
    auto d = MirrorDesign(MirrorRadius, 0, MirrorRadius / 2, Epd);
    TSurfDataObj& m = *d->Surfaces.GetItem(1);
    m.ApertureType = aperCircularObscuration;
    m.AperPrm2 = 60;
    SetFieldPoint(0, *d);
    Cfg.RayPattern = 0;
    EXPECT_THROW(CalcRmsSpotRadius(0, 0, *d), EZeroDivide);  // nothing to divide by
    EXPECT_THROW(CalcRmsSpotRadius(0, 1, *d), EZeroDivide);  // the chief ray alone makes no spot
    EXPECT_EQ(CalcRmsSpotRadius(0, 3, *d), 0);               // no such pattern
    const TSpotRms rms = CalcSpotRms(0, *d);
    EXPECT_EQ(rms.R, 0);
    EXPECT_EQ(MaxSpotDeviation(0, *d), 0);
}

TEST_F(SpotStats, OnlyTheYCentroidIsRemovedFromTheRadius)
{
    // Off-axis fields of the Cooke triplet, once in y and once in x, against
    // sums over the same rays traced with TraceRealRay.
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 15;
    auto xField = std::make_unique<TFLDDataObj>();
    xField->XField = 15;
    d->Fields.Add(std::move(xField));
    Cfg.Nr = 4;
    Cfg.Na = 16;
    for (int32_t field = 0; field < 2; ++field) {
        SetFieldPoint(field, *d);
        const double fast = CalcRmsSpotRadius(0, 0, *d);
        TPupilSample centre;
        const TImageRay chief = TraceSampleWithTraceRealRay(*d, 0, centre);
        double sx = 0, sy = 0, s2 = 0;
        int n = 0;
        ForEachPupilSample(0, d->EPD / 2, [&](const TPupilSample& s) {
            const TImageRay r = TraceSampleWithTraceRealRay(*d, 0, s);
            const double dx = chief.X - r.X, dy = chief.Y - r.Y;
            sx += dx;
            sy += dy;
            s2 += dx * dx + dy * dy;
            ++n;
        });
        const double aboutCentroid = std::sqrt(s2 / n - (sx / n) * (sx / n) - (sy / n) * (sy / n));
        EXPECT_DOUBLE_EQ(fast, std::sqrt(s2 / n - (sy / n) * (sy / n))) << field;
        if (field == 0) {
            EXPECT_NEAR(fast, aboutCentroid, 1e-12);  // no x offset in a y field
        } else {
            EXPECT_GT(fast, aboutCentroid * 1.001);  // the x offset stays in
        }
    }
}

TEST_F(SpotStats, FieldVariantsAverageTheActiveWavelengths)
{
    // The double Gauss on axis (field 0) at two of its wavelengths.
    auto d = DoubleGaussDesign();
    d->Wavelengths.GetItem(0)->Active = 0;
    Cfg.RayPattern = 1;
    Cfg.Rd = 3;
    SetFieldPoint(0, *d);
    const double r1 = CalcRmsSpotRadius(1, 1, *d), r2 = CalcRmsSpotRadius(2, 1, *d);
    const TSpotRms s1 = CalcSpotRms(1, *d), s2 = CalcSpotRms(2, *d);
    const double m1 = MaxSpotDeviation(1, *d), m2 = MaxSpotDeviation(2, *d);
    RaySampling.FieldY = 3;  // the variants set their own field and put this one back
    EXPECT_DOUBLE_EQ(CalcRmsSpotRadiusAtField(0, 1, *d), (r1 + r2) / 2);
    const TSpotRms mean = CalcSpotRmsAtField(0, *d);
    EXPECT_DOUBLE_EQ(mean.R, (s1.R + s2.R) / 2);
    EXPECT_DOUBLE_EQ(mean.X, (s1.X + s2.X) / 2);
    EXPECT_EQ(MaxSpotDeviationForField(0, *d), std::max(m1, m2));
    EXPECT_EQ(RaySampling.FieldY, 3);
    // By angle: AnalysedField 1 puts the angle into y.
    Cfg.AnalysedField = 1;
    EXPECT_DOUBLE_EQ(CalcSpotRmsAtAngle(*d, 0).R, mean.R);
    EXPECT_EQ(RaySampling.FieldY, 3);
    for (int i = 0; i < 3; ++i) d->Wavelengths.GetItem(i)->Active = 0;
    EXPECT_EQ(CalcSpotRmsAtField(0, *d).R, 0);
    EXPECT_EQ(CalcRmsSpotRadiusAtField(0, 1, *d), 0);
    EXPECT_EQ(GetSpotPlotScale(*d, 1), 1);
}

TEST_F(SpotStats, KernelsLeaveTheSamplingGlobalsAlone)
{
    auto d = DoubleGaussDesign();
    d->Fields.GetItem(1)->Active = d->Fields.GetItem(2)->Active = 0;
    SetFieldPoint(0, *d);
    RaySampling.FieldY = 0.5;
    RaySampling.PupilRadius = 1.5f;
    RaySampling.PupilAngle = 33;
    RaySampling.PupilX = -2;
    RaySampling.ChiefImageX = 7;
    RaySampling.RayDX = 8;
    Cfg.RayPattern = 2;
    CalcRmsSpotRadius(0, 1, *d);
    CalcSpotRms(0, *d);
    CalcVignettingStats(0, *d);
    MaxSpotDeviationForField(0, *d);
    GetSpotPlotScale(*d, 1);
    EXPECT_EQ(RaySampling.PupilRadius, 1.5f);
    EXPECT_EQ(RaySampling.PupilAngle, 33);
    EXPECT_EQ(RaySampling.PupilX, -2);
    EXPECT_EQ(RaySampling.ChiefImageX, 7);
    EXPECT_EQ(RaySampling.RayDX, 8);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(RaySampling.FieldY, 0.5);
    // Also when a trace fails.
    d->Surfaces.GetItem(3)->Radius = 5;
    EXPECT_THROW(MaxSpotDeviationForField(0, *d), EMathError);
    EXPECT_EQ(RaySampling.FieldY, 0.5);
}

TEST_F(SpotStats, PlotScaleRounding)
{
    const struct {
        double D;
        uint8_t Mode;
        double Scale;
    } cases[] = {{0.3, 1, 0.6}, {0.3, 0, 0.3}, {60, 1, 100}, {20, 1, 1}, {0, 1, 1}, {0.8, 1, 1.6},
                 {149, 0, 100}, {151, 0, 200}, {1.2, 1, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(SpotPlotScaleOf(c.D, c.Mode), c.Scale) << c.D << " " << int(c.Mode);
}

}  // namespace
