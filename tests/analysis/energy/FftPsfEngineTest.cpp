#include "analysis/energy/FftPsfEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/energy/FftPsfScale.h"
#include "analysis/energy/PsfFixtures.h"
#include "analysis/energy/FftSizes.h"
#include "optics/DesignFixtures.h"
#include "optics/KeptGlobals.h"
#include "optics/PupilTracer.h"
#include "optics/common/FieldServices.h"
#include "optics/common/FocusServices.h"

namespace {

using FftPsf = TKeptGlobalsTest;

// The Airy pattern [2 J1(x) / x]^2 at x = pi d 2R / N for a cell distance d.
double Airy(double d, double R, int32_t N)
{
    const double x = std::numbers::pi * d * 2 * R / N;
    return x == 0 ? 1 : std::pow(2 * std::cyl_bessel_j(1.0, x) / x, 2);
}

// A perfect pupil of 32 cells radius in a grid of 1024: the peak is the
// square of the pupil's cell count, the profile the Airy pattern, the first
// dark ring at 1.21967 lambda F# once the cells are millimetres, and the
// ring holds 83.8 % of the light.
TEST_F(FftPsf, PerfectPupilGivesTheAiryPattern)
{
    constexpr double R = 32;
    constexpr int32_t N = 1024;
    TFftPsfEngine e;
    ComputeFromGrid(e, PerfectWavefront(), R, N);

    const double cells = static_cast<double>(e.PupilCells());
    EXPECT_NEAR(cells, std::numbers::pi * R * R, 2 * std::numbers::pi * R);
    EXPECT_NEAR(e.PSFMax(), cells * cells, 1e-9 * cells * cells);
    EXPECT_EQ(e.Intensity(0, 0), e.PSFMax());
    EXPECT_NEAR(e.PeakRatio(), 1, 1e-12);

    for (int32_t d = 0; d <= 60; ++d) {
        EXPECT_NEAR(e.Intensity(d, 0) / e.PSFMax(), Airy(d, R, N), 4e-3) << d;
        EXPECT_NEAR(e.Intensity(0, -d) / e.PSFMax(), Airy(d, R, N), 4e-3) << d;
    }

    // The first minimum along a row, refined by a parabola through the
    // smallest sample and its neighbours.
    int32_t k = 1;
    while (e.Intensity(k + 1, 0) < e.Intensity(k, 0)) ++k;
    const double a = e.Intensity(k - 1, 0), b = e.Intensity(k, 0), c = e.Intensity(k + 1, 0);
    const double ringCells = k + 0.5 * (a - c) / (a - 2 * b + c);
    const double lambda = 0.00055, fNumber = 4.5;
    const double ringMm = ringCells * FftCellSizeMm(lambda, fNumber, R, N);
    EXPECT_NEAR(ringMm / (lambda * fNumber), 1.21967, 1e-3);

    double inside = 0, total = 0;
    for (int32_t du = -N / 2; du < N / 2; ++du)
        for (int32_t dv = -N / 2; dv < N / 2; ++dv) {
            const double i = e.Intensity(du, dv);
            total += i;
            if (std::hypot(du, dv) < ringCells) inside += i;
        }
    // 1 - J0^2 - J1^2 at the first zero of J1.
    const double x1 = 1.21967 * std::numbers::pi;
    const double encircled = 1 - std::pow(std::cyl_bessel_j(0.0, x1), 2) - std::pow(std::cyl_bessel_j(1.0, x1), 2);
    EXPECT_NEAR(inside / total, encircled, 1e-3);
    // Parseval: the light is the pupil's cells times N^2.
    EXPECT_NEAR(total, cells * N * N, 1e-9 * total);
}

TEST_F(FftPsf, PerfectPupilMtfIsTheDiffractionLimit)
{
    constexpr double R = 32;
    constexpr int32_t N = 512;  // at least 4R: no wrap-around
    TFftPsfEngine e;
    ComputeFromGrid(e, PerfectWavefront(), R, N);
    e.ComputeMtf();
    EXPECT_DOUBLE_EQ(e.Mtf(0, 0), 1);
    for (int32_t k = 0; k <= 2 * R + 2; ++k) {
        const double want = DiffractionLimitedMtf(k / (2 * R));
        EXPECT_NEAR(e.Mtf(k, 0), want, 0.01) << k;
        EXPECT_NEAR(e.Mtf(0, -k), want, 0.01) << k;
    }
    // The frequency step is 1/2R of the cutoff 1 / (lambda F#).
    const double lambda = 0.00055, fNumber = 4.5;
    EXPECT_NEAR(MtfFrequencyStep(FftCellSizeMm(lambda, fNumber, R, N), N) * 2 * R, 1 / (lambda * fNumber), 1e-9);
}

// A tilt of the wavefront along the pupil's x moves the peak along the
// PSF's first index, one along y along the second, 8 cells for a tilt of
// 8 R / N waves at the rim; towards -x for an OPD growing towards +x, as
// the OPD of the trace counts (its rays go against the slope).
TEST_F(FftPsf, TiltedWavefrontMovesThePeakAlongItsOwnAxis)
{
    constexpr double R = 16;
    constexpr int32_t N = 256;
    const double waves = 8 * R / N;  // at the rim
    struct TCase {
        double Ax, Ay;
        int32_t Du, Dv;
    };
    for (const TCase& t : {TCase{1, 0, -8, 0}, TCase{0, 1, 0, -8}, TCase{-1, 0, 8, 0}, TCase{0.5, -0.5, -4, 4}}) {
        TFftPsfEngine e;
        ComputeFromGrid(e, WavefrontGridOf(256, [&](double x, double y) { return waves * (t.Ax * x + t.Ay * y); }), R, N);
        EXPECT_NEAR(e.Intensity(t.Du, t.Dv) / e.PSFMax(), 1, 1e-9) << t.Ax << " " << t.Ay;
        EXPECT_NEAR(e.PeakRatio(), 1, 0.02);
    }
}

// The PSF's centroid is the mean slope of the wavefront, -lambda F# EPD
// <grad W> in the image plane, and so the centroid of the rays' spot about
// the chief ray: a field of the Cooke triplet off both axes, so that a swap
// or a mirror of either axis shows. The spot (some 9 microns across) lies
// well inside the PSF grid (88 microns).
TEST_F(FftPsf, CentroidFollowsTheWavefrontSlopeAndTheRaySpot)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->XField = 2;
    d->Fields.GetItem(0)->YField = -3;
    UpdateFocalLengths(0, *d);
    ASSERT_GT(d->FNumber, 4);
    SetFieldPoint(0, *d);

    constexpr int32_t n = 64, N = 512;
    constexpr double R = 16;
    TFftPsfEngine e;
    e.ComputePsf(*d, 0, R, n, N);
    double sum = 0, su = 0, sv = 0;
    for (int32_t du = -N / 2; du < N / 2; ++du)
        for (int32_t dv = -N / 2; dv < N / 2; ++dv) {
            const double i = e.Intensity(du, dv);
            sum += i;
            su += i * du;
            sv += i * dv;
        }
    const double cell = FftCellSizeMm(*d, 0, R, N);
    const double psfX = su / sum * cell, psfY = sv / sum * cell;

    // The mean slope of the sampled wavefront (central differences inside the pupil).
    const TOpdSampleGrid& w = e.WavefrontGrid();
    const double step = d->EPD / n;
    const auto inside = [&](int32_t i, int32_t j) { return std::hypot(i, j) <= n / 2; };
    double gx = 0, gy = 0;
    int32_t count = 0;
    for (int32_t i = -n / 2; i <= n / 2; ++i)
        for (int32_t j = -n / 2; j <= n / 2; ++j) {
            if (!inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1)) continue;
            gx += (w.At(i + 1, j) - w.At(i - 1, j)) / (2 * step);
            gy += (w.At(i, j + 1) - w.At(i, j - 1)) / (2 * step);
            ++count;
        }
    const double slopeScale = -d->Wavelengths.GetItem(0)->GetValueMm() * d->FNumber * d->EPD / count;
    EXPECT_NEAR(psfX, slopeScale * gx, 0.01 * std::fabs(psfX));
    EXPECT_NEAR(psfY, slopeScale * gy, 0.01 * std::fabs(psfY));

    // The rays through the same pupil grid, against the chief ray.
    TPupilTracer tracer(*d, 0);
    TPupilSample s;
    tracer.Queue(s);  // the chief ray: pupil centre
    for (int32_t i = -n / 2; i <= n / 2; ++i)
        for (int32_t j = -n / 2; j <= n / 2; ++j) {
            if (!inside(i, j)) continue;
            s.Radius = static_cast<float>(std::hypot(i, j) * step);
            s.Angle = static_cast<float>(std::atan2(i, j) * 180 / std::numbers::pi);
            tracer.Queue(s);
        }
    const std::vector<TImageRay>& rays = tracer.TraceQueued();
    double mx = 0, my = 0;
    for (size_t k = 1; k < rays.size(); ++k) {
        mx += rays[k].X - rays[0].X;
        my += rays[k].Y - rays[0].Y;
    }
    mx /= static_cast<double>(rays.size() - 1);
    my /= static_cast<double>(rays.size() - 1);
    // Both several cells from the chief ray and 1.5 times apart, the two
    // centroids on the same side of it on both axes. They agree only as far
    // as the OPD (the radial ray offsets integrated along each pupil radius
    // in ten zones) follows the rays: here to some ten per cent.
    ASSERT_GT(std::fabs(mx), 3 * cell);
    ASSERT_GT(std::fabs(my), 1.4 * std::fabs(mx));
    EXPECT_NEAR(psfX / mx, 1, 0.2) << "cell " << cell;
    EXPECT_NEAR(psfY / my, 1, 0.2) << "cell " << cell;
}

// A spherical mirror at its paraxial focus: W = rho^4 h^4 / (4 R^3 lambda)
// at every grid point inside the pupil, 0 outside; the rim points of the
// axes are sampled.
TEST_F(FftPsf, WavefrontGridOfASphericalMirror)
{
    auto d = MirrorDesign(2000, 0, 1000, 100);
    SetFieldPoint(0, *d);
    const TOpdSampleGrid g = SampleWavefrontGrid(*d, 0, 32);
    ASSERT_EQ(g.Steps, 32);
    ASSERT_EQ(g.Opd.size(), 33u * 33u);
    const double rim = std::pow(50.0, 4) / (4 * std::pow(2000.0, 3)) / 0.00055;
    for (int32_t i = -16; i <= 16; ++i)
        for (int32_t j = -16; j <= 16; ++j) {
            const double rho = std::hypot(i, j) / 16;
            if (rho > 1) {
                EXPECT_EQ(g.At(i, j), 0) << i << " " << j;
                continue;
            }
            EXPECT_NEAR(g.At(i, j), rim * std::pow(rho, 4), 4e-3 * rim) << i << " " << j;
        }
    EXPECT_NE(g.At(16, 0), 0);
    EXPECT_NE(g.At(0, -16), 0);
}

// A paraboloid (focal length 1000, D 100) with the image 0.1 mm beyond its
// focus: pure defocus, |W| = rho^2 delta NA^2 / (2 lambda) with NA = 0.05,
// the same on every radius.
TEST_F(FftPsf, WavefrontGridOfADefocusedParaboloid)
{
    auto d = MirrorDesign(2000, -1, 1000.1, 100);
    SetFieldPoint(0, *d);
    const TOpdSampleGrid g = SampleWavefrontGrid(*d, 0, 64);
    const double rim = 0.1 * 0.05 * 0.05 / (2 * 0.00055);
    for (int32_t i = -32; i <= 32; ++i)
        for (int32_t j = -32; j <= 32; ++j) {
            const double rho = std::hypot(i, j) / 32;
            if (rho > 1) continue;
            EXPECT_NEAR(std::fabs(g.At(i, j)), rim * rho * rho, 3e-3 * rim) << i << " " << j;
        }
}

// Sampling and the transform change no global: the field point, the pupil
// values, the pattern and the largest field angle stay.
TEST_F(FftPsf, ComputationLeavesTheGlobalsAlone)
{
    auto d = DesignOfReference(CookeTriplet());
    d->Fields.GetItem(0)->YField = 10;
    UpdateFocalLengths(0, *d);
    SetFieldPoint(0, *d);
    Cfg.RayPattern = 2;
    RaySampling.PupilRadius = 1.25f;
    RaySampling.PupilAngle = 33;
    Globals.PrincipalRayAngle = 3;
    const TRaySampling before = RaySampling;
    TFftPsfEngine e;
    e.ComputePsf(*d, 0, 15, 32, 64);
    EXPECT_EQ(Cfg.RayPattern, 2);
    EXPECT_EQ(RaySampling.PupilRadius, before.PupilRadius);
    EXPECT_EQ(RaySampling.PupilAngle, before.PupilAngle);
    EXPECT_EQ(RaySampling.FieldX, before.FieldX);
    EXPECT_EQ(RaySampling.FieldY, before.FieldY);
    EXPECT_EQ(Globals.PrincipalRayAngle, 3);
}

TEST_F(FftPsf, StagesOutOfOrderAndSizesOutsideTheTablesAreRefused)
{
    TFftPsfEngine e;
    EXPECT_THROW(e.InitFFT(15, 256), EFftError);  // no wavefront yet
    e.SetWavefrontGrid(PerfectWavefront(), 0);
    EXPECT_THROW(e.InitFFT(15, 300), EFftError);
    EXPECT_THROW(e.InitFFT(0.5, 256), EFftError);
    EXPECT_THROW(e.InitFFT(std::nan(""), 256), EFftError);
    EXPECT_THROW(e.BuildPupilFunction(), EFftError);
    e.InitFFT(15, 256);
    EXPECT_THROW(e.FFT2D(), EFftError);
    e.BuildPupilFunction();
    EXPECT_THROW(e.ComputeIntensity(), EFftError);
    e.FFT2D();
    EXPECT_THROW(e.FFT2D(), EFftError);
    EXPECT_THROW(e.ComputeMtf(), EFftError);
    e.ComputeIntensity();
    EXPECT_NO_THROW(e.ComputeMtf());
    EXPECT_THROW(e.SetWavefrontGrid(TOpdSampleGrid{}, 0), EFftError);

    auto d = DesignOfReference(CookeTriplet());
    SetFieldPoint(0, *d);
    EXPECT_THROW(SampleWavefrontGrid(*d, 0, 100), EFftError);
    EXPECT_THROW(SampleWavefrontGrid(*d, 0, 512), EFftError);
}

// One cell is 2R lambda F# / N; in Airy disks it counts the Airy diameter
// at the primary wavelength.
TEST_F(FftPsf, CellSizeInTheScaleUnits)
{
    auto d = DesignOfReference(CookeTriplet());
    UpdateFocalLengths(0, *d);
    const double lambda = d->Wavelengths.GetItem(0)->GetValueMm(), f = d->FNumber;
    const double cell = 2 * 15 * lambda * f / 256;
    EXPECT_DOUBLE_EQ(FftCellSizeMm(*d, 0, 15, 256), cell);
    EXPECT_DOUBLE_EQ(FftCellSizeIn(psfUnitMillimetres, *d, 0, 15, 256), cell);
    EXPECT_DOUBLE_EQ(FftCellSizeIn(psfUnitMicrons, *d, 0, 15, 256), 1000 * cell);
    EXPECT_NEAR(FftCellSizeIn(psfUnitAiryDisks, *d, 0, 15, 256), cell / (2 * 1.2197 * lambda * f), 1e-12);
    // The whole default grid: 2R lambda F# = 30 / (2 x 1.2197) Airy diameters.
    EXPECT_NEAR(256 * FftCellSizeIn(psfUnitAiryDisks, *d, 0, 15, 256), 15 / 1.2197, 1e-9);
    EXPECT_STREQ(PsfUnitText(psfUnitMicrons), "mc");
    EXPECT_STREQ(PsfUnitText(psfUnitMillimetres), "mm");
    EXPECT_STREQ(PsfUnitText(psfUnitAiryDisks), "AD");
    EXPECT_DOUBLE_EQ(DiffractionLimitedMtf(0), 1);
    EXPECT_DOUBLE_EQ(DiffractionLimitedMtf(1), 0);
    EXPECT_DOUBLE_EQ(DiffractionLimitedMtf(1.5), 0);
}

}  // namespace
