// The four reductions on readings made from a mirror of known figure, at
// equal-area zones r_k = r_max sqrt(k / N): a perfect mirror gives a flat
// profile in each, and a mirror whose conic falls short of the design's
// (a real e2 of 0.8 for a paraboloid) the r^4 shape, each in its own sign
// and amplitude. With q = (T(z) - m(z)) / z^2 (e2 difference / R for a
// fixed source, half that for a moving one):
// - Sinnott: the fitted slope error is a3 z^3 with a3 = q / (2 R^2 lambda);
//   the profile a3 r^4 / 4 + c r^2 / 2, drawn with positive heights below
//   the centre line;
// - Maksutov and Texereau: the slope -q z^3 / (R^2 lambda) integrated by
//   trapezoids from the centre, about -q r^4 / (4 R^2 lambda) (twice the
//   Sinnott r^4 term and of the other sign), drawn with positive values
//   above the centre line, so that both bend the same way on the screen;
// - Millies-Lacroix: no profile but its derivative, the readings less the
//   theoretical ones ("Corr."), m - T = -q z^2, positive above the line.
#include <gtest/gtest.h>

#include <cmath>

#include "base/FormatReal.h"
#include "core/Settings.h"
#include "mirrortest/MLGraphApproach.h"
#include "mirrortest/ReductionPictures.h"
#include "mirrortest/SinnottProfile.h"
#include "mirrortest/ZonalProfile.h"
#include "optics/common/MirrorSeries.h"

namespace {

using namespace reductionpicture;

constexpr double DesignConic = 1, RealConic = 0.8;

class ReductionConventions : public ::testing::TestWithParam<uint8_t> {
protected:
    TReductionScene scene;

    void SetUp() override
    {
        ClearAllSeries();
        Cfg.D1 = 200;
        Cfg.F1 = 1200;
        Cfg.E1 = DesignConic;
        Cfg.LambdaSrc = 555;
        Globals.LightSourceMode = GetParam();
    }
    // Series 1 at N equal-area zones, read on a mirror of the conic given.
    static void ReadMirror(int zones, double conic)
    {
        TMirrorSpec real = CurrentMirror();
        real.E2 = conic;
        TSerieRec& s = Globals.Series[1];
        s.Caption = "Measured";
        s.Show = 1;
        for (int k = 1; k <= zones; ++k) {
            const size_t i = static_cast<size_t>(k);
            s.Zone[i] = real.Rm * std::sqrt(static_cast<double>(k) / zones);
            s.Reading[i] = TheoreticalReading(real, s.Zone[i]);
        }
    }
    static double Q()
    {
        const TMirrorSpec m = CurrentMirror();
        return (DesignConic - RealConic) / m.R / (m.Source == 1 ? 2 : 1);
    }
};

TEST_P(ReductionConventions, APerfectMirrorGivesFlatProfilesInAllFour)
{
    ReadMirror(8, DesignConic);
    const TMirrorSpec m = CurrentMirror();
    const TSerieRec& s = Globals.Series[1];

    const TSinnottFit fit = FitProfile(m, s);
    ASSERT_TRUE(fit.Fitted());
    EXPECT_LT(ProfileStatistics(fit, m.Rm).Ptv, 1e-6);  // the focus search settles at 1e-9

    ComputeZonalProfiles(m);  // Maksutov's and Texereau's
    for (size_t i = 1; i <= 8; ++i) EXPECT_NEAR(s.Profile[i], 0, 1e-12) << i;
    EXPECT_EQ(FormatReal(6, 3, ZonalProfileRange(s).Ptv()), " 0.000");

    // Millies-Lacroix "Corr.": every reading on the centre line.
    Cfg.GraphApproach = 1;
    scene.Open<TMLGraphApproach>()->Redraw();
    const double kx = 640 / m.Rm;
    for (size_t i = 1; i < 8; ++i)
        EXPECT_TRUE(HasLevelLine(scene.Picture(), TReductionWindow::PlotUnit(kx * s.Zone[i]),
                                 TReductionWindow::PlotUnit(kx * s.Zone[i + 1]), 210))
            << i;
}

TEST_P(ReductionConventions, AConicMismatchGivesTheFourthPowerShapeInEach)
{
    ReadMirror(8, RealConic);
    const TMirrorSpec m = CurrentMirror();
    const TSerieRec& s = Globals.Series[1];
    const double q = Q(), r2l = m.R * m.R * m.LambdaMm;

    // Sinnott: the slope polynomial is the z^3 term alone.
    const TSinnottFit fit = FitProfile(m, s);
    ASSERT_TRUE(fit.Fitted());
    EXPECT_NEAR(fit.A3, q / (2 * r2l), 1e-9 * q / r2l);
    EXPECT_NEAR(fit.A5 * std::pow(m.Rm, 2), 0, 1e-9 * q / r2l);
    EXPECT_NEAR(fit.A7 * std::pow(m.Rm, 4), 0, 1e-9 * q / r2l);
    EXPECT_GT(fit.A3, 0);  // an under-corrected mirror: heights drawn below the line

    // Maksutov and Texereau: the trapezoids of -q z^3 / (R^2 lambda) are
    // the integral -q r^4 / (4 R^2 lambda) plus h^3 m / 2 per step (h the
    // step, m its middle), exactly for a cubic.
    ComputeZonalProfiles(m);
    double exact = 0, before = 0;
    for (size_t i = 1; i <= 8; ++i) {
        const double a = before, b = s.Zone[i], h = b - a;
        exact += -q / r2l * ((b * b * b * b - a * a * a * a) / 4 + h * h * h * (a + b) / 4);
        EXPECT_NEAR(s.Profile[i], exact, 1e-12 * std::fabs(exact)) << i;
        EXPECT_LT(s.Profile[i], 0) << i;  // below the centre line, as Sinnott's
        before = b;
    }
    // Fifty zones follow the fourth power closely beyond the half radius.
    ReadMirror(50, RealConic);
    ComputeZonalProfiles(m);
    for (size_t i = 13; i <= 50; ++i) {
        const double r = s.Zone[i];
        EXPECT_NEAR(s.Profile[i] / (-q * r * r * r * r / (4 * r2l)), 1, 0.02) << r;
    }

    // Millies-Lacroix "Corr.": the readings less the theoretical ones, -q z^2.
    ReadMirror(8, RealConic);
    Cfg.GraphApproach = 1;
    const std::unique_ptr<TMLGraphApproach> w = scene.Open<TMLGraphApproach>();
    w->Redraw();
    const double kx = 640 / m.Rm, ky = w->Axes()->Ky;
    const auto y = [&](size_t i) { return TReductionWindow::PlotUnit(-q * s.Zone[i] * s.Zone[i] * ky + 210); };
    EXPECT_LT(y(8), 210);
    for (size_t i = 1; i < 8; ++i)
        EXPECT_TRUE(HasPlotLine(scene.Picture(), TReductionWindow::PlotUnit(kx * s.Zone[i]), y(i),
                                TReductionWindow::PlotUnit(kx * s.Zone[i + 1]), y(i + 1)))
            << i;
}

INSTANTIATE_TEST_SUITE_P(FixedAndMovingSource, ReductionConventions, ::testing::Values(uint8_t{0}, uint8_t{1}));

}  // namespace
