#pragma once
// The field point of the next traced ray, the default fields and
// wavelengths of new designs, and the per-analysis choices that follow them.
#include <cstdint>

class TDsgDataObj;

// FieldX / FieldY := the X and Y values of field record `index`.
void SetFieldPoint(int32_t index, const TDsgDataObj& design);

// The field point from one value by the setting AnalysedField: 0 gives
// (angle, 0), 1 (0, angle), 2 (angle, angle); other values change nothing.
void SetFieldAngle(double angle);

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
