#pragma once
// Helpers of the array-based system (ArraySys): clearing entries, the
// derived tilt and curvature columns, and the layouts' surface range.
#include <cstdint>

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
