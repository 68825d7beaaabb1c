/*
 * Copies the last surface's ray point and cosines; an empty design yields the default ray.
 */
#include "optics/ImageRay.h"

#include "core/DsgDataObj.h"

TImageRay ImageRecordOf(const TDsgDataObj& design)
{
    if (design.Surfaces.Count() == 0) return {};
    const TSurfDataObj& s = *design.Surfaces.GetItem(design.Surfaces.Count() - 1);
    return {s.XCoord, s.YCoord, s.XCosine, s.YCosine, s.ZCosine, false};
}
