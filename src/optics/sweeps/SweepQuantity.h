#pragma once
// The quantities the versus plots show, for one field point and wavelength
// slot at several positions of the image plane, all from one trace of the
// rays (FocusRays.h).
#include <array>
#include <cstdint>
#include <span>

class TDsgDataObj;

enum class TVersusQuantity : uint8_t {
    Spot,       // CalcSpotRms over the pattern RayPattern
    Wavefront,  // CalcWavefrontStats over its 72 pupil points
};

// The three values of a quantity, in the order of the plots' data settings:
// spot RMS radius, RMS x and RMS y (mm); wavefront RMS and peak-to-valley
// (waves) and the Strehl ratio. A sample whose rays cannot be traced (a ray
// misses a surface, an index is 0 or not a number) is not valid: a gap in
// the curve.
struct TVersusValue {
    std::array<double, 3> V{};
    bool Valid = true;
};

// The quantity at the present field point for slot w at wavelength lambda
// (mm), with the image plane at each back focal distance bfls[k] (as
// SetBFL would put it) into out[k]. The wavefront's reference sphere is
// that of each image plane: the exit pupil stays where it is, so its
// distance from the image plane, CalcExitPupilDistance, shrinks by what the
// back focal distance grows. The design keeps its surfaces and its focus.
void QuantityAtFoci(TDsgDataObj& design, TVersusQuantity quantity, int32_t w, double lambda,
                    std::span<const double> bfls, std::span<TVersusValue> out);
