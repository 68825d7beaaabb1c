#pragma once
// Paraxial traces on the array-based system (ArraySys), in the y-u form of
// the design's own paraxial traces: a height h and a slope u that is
// positive for a ray running towards the axis after a converging surface,
//   refraction at surface k:  u' = (n u + c h (n' - n)) / n',
//   transfer to surface k+1:  h' = h - u' SurfThickness[k+1],
// with c the vertex curvature of surface k (ArrayVertexCurvature), n = SurfIndex[row][k] and
// n' = SurfIndex[row][k+1]. Surfaces 1 .. L-1 refract (L = SurfaceCount is
// the image surface); the object is at infinity, as in the design's
// paraxial traces, so SurfThickness[1] is not read.
//
// Columns written by TraceArrayParaxialRays, for k = 1 .. L:
//   SurfHeight[k]        marginal-ray height at surface k
//   SurfMarginalAngle[k] marginal-ray slope in the medium in front of k
//                        (entry k+1 is the slope behind surface k)
//   SurfRayY[k]          chief-ray height at surface k
//   SurfChiefAngle[k]    chief-ray slope in the medium in front of k
// The start values are read from the columns: the marginal ray starts
// parallel to the axis at height SurfHeight[1], the chief ray with slope
// SurfChiefAngle[1] and the height at surface 1 that makes it cross the
// axis at StopSurface (at surface 1 itself when StopSurface is 0 or out of
// range). SurfHeight[2..L] therefore hold ray heights afterwards, not the
// semi-diameters the array system was filled with: a caller that writes the
// arrays back to a design keeps a copy of that column.
//
// A zero index raises a math error; nothing is written past SurfaceCount.
#include <cstddef>
#include <cstdint>

// The parameter (1..8) of array surface k that is the coefficient of r^2
// (of y^2 for a toroid), 0 for a coordinate break. The arrays hold every
// rotational surface's parameters as the coefficients of an even asphere,
// as their write-back to a design makes them.
int ArraySquareTermParameter(size_t k);

// The curvature a paraxial ray meets at the vertex of array surface k: that
// of SurfRadius[k] (0 for a plane) plus twice the r^2 term, by the rule of
// the design's paraxial trace.
double ArrayVertexCurvature(size_t k);

struct TArrayFocalLengths {
    double EFL = 0;  // |h1 / u| of a ray parallel to the axis
    double BFL = 0;  // from surface L-1 to the paraxial focus; negative for a virtual focus
};

// Focal lengths at index row `row`; reads the arrays only. An afocal system
// (or one without a surface between object and image) raises EZeroDivide.
TArrayFocalLengths ArrayFocalLengths(int32_t row);

// The marginal and the chief ray at index row `row` into the columns above.
void TraceArrayParaxialRays(int32_t row);
