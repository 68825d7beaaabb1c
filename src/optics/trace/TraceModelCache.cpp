#include "optics/trace/TraceModelCache.h"

#include "core/DsgDataObj.h"

namespace {

// Collects the design's surface records and tells whether the entry's
// model still fits them.
bool Matches(TCachedTraceModel& e, TDsgDataObj& design, int32_t slot)
{
    const size_t n = e.Specs.size();
    if (!TraceModelFitsDesign(e.Model, n, design)) return false;
    e.Records.resize(n);
    const int32_t slot2 = e.Model.FieldType == fieldImageHeight ? e.Model.PrimarySlot : -1;
    for (size_t i = 0; i < n; ++i) e.Records[i] = design.Surfaces.GetItem(static_cast<int>(i));
    return TraceSpecsMatch(e.Specs, e.Records.data(), slot, slot2);
}

}  // namespace

TCachedTraceModel& TTraceModelCache::For(TDsgDataObj& design, int32_t slot)
{
    TCachedTraceModel* entry = nullptr;
    for (auto& e : entries_)
        if (e.Owner == &design) entry = &e;
    if (entry && Matches(*entry, design, slot)) return *entry;
    if (!entry) {
        entry = &entries_[next_];
        next_ = (next_ + 1) % entries_.size();
    }
    entry->Owner = nullptr;  // until the model is whole again
    GatherTraceSpecs(design, entry->Specs);
    MakeDesignTraceModel(design, entry->Specs, entry->Model);
    const size_t n = entry->Specs.size();
    entry->Results.resize(n);
    entry->Records.resize(n);
    for (size_t i = 0; i < n; ++i) entry->Records[i] = design.Surfaces.GetItem(static_cast<int>(i));
    entry->FieldX = entry->FieldY = std::nan("");
    entry->Owner = &design;
    return *entry;
}
