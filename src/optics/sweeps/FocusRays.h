#pragma once
// Pupil samples of one wavelength slot and field point, traced once and
// seen on the image plane at any back focal distance. A change of focus
// moves the image plane and nothing before it, so each ray is traced once
// up to the last surface before the image (TPupilTracer::
// TraceQueuedToLastSurface) and only its last segment, from there to the
// image surface, is worked out for each image-plane position, with the
// trace's own step and the image surface's aperture. The rays equal those
// of moving the design's image plane with SetBFL and tracing them anew, to
// the bit.
//
// Where the focus does change the rays' start, a field of image heights
// (the object point whose principal ray reaches that height on the image
// plane) and a design with no back focal distance (object and image only,
// where SetBFL changes nothing), At traces the samples anew at each
// position, with the design's image plane moved there and put back.
//
// The rays keep what they need of the trace model, so other traces may run
// between the calls (an event loop let run between the points of a plot);
// the design must not change meanwhile.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "optics/ImageRay.h"
#include "optics/PupilTracer.h"
#include "optics/RayPatterns.h"
#include "optics/trace/TraceModel.h"

class TDsgDataObj;

class TFocusRays {
public:
    // The field point is the present one of the sampling globals.
    TFocusRays(TDsgDataObj& design, int32_t slot);

    void Reserve(size_t count);
    void Queue(const TPupilSample& sample);
    // Traces the queued samples up to the last surface before the image;
    // failures there raise as the trace does.
    void Trace();

    // The rays on the image surface when it lies bfl behind the last
    // surface (the design's GetBFL after SetBFL(bfl)), in queue order; a
    // ray that fails on the way there raises. Valid until the next At.
    const std::vector<TImageRay>& At(double bfl);

private:
    const std::vector<TImageRay>& TracedAnew(double bfl);

    TDsgDataObj& design_;
    int32_t slot_;
    float fieldX_, fieldY_;
    bool moves_;  // only the last segment changes with the focus
    std::vector<TPupilSample> samples_;
    // The segments to the last surface, the model for the image surface's
    // step and aperture, and the image point a silently ended first ray repeats.
    std::vector<TLastSegment> segments_;
    TTraceModel model_;
    TImageRay first_;
    std::vector<TImageRay> rays_;
};

// The radius of the OPD's reference sphere (OpdReferenceRadius: the exit
// pupil's distance from the image plane) for any image plane: the exit pupil
// stays where it is, so the radius shrinks by what the back focal distance
// grows. A design without a back focal distance keeps its radius.
class TFocusReference {
public:
    explicit TFocusReference(TDsgDataObj& design);
    double At(double bfl) const { return moves_ ? pupil_ - bfl : radius_; }

private:
    double radius_;  // at the design's own image plane
    double pupil_;   // the exit pupil's distance from the last surface
    bool moves_;
};
