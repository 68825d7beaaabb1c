#include "optics/trace/TraceModelCache.h"

#include "core/DsgDataObj.h"

TCachedTraceModel& TTraceModelCache::For(TDsgDataObj& design, int32_t slot)
{
    // The entry of the last call first: most calls trace one design in turn.
    if (entries_[last_].Owner != &design)
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].Owner == &design) last_ = i;
    TCachedTraceModel* entry = &entries_[last_];
    if (entry->Owner == &design && TraceModelFitsDesign(entry->Model, entry->Inputs.size(), design) &&
        entry->Snapshot.Matches(design, entry->Inputs, slot, entry->Records.data()))
        return *entry;
    // A model that no longer fits is rebuilt in its own entry, a new
    // design takes the next entry in turn.
    if (entry->Owner != &design) {
        last_ = next_;
        next_ = (next_ + 1) % entries_.size();
        entry = &entries_[last_];
    }
    entry->Owner = nullptr;  // until the model is whole again
    GatherTraceInputs(design, entry->Inputs);
    MakeDesignTraceModel(design, entry->Inputs, entry->Model);
    entry->Snapshot.Take(design, entry->Inputs, entry->Model);
    const size_t n = entry->Inputs.size();
    entry->Results.resize(n);
    entry->Records.resize(n);
    for (size_t i = 0; i < n; ++i) entry->Records[i] = design.Surfaces.GetItem(static_cast<int>(i));
    entry->FieldX = entry->FieldY = std::nan("");
    entry->Owner = &design;
    return *entry;
}
