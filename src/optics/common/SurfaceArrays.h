#pragma once
// Helpers of the array-based system (ArraySys): clearing entries, the
// derived tilt and curvature columns, and the layouts' surface range.
#include <cstdint>

class TDsgDataObj;

// Entry index (0..1000) of every column emptied: texts "", numbers and
// flags 0, the shape code plane, and index 1.0 in the rows of the design's
// active wavelengths (the other rows keep their values).
void ClearSurfaceEntry(int32_t index, const TDsgDataObj& design);
void ClearAllSurfaceEntries(const TDsgDataObj& design);

// VarRadius, VarConic and VarThickness of surfaces 1..SurfaceCount to 0.
void ClearSurfaceVariableFlags();

// SurfSinTiltX / SurfCosTiltX from SurfTiltX (degrees); 0 and 1 without tilt.
void CalcTiltSinCos();

// SurfCurvX / SurfCurvY from SurfRadiusX / SurfRadiusY; 0 for a zero radius.
void CalcCurvatureArrays();

// Whether a surface between the object and the image is tilted or decentered.
bool HasDecentersOrTilts();
bool IsCenteredSystem();

// The layouts draw surfaces 1 .. SurfaceCount - 1.
void ResetLayoutSurfaceRange();
