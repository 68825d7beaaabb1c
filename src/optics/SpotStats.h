#pragma once
// Spot and vignetting statistics of the image points of a pupil pattern
// (RayPatterns.h) around the chief ray, traced through the trace kernel
// (PupilTracer.h). Per ray dX, dY is the chief ray's image point minus the
// ray's (mm) and dR2 = dX^2 + dY^2 (a single, as the sampling global it
// stands for). EPD is the design's entrance-pupil diameter.
//
// Every RMS value is taken over the rays that reach the image unvignetted.
// The kernels change no global: the sampling globals and RayPattern keep
// their values, and the variants for a field or an angle put the field
// point back. The per-wavelength kernels work on the present field point.
// Trace failures pass on to the caller.
#include <cstdint>
#include <span>

#include "optics/ImageRay.h"
#include "optics/RayPatterns.h"

class TDsgDataObj;

// Queues the rays of a spot on a tracer (PupilTracer.h, sweeps/FocusRays.h):
// the chief ray first, then the samples of pattern kind for the pupil
// radius R.
template <class Tracer>
void QueueSpotRays(Tracer& tracer, uint8_t kind, double R)
{
    TPupilSample centre;
    centre.Polar = kind != 2;
    tracer.Queue(centre);
    ForEachPupilSample(kind, R, [&](const TPupilSample& s) { tracer.Queue(s); });
}

// sqrt(sum (dX^2 + dY^2)/N - (sum dY/N)^2) over the unvignetted rays of
// pattern kind (0..2), which also sets the pupil values of the trace; only
// the y centroid is removed. The hexapolar count starts at 1, for the chief
// ray as a ray without aberration. A kind outside 0..2 gives 0; no
// unvignetted ray of the pattern raises EZeroDivide, whatever the pattern.
double CalcRmsSpotRadius(int32_t WLIndex, uint8_t PatternKind, TDsgDataObj& Design);
// The mean over the field's active wavelengths (0 with none active).
double CalcRmsSpotRadiusAtField(int32_t FieldIndex, uint8_t PatternKind, TDsgDataObj& Design);

struct TSpotRms {
    double X = 0;  // sqrt(sum dX^2/N - (sum dX/N)^2)
    double Y = 0;  // the same in y
    double R = 0;  // sqrt(sum dR2/N - (sum dY/N)^2)
};

// Over the unvignetted rays of the pattern RayPattern; a value that cannot
// be formed (no such ray) is 0.
TSpotRms CalcSpotRms(int32_t WLIndex, TDsgDataObj& Design);
// The same of traced rays queued by QueueSpotRays.
TSpotRms SpotRmsOfRays(std::span<const TImageRay> rays);
// Each value the mean over the active wavelengths of the field.
TSpotRms CalcSpotRmsAtField(int32_t FieldIndex, TDsgDataObj& Design);
// The same for the field of one angle (SetFieldAngle, degrees).
TSpotRms CalcSpotRmsAtAngle(TDsgDataObj& Design, double FieldAngle);

struct TVignettingStats {
    double ChiefMax = 0;  // the larger of |chief x| and |chief y| in the image
    double RmsX = 0;      // sqrt(sum dX^2/N): about the chief ray
    double RmsY = 0;
    double RmsR = 0;      // sqrt(sum dR2/N - (sum dY/N)^2)
    int32_t Total = 0;       // rays traced
    int32_t WithinAiry = 0;  // unvignetted rays within the design's Airy radius of the chief ray
    int32_t Within0125 = 0;  // ... within 0.0125 mm
    int32_t Vignetted = 0;
};
TVignettingStats CalcVignettingStats(int32_t WLIndex, TDsgDataObj& Design);

// The largest |dX| or |dY| of the unvignetted hexapolar rays (0 when every
// ray is vignetted), of one wavelength or of the field's active ones.
double MaxSpotDeviation(int32_t WLIndex, TDsgDataObj& Design);
double MaxSpotDeviationForField(int32_t FieldIndex, TDsgDataObj& Design);

// The spot-plot extent (mm) from the largest deviation d over the active
// fields: d for mode 0, 2 d for mode 1 (every other mode counts as 0),
// rounded to hundreds when d is above 1 (Trunc(v/100 + 0.5) 100); a result
// of 0 becomes 1.
double GetSpotPlotScale(TDsgDataObj& Design, uint8_t Mode);
double SpotPlotScaleOf(double d, uint8_t Mode);
