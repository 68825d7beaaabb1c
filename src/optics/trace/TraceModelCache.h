#pragma once
// The flat models TraceRealRay traces on, one per design state. Validity is
// checked on every trace by comparing each value the model was made from
// (per surface: type, radius, conic, thickness, parameters, toroid radii,
// decenters, tilts, aperture, and the indices of the wavelength slot being
// traced) with the design; a design that changed in any of them gets its
// model rebuilt. The comparison reads what the trace would read anyway and
// costs a fraction of the trace itself; nothing has to announce a change.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "optics/trace/DesignTraceModel.h"

struct TCachedTraceModel {
    const TDsgDataObj* Owner = nullptr;  // key only, never followed
    std::vector<TTraceSurfaceSpec> Specs;
    TDesignTraceModel Model;
    std::vector<TRayState> Results;      // the kernel's buffer for one ray
    std::vector<TSurfDataObj*> Records;  // the design's surfaces, as of the last For
    // The field point of the last ray and its direction (object at infinity).
    double FieldX = std::nan(""), FieldY = std::nan("");
    TRayState FieldDirection;
};

class TTraceModelCache {
public:
    // The model of the design's present state for a trace at slot `slot`.
    TCachedTraceModel& For(TDsgDataObj& design, int32_t slot);

private:
    // A few designs (an analysis window's copy and the current design, say)
    // can be traced in turn without rebuilding each other's models.
    std::array<TCachedTraceModel, 4> entries_;
    size_t next_ = 0;
};
