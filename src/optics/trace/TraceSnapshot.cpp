/*
 * Take keeps, for each surface, the bits of the values gathered for the model, and a table with
 * one column of indices per wavelength slot. Matches then compares a design with them in up to
 * three passes: the shared values and the traced slot, the primary slot where the model reads it,
 * and the further values of surfaces that are not plain. A pass runs only when the one before
 * found no difference. Take must run first, with the same inputs and records that Matches gets
 * later.
 */
#include "optics/trace/TraceSnapshot.h"

#include <algorithm>
#include <bit>

#include "core/DsgDataObj.h"

namespace {

// As bits, a NaN equals the same NaN, which == would deny, while 0.0 and -0.0 count as different.
uint64_t Bits(double x)
{
    return std::bit_cast<uint64_t>(x);
}

// Each value has its own byte, so no two combinations collide: type 2, aperture 1, stop 1 gives
// 0x010102.
uint32_t TypesOf(uint8_t surfaceType, uint8_t apertureType, uint8_t stop)
{
    return surfaceType | static_cast<uint32_t>(apertureType) << 8 | static_cast<uint32_t>(stop) << 16;
}

}  // namespace

void TTraceSnapshot::Take(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs,
                          const TDesignTraceModel& model)
{
    const size_t n = inputs.size();
    // One column is kept even without wavelengths, because Matches falls back to column 0.
    stride_ = std::max<int32_t>(model.Flat.Slots, 1);
    keys_.resize(n);
    indices_.resize(n * static_cast<size_t>(stride_));
    plain_ = true;
    for (size_t i = 0; i < n; ++i) {
        const TTraceSurfaceInput& input = inputs[i];
        TSurfaceKey& k = keys_[i];
        k.Thickness = Bits(input.Thickness);
        k.Radius = Bits(input.Radius);
        k.Conic = Bits(input.Conic);
        k.Types = TypesOf(input.SurfaceType, input.ApertureType, input.Stop);
        k.Plain = TraceInputIsPlain(input);
        plain_ = plain_ && k.Plain;
        // Without wavelengths the one column holds what the surface has in
        // slot 0, which the trace then does not read.
        const TSurfDataObj& surface = *design.Surfaces.GetItem(static_cast<int>(i));
        // With 3 surfaces, slot 2 of surface 1 lies at 2 * 3 + 1 = 7, so one slot's values are
        // neighbours.
        for (int32_t w = 0; w < stride_; ++w)
            indices_[static_cast<size_t>(w) * n + i] =
                Bits(static_cast<size_t>(w) < input.Nidx.size() ? input.Nidx[static_cast<size_t>(w)]
                                                               : surface.Nidx[static_cast<size_t>(w)]);
    }
    const bool second = model.ReadsPrimarySlot && model.PrimarySlot >= 0 && model.PrimarySlot < model.Flat.Slots;
    slot2_ = second ? model.PrimarySlot : -1;
}

bool TTraceSnapshot::Matches(const TDsgDataObj& design, const std::vector<TTraceSurfaceInput>& inputs,
                             int32_t slot, TSurfDataObj* const* records) const
{
    // A slot without indices reads none; comparing slot 0 then is merely strict.
    const int32_t c = slot >= 0 && slot < stride_ ? slot : 0;
    const int count = design.Surfaces.Count();
    // This must come before the loop, which uses the design's count to index keys_, records and
    // the column.
    if (static_cast<size_t>(count) != keys_.size()) return false;
    const uint64_t* index = IndexColumn(c);
    // Loads and compares only, no store and no branch but the loop's own:
    // the loop then reads the list of surfaces once.
    uint64_t diff = 0;
    for (int i = 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i);
        const TSurfDataObj* p = design.Surfaces.GetItem(i);
        const TSurfaceKey& key = keys_[k];
        diff |= (std::bit_cast<uintptr_t>(p) ^ std::bit_cast<uintptr_t>(records[k])) |
                (Bits(p->Thickness) ^ key.Thickness) | (Bits(p->Radius) ^ key.Radius) |
                (Bits(p->Conic) ^ key.Conic) | (TypesOf(p->SurfaceType, p->ApertureType, p->Stop) ^ key.Types) |
                (Bits(p->Nidx[static_cast<size_t>(c)]) ^ index[k]);
    }
    if (diff != 0) return false;
    if (slot2_ >= 0 && slot2_ != c) {
        const uint64_t* index2 = IndexColumn(slot2_);
        // records[k] can be followed here because the first pass found it equal to the design's
        // own pointer.
        for (size_t k = 0; k < keys_.size(); ++k)
            diff |= Bits(records[k]->Nidx[static_cast<size_t>(slot2_)]) ^ index2[k];
        if (diff != 0) return false;
    }
    if (plain_) return true;
    for (size_t k = 0; k < keys_.size(); ++k)
        if (!keys_[k].Plain && !TraceInputMatches(inputs[k], *records[k])) return false;
    return true;
}
