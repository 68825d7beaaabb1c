/*
 * Turns the first four readings of a series into a surface profile, its statistics and a plot
 * scale. FitProfile leads the work: it builds the linear system, solves it for the polynomial and
 * then searches the focus term. A failure in either stage leaves a note and makes Fitted() false,
 * so callers must test that before they use heights. The sampling loops raise the radius before
 * they evaluate the height, so the centre is not sampled and the last sample lies beyond the rim.
 */
#include "mirrortest/SinnottProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "optics/common/MathHelpers.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// The peak-to-valley height of the profile with focus term c, sampled at
// r = 1, 2, ... mm up to the first sample beyond rm.
double SampledPtv(TSinnottFit fit, double c, double rm)
{
    // The fit is a copy, so trying a focus term does not touch the caller's.
    fit.C = c;
    double max = 0, min = 100;
    for (double r = 0; r <= rm;) {
        r += 1;
        const double h = fit.Height(r);
        // std::max and std::min would pass over a NaN and return a plausible number, so the bad
        // height itself is handed back for the caller to detect.
        if (!std::isfinite(h)) return h;
        max = std::max(max, h);
        min = std::min(min, h);
    }
    return max - min;
}

// The search of the focus term, from the term that makes h(rm) = 0; none
// when it does not settle within its passes.
std::optional<double> SearchFocusTerm(const TSinnottFit& fit, double rm)
{
    // Height(rm) = 0 divided by rm^2 / 2 and solved for C.
    const double c0 = -(fit.A7 * std::pow(rm, 6) / 4 + fit.A5 * std::pow(rm, 4) / 3 + fit.A3 * rm * rm / 2);
    double a = c0 - 1e-7, w = c0 + 1e-7, previous = 0;
    for (int pass = 0; pass < MaxFocusSearchPasses; ++pass) {
        // The trial lies beyond a, on the side away from w, by half their distance. An accepted
        // trial becomes a and widens the distance by half, from 2e-7 to 3e-7; a rejected one
        // becomes w, which halves the distance and reverses the direction of the next trial.
        const double c = a - (w - a) * 0.5;
        const double ptv = SampledPtv(fit, c, rm);
        if (!std::isfinite(ptv)) return std::nullopt;  // heights beyond any number: nothing to settle on
        if (ptv <= previous) a = c;
        else w = c;
        // The comparison is with the pass before, not with the best one so far. As previous starts
        // at 0, a practically flat profile settles in the first pass.
        if (std::fabs(ptv - previous) < 1e-9) return c;
        previous = ptv;
    }
    return std::nullopt;
}

}  // namespace

double TSinnottFit::Height(double r) const
{
    const double r2 = r * r;
    return A7 * std::pow(r, 8) / 8 + A5 * std::pow(r, 6) / 6 + A3 * r2 * r2 / 4 + C * r2 / 2;
}

double SlopeError(const TMirrorSpec& mirror, double z, double m)
{
    return 0.5 * z * (TheoreticalReading(mirror, z) - m) / (mirror.R * mirror.R * mirror.LambdaMm);
}

TSlopeSystem BuildSlopeSystem(const TMirrorSpec& mirror, const TSerieRec& serie)
{
    TSlopeSystem m{};
    for (size_t i = 0; i < 4; ++i) {
        // Element 0 of the series' arrays is skipped. A zone of 0 gives a row of zeros, which
        // SolveSlopeSystem refuses.
        const double z = serie.Zone[i + 1];
        m[i] = {std::pow(z, 7), std::pow(z, 5), std::pow(z, 3), z, SlopeError(mirror, z, serie.Reading[i + 1])};
    }
    return m;
}

std::optional<std::array<double, 4>> SolveSlopeSystem(TSlopeSystem m)
{
    // A pivot this small against its column is what rounding leaves of a
    // row that repeats another: the zones do not determine the polynomial.
    std::array<double, 4> columnSize{};
    for (size_t k = 0; k < 4; ++k)
        for (size_t i = 0; i < 4; ++i) columnSize[k] = std::max(columnSize[k], std::fabs(m[i][k]));
    for (size_t k = 0; k < 4; ++k) {
        size_t p = k;
        for (size_t i = k + 1; i < 4; ++i)
            if (std::fabs(m[i][k]) > std::fabs(m[p][k])) p = i;
        const double pivot = m[p][k];
        // The limit is relative because the columns differ so much in size: a zone of 100 puts
        // 1e14 in the first column and 100 in the last. A column of zeros fails as well, since the
        // test includes equality.
        if (!std::isfinite(pivot) || std::fabs(pivot) <= 1e-12 * columnSize[k]) return std::nullopt;
        std::swap(m[p], m[k]);
        for (double& v : m[k]) v /= pivot;
        for (size_t i = 0; i < 4; ++i) {
            // Rows above the pivot are cleared too, so the last column holds the solution without
            // back substitution.
            if (i == k) continue;
            const double f = m[i][k];
            for (size_t j = 0; j < 5; ++j) m[i][j] -= f * m[k][j];
        }
    }
    std::array<double, 4> a{};
    for (size_t i = 0; i < 4; ++i) {
        if (!std::isfinite(m[i][4])) return std::nullopt;
        a[i] = m[i][4];
    }
    return a;
}

TSinnottFit FitProfile(const TMirrorSpec& mirror, const TSerieRec& serie)
{
    TSinnottFit fit;
    const std::optional<std::array<double, 4>> a = SolveSlopeSystem(BuildSlopeSystem(mirror, serie));
    if (!a) {
        fit.Note = NeedsFourZonesNote;
        return fit;
    }
    // The fourth unknown, the linear term of the slope, is dropped; the searched focus term takes
    // its place.
    fit.A7 = (*a)[0];
    fit.A5 = (*a)[1];
    fit.A3 = (*a)[2];
    const std::optional<double> c = SearchFocusTerm(fit, mirror.Rm);
    if (!c) {
        fit.Note = NoConvergenceNote;
        return fit;
    }
    fit.C = *c;
    return fit;
}

float MeanProfileHeight(const TSinnottFit& fit, double rm)
{
    double sum = 0;
    int count = 1;  // the centre, of height 0
    for (double r = 0; r <= rm;) {
        r += 1;
        sum += fit.Height(r);
        ++count;
    }
    return static_cast<float>(sum / count);
}

TProfileStatistics ProfileStatistics(const TSinnottFit& fit, double rm)
{
    const float mean = MeanProfileHeight(fit, rm);
    // Both extremes start at the centre's height of 0, so min is never positive and max never
    // negative. The sum of their magnitudes below is therefore max - min: -0.1 and 0.2 give 0.3.
    double sumsq = 0, max = 0, min = 0;
    int n = 0;
    for (double r = 0; r <= rm;) {
        r += 0.1;
        const double h = fit.Height(r);
        sumsq += (h - mean) * (h - mean);
        max = std::max(max, h);
        min = std::min(min, h);
        ++n;
    }
    TProfileStatistics s;
    s.Ptv = std::fabs(min) + std::fabs(max);
    s.Rms = n > 0 ? std::sqrt(sumsq / n) : 0;
    s.Strehl = StrehlRatio(s.Rms);
    return s;
}

float StrehlRatio(double rms)
{
    constexpr long double Pi = std::numbers::pi_v<long double>;
    float t = static_cast<float>(rms * rms * 2 * Pi * Pi);
    // Without the cap the square would rise again for large errors: an RMS of 0.3 gives t = 1.78
    // and would yield a ratio of about 0.6 instead of 0.
    if (t > 1) t = 1;
    return static_cast<float>((1 - t) * (1 - t));
}

double ProfileScale(float scaleSetting, const std::vector<TSinnottFit>& shown, double rm)
{
    if (scaleSetting > 0) return 2.0 * scaleSetting;
    double max = 0.01, min = 50;
    for (const TSinnottFit& fit : shown) {
        if (!fit.Fitted()) continue;
        for (double r = 0; r <= rm;) {
            r += 5;
            const double h = fit.Height(r);
            max = std::max(max, h);
            min = std::min(min, h);
        }
    }
    return NiceScaleValue(2 * MaxAbs(max, min));
}
