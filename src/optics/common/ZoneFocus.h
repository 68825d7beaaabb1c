#pragma once
// The zone focus of the longitudinal aberration curves: the image-plane
// position (back focal distance) at which a real ray meets the chief ray's
// image height.
#include <cstdint>
#include <optional>

class TDsgDataObj;

// The back focal distance within centre +- halfWidth at which the ray of
// the sampling globals (RaySampling) at wavelength wl meets the height yc
// on the image plane, by bisection with the centre as the first trial and
// the half kept whose ends miss on opposite sides (whatever the direction
// of the light in the last space); met when it misses by at most 1e-9 mm
// or the bracket can shrink no further, and at the latest after 1001
// trials. None when both ends of the range miss on the same side (the ray
// meets the height nowhere in it) or a miss is no finite number. The
// design's back focal distance is left at the last trial; trace errors pass on.
std::optional<double> FocusZone(int32_t wl, TDsgDataObj& design, double yc, double centre, double halfWidth);

