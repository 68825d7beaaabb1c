#pragma once
// The flat models TraceRealRay traces on, one per design state. Validity is
// checked on every trace, by comparing with the design each value the
// trace reads (TTraceSnapshot): the surface count, field type, wavelength
// count and primary wavelength, and per surface its type, stop flag,
// thickness, aperture kind, radius, conic and index at the slot being
// traced (and at the primary slot where the entrance pupil depends on it), and the values of its
// kind of surface (aspheric parameters, toroid radii or decenters and
// tilts) and its aperture parameters where it has them. Any difference
// rebuilds the model, so nothing has to announce a change, and a change
// the trace does not read (a sphere's parameters, a semi-diameter) costs
// nothing.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "optics/trace/DesignTraceModel.h"
#include "optics/trace/TraceSnapshot.h"

struct TCachedTraceModel {
    const TDsgDataObj* Owner = nullptr;  // key only, never followed
    std::vector<TTraceSurfaceInput> Inputs;
    TDesignTraceModel Model;
    TTraceSnapshot Snapshot;
    std::vector<TRayState> Results;      // the kernel's buffer for one ray
    std::vector<TSurfDataObj*> Records;  // the design's surfaces, as of the last For
    // The field point of the last ray and the start of its rays.
    double FieldX = std::nan(""), FieldY = std::nan("");
    TBeamStart Beam;
};

class TTraceModelCache {
public:
    // The model of the design's present state for a trace at slot `slot`.
    TCachedTraceModel& For(TDsgDataObj& design, int32_t slot);

private:
    // A few designs (an analysis window's copy and the current design, say)
    // can be traced in turn without rebuilding each other's models.
    std::array<TCachedTraceModel, 4> entries_;
    size_t next_ = 0;  // the entry to build next
    size_t last_ = 0;  // the entry For returned last, looked at first
};
