#pragma once
// The design values a cached trace model was made from, laid out for the
// comparison TraceRealRay makes before every trace. The values every
// surface has (its record, type, aperture kind, stop flag, thickness,
// radius, conic, the index at the traced slot and, where the entrance
// pupil or image-height fields read it, at the primary slot) sit in one compact row per surface and
// are compared as bits, without a branch per value; only surfaces whose
// kind reads more (aspheres, toroids, coordinate breaks, apertures with
// parameters) compare those values as well, one by one.
#include <cstdint>
#include <vector>

#include "optics/trace/DesignTraceModel.h"

class TTraceSnapshot {
public:
    // Records the design's present values (as gathered for the model) and the
    // primary slot when the model also reads its indices.
    void Take(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs,
              const TDesignTraceModel& model);

    // Whether the design (whose surface count, field type and wavelength
    // slots fit the model) still holds the values for a trace at slot, in
    // the surface records it had (records) when the snapshot was taken.
    bool Matches(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs, int32_t slot,
                 TSurfDataObj* const* records) const;

private:
    struct TSurfaceKey {
        uint64_t Thickness = 0, Radius = 0, Conic = 0;  // bits
        uint32_t Types = 0;                             // surface type, aperture kind and stop flag
        bool Plain = true;                              // nothing else is read (TraceInputIsPlain)
    };

    const uint64_t* IndexColumn(int32_t slot) const { return indices_.data() + static_cast<size_t>(slot) * keys_.size(); }

    std::vector<TSurfaceKey> keys_;
    std::vector<uint64_t> indices_;  // bits of the indices: [slot * surfaces + surface]
    int32_t stride_ = 1;             // wavelength slots, at least 1
    int32_t slot2_ = -1;             // the other slot read, or -1
    bool plain_ = true;              // every surface is plain
};
