#include "optics/WavefrontStats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/CheckedMath.h"
#include "core/CoreGlobals.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/MathHelpers.h"

namespace {

// The OPD of pupil points of one slot and field, as CalcOPD computes it
// (a test holds the two to the same numbers): the ray's height in the
// exit-pupil plane, R from the image along z (R is negative for a pupil
// before the image), the radial transverse aberration against the chief ray at the
// heights h/10 .. h (0 for a vignetted ray) integrated by Simpson's rule,
// times the chief ray's cosine R/sqrt(R^2 + y^2), over lambda R.
class TOpdSampler {
public:
    TOpdSampler(TDsgDataObj& design, int32_t slot, double lambda, double R)
        : tracer_(design, slot), lambda_(lambda), R_(R)
    {
    }

    double At(double h, double a)
    {
        TPupilSample s;
        s.Radius = static_cast<float>(h);
        s.Angle = static_cast<float>(a);
        const TImageRay ray = tracer_.Trace(s);
        const double M = ray.Cz;
        const double xp = Div(ray.X * M + R_ * ray.Cx, M), yp = Div(ray.Y * M + R_ * ray.Cy, M);
        const double H = std::sqrt(xp * xp + yp * yp);

        const TImageRay chief = tracer_.Chief(true, s.Angle);
        double e[11] = {};
        for (int i = 1; i <= 10; ++i) {
            const double r = i * h / 10;
            s.Radius = static_cast<float>(r);
            const TImageRay p = tracer_.Trace(s);
            if (p.Vignetted) continue;
            const double q = (r > 0 ? 1 : -1) * std::numbers::pi / 2 - DegToRad(a);
            e[i] = std::sin(q) * (chief.Y - p.Y) + std::cos(q) * (chief.X - p.X);
        }
        const double I = H / 15 * (2 * (e[1] + e[3] + e[5] + e[7] + e[9]) + (e[2] + e[4] + e[6] + e[8]) + 0.5 * e[10]);
        const double C = R_ / std::sqrt(R_ * R_ + chief.Y * chief.Y);
        return Div(C * I, lambda_ * R_);
    }

private:
    TPupilTracer tracer_;
    double lambda_, R_;
};

// The reference radius; CalcExitPupilDistance leaves the largest field
// angle and the pupil radius behind, which the kernels put back.
double ReferenceRadius(TDsgDataObj& design)
{
    const TKeepValue<float> angle(Globals.PrincipalRayAngle), radius(RaySampling.PupilRadius);
    return CalcExitPupilDistance(design.GetPrimaryWLIndex(), design);
}

double WavelengthMm(const TDsgDataObj& design, int32_t slot) { return design.Wavelengths.GetItem(slot)->GetValueMm(); }

double MaxOpdOnRadiusAt(int32_t w, TDsgDataObj& design, double R)
{
    TOpdSampler opd(design, w, WavelengthMm(design, w), R);
    double largest = 0;
    for (int i = 0; i < 10; ++i) largest = std::max(largest, std::fabs(opd.At(design.EPD / 2 * (10 - i) / 10, 0)));
    return largest;
}

TWavefrontStats StatsOverActiveWavelengths(TDsgDataObj& d)
{
    return MeanOverActiveWavelengths<TWavefrontStats>(
        d, [&](int32_t w) { return CalcWavefrontStats(w, d, WavelengthMm(d, w)); }, &TWavefrontStats::Rms,
        &TWavefrontStats::Ptv, &TWavefrontStats::Strehl);
}

}  // namespace

double CalcPointOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a)
{
    return TOpdSampler(Design, WLIndex, lambda, R).At(h, a);
}

double MaxOpdOnRadius(int32_t WLIndex, TDsgDataObj& Design)
{
    return std::max(MaxOpdOnRadiusAt(WLIndex, Design, ReferenceRadius(Design)), 1.0);
}

double MaxOpdForField(int32_t FieldIndex, TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    const double R = ReferenceRadius(Design);
    double largest = 1;
    ForActiveWavelengths(Design, [&](int32_t w) { largest = std::max(largest, MaxOpdOnRadiusAt(w, Design, R)); });
    return largest;
}

double MaxOpdForDesign(TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    const double R = ReferenceRadius(Design);
    double largest = 1;
    ForActiveFields(Design, [&](int32_t f) {
        SetFieldPoint(f, Design);
        ForActiveWavelengths(Design, [&](int32_t w) { largest = std::max(largest, MaxOpdOnRadiusAt(w, Design, R)); });
    });
    return largest;
}

double MaxOpdOverFields(TDsgDataObj& Design)
{
    double largest = 1;
    ForActiveFields(Design, [&](int32_t f) { largest = std::max(largest, MaxOpdForField(f, Design)); });
    return largest;
}

TWavefrontStats CalcWavefrontStats(int32_t WLIndex, TDsgDataObj& Design, double WavelengthMm)
{
    const double R = ReferenceRadius(Design);
    TOpdSampler opd(Design, WLIndex, WavelengthMm, R);
    std::array<double, 72> values{};
    double sum = 0, largest = 0, smallest = 0;
    for (size_t ring = 0; ring < 6; ++ring) {
        const double h = static_cast<float>(Design.EPD / 2 * std::sqrt((6.0 - ring) / 6));
        for (size_t arm = 0; arm < 12; ++arm) {
            const double v = opd.At(h, 30.0 * arm);
            values[12 * ring + arm] = v;
            sum += v;
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    }
    // The mean of the same samples as the spread about it.
    const double mean = sum / values.size();
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    const double rms = std::sqrt(squares / values.size());
    return {rms, std::fabs(largest) + std::fabs(smallest), StrehlFromRms(rms)};
}

TWavefrontStats CalcWavefrontStatsAtField(int32_t FieldIndex, TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    return StatsOverActiveWavelengths(Design);
}

TWavefrontStats CalcWavefrontStatsAtAngle(TDsgDataObj& Design, double FieldAngle)
{
    const TFieldPointKept kept;
    SetFieldAngle(FieldAngle);
    return StatsOverActiveWavelengths(Design);
}
