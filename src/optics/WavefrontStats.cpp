/*
 * Computes wavefront figures from batches of traced rays: the largest OPD along one pupil radius,
 * and RMS, peak-to-valley and Strehl over 72 pupil points. Rays are queued on a TPupilTracer,
 * traced together and handed to OpdOfRays by their position, so queue order and indexing must
 * change together. The variants for a field or an angle set the field point in RaySampling, run
 * the per-wavelength code and let TFieldPointKept put the point back.
 */
#include "optics/WavefrontStats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "core/CoreGlobals.h"
#include "optics/ActiveLoops.h"
#include "optics/PupilTracer.h"
#include "optics/RaySampling.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/FieldServices.h"
#include "optics/common/KeepValue.h"

namespace {

// The OPD of pupil points of one slot and field: the rays of CalcOPD (the
// ray itself, the chief ray, the rays along the radius), traced through the
// kernel in the same order (a test holds the two to the same numbers).
class TOpdSampler {
public:
    TOpdSampler(TDsgDataObj& design, int32_t slot, double lambda, double R)
        : tracer_(design, slot), lambda_(lambda), R_(R)
    {
        // Twelve rays make one OPD: the point, the chief ray and ten zone rays.
        tracer_.Reserve(2 + OpdZoneRays);
    }

    double At(double h, double a)
    {
        TPupilSample s;
        s.Radius = static_cast<float>(h);
        s.Angle = static_cast<float>(a);
        tracer_.Queue(s);
        // Only the radius goes to 0; the angle stays at a for the chief ray and the zone rays.
        s.Radius = 0;
        tracer_.Queue(s);
        for (int i = 1; i <= OpdZoneRays; ++i) {
            s.Radius = static_cast<float>(OpdZoneHeight(i, h));
            tracer_.Queue(s);
        }
        const std::vector<TImageRay>& rays = tracer_.TraceQueued();
        return OpdOfRays(rays[0], rays[1], std::span<const TImageRay, OpdZoneRays>(&rays[2], OpdZoneRays), h, a,
                         lambda_, R_);
    }

private:
    TPupilTracer tracer_;
    double lambda_, R_;
};

double WavelengthMm(const TDsgDataObj& design, int32_t slot) { return design.Wavelengths.GetItem(slot)->GetValueMm(); }

double MaxOpdOnRadiusAt(int32_t w, TDsgDataObj& design, double R)
{
    TOpdSampler opd(design, w, WavelengthMm(design, w), R);
    double largest = 0;
    // With EPD 20 the heights are 10, 9, ... 1 mm. The sign is dropped, so -3 waves outweighs 2.
    for (int i = 0; i < 10; ++i) largest = std::max(largest, std::fabs(opd.At(design.EPD / 2 * (10 - i) / 10, 0)));
    return largest;
}

TWavefrontStats StatsOverActiveWavelengths(TDsgDataObj& d)
{
    // Each wavelength's OPDs are in its own waves; the finished figures are averaged, not the
    // samples.
    return MeanOverActiveWavelengths<TWavefrontStats>(
        d, [&](int32_t w) { return CalcWavefrontStats(w, d, WavelengthMm(d, w)); }, &TWavefrontStats::Rms,
        &TWavefrontStats::Ptv, &TWavefrontStats::Strehl);
}

}  // namespace

double OpdReferenceRadius(TDsgDataObj& Design)
{
    // CalcExitPupilDistance overwrites both globals; the keepers restore them once the result is
    // formed, or when an exception leaves.
    const TKeepValue<float> angle(Globals.PrincipalRayAngle), radius(RaySampling.PupilRadius);
    return CalcExitPupilDistance(Design.GetPrimaryWLIndex(), Design);
}

double CalcPointOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a)
{
    return TOpdSampler(Design, WLIndex, lambda, R).At(h, a);
}

double MaxOpdOnRadius(int32_t WLIndex, TDsgDataObj& Design)
{
    return std::max(MaxOpdOnRadiusAt(WLIndex, Design, OpdReferenceRadius(Design)), 1.0);
}

double MaxOpdForField(int32_t FieldIndex, TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    SetFieldPoint(FieldIndex, Design);
    const double R = OpdReferenceRadius(Design);
    double largest = 1;
    ForActiveWavelengths(Design, [&](int32_t w) { largest = std::max(largest, MaxOpdOnRadiusAt(w, Design, R)); });
    return largest;
}

double MaxOpdForDesign(TDsgDataObj& Design)
{
    const TFieldPointKept kept;
    // Taken once before the loops, this radius serves every active field and wavelength, whereas
    // MaxOpdOverFields takes it anew for each field.
    const double R = OpdReferenceRadius(Design);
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
    const double R = OpdReferenceRadius(Design);
    TPupilTracer tracer(Design, WLIndex);
    // One shared chief ray and 72 x 10 zone rays, 721 in all.
    tracer.Reserve(1 + WavefrontSampleCount * OpdZoneRays);
    QueueWavefrontRays(tracer, Design.EPD);
    return WavefrontStatsOfRays(tracer.TraceQueued(), Design.EPD, WavelengthMm, R);
}

TWavefrontStats WavefrontStatsOfRays(std::span<const TImageRay> rays, double epd, double lambda, double R)
{
    std::array<double, WavefrontSampleCount> values{};
    double sum = 0, largest = 0, smallest = 0;
    size_t k = 0;
    ForEachWavefrontSample(epd, [&](double h, double a) {
        // Sample k owns rays 10k + 1 to 10k + 10, so k = 2 reads 21 to 30. The span must hold all
        // 721 rays, as subspan checks no bounds.
        const auto zone = rays.subspan(1 + k * OpdZoneRays).first<OpdZoneRays>();
        const double v = OpdOfRays(zone[OpdZoneRays - 1], rays[0], zone, h, a, lambda, R);
        values[k++] = v;
        sum += v;
        largest = std::max(largest, v);
        smallest = std::min(smallest, v);
    });
    // The mean of the same samples as the spread about it.
    const double mean = sum / values.size();
    // The spread needs the finished mean, hence the stored values and a second pass.
    double squares = 0;
    for (double v : values) squares += (v - mean) * (v - mean);
    const double rms = std::sqrt(squares / values.size());
    // OPDs running from 0.2 to 0.5 give a peak-to-valley of 0.5, because smallest stays at 0. An
    // rms of 0.1 gives a Strehl ratio of about 0.64.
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
    // With AnalysedField above 2 this changes nothing, and the statistics are those of the present
    // field point.
    SetFieldAngle(FieldAngle);
    return StatsOverActiveWavelengths(Design);
}
