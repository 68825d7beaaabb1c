#pragma once
// The paraxial focus helpers and the two scaling helpers of the
// focal-length and scale tools.
#include <cstdint>

class TDsgDataObj;

// The paraxial back focal length becomes the thickness before the image;
// returns it (and stores the focal length, as CalcFocalLengths does).
double SetParaxialFocus(int32_t WLIndex, TDsgDataObj& design);

// The focal length without moving the image.
void UpdateFocalLengths(int32_t WLIndex, TDsgDataObj& design);

// Surfaces 1 .. count - 1 scaled by factor: radii, toroid radii,
// thicknesses and decenters times factor, each aspheric coefficient of
// r^k times factor^(1 - k) (the toroid's first parameter is its radius of
// rotation, a length). The aperture stays: the focal length changes.
void ScaleDesignToFocal(TDsgDataObj& design, double factor);

// The same, and the semi-diameters, the surface apertures' sizes and offsets
// and an entrance-pupil aperture too: the whole system grows by factor (an
// F-number or aperture angle stays).
void ScaleDesignByFactor(TDsgDataObj& design, double factor);
