// The versus sweeps against closed forms: the spot size and the wavefront
// error of mirrors through focus, and a singlet across the spectrum against
// its paraxial colour.
#include "optics/sweeps/VersusSweep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "optics/DesignFixtures.h"
#include "optics/Paraxial.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FocusServices.h"
#include "optics/common/MathHelpers.h"
#include "optics/sweeps/SpotClosedForm.h"

namespace {

using VersusClosedForm = KernelTest;

constexpr double Lambda = 0.00055;  // mm, the mirrors' wavelength

// The kernel sums the squared radii as singles, as the sampling global it
// stands for.
void ExpectSpot(const TVersusValue& got, const std::array<double, 3>& want, double x)
{
    ASSERT_TRUE(got.Valid);
    EXPECT_NEAR(got.V[0], want[0], 1e-7 * want[0] + 1e-14) << "at defocus " << x;
    for (size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(got.V[i], want[i], 1e-10 * want[0] + 1e-14) << "value " << i << " at defocus " << x;
}

size_t Smallest(const std::vector<TVersusValue>& points, size_t i = 0)
{
    size_t best = 0;
    for (size_t k = 1; k < points.size(); ++k)
        if (points[k].V[i] < points[best].V[i]) best = k;
    return best;
}

TVersusRequest FocusRequest(TVersusQuantity q, double half, int steps)
{
    return {.Axis = TVersusAxis::Focus, .Quantity = q, .Steps = steps, .From = -half, .To = half};
}

// A paraboloid of focal length f = 500 mm (F/5) sends every ray through its
// focus. The ray from the mirror point at height r and sag -r^2 / (4 f)
// reaches the image plane x in front of the focus (the back focal distance
// -f + x) at h = r x / (f - r^2 / (4 f)): the spot is the defocus times the
// rays' slopes, 0 at the focus and growing linearly to either side.
TEST_F(VersusClosedForm, SpotOfADefocusedParaboloid)
{
    const double f = 500;
    auto d = MirrorDesign(2 * f, -1, f, 100);
    for (uint8_t pattern : {0, 1, 2}) {
        Cfg.RayPattern = pattern;
        const TVersusResult r = RunVersusSweep(*d, FocusRequest(TVersusQuantity::Spot, 0.2, 10));
        ASSERT_EQ(r.Curves.size(), 1u);
        const std::vector<TVersusValue>& points = r.Curves[0].Points;
        ASSERT_EQ(points.size(), 11u);
        for (size_t k = 0; k < points.size(); ++k) {
            const double x = r.X[k];
            ExpectSpot(points[k], SpotOf(50, [&](double rr) { return ParaboloidLanding(f, rr, x); }), x);
        }
        EXPECT_EQ(Smallest(points), 5u);
        EXPECT_LT(points[5].V[0], 1e-12);
        EXPECT_NEAR(points[10].V[0], points[0].V[0], 1e-12);  // the ends
    }
    EXPECT_EQ(d->GetBFL(), -f);
}

// A spherical mirror of radius rho = 1000 mm (F/5): the ray at height r,
// sin(alpha) = r / rho, leaves the mirror point at sag
// z_s = -(rho - sqrt(rho^2 - r^2)) at the angle 2 alpha to the axis and
// reaches the image plane z (the back focal distance) at
// h = r + tan(2 alpha) (z - z_s). The squared RMS radius is then a
// quadratic in z, whose vertex is the focus of the smallest spot: between
// the paraxial and the marginal focus.
TEST_F(VersusClosedForm, SpotOfASphericalMirrorThroughFocus)
{
    const double rho = 1000;
    auto d = MirrorDesign(rho, 0, rho / 2, 100);
    Cfg.RayPattern = 0;
    const auto h = [rho](double r, double z) { return SphereLanding(rho, r, z); };
    const TVersusResult res = RunVersusSweep(*d, FocusRequest(TVersusQuantity::Spot, 1, 40));
    ASSERT_EQ(res.Curves.size(), 1u);
    const std::vector<TVersusValue>& points = res.Curves[0].Points;
    for (size_t k = 0; k < points.size(); ++k) {
        const double z = -rho / 2 + res.X[k];
        ExpectSpot(points[k], SpotOf(50, [&](double r) { return h(r, z); }), res.X[k]);
    }
    // The vertex of R^2(z) = A z^2 + B z + C from three of its values.
    const auto r2 = [&](double z) { return std::pow(SpotOf(50, [&](double r) { return h(r, z); })[0], 2); };
    const double z0 = -rho / 2, e = 0.5, a = r2(z0 - e), b = r2(z0), c = r2(z0 + e);
    const double best = z0 + e * (a - c) / (2 * (a - 2 * b + c));
    const double step = 2.0 / 40, nearest = std::round((best - z0 + 1) / step);
    ASSERT_LT(std::fabs((best - z0 + 1) / step - nearest), 0.4);  // one sample is clearly nearest
    EXPECT_EQ(Smallest(points), static_cast<size_t>(nearest));
    EXPECT_GT(best - z0, 0.2);   // nearer the mirror than the paraxial focus
    EXPECT_LT(best - z0, 0.63);  // and farther than the marginal focus, rho - rho / (2 cos alpha)
}

// Pure defocus: a paraboloid of focal length f = 800 mm and 100 mm
// aperture, u = 50 / f = 1/16 the slope of its rim ray. At the image plane
// dz from the focus the ray-based OPD is, to the order of u^2,
//   W(rho) = dz u^2 rho^2 / 2   (rho the relative pupil radius),
// with peak-to-valley a = |dz| u^2 / (2 lambda) waves. Over a uniform pupil
// the RMS of a rho^2 would be a / (2 sqrt 3) = |dz| u^2 / (4 sqrt 3 lambda);
// the statistics take their samples on six rings of equal area, rho^2 =
// k / 6, k = 1 .. 6, where the mean of rho^2 is 7/12 and that of rho^4
// 91/216, so their RMS is a sqrt(91/216 - 49/144) = a sqrt(35/432).
TEST_F(VersusClosedForm, WavefrontOfADefocusedParaboloid)
{
    const double f = 800, u = 50 / f;
    auto d = MirrorDesign(2 * f, -1, f, 100);
    const TVersusResult r = RunVersusSweep(*d, FocusRequest(TVersusQuantity::Wavefront, 0.1, 10));
    ASSERT_EQ(r.Curves.size(), 1u);
    const std::vector<TVersusValue>& points = r.Curves[0].Points;
    for (size_t k = 0; k < points.size(); ++k) {
        const double a = std::fabs(r.X[k]) * u * u / (2 * Lambda), rms = a * std::sqrt(35.0 / 432);
        SCOPED_TRACE("defocus " + std::to_string(r.X[k]));
        ASSERT_TRUE(points[k].Valid);
        EXPECT_NEAR(points[k].V[0], rms, 1e-2 * rms + 1e-9);
        EXPECT_NEAR(points[k].V[1], a, 1e-2 * a + 1e-9);
        EXPECT_NEAR(points[k].V[2], StrehlFromRms(points[k].V[0]), 1e-15);
    }
    EXPECT_EQ(Smallest(points), 5u);
    EXPECT_LT(points[5].V[0], 1e-9);
    EXPECT_EQ(points[5].V[2], 1);
    EXPECT_NEAR(points[10].V[0], 0.1 * u * u / (2 * Lambda) * std::sqrt(35.0 / 432), 1e-3);  // 0.101 waves
}

// A slow biconvex singlet of a model glass (Nd 1.5168, Vd 64.17; F/100,
// EPD 2 mm, f about 200 mm) focused paraxially at 587.56 nm. Across its
// wavelengths the image plane stays, and the paraxial focus moves: the rim
// ray of the paraxial trace lands eps(l) from the axis (the paraxial colour),
// each ray about eps rho, so the spot RMS is |eps| times the RMS of the
// pupil radii and the wavefront is a defocus of dz(l) = the paraxial focus
// at l minus the image plane, W_rim = eps u / 2 with u = eps / dz. The
// aperture keeps the spherical aberration (some 0.02 um across the spot)
// small beside the colour.
TEST_F(VersusClosedForm, SingletAcrossTheSpectrumFollowsItsParaxialColour)
{
    const std::vector<double> wl = {0.48613, 0.58756, 0.65627};
    auto d = DesignOf({{0, 0, {1, 1, 1}}, {206.7, 4, {1, 1, 1}, "1.5168"}, {-206.7, 200, {1, 1, 1}}, {0, 0, {1, 1, 1}}},
                      wl, 2);
    d->Surfaces.GetItem(1)->GlassSolve.Prm1 = 1.5168;
    d->Surfaces.GetItem(1)->GlassSolve.Prm2 = 64.17;
    d->PrimaryWL = 2;
    d->UpdateRefractiveIndices();
    const double focus = SetParaxialFocus(1, *d);
    Cfg.RayPattern = 0;

    TVersusRequest request;
    request.Axis = TVersusAxis::Wavelength;
    request.Steps = 10;
    const TVersusResult spot = RunVersusSweep(*d, request);
    request.Quantity = TVersusQuantity::Wavefront;
    const TVersusResult wave = RunVersusSweep(*d, request);
    ASSERT_EQ(spot.Curves.size(), 1u);
    ASSERT_EQ(wave.Curves.size(), 1u);
    EXPECT_DOUBLE_EQ(spot.From, 486.13);
    EXPECT_DOUBLE_EQ(spot.To, 656.27);
    EXPECT_EQ(d->GetBFL(), focus);
    EXPECT_EQ(d->Wavelengths.Count(), 3);

    // The RMS of the relative pupil radii of the pattern (about the y centroid).
    const std::array<double, 3> unit = SpotOf(1, [](double r) { return r; });
    for (size_t k = 0; k < spot.X.size(); ++k) {
        const double nm = spot.X[k];
        TDsgDataObj at;
        at.Assign(*d);
        at.Wavelengths.Clear();
        at.Wavelengths.Add(std::make_unique<TWLDataObj>());
        at.Wavelengths.GetItem(0)->Value = nm / 1000;
        at.PrimaryWL = 1;
        at.UpdateRefractiveIndices();
        const double eps = ParaxialImageHeight(0, at, 1, 0);
        const double dz = SetParaxialFocus(0, at) - focus;
        SCOPED_TRACE("wavelength " + std::to_string(nm));
        const double want = std::fabs(eps) * unit[0], rim = std::fabs(eps * eps / dz) / 2 / (nm * 1e-6);
        EXPECT_NEAR(spot.Curves[0].Points[k].V[0], want, 0.01 * want + 3e-5);
        EXPECT_NEAR(wave.Curves[0].Points[k].V[0], rim * std::sqrt(35.0 / 432), 0.01 * rim + 1e-4);
    }
    // The smallest spot and wavefront error where the paraxial focus meets
    // the image plane: at the sample nearest 587.56 nm, 486.13 + 6 x 17.014.
    EXPECT_EQ(Smallest(spot.Curves[0].Points), 6u);
    EXPECT_EQ(Smallest(wave.Curves[0].Points), 6u);
}

}  // namespace
