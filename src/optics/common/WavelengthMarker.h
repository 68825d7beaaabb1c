#pragma once
// The small markers that tell the wavelengths of a canvas-style plot apart.
#include "graphics/DeviceCanvas.h"

class TDsgDataObj;

// A marker of about 7 x 7 pixels centred on (x, y), in the colour of
// wavelength slot index (GetWavelengthColor with vignetting marked); its
// shape by the slot: 0 plus, 1 diagonal cross, 2 star, 3 triangle,
// 4 square, 5 circle, 6 letter Z, 7 letter H, 8 letter I; other slots draw
// nothing. The pen keeps the marker's colour.
void DrawWavelengthMarker(DeviceCanvas& canvas, int x, int y, const TDsgDataObj& design, int index);
