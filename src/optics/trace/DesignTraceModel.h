#pragma once
// The flat trace model of one design state and the start of its rays: what
// batch computations (spot and OPD grids, PSF sampling, focus sweeps) build
// once and then trace through with the kernel, and what TraceRealRay uses
// underneath.
#include <cmath>
#include <cstddef>
#include <vector>

#include "optics/trace/TraceKernel.h"

class TDsgDataObj;
class TSurfDataObj;

struct TDesignTraceModel {
    TTraceModel Flat;
    uint8_t FieldType = 0;       // of the design: 0 angles, 1 object heights, 2 image heights
    bool FromObject = false;     // rays start at an object point (HasFiniteObject, Paraxial.h)
    double ObjectThickness = 0;  // surface 0 to surface 1
    // The paraxial entrance pupil behind the vertex of surface 1, at the
    // primary wavelength: the plane the pupil points lie in.
    double PupilDistance = 0;
    // Image heights: the paraxial image height of the principal ray per
    // field tangent (object at infinity) or per object height (finite
    // object), at the primary wavelength.
    double ImageHeightScale = 0;
    int32_t PrimarySlot = 0;
    bool ReadsPrimarySlot = false;  // the values above depend on the indices at PrimarySlot
    // What PrimarySlot was found from: the design's PrimaryWL and number of wavelengths.
    int32_t PrimaryWL = 0, WavelengthCount = 0;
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

// The start of every ray of one field point, the one way rays enter the
// trace. Each pupil point (px, py) lies in the plane of the entrance pupil
// (PupilDistance behind surface 1; without an inner stop, the plane of
// surface 1's vertex). For an object at infinity the field gives one
// direction, and each ray starts where it crosses the plane of surface 1's
// vertex on its way to its pupil point; for a finite object every ray
// starts at the object point and runs through its pupil point.
class TBeamStart {
public:
    // The field point (fx, fy) in the design's field units. Image heights
    // take the field tangent (object at infinity) or the object height
    // (finite object) that gives them paraxially, and raise EZeroDivide for a
    // system that has none; angles with a finite object start at the point
    // of the object plane whose principal ray has that angle.
    TBeamStart(const TDesignTraceModel& model, double fx, double fy);
    TBeamStart() = default;  // the axial beam of an object at infinity

    TStartRay At(double px, double py) const
    {
        TStartRay r;
        if (!fromObject_) {
            r.State = base_;
            r.State.x = aimed_ ? px + shiftX_ : px;
            r.State.y = aimed_ ? py + shiftY_ : py;
            return r;
        }
        const double dx = px - base_.x, dy = py - base_.y, s = pupilZ_;
        const double d = std::sqrt(dx * dx + dy * dy + s * s);
        r.State = base_;
        r.Traceable = d != 0;
        if (!r.Traceable) return r;
        // Towards the pupil point, or away from it when the pupil lies in
        // front of the object: forward along the axis either way.
        if (s < 0) {
            r.State.X = -dx / d;
            r.State.Y = -dy / d;
            r.State.Z = -s / d;
        } else {
            r.State.X = dx / d;
            r.State.Y = dy / d;
            r.State.Z = s / d;
        }
        return r;
    }

private:
    TRayState base_;           // at infinity the direction, for a finite object the object point
    double shiftX_ = 0, shiftY_ = 0;  // at infinity: from the pupil plane back to surface 1
    double pupilZ_ = 0;        // finite object: the pupil plane's distance from the object
    bool fromObject_ = false;
    bool aimed_ = false;       // at infinity: the pupil lies behind surface 1
};
