#pragma once
// The flat trace model of one design state and the start of its rays: what
// batch computations (spot and OPD grids, PSF sampling, focus sweeps) build
// once and then trace through with the kernel, and what TraceRealRay uses
// underneath.
#include <cstddef>
#include <vector>

#include "optics/trace/TraceKernel.h"

class TDsgDataObj;
class TSurfDataObj;

struct TDesignTraceModel {
    TTraceModel Flat;
    uint8_t FieldType = 0;             // of the design: 0 angles, 1 object heights, 2 image heights
    double ObjectThickness = 0;        // surface 0 to surface 1
    double ImageHeightPerTangent = 0;  // image heights: paraxial image height of a unit field tangent
    int32_t PrimarySlot = 0;           //   at the primary wavelength
};

// Builds the model from the design's surfaces, indices and field type. The
// indices must be up to date (UpdateRefractiveIndices).
TDesignTraceModel BuildTraceModel(const TDsgDataObj& design);

// The surfaces of a design as the trace reads them (storage is reused).
void GatherTraceInputs(const TDsgDataObj& design, std::vector<TTraceSurfaceInput>& inputs);

// The model made from the surfaces gathered from the design.
void MakeDesignTraceModel(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs,
                          TDesignTraceModel& model);

// Whether the design-wide values the model was made from (surface count,
// field type, wavelength slots, primary wavelength) are unchanged.
bool TraceModelFitsDesign(const TDesignTraceModel& model, size_t surfaceCount, const TDsgDataObj& design);

// Whether the surface still holds the values that were gathered from it
// that the trace reads for its kind of surface (indices aside).
bool TraceInputMatches(const TTraceSurfaceInput& input, const TSurfDataObj& surface);

// Whether the trace reads nothing of the surface but its type, thickness,
// aperture kind, radius, conic and indices (a sphere or conic whose
// aperture has no parameters).
bool TraceInputIsPlain(const TTraceSurfaceInput& input);

struct TStartRay {
    TRayState State;        // at surface 0
    bool Traceable = true;  // false when a finite object point lies on the pupil point
};

// Direction of the rays of field point (fx, fy) for an object at infinity
// (field angles, or image heights, see below).
TRayState FieldDirectionOf(const TDesignTraceModel& model, double fx, double fy);

// The ray for the pupil point (px, py) in the plane of surface 1's vertex and
// the field point (fx, fy) in the design's field units. A field of image
// heights starts like an object at infinity whose direction gives those
// image heights paraxially (raises EZeroDivide for a system without one).
TStartRay StartRayOf(const TDesignTraceModel& model, double px, double py, double fx, double fy);
