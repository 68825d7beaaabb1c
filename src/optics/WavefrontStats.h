#pragma once
// Wavefront statistics of a field point: the largest OPD along a pupil
// radius (the scale of wavefront fans and maps) and RMS, peak-to-valley and
// Strehl ratio, each OPD sampled through the trace kernel (PupilTracer.h).
// OPDs are in waves, against the reference sphere whose radius is the
// exit-pupil distance at the primary wavelength (CalcExitPupilDistance).
//
// The kernels change no global (the sampling globals, RayPattern, Ti and
// the largest field angle keep their values; the variants for a field or
// an angle put the field point back). The per-wavelength kernels work on
// the present field point; trace failures pass on to the caller.
#include <cmath>
#include <cstdint>
#include <span>

#include "optics/ImageRay.h"
#include "optics/RayPatterns.h"
#include "optics/common/ChiefRay.h"

class TDsgDataObj;

// The reference radius: CalcExitPupilDistance at the primary wavelength,
// with the largest field angle and the pupil radius it leaves behind put back.
double OpdReferenceRadius(TDsgDataObj& Design);

// The OPD of the polar pupil point at height h (mm) and angle a (degrees)
// at wavelength lambda (mm) against the reference radius R: the same
// computation as CalcOPD, with the same numbers, through the kernel.
double CalcPointOPD(int32_t WLIndex, TDsgDataObj& Design, double lambda, double R, double h, double a);

// The largest |OPD| at the radii R, 0.9 R, ... 0.1 R of the pupil at angle
// 0, at the wavelength of slot WLIndex; at least 1.
double MaxOpdOnRadius(int32_t WLIndex, TDsgDataObj& Design);
// The largest MaxOpdOnRadius over the active wavelengths of one field, of
// every active field, or of the fields one by one; each at least 1.
double MaxOpdForField(int32_t FieldIndex, TDsgDataObj& Design);
double MaxOpdForDesign(TDsgDataObj& Design);
double MaxOpdOverFields(TDsgDataObj& Design);

struct TWavefrontStats {
    double Rms = 0;     // about the mean of the same samples
    double Ptv = 0;     // |largest| + |smallest|, both starting from 0
    double Strehl = 1;  // StrehlFromRms(Rms)
};

// Over 72 pupil points: six rings of equal area (radius R sqrt((6 - i)/6),
// held as a single) of twelve arms 30 degrees apart.
TWavefrontStats CalcWavefrontStats(int32_t WLIndex, TDsgDataObj& Design, double WavelengthMm);

inline constexpr int WavefrontSampleCount = 72;

// fn(h, a) for the 72 pupil points, ring by ring from the rim inwards.
template <class Fn>
void ForEachWavefrontSample(double epd, Fn&& fn)
{
    for (int ring = 0; ring < 6; ++ring) {
        const double h = static_cast<float>(epd / 2 * std::sqrt((6.0 - ring) / 6));
        for (int arm = 0; arm < 12; ++arm) fn(h, 30.0 * arm);
    }
}

// Queues the rays of the 72 OPDs on a tracer (PupilTracer.h,
// sweeps/FocusRays.h): the chief ray, which every OPD shares, then for each
// point the rays at OpdZoneHeight(1 .. OpdZoneRays, h), whose last is the
// point itself (a single h times 10 and divided by 10 is h again).
template <class Tracer>
void QueueWavefrontRays(Tracer& tracer, double epd)
{
    TPupilSample s;
    tracer.Queue(s);
    ForEachWavefrontSample(epd, [&](double h, double a) {
        s.Angle = static_cast<float>(a);
        for (int i = 1; i <= OpdZoneRays; ++i) {
            s.Radius = static_cast<float>(OpdZoneHeight(i, h));
            tracer.Queue(s);
        }
    });
}

// The statistics of traced rays queued by QueueWavefrontRays, at
// wavelength lambda (mm) against the reference radius R.
TWavefrontStats WavefrontStatsOfRays(std::span<const TImageRay> rays, double epd, double lambda, double R);
// Each value the mean over the active wavelengths of the field (all 0 with none active).
TWavefrontStats CalcWavefrontStatsAtField(int32_t FieldIndex, TDsgDataObj& Design);
// The same for the field of one angle (SetFieldAngle, degrees).
TWavefrontStats CalcWavefrontStatsAtAngle(TDsgDataObj& Design, double FieldAngle);
