// Sinnott's reduction against closed forms: the readings a perfect conic
// gives make a flat profile, readings of one conic reduced as another give
// the surface difference of the two conics, delta e^2 r^4 / (8 R^3); the
// Strehl ratio of an RMS error; the solve with its pivots, and the series
// that cannot be fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/FormatReal.h"
#include "mirrortest/SinnottProfile.h"

namespace {

// A 200 mm f/6 mirror at 555 nm.
TMirrorSpec Mirror(double e2, uint8_t source)
{
    return {2400, 100, e2, 555e-6, source};
}

// Series 1 of zones z with the readings a conic of e2 gives with the source.
TSerieRec Readings(std::initializer_list<double> zones, double e2, uint8_t source)
{
    TSerieRec s;
    size_t i = 1;
    for (const double z : zones) {
        s.Zone[i] = z;
        s.Reading[i] = TheoreticalReading(Mirror(e2, source), z);
        ++i;
    }
    return s;
}

TEST(SinnottProfile, TheReadingsOfAPerfectConicGiveAFlatProfile)
{
    const struct {
        double E2;
        uint8_t Source;
    } cases[] = {{1, 0}, {1, 1}, {0, 0}, {0.5, 1}, {-0.2, 0}};
    for (const auto& c : cases) {
        const TMirrorSpec m = Mirror(c.E2, c.Source);
        const TSinnottFit fit = FitProfile(m, Readings({45, 64, 78, 90, 98}, c.E2, c.Source));
        ASSERT_TRUE(fit.Fitted()) << c.E2;
        EXPECT_EQ(fit.A7, 0);
        EXPECT_EQ(fit.A5, 0);
        EXPECT_EQ(fit.A3, 0);
        EXPECT_LT(std::fabs(fit.C), 1e-12);
        const TProfileStatistics s = ProfileStatistics(fit, m.Rm);
        EXPECT_EQ(FormatReal(5, 3, s.Rms), "0.000");
        EXPECT_EQ(FormatReal(5, 3, s.Ptv), "0.000");
        EXPECT_EQ(FormatReal(5, 3, s.Strehl), "1.000");
        EXPECT_LT(s.Ptv, 1e-6);
    }
}

// Readings of a conic of e2 reduced as a conic of e2 + delta: the slope
// errors are 0.5 delta z^3 / (R^3 lambda), so a3 = 0.5 delta / (R^3 lambda),
// and the profile is delta r^4 / (8 R^3 lambda) plus the focus term. Its
// peak-to-valley error is smallest for c = -a3 rm'^2 / 2 with rm' the last
// sampled zone, 101 mm: A rm'^4 / 4 with A = a3 / 4.
TEST(SinnottProfile, ReadingsOfTheWrongConicGiveTheR4Error)
{
    const struct {
        double Real, Assumed;
    } cases[] = {{0.9, 1}, {0, 1}, {1, 0}, {1.2, 1}};
    for (const auto& c : cases) {
        const TMirrorSpec m = Mirror(c.Assumed, 0);
        const double delta = c.Assumed - c.Real;
        const double r3l = m.R * m.R * m.R * m.LambdaMm;
        const TSinnottFit fit = FitProfile(m, Readings({45, 64, 78, 90}, c.Real, 0));
        ASSERT_TRUE(fit.Fitted());
        EXPECT_NEAR(fit.A3, 0.5 * delta / r3l, 1e-9 * std::fabs(0.5 * delta / r3l));
        for (const double r : {10.0, 50.0, 100.0}) {
            const double expected = delta * std::pow(r, 4) / (8 * r3l) + fit.C * r * r / 2;
            EXPECT_NEAR(fit.Height(r), expected, 1e-9) << c.Real << " at " << r;
        }
        const double ptv = std::fabs(fit.A3 / 4) * std::pow(101, 4) / 4;
        const TProfileStatistics s = ProfileStatistics(fit, m.Rm);
        EXPECT_NEAR(s.Ptv, ptv, 0.001 * ptv) << c.Real;
    }
}

TEST(SinnottProfile, StrehlRatioOfAnRmsError)
{
    const struct {
        double Rms;
        double Strehl;
    } cases[] = {
        {0, 1},
        {0.05, std::pow(1 - 2 * std::numbers::pi * std::numbers::pi * 0.0025, 2)},
        {0.1, 0.644180},  // (1 - 0.19739...)^2
        {1 / (std::numbers::pi * std::sqrt(2.0)), 0},
        {0.3, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(StrehlRatio(c.Rms), c.Strehl, 2e-6) << c.Rms;
    EXPECT_EQ(FormatReal(5, 3, StrehlRatio(0.1)), "0.644");
}

// The solve takes the largest pivot of each column: any order of the four
// zones gives the same polynomial, and it solves the system it was given.
TEST(SinnottProfile, TheSolveFindsThePolynomialInAnyOrderOfTheZones)
{
    const TMirrorSpec m = Mirror(1, 1);
    TSerieRec a, b;
    const double zones[] = {45, 64, 78, 90}, readings[] = {0.11, 0.51, 1.13, 1.30};
    for (size_t i = 0; i < 4; ++i) {
        a.Zone[i + 1] = zones[i];
        a.Reading[i + 1] = readings[i];
        b.Zone[4 - i] = zones[i];
        b.Reading[4 - i] = readings[i];
    }
    const TSlopeSystem system = BuildSlopeSystem(m, a);
    const auto x = SolveSlopeSystem(system);
    const auto y = SolveSlopeSystem(BuildSlopeSystem(m, b));
    ASSERT_TRUE(x && y);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR((*y)[k], (*x)[k], 1e-9 * std::fabs((*x)[k]));
    for (const auto& row : system) {
        const double lhs = row[0] * (*x)[0] + row[1] * (*x)[1] + row[2] * (*x)[2] + row[3] * (*x)[3];
        EXPECT_NEAR(lhs, row[4], 1e-9 * std::fabs(row[4]));
    }
}

TEST(SinnottProfile, ASeriesWithoutFourDifferentZonesIsNotFitted)
{
    const TMirrorSpec m = Mirror(1, 1);
    const struct {
        std::initializer_list<double> Zones;
        bool Fitted;
    } cases[] = {
        {{45, 64, 78, 90}, true}, {{45, 45, 78, 90}, false}, {{0, 64, 78, 90}, false},
        {{45, 64, 78}, false},    {{45, 64, 90, 90, 98}, false}, {{10, 20, 30, 40}, true},
    };
    for (const auto& c : cases) {
        TSerieRec s = Readings(c.Zones, 0.9, 1);
        const TSinnottFit fit = FitProfile(m, s);
        EXPECT_EQ(fit.Fitted(), c.Fitted) << *c.Zones.begin() << " " << c.Zones.size();
        if (!c.Fitted) EXPECT_EQ(fit.Note, NeedsFourZonesNote);
    }
}

// Readings no mirror gives: the search cannot settle and stops at its bound.
TEST(SinnottProfile, ASearchThatDoesNotSettleEndsWithItsNote)
{
    const TMirrorSpec m = Mirror(1, 0);
    TSerieRec s;
    for (size_t i = 1; i <= 4; ++i) {
        s.Zone[i] = static_cast<double>(i);
        s.Reading[i] = i % 2 ? 1e300 : -1e300;
    }
    const TSinnottFit fit = FitProfile(m, s);
    EXPECT_EQ(fit.Note, NoConvergenceNote);
}

TEST(SinnottProfile, TheScaleOfThePlot)
{
    const TMirrorSpec m = Mirror(1, 1);
    const TSinnottFit flat = FitProfile(m, Readings({45, 64, 78, 90}, 1, 1));
    const TSinnottFit wrong = FitProfile(m, Readings({45, 64, 78, 90}, 0.5, 1));
    EXPECT_EQ(ProfileScale(1, {flat}, m.Rm), 2);      // SMRPScale 1: +-1 wave
    EXPECT_EQ(ProfileScale(0, {flat}, m.Rm), 0.25);   // the smallest step
    EXPECT_EQ(ProfileScale(-1, {flat}, m.Rm), 0.25);  // a negative scale is automatic
    // Twice the largest height every 5 mm, rounded up to a scale step.
    double largest = 0.01;
    for (double r = 5; r <= 105; r += 5) largest = std::max(largest, std::fabs(wrong.Height(r)));
    const double scale = ProfileScale(0, {flat, wrong}, m.Rm);
    EXPECT_GE(scale, 2 * largest);
    EXPECT_LT(scale, 4 * largest);
}

}  // namespace
