#pragma once
// The spherochromatism thumbnail of the design dialogs: on a 160 x 160
// picture (area MTD with its plot box TDW), the longitudinal aberration
// against pupil height of every active wavelength on axis, measured from
// the paraxial focus of the primary wavelength.
#include <cstdint>

#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// mode is the black-background mode of the frames (0 normal, 1 black).
// For each active wavelength, 21 zones from the pupil centre to the rim
// are focused by bisection of the back focal distance within 100 mm of
// that wavelength's paraxial focus (the image plane where the zone's ray
// meets the chief ray's height); a zone whose ray meets it nowhere in that
// range is left out of the curve (a gap) and of the scale.
// Leaves Globals.Thumbnail.SphChrScaleX (kept when every aberration is 0)
// and SphChrScaleY. The design's back focal distance, focal length and
// aperture values and the pattern kind are put back, also on an error.
void DrawSphChrThumbnail(DeviceCanvas& canvas, TDsgDataObj& design, uint8_t mode);
