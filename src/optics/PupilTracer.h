#pragma once
// Traces pupil samples of one design, wavelength slot and field point
// straight through the trace kernel, on the flat model TraceRealRay uses,
// in batches (a spot pattern, the rays of an OPD, a field of a merit):
// Queue the samples, then TraceQueued gives their rays. Each ray starts
// exactly as TraceRealRay starts it from the sampling globals holding the
// sample, so the rays are those of tracing the samples one after another
// with TraceRealRay, bit for bit: a ray the trace ends silently (a slot
// without indices, a finite object point on the pupil point) leaves the
// previous ray's image point, and TraceQueued raises what TraceRealRay
// raises for the first ray that fails. Nothing else is written: neither
// the sampling globals nor the design's surface records.
//
// With TSilentEnd::Raise a ray the trace would end silently raises instead
// (EInvalidOp for a slot without indices or a design without surfaces,
// EZeroDivide for an object point on the pupil point): a sum over the rays,
// such as a merit, must not take an image point left over from another ray
// for a result.
//
// A focus sweep traces the batch only up to the last surface before the
// image (TraceQueuedToLastSurface) and moves the image plane itself
// (sweeps/FocusRays.h).
//
// The tracer holds on to the design's cached model: trace nothing else
// through the model cache while one is alive.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "optics/ImageRay.h"
#include "optics/RayPatterns.h"
#include "optics/trace/TraceModelCache.h"

enum class TSilentEnd : uint8_t { KeepLastPoint, Raise };

// What TraceQueued raises for a ray the kernel ends with status.
[[noreturn]] void RaiseTraceFailure(TTraceStatus status);

// A queued ray where it leaves the last surface before the image.
struct TLastSegment {
    // Traced: State holds the ray. KeepsLast: the trace ends silently (a
    // slot without indices, a finite object point on the pupil point), so
    // on the image the ray repeats the image point of the ray before it.
    bool Traced = true;
    bool Vignetted = false;  // by an aperture of the surfaces before the image
    TRayState State;         // relative to the last surface's vertex, with the direction after it
    TPupilRef Pupil;         // for the image surface's aperture
};

class TPupilTracer {
public:
    // The field point is the present one of the sampling globals.
    TPupilTracer(TDsgDataObj& design, int32_t slot, TSilentEnd silentEnd = TSilentEnd::KeepLastPoint);

    // Room for batches of `count` samples without growing.
    void Reserve(size_t count);
    // Adds a sample to the batch; the first Queue after TraceQueued starts
    // a new one.
    void Queue(const TPupilSample& sample);
    // The rays of the batch's samples, in the order they were queued. The
    // result stays valid until the next TraceQueued.
    const std::vector<TImageRay>& TraceQueued();
    // The same rays traced only up to the last surface before the image,
    // with the same failures raised, for a design of three surfaces or more.
    // The result stays valid until the next trace.
    const std::vector<TLastSegment>& TraceQueuedToLastSurface();
    // The model the batch is traced on (a design of surfaces only).
    const TTraceModel& Model() const { return cached_->Model.Flat; }
    // What the design's image record held when the tracer was made: the
    // image point a silently ended first ray repeats.
    const TImageRay& FirstImage() const { return first_; }

private:
    struct TStart {
        TRayState State;
        TPupilRef Pupil;
        double Px = 0, Py = 0;  // the pupil point
        bool Finite = true;     // every value of State is a finite number
        bool Traceable = true;  // see TStartRay
        bool Traces() const { return Finite && Traceable; }
    };
    // A queued sample whose start the kernel is not given.
    struct TUntraced {
        size_t Position;  // in the queue
        TStart Start;
    };

    TStart StartOf(const TPupilSample& sample);
    // The ray of a design without surfaces, and of a start the kernel is not given.
    TImageRay Untraced();
    TImageRay Untraceable(const TStart& start);
    // Raises what the trace raises for a start it is not given, if anything.
    void CheckUntraceable(const TStart& start) const;
    // The ray of a kernel outcome, with the states of its surfaces.
    TImageRay Outcome(const TKernelResult& res, const TRayState* states);
    // Calls untraced(start) for each queued sample the kernel is not given
    // and traced(outcome, states, pupil) for the others, in queue order, the
    // kernel running over model in chunks.
    template <class OnUntraced, class OnTraced>
    void TraceBatch(const TTraceModel& model, OnUntraced&& untraced, OnTraced&& traced);

    TCachedTraceModel* cached_;  // none for a design without surfaces
    int32_t slot_;
    TSilentEnd silentEnd_;
    float fieldX_, fieldY_;
    bool hasBeam_ = false;
    TBeamStart beam_;  // of the field's rays
    TImageRay first_;      // the image record when the tracer was made
    TImageRay last_;       // what the image record would hold
    float angle_ = std::numeric_limits<float>::quiet_NaN();  // of the last polar sample
    double sin_ = 0, cos_ = 1;                                // of angle_

    // The batch: the starts given to the kernel, the other samples, the
    // kernel's buffers for one chunk of starts, and the rays.
    bool traced_ = false;  // the batch has been traced
    size_t queued_ = 0;
    std::vector<TRayState> starts_;
    std::vector<TPupilRef> pupils_;
    std::vector<TUntraced> untraced_;
    std::vector<TRayState> states_;
    std::vector<TKernelResult> outcomes_;
    std::vector<TImageRay> rays_;
    TTraceModel front_;  // the surfaces before the image, for TraceQueuedToLastSurface
    std::vector<TLastSegment> segments_;
};
