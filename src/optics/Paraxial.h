#pragma once
// First-order data of a design from two paraxial traces in y-u form (u > 0
// for a ray running towards the axis after a converging surface) over the
// surfaces between object and image, at one wavelength slot.
#include <cstdint>

class TDsgDataObj;

// The marginal ray at height EPD / 2 and slope 0: stores the effective
// focal length (and the aperture values derived from it) and, with SetBFL,
// the back focal length as the thickness before the image. An afocal
// system leaves the design unchanged.
void CalcFocalLengths(int32_t WLIndex, TDsgDataObj& Design, bool SetBFL);

// The principal ray through the vertex of surface 1 at FieldAngle degrees
// (callers pass a non-zero angle): stores PupilSlopeRatio, the exit-pupil
// distance from the image plane and the exit-pupil diameter.
void CalcExitPupil(int32_t WLIndex, TDsgDataObj& Design, float FieldAngle);
