/*
 * Turns the length of a PSF cell into the strings a window shows, and steps and limits the unit
 * and scale factor behind them. The functions keep no state: everything comes from their
 * arguments.
 */
#include "analysis/energy/PsfScaleTexts.h"

#include <algorithm>

#include "analysis/energy/FftPsfScale.h"
#include "analysis/frame/ScaleUnits.h"
#include "core/DsgDataObj.h"
#include "graphics/FloatFormat.h"

TPsfScaleTexts PsfScaleTexts(uint8_t unit, const TDsgDataObj& design, int32_t wlIndex, double R, int32_t N,
                             int32_t cells)
{
    TPsfScaleTexts t;
    t.CellMm = FftCellSizeMm(design, wlIndex, R, N);
    t.Unit = PsfUnitText(unit);
    const double size = cells * FftCellSizeIn(unit, design, wlIndex, R, N);
    switch (unit) {
    case psfUnitMillimetres:
        t.Size = FloatToStrFixed(size, 4, 4);
        t.Airy = design.GetAiryDiameterMMText() + " mm";
        break;
    case psfUnitAiryDisks:
        t.Size = FloatToStrFixed(size, 4, 1);
        t.Airy = "1.00 AD";
        break;
    default:
        t.Size = FloatToStrFixed(size, 4, 1);
        t.Airy = design.GetAiryDiameterText() + " mc";
        break;
    }
    return t;
}

std::string PsfLengthReadout(const std::string& name, double mm, uint8_t unit, const TDsgDataObj& design)
{
    return ScaleUnitReadout(name, mm, unit, design.GetAiryDiameter());
}

// The inner max keeps the bounds in order, which std::clamp requires: N = 2 would give an upper
// bound of 1. N = 64 turns a scale of 40 into 32.
int32_t PsfScaleInGrid(int32_t scale, int32_t N) { return std::clamp(scale, 2, std::max(N / 2, 2)); }

std::string PsfGridWarning(int32_t scale, int32_t N, bool exceedsGrid)
{
    // Needs the scale as asked for: after PsfScaleInGrid it no longer passes N / 2 on grids of 4
    // or more.
    if (scale > N / 2) return "Scale Factor limited to " + std::to_string(N / 2) + " by the grid";
    if (exceedsGrid) return "The PSF exceeds the grid";
    return {};
}

uint8_t NextPsfScaleUnit(uint8_t unit)
{
    return unit == psfUnitMillimetres ? psfUnitMicrons : unit == psfUnitMicrons ? psfUnitAiryDisks : psfUnitMillimetres;
}
