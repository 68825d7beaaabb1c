#pragma once
// Traces pupil samples of one design, wavelength slot and field point
// straight through the trace kernel, on the flat model TraceRealRay uses.
// Each ray starts exactly as TraceRealRay starts it from the sampling
// globals holding the sample, so the image points are the ones TraceRealRay
// would leave in the image record, bit for bit: a ray the trace ends
// silently (a slot without indices, a finite object point on the pupil
// point) leaves the previous ray's image point, and a failed ray raises
// what TraceRealRay raises. Nothing else is written: neither the sampling
// globals nor the design's surface records.
//
// The tracer holds on to the design's cached model: trace nothing else
// through the model cache while one is alive.
#include <cstdint>

#include "optics/RayPatterns.h"
#include "optics/trace/TraceModelCache.h"

struct TImageRay {
    double X = 0, Y = 0;     // image point (relative to the image surface's vertex)
    double Cx = 0, Cy = 0, Cz = 1;  // direction cosines after the image surface
    bool Vignetted = false;
};

class TPupilTracer {
public:
    // The field point is the present one of the sampling globals.
    TPupilTracer(TDsgDataObj& design, int32_t slot);

    TImageRay Trace(const TPupilSample& sample);
    // The chief ray: the centre of the pupil, at angle `angle` for the polar patterns.
    TImageRay Chief(bool polar, float angle = 0);

private:
    TCachedTraceModel* cached_;  // none for a design without surfaces
    int32_t slot_;
    float fieldX_, fieldY_;
    bool hasDirection_ = false;
    TRayState direction_;  // of the field's rays for an object at infinity
    TImageRay last_;       // what the image record would hold
};
