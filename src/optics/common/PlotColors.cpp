/*
 * Reads plot colours from the design's records, with a vignetted ray able to override the
 * wavelength's own colour.
 */
#include "optics/common/PlotColors.h"

#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/RaySampling.h"

namespace {
constexpr TColor NoWavelengthColor = 0x008080;
}  // namespace

TColor GetWavelengthColor(int index, const TDsgDataObj& design, bool markVignetted)
{
    if (index < 0 || index >= design.Wavelengths.Count()) return NoWavelengthColor;
    // Tested after the range check, so a slot without a record never takes the vignetting colour.
    if (markVignetted && Cfg.Vignetting && RaySampling.RayVignetted) return Cfg.VignColor;
    return design.Wavelengths.GetItem(index)->Color;
}

TColor GetFieldColor(int index, const TDsgDataObj& design) { return design.Fields.GetItem(index)->Color; }
