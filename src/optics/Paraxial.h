#pragma once
// First-order data of a design from paraxial traces in y-u form (u > 0 for
// a ray running towards the axis after a converging surface) over the
// surfaces between object and image, at one wavelength slot.
#include <cstdint>

class TDsgDataObj;

// The marginal ray at height EPD / 2 and slope 0: stores the effective
// focal length (and the aperture values derived from it) and, with SetBFL,
// the back focal length as the thickness before the image. An afocal
// system leaves the design unchanged. An object-space numerical aperture
// with a finite object then takes the entrance-pupil diameter of
// CalcEntrancePupil (the F-number keeps 0.5 / NA).
void CalcFocalLengths(int32_t WLIndex, TDsgDataObj& Design, bool SetBFL);

// The principal ray at FieldAngle degrees (callers pass a non-zero angle)
// through the centre of the entrance pupil at the primary wavelength:
// stores PupilSlopeRatio, the exit-pupil distance from the image plane and
// the exit-pupil diameter.
void CalcExitPupil(int32_t WLIndex, TDsgDataObj& Design, float FieldAngle);

// The first surface flagged as the stop; 0 when none is.
int StopSurfaceOf(const TDsgDataObj& Design);

// Whether the rays start at an object point: object heights, or another
// field type with an object distance that is neither 0 nor infinite.
bool HasFiniteObject(const TDsgDataObj& Design);

// The paraxial entrance pupil at slot WLIndex, the image of the stop
// through the surfaces in front of it.
struct TEntrancePupil {
    // Behind the vertex of surface 1. 0 when no surface between object and
    // image is the stop, when surface 1 is, and when the surfaces in front
    // of the stop form no finite image of it (an index missing, the stop in
    // their focal plane).
    double Distance = 0;
    // What the aperture gives: 2 L tan(asin(NA / n)) for an object-space
    // numerical aperture with a finite object (L from the object to the
    // pupil, n the index of object space); otherwise EPD.
    double Diameter = 0;
};
TEntrancePupil CalcEntrancePupil(int32_t WLIndex, const TDsgDataObj& Design);

// Height on the image surface of the paraxial ray with height h and slope
// u at surface 1, at slot WLIndex, without a message; not a finite number
// when a refraction fails.
double ParaxialImageHeight(int32_t WLIndex, const TDsgDataObj& Design, double h, double u);
