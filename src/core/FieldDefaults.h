#pragma once
// The default fields and wavelengths of new designs and of files that hold
// none, and the per-analysis choices that follow them.
#include <cstdint>

class TDsgDataObj;

// count evenly spaced fields from (0, 0) to (maxX, maxY), all Active and
// Used, coloured FLD1Color, FLD2Color, ...; then ResetWindowFields.
void SetDefaultFields(int32_t count, TDsgDataObj& design, double maxX, double maxY);

// Kind 0: one wavelength (MonoWLSet), kind 1: the visual set F, e, C,
// kind 2: the photographic set g, F, e; any other kind none. Then
// ResetWindowWavelengths.
void SetDefaultWavelengths(uint8_t kind, TDsgDataObj& design);

// Every per-analysis slot to "all" (1000) or to the ID of the design's last
// active item, as each analysis expects; a few slots are left as they are.
void ResetWindowWavelengths(const TDsgDataObj& design);
void ResetWindowFields(const TDsgDataObj& design);
