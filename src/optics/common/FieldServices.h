#pragma once
// The field point of the next traced ray. The default fields and
// wavelengths of new designs are in core/FieldDefaults.h.
#include <cstdint>

class TDsgDataObj;

// FieldX / FieldY := the X and Y values of field record `index`.
void SetFieldPoint(int32_t index, const TDsgDataObj& design);

// The field point from one value by the setting AnalysedField: 0 gives
// (angle, 0), 1 (0, angle), 2 (angle, angle); other values change nothing.
void SetFieldAngle(double angle);
